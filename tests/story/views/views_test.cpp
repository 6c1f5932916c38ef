/*
 * Exercises the views of the story screen one at a time: message window, background, picture
 * layer, filter, effects, audio and glides, plus picture lookup by file name. Each test builds its
 * view by hand from game objects, wires the fields the view needs and then steps time. Some views
 * can also be driven by a macro cut, a list of commands from which they pick the first one that
 * concerns them. Many checks come in pairs on either side of the moment a change is due.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/media/AudioSource.h"
#include "engine/media/Mixer.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "macro_story/cuts/CommandWrapVO.h"
#include "macro_story/cuts/CutVO.h"
#include "story/audio/ADVAudioPlayer.h"
#include "story/stage/ADVImageVO.h"
#include "story/stage/ADVSpriteDataStore.h"
#include "story/stage/GlideAnimation.h"
#include "story/views/BackgroundView.h"
#include "story/views/FilterView.h"
#include "story/views/ImageView.h"
#include "story/views/NewEffectView.h"
#include "story/views/TextAnimation.h"
#include "story/views/WindowVO.h"
#include "story/views/WindowView.h"
#include "tests/support/Harness.h"

using namespace Orvo::ADVGame;

namespace {

// The component is returned as a plain pointer; it lives on the game object made here and is gone
// when that is destroyed.
template <class T>
T* Make(const std::string& name, gh::Transform* parent = nullptr) {
    return gh::GameObject::Create(name, parent, true)->AddComponent<T>();
}

// A message window as the story screen has it: frames for the name and the line.
struct Window {
    WindowView* view;
    gh::Text* body;
    gh::GameObject* pageNext;

    Window() {
        view = Make<WindowView>("Window");
        auto* t = view->transform();
        view->bodyTextAnimation = view->gameObject()->AddComponent<TextAnimation>();
        view->nextPaugeSeAudioSource = view->gameObject()->AddComponent<gh::AudioSource>();
        // Kept off so the page sound is heard only when a line is set, which the first test reads
        // from the mixer history.
        view->nextPaugeSeAudioSource->playOnAwake = false;
        view->nextPaugeSeAudioSource->clip = gh::AudioClip::Make("page", 0.2);
        view->nameDisplay = gh::GameObject::Create("NameDisplay", t, true);
        view->name = Make<gh::Text>("Name", view->nameDisplay->transform());
        view->bodyDisplay = gh::GameObject::Create("BodyDisplay", t, true);
        body = Make<gh::Text>("Body", view->bodyDisplay->transform());
        view->body = body;
        // The view and the typing animation must share this label: the view clears and shows it
        // while the animation writes the growing text into it.
        view->bodyTextAnimation->uiText = body;
        pageNext = gh::GameObject::Create("PageNext", t, true);
        view->pageNextAnimation = pageNext;
    }
    void Line(const std::string& name, const std::string& text) { view->SetWindowVO(WindowVO(name, text)); }
};

TEST(StoryWindow, TenCharactersTypeInHalfASecondAndThePageMarkFollows) {
    gh::test::Harness h;
    Window w;
    w.Line("アカリ", "灯台の灯りが消えた。");
    EXPECT_FALSE(w.pageNext->activeSelf());
    EXPECT_EQ(gh::Mixer::Get().History().back().clip, "page");
    // A character takes 0.05 s, so 0.27 s shows five of the ten. At 0.47 s the last is still
    // missing, and at 0.52 s all are there.
    h.Step(0.27);
    EXPECT_EQ(w.body->text, "灯台の灯り");
    EXPECT_TRUE(w.view->IsTyping());
    h.Step(0.2);
    EXPECT_TRUE(w.view->IsTyping());
    h.Step(0.05);
    EXPECT_EQ(w.body->text, "灯台の灯りが消えた。");
    // The end of typing is noticed one frame after the last character appears, and the page mark
    // comes with it.
    h.Frames(1);
    EXPECT_FALSE(w.view->IsTyping());
    EXPECT_TRUE(w.pageNext->activeSelf());
}

TEST(StoryWindow, ShowAllTextCompletesTheLineOnTheNextFrame) {
    gh::test::Harness h;
    Window w;
    w.Line("", "港の夜は長い。まだ始まったばかりだ。");
    h.Frames(3);
    // The line has 18 characters and would need 0.9 s at the normal pace. The call only asks for
    // the full text; the label is filled on the next frame.
    w.view->ShowAllText();
    h.Frames(1);
    EXPECT_EQ(w.body->text, "港の夜は長い。まだ始まったばかりだ。");
    EXPECT_FALSE(w.view->IsTyping());
}

TEST(StoryWindow, AtBackslashNBreaksTheLineAndTypesAsOneCharacter) {
    gh::test::Harness h;
    Window w;
    w.Line("", "右@\\n左");
    // The marker of three characters counts as one, so the line has three steps at 0.05, 0.1 and
    // 0.15 s. At 0.11 s the first character and the break are visible; typed singly, the label
    // would show the at sign instead.
    h.Step(0.1 + 0.01);
    EXPECT_EQ(w.body->text, "右\n");
    h.Step(0.1);
    EXPECT_EQ(w.body->text, "右\n左");
}

TEST(StoryWindow, EmptyNameOrTextHideTheirFrames) {
    gh::test::Harness h;
    Window w;
    w.Line("", "……");
    EXPECT_FALSE(w.view->nameDisplay->activeSelf());
    EXPECT_TRUE(w.view->bodyDisplay->activeSelf());
    // An empty text hides the body frame and leaves nothing to type, so the window is not typing
    // right after the call.
    w.Line("トウマ", "");
    EXPECT_TRUE(w.view->nameDisplay->activeSelf());
    EXPECT_FALSE(w.view->bodyDisplay->activeSelf());
    EXPECT_FALSE(w.view->IsTyping());
    // A name given for a line without speaker shows its frame.
    w.Line("", "誰?");
    w.view->SetName("???");
    EXPECT_TRUE(w.view->nameDisplay->activeSelf());
    EXPECT_EQ(w.view->name->text, "???");
}

TEST(StoryWindow, ClearWindowTextEndsTypingAtOnce) {
    gh::test::Harness h;
    Window w;
    w.Line("ミナト", "ちょっと待って、今のは何だ?");
    h.Frames(5);
    ASSERT_TRUE(w.view->IsTyping());
    // Unlike ShowAllText this takes effect within the call, with no frame in between.
    w.view->ClearWindowText();
    EXPECT_FALSE(w.view->IsTyping());
    EXPECT_EQ(w.body->text, "");
}

TEST(TextAnimation, RewritesTheLabelOnlyWhenTheVisibleLengthChanges) {
    gh::test::Harness h;
    auto* text = Make<gh::Text>("Label");
    auto* typing = text->gameObject()->AddComponent<TextAnimation>();
    typing->uiText = text;
    typing->intervalForCharacterDisplay = 0.1f;
    typing->SetNextLine("abc");
    h.Frames(2);
    ASSERT_EQ(text->text, "");
    // Text put in from outside reveals any write: if the animation set the label on every frame,
    // the marker would be overwritten.
    text->text = "marker";
    h.Frames(2);  // still within the first character's time
    EXPECT_EQ(text->text, "marker");
}

TEST(BackgroundView, TheLowerPictureComesFirstAndTheUpperFollowsAfterOneAndAHalfSeconds) {
    gh::test::Harness h;
    auto* view = Make<BackgroundView>("Background");
    view->upperBackgroundImage = Make<gh::Image>("Upper", view->transform());
    view->downerBackgroundImage = Make<gh::Image>("Downer", view->transform());
    auto* animator = view->gameObject()->AddComponent<gh::Animator>();
    // The state lasts 1.5 s, the time after which the upper picture follows; the checks fall at
    // 1.45 s and 1.55 s.
    animator->states.push_back({BackgroundView::CHANGE_STATE, 1.5f, false, 1, {}});
    view->animator = animator;
    auto pier = gh::Sprite::Make("pier", {1200, 2000});

    // The coroutine runs up to its first wait inside this call, so the state change and the lower
    // picture can be checked without a frame.
    view->StartCoroutine(view->SetBackGround(pier));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, BackgroundView::CHANGE_STATE);
    EXPECT_EQ(view->downerBackgroundImage->sprite, pier);
    // The lower image takes on the size of the picture it is given.
    EXPECT_EQ(static_cast<gh::RectTransform*>(view->downerBackgroundImage->transform())->size(),
              (gh::Vec2{1200, 2000}));
    EXPECT_EQ(view->upperBackgroundImage->sprite, nullptr);
    h.Step(1.45);
    EXPECT_EQ(view->upperBackgroundImage->sprite, nullptr);
    h.Step(0.1);
    EXPECT_EQ(view->upperBackgroundImage->sprite, pier);
}

TEST(ImageView, StartsTransparentAndFadesOverASecondKeepingThePictureWhenHidden) {
    gh::test::Harness h;
    auto* view = Make<ImageView>("Layer");
    view->canvasGroup = view->gameObject()->AddComponent<gh::CanvasGroup>();
    view->targetImage = Make<gh::Image>("Picture", view->transform());
    // The view makes itself transparent when it starts, so a frame has to run before the first
    // check.
    h.Frames(1);
    EXPECT_EQ(view->canvasGroup->alpha, 0);
    auto key = gh::Sprite::Make("lighthouse_key", {160, 160});
    view->ShowImage(key);
    h.Step(0.5);
    EXPECT_NEAR(view->canvasGroup->alpha, 0.5f, 0.05f);
    h.Step(0.55);
    EXPECT_FLOAT_EQ(view->canvasGroup->alpha, 1);
    view->HideImage();
    h.Step(1.05);
    EXPECT_FLOAT_EQ(view->canvasGroup->alpha, 0);
    // Hiding only fades the group; the picture stays assigned behind an alpha of 0.
    EXPECT_EQ(view->targetImage->sprite, key);
}

TEST(FilterView, NoneOverSepiaLeavesTheSepiaAndHideFilterAlwaysRemovesIt) {
    gh::test::Harness h;
    auto* view = Make<FilterView>("Filter");
    view->sepiaImage = Make<gh::Image>("Sepia", view->transform());
    view->sepiaImage->gameObject()->SetActive(false);
    view->SetFilter(FilterType::SEPIA);
    EXPECT_TRUE(view->sepiaImage->gameObject()->activeSelf());
    // NONE is recorded but the tint is not taken down, so the recorded filter and the visible one
    // now differ. HideFilter therefore cannot rely on the record to decide whether there is
    // anything to hide.
    view->SetFilter(FilterType::NONE);
    EXPECT_TRUE(view->sepiaImage->gameObject()->activeSelf());
    EXPECT_EQ(view->currentFilter, FilterType::NONE);
    view->HideFilter();
    EXPECT_FALSE(view->sepiaImage->gameObject()->activeSelf())
        << "hiding takes the tint down whatever was recorded";
    view->SetFilter(FilterType::SEPIA);
    view->HideFilter();
    EXPECT_FALSE(view->sepiaImage->gameObject()->activeSelf());
    EXPECT_EQ(view->currentFilter, FilterType::NONE);
}

// A macro cut holding the given commands, each with an optional file or value word.
std::shared_ptr<CutVO> Cut(std::vector<std::pair<CommandType, std::string>> commands) {
    auto cut = std::make_shared<CutVO>(0);
    for (auto& [type, word] : commands) {
        CommandValueList values;
        // An empty word adds no value at all, so such a command carries an empty list and not an
        // empty string. A filter's word is stored as a plain value, other words as files.
        if (!word.empty())
            values.push_back(std::make_shared<CommandVO>(
                type == CommandType::SHOW_FILTER ? CommandValueType::VALUE : CommandValueType::FILE, word));
        cut->AddCommand(std::make_shared<CommandWrapVO>(CommandHeadVO(type, ""), std::move(values)));
    }
    return cut;
}

TEST(ImageView, AMacroCutsFirstPictureCommandShowsItsPictureOrFadesOut) {
    gh::test::Harness h;
    auto* view = Make<ImageView>("Layer");
    view->canvasGroup = view->gameObject()->AddComponent<gh::CanvasGroup>();
    view->targetImage = Make<gh::Image>("Picture", view->transform());
    auto store = std::make_shared<ADVSpriteDataStore>();
    ADVSpriteVO key;
    key.sprite = gh::Sprite::Make("lighthouse_key", {160, 120});
    // The command names items/lighthouse_key.png, while the sprite is called lighthouse_key; the
    // folder and the ending are dropped for the lookup.
    store->backgroundSpriteList = {key};
    h.Frames(1);

    auto show = Cut({{CommandType::WAIT, ""}, {CommandType::SHOW_IMAGE, "items/lighthouse_key.png"}});
    // The store must be set before the view reads the cut, since the picture is found through it.
    // The WAIT in front is passed over.
    show->SetDataStore(store, nullptr);
    view->SetView(*show);
    h.Step(1.05);
    EXPECT_EQ(view->targetImage->sprite, key.sprite);
    EXPECT_FLOAT_EQ(view->canvasGroup->alpha, 1);

    view->SetView(*Cut({{CommandType::BG, "pier.png"}}));  // no picture command: nothing changes
    h.Step(1.05);
    EXPECT_FLOAT_EQ(view->canvasGroup->alpha, 1);

    // The first of the two decides.
    view->SetView(*Cut({{CommandType::HIDE_IMAGE, ""}, {CommandType::SHOW_IMAGE, "other.png"}}));
    h.Step(1.05);
    EXPECT_FLOAT_EQ(view->canvasGroup->alpha, 0);
    // The SHOW_IMAGE after the hide had no effect: the picture is the earlier one and the layer
    // has faded out.
    EXPECT_EQ(view->targetImage->sprite, key.sprite);
}

TEST(FilterView, AMacroCutsFirstFilterCommandDecides) {
    struct Case {
        std::vector<std::pair<CommandType, std::string>> commands;
        bool sepiaBefore;
        bool sepiaAfter;
    };
    // The filter may be given by name or by number, 1 being SEPIA. Where both filter commands
    // occur the earlier one wins, and a cut without either changes nothing.
    const Case cases[] = {
        {{{CommandType::SHOW_FILTER, "SEPIA"}}, false, true},
        {{{CommandType::SHOW_FILTER, "1"}}, false, true},
        {{{CommandType::SHOW_FILTER, "NONE"}}, true, true},  // NONE over sepia leaves it
        {{{CommandType::HIDE_FILTER, ""}, {CommandType::SHOW_FILTER, "SEPIA"}}, true, false},
        {{{CommandType::SHOW_FILTER, "SEPIA"}, {CommandType::HIDE_FILTER, ""}}, false, true},
        {{{CommandType::WAIT, ""}}, true, true},
    };
    // A new harness and view for each case, so a tint left by one cannot carry over into the next.
    for (const Case& c : cases) {
        gh::test::Harness h;
        auto* view = Make<FilterView>("Filter");
        view->sepiaImage = Make<gh::Image>("Sepia", view->transform());
        view->sepiaImage->gameObject()->SetActive(false);
        if (c.sepiaBefore) view->SetFilter(FilterType::SEPIA);
        view->SetView(*Cut(c.commands));
        EXPECT_EQ(view->sepiaImage->gameObject()->activeSelf(), c.sepiaAfter) << c.commands.size();
        // Logged for each case, even for the cut that holds only a WAIT, so the line does not
        // depend on a filter command being found.
        EXPECT_TRUE(h.Logged("SetView!!"));
    }
}

TEST(BackgroundView, CommandEffectsLeaveTheBackgroundAsItIs) {
    gh::test::Harness h;
    auto* view = Make<BackgroundView>("Background");
    view->upperBackgroundImage = Make<gh::Image>("Upper", view->transform());
    view->downerBackgroundImage = Make<gh::Image>("Downer", view->transform());
    auto pier = gh::Sprite::Make("pier", {10, 10});
    view->upperBackgroundImage->sprite = pier;
    auto cut = Cut({{CommandType::BG, "harbour.png"}, {CommandType::EV, "storm.png"}});
    view->SetEffect(cut->Commands());
    // Two seconds exceed the 1.5 s of a background change, so a delayed swap of the upper picture
    // would also have been seen.
    h.Step(2.0);
    EXPECT_EQ(view->upperBackgroundImage->sprite, pier);
    EXPECT_EQ(view->downerBackgroundImage->sprite, nullptr);
}

struct Effects {
    NewEffectView* view;
    gh::GameObject* target;
    Effects() {
        view = Make<NewEffectView>("Effect");
        view->blackOutImage = Make<gh::Image>("BlackOut", view->transform());
        view->flashImage = Make<gh::Image>("Flash", view->transform());
        target = gh::GameObject::Create("Stage", nullptr, true);
        // A place other than the origin, so that a shake which returned its target to zero would
        // fail the test.
        target->transform()->localPosition = {5, 7, 0};
        view->shakeEffectTarget = target;
    }
    bool Flashing() const { return view->flashImage->gameObject()->activeSelf(); }
};

// Neither sequence cancels the other; both switch the same object on and off, and the latest
// switch decides. The first turns the image on at 0.4 s and the second turns it off at 0.5 s,
// which cuts the first's second flash short.
TEST(NewEffectView, TwoFlashesInARowEachRunTheirOwnSequenceOnTheOneImage) {
    gh::test::Harness h;
    Effects e;
    h.Frames(1);
    EXPECT_FALSE(e.Flashing());
    e.view->ExecFlash();  // on 0-0.2, off, on 0.4-0.6
    EXPECT_TRUE(e.Flashing());
    h.Step(0.3);
    EXPECT_FALSE(e.Flashing());
    e.view->ExecFlash();  // on 0.3-0.5, off, on 0.7-0.9
    EXPECT_TRUE(e.Flashing());
    h.Step(0.25);  // 0.55 s: the second has switched it off within the first's second flash
    EXPECT_FALSE(e.Flashing());
    h.Step(0.2);  // 0.75 s
    EXPECT_TRUE(e.Flashing());
    h.Step(0.2);  // 0.95 s
    EXPECT_FALSE(e.Flashing());
}

TEST(NewEffectView, BlackOutFadesTheBlackImageOverASecond) {
    gh::test::Harness h;
    Effects e;
    e.view->BlackOutImageFadeIn();
    h.Step(0.5);
    // Half the second has passed, so alpha is near 0.5; the margin allows for whole frames.
    EXPECT_NEAR(e.view->blackOutImage->color.a, 0.5f, 0.05f);
    EXPECT_EQ(e.view->blackOutImage->color.r, 0);
    h.Step(0.55);
    EXPECT_FLOAT_EQ(e.view->blackOutImage->color.a, 1);
    e.view->BlackOutImageFadeOut();
    h.Step(1.05);
    EXPECT_FLOAT_EQ(e.view->blackOutImage->color.a, 0);
}

TEST(NewEffectView, ShakeStaysWithinTenUnitsAndReturnsTheTargetToItsPlace) {
    gh::test::Harness h;
    Effects e;
    e.view->Shake();
    h.Step(0.05);
    // The target has not moved yet after 0.05 s, so the shake begins later than the call.
    EXPECT_EQ(e.target->transform()->localPosition, (gh::Vec3{5, 7, 0}));
    float furthest = 0;
    for (int i = 0; i < 50; ++i) {
        h.Frames(1);
        gh::Vec3 p = e.target->transform()->localPosition;
        // The limit of ten units holds for each axis on its own and around the starting place, not
        // around the origin. The extra thousandth absorbs float rounding.
        EXPECT_LE(std::abs(p.x - 5), 10.001f);
        EXPECT_LE(std::abs(p.y - 7), 10.001f);
        furthest = std::max(furthest, std::abs(p.x - 5) + std::abs(p.y - 7));
    }
    // Without this the loop would also pass for a target that never moved.
    EXPECT_GT(furthest, 1);
    h.Step(0.5);
    EXPECT_EQ(e.target->transform()->localPosition, (gh::Vec3{5, 7, 0}));
}

TEST(ADVAudioPlayer, MusicLoopsAndRestartsWhenPlayedAgainWhileEffectsOverlap) {
    gh::test::Harness h;
    auto* player = Make<ADVAudioPlayer>("Audio");
    // Music and effects have a source each, so an effect does not cut the music off.
    player->bgmAudioSource = player->gameObject()->AddComponent<gh::AudioSource>();
    player->seAudioSource = player->gameObject()->AddComponent<gh::AudioSource>();
    auto pad = gh::AudioClip::Make("night_pad", 8);
    player->PlayAudio(pad);
    h.Step(1.0);
    EXPECT_GT(player->bgmAudioSource->time(), 0.9);
    player->PlayAudio(pad);
    // Playing the clip that is already running starts it again from the beginning and does not let
    // it continue.
    EXPECT_LT(player->bgmAudioSource->time(), 0.01);
    EXPECT_TRUE(player->bgmAudioSource->loop);
    EXPECT_EQ(player->CurrentPlayAudio(), pad);

    auto bell = gh::AudioClip::Make("bell", 1);
    player->PlaySE(bell);
    player->PlaySE(bell);
    // No clip means no sound: the count below stays at the two bells, which also shows that the
    // second did not replace the first.
    player->PlaySE(nullptr);
    int bells = 0;
    for (auto& v : gh::Mixer::Get().Playing()) bells += v.clip == "bell";
    EXPECT_EQ(bells, 2);
    // For music a null clip means stop, so the looping pad leaves the mixer.
    player->PlayAudio(nullptr);
    EXPECT_FALSE(gh::Mixer::Get().IsPlayingClip("night_pad"));
}

TEST(GlideAnimation, TheStartValueComesAtOnceAndTheMoveAfterTheDelay) {
    gh::test::Harness h;
    auto* glide = Make<GlideAnimation>("Choice");
    glide->tweenType = TweenType::LOCAL_POSTION_X;
    glide->from = -200;
    glide->to = 0;
    glide->time = 0.5f;
    // The delay is in milliseconds while the time above is in seconds: the move runs from 0.3 s to
    // 0.8 s.
    glide->delayMiliSec = 300;
    glide->easeType = 21;  // linear
    glide->transform()->localPosition = {40, 80, 5};
    glide->PlayTween();
    // The start value is in place before the delay has passed. Only x is taken from the glide; y
    // keeps its 80, and z is set to 0 although it was 5.
    EXPECT_EQ(glide->transform()->localPosition, (gh::Vec3{-200, 80, 0}));
    EXPECT_TRUE(glide->IsAnimating());
    h.Step(0.25);
    EXPECT_FLOAT_EQ(glide->transform()->localPosition.x, -200);
    // At 0.55 s the move is 0.25 s into its 0.5 s, so linear easing puts it halfway from -200 to
    // 0, at -100. The last step reaches 0.85 s, past the end.
    h.Step(0.3);
    EXPECT_NEAR(glide->transform()->localPosition.x, -100, 15);
    h.Step(0.3);
    EXPECT_FLOAT_EQ(glide->transform()->localPosition.x, 0);
    EXPECT_FALSE(glide->IsAnimating());
}

TEST(GlideAnimation, AlphaTakesTheObjectsGroupOrAddsOne) {
    gh::test::Harness h;
    auto* glide = Make<GlideAnimation>("Choice");
    glide->tweenType = TweenType::ALPHA;
    glide->from = 0;
    glide->to = 1;
    glide->time = 0.2f;
    // The object has no canvas group yet, so the tween has to add one, and that group must already
    // hold the start value when the call returns.
    glide->PlayTween();
    auto* group = glide->GetComponent<gh::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->alpha, 0);
    h.Step(0.3);
    EXPECT_FLOAT_EQ(group->alpha, 1);
}

TEST(GlideAnimation, EasingNumbersFollowTheTableAndOthersAreLinear) {
    struct Case {
        int number;
        gh::tween::Ease ease;
    };
    // The highest number with an entry of its own here is 32. Just past it, 33 falls back to
    // linear, as does -1, so a number outside the table is harmless data and not an error.
    for (Case c : {Case{0, gh::tween::Ease::InQuad}, Case{2, gh::tween::Ease::InOutQuad},
                   Case{14, gh::tween::Ease::InOutSine}, Case{21, gh::tween::Ease::Linear},
                   Case{22, gh::tween::Ease::Spring}, Case{27, gh::tween::Ease::OutBack},
                   Case{32, gh::tween::Ease::Punch}, Case{33, gh::tween::Ease::Linear},
                   Case{-1, gh::tween::Ease::Linear}})
        EXPECT_EQ(GlideAnimation::EaseOf(c.number), c.ease) << c.number;
}

TEST(ADVImageVO, ResolvesTheFileNamePartAgainstBackgroundsWithPictures) {
    auto store = std::make_shared<ADVSpriteDataStore>();
    ADVSpriteVO pier;
    pier.id = 1;
    pier.sprite = gh::Sprite::Make("pier_night", {10, 10});
    store->backgroundSpriteList = {pier};
    struct Case {
        const char* name;
        const char* bare;
        bool found;
    };
    // Everything up to the last slash or backslash is dropped, then only the last ending:
    // pier.night.png becomes pier.night. The lookup then needs an exact match with the sprite's
    // name, so that one and the capitalised Pier_Night find nothing.
    for (Case c : {Case{"bg/pier_night.png", "pier_night", true}, Case{"pier_night", "pier_night", true},
                   Case{"a\\b\\pier_night.jpg", "pier_night", true},
                   Case{"pier.night.png", "pier.night", false}, Case{"Pier_Night", "Pier_Night", false}}) {
        ADVImageVO vo(c.name);
        EXPECT_EQ(vo.withOutExtentionName(), c.bare) << c.name;
        EXPECT_EQ(vo.SpriteBackGround(), nullptr);  // no store yet
        // The bare name is available without a store, but the picture is looked up only once a
        // store is set; until then the result is null.
        vo.SetDataStore(store);
        EXPECT_EQ(vo.SpriteBackGround() != nullptr, c.found) << c.name;
    }
}

}  // namespace
