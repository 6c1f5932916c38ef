/*
 * Checks the cut model from the bottom up: the enum name tables, then single commands, then whole
 * cuts, then the characters a cut yields. Commands are built in memory by two helpers, so no macro
 * text is parsed and a failure points at the model itself. Sounds and pictures come from small
 * stores filled by hand and handed over with SetDataStore, after which a cut or character resolves
 * its words to clips, sprites and placements. Many tests hinge on the order of values or commands,
 * because some lookups take the first match and others the last.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "macro_story/cuts/CharacterVO.h"
#include "macro_story/cuts/CutVO.h"
#include "story/audio/ADVAudioDataStore.h"
#include "story/cuts/CommandWrapVO.h"
#include "story/stage/ADVSpriteDataStore.h"

using namespace Orvo::ADVGame;
using VT = CommandValueType;

namespace {

// One value of a command under construction. The text is left empty for kinds used as bare flags,
// such as STOP or APPEAR.
struct Value {
    VT kind;
    std::string text;
};

// The values keep the order they are given in, which the first-match tests rely on. An empty list
// gives a command that has a type but no values.
std::shared_ptr<CommandWrapVO> Cmd(CommandType type, std::vector<Value> values, std::string head = "") {
    CommandValueList list;
    for (auto& v : values) list.push_back(std::make_shared<CommandVO>(v.kind, v.text));
    return std::make_shared<CommandWrapVO>(CommandHeadVO(type, std::move(head)), std::move(list));
}

// The name travels in the command's head, not among its values, and CharacterVO::Name() gives it
// back from there.
std::shared_ptr<CommandWrapVO> CharacterCommand(const std::string& name, std::vector<Value> values) {
    return Cmd(CommandType::CARACTER, std::move(values), name);
}

// Entry i of the table must hold the enum value i, so 28 names must carry 0 to 27 in that order. A
// gap, a repeat or a swapped pair fails at the first index that is off.
template <class E>
void ExpectConsecutiveNames(int count) {
    const auto& names = gh::EnumNames<E>::Get();
    // Stops before the loop when the sizes differ, since a shorter table would be indexed past its
    // end.
    ASSERT_EQ(static_cast<int>(names.size()), count);
    for (int i = 0; i < count; ++i) EXPECT_EQ(static_cast<int>(names[i].second), i) << names[i].first;
}

TEST(CommandEnums, NameTablesCoverEveryValueInOrder) {
    // Adding a command type or value kind means raising the count here along with the name table.
    ExpectConsecutiveNames<CommandType>(28);
    ExpectConsecutiveNames<CommandValueType>(21);
    CommandType type{};
    EXPECT_TRUE(gh::EnumFromName("BLAK_CANCEL", type));
    EXPECT_EQ(static_cast<int>(type), 4);
    EXPECT_STREQ(gh::EnumName(VT::INVERSION), "INVERSION");
}

// Each derived value reads one value kind, and only from a command of its own type.
TEST(CommandWrapVO, DerivedValuesReadTheirKindOnlyFromTheirType) {
    using Getter = std::string (ICommandWrapVO::*)() const;
    // The getter is a member pointer on the interface, so one loop can run all the derived values
    // through the same three checks.
    struct Case {
        const char* name;
        Getter get;
        CommandType type;
        VT kind;
    };
    const Case cases[] = {
        {"SelTag", &ICommandWrapVO::SelTagValue, CommandType::SELTAG, VT::TARGET},
        {"BGM", &ICommandWrapVO::BGMValue, CommandType::BGM, VT::FILE},
        {"BG", &ICommandWrapVO::BGValue, CommandType::BG, VT::FILE},
        {"Action", &ICommandWrapVO::ActionValue, CommandType::ACTION, VT::VALUE},
        {"SelectTitle", &ICommandWrapVO::SelectTitleValue, CommandType::SELECT, VT::VALUE},
        {"Image", &ICommandWrapVO::ImageValue, CommandType::SHOW_IMAGE, VT::FILE},
        {"Filter", &ICommandWrapVO::FilterValue, CommandType::SHOW_FILTER, VT::VALUE},
        {"SE", &ICommandWrapVO::SEValue, CommandType::SE, VT::FILE},
        {"JumpTo", &ICommandWrapVO::JumpToValue, CommandType::JUMPTO, VT::TARGET},
    };
    for (const Case& c : cases) {
        // The leading STOP shows that the value is found by kind and not by position; the second
        // text of the same kind shows that the first one wins.
        auto own = Cmd(c.type, {{VT::STOP, ""}, {c.kind, "first"}, {c.kind, "second"}});
        EXPECT_EQ(((*own).*c.get)(), "first") << c.name;
        // With no value of the wanted kind the result is an empty text, not an error.
        auto lacking = Cmd(c.type, {{VT::STOP, ""}});
        EXPECT_EQ(((*lacking).*c.get)(), "") << c.name;
        // EV is the type of no case in the table, so it serves as the foreign command for each of
        // them even though it carries the right kind.
        auto other = Cmd(CommandType::EV, {{c.kind, "x"}});
        EXPECT_EQ(((*other).*c.get)(), "") << c.name;
    }
    // Same value kind, neighbouring types: a BG file is no image, an SE file is no music.
    EXPECT_EQ(Cmd(CommandType::BG, {{VT::FILE, "a"}})->ImageValue(), "");
    EXPECT_EQ(Cmd(CommandType::SE, {{VT::FILE, "a"}})->BGMValue(), "");
}

// Traced: BG sets a.png, EV replaces it with b.png, and the second EV has no file and so leaves
// b.png standing. BGValue ignores EV commands and still answers a.png.
TEST(CutVO, BackgroundFollowsTheLastBgOrEvWithAFileWhileBgValueTakesTheFirstBg) {
    CutVO cut(3);
    cut.AddCommand(Cmd(CommandType::BG, {{VT::FILE, "a.png"}}));
    cut.AddCommand(Cmd(CommandType::EV, {{VT::FILE, "b.png"}}));
    cut.AddCommand(Cmd(CommandType::EV, {{VT::STOP, ""}}));
    cut.AddCommand(Cmd(CommandType::SHOW_IMAGE, {{VT::FILE, "key.png"}}));
    // A SHOW_IMAGE without a file must not clear the key.png set just before it.
    cut.AddCommand(Cmd(CommandType::SHOW_IMAGE, {}));
    ASSERT_NE(cut.BackgroundVO(), nullptr);
    EXPECT_EQ(cut.BackgroundVO()->SpriteBackGroundName(), "b.png");
    EXPECT_EQ(cut.BGValue(), "a.png");
    ASSERT_NE(cut.ImageVO(), nullptr);
    EXPECT_EQ(cut.ImageVO()->SpriteBackGroundName(), "key.png");
    // Commands that changed no picture are still kept in the cut.
    EXPECT_EQ(cut.Commands().size(), 5u);
    EXPECT_TRUE(cut.Choices().empty());
}

TEST(CutVO, DerivedTextsTakeTheFirstNonEmptyValueInLineOrder) {
    CutVO cut(0);
    // This BGM yields an empty text, so the search goes on to town.mp3 and stops there, before
    // sea.mp3.
    cut.AddCommand(Cmd(CommandType::BGM, {{VT::STOP, ""}}));
    // SELTAG reads a TARGET value, so a FILE value leaves the tag empty.
    cut.AddCommand(Cmd(CommandType::SELTAG, {{VT::FILE, "nope"}}));
    cut.AddCommand(Cmd(CommandType::BGM, {{VT::FILE, "Music/town.mp3"}}));
    cut.AddCommand(Cmd(CommandType::BGM, {{VT::FILE, "Music/sea.mp3"}}));
    cut.AddCommand(Cmd(CommandType::JUMPTO, {{VT::TARGET, "end"}}));
    EXPECT_EQ(cut.BGMValue(), "Music/town.mp3");
    EXPECT_EQ(cut.JumpToValue(), "end");
    EXPECT_EQ(cut.SelTagValue(), "");
    EXPECT_EQ(cut.SEValue(), "");
}

TEST(CutVO, IsEmptyOnlyWithoutCommandNameAndText) {
    struct Case {
        bool command;
        const char* name;
        const char* text;
        bool empty;
    };
    for (Case c : {Case{false, "", "", true}, Case{true, "", "", false}, Case{false, "ミナト", "", false},
                   Case{false, "", "……", false}}) {
        CutVO cut(0);
        // A command counts even without values, so a cut that only waits is not empty.
        if (c.command) cut.AddCommand(Cmd(CommandType::WAIT, {}));
        cut.SetWindowCharacterName(c.name);
        cut.SetWindowText(c.text);
        EXPECT_EQ(cut.IsEmptyVO(), c.empty) << c.command << c.name << c.text;
    }
    // Setting the window text again replaces it; the lines are not joined.
    CutVO cut(0);
    cut.SetWindowText("one");
    cut.SetWindowText("two");
    EXPECT_EQ(cut.WindowVO().WindowText(), "two");
}

TEST(CutVO, MusicAndEffectMatchTheClipNamedByTheBareFileName) {
    // Two clips share the name "town" so that the test can tell which of them is picked.
    auto audio = std::make_shared<ADVAudioDataStore>();
    audio->orvoAudios = {OrvoAudioAsset(gh::AudioClip::Make("harbour", 1)),
                         OrvoAudioAsset(gh::AudioClip::Make("town", 1)),
                         OrvoAudioAsset(gh::AudioClip::Make("town", 2))};
    audio->orvoSEs = {OrvoAudioAsset(gh::AudioClip::Make("door", 1))};
    struct Case {
        const char* bgm;
        const char* se;
        const char* music;  // null: none
        const char* effect;
    };
    // Folder and extension are dropped before matching, so "Music/town.mp3" looks for "town". Case
    // counts, so "Town" finds nothing, and the effect "town" finds nothing because effects are
    // looked up in their own list.
    for (Case c :
         {Case{"Music/town.mp3", "se/door.wav", "town", "door"}, Case{"town", "door", "town", "door"},
          Case{"Music/Town.mp3", "town", nullptr, nullptr}, Case{"", "", nullptr, nullptr}}) {
        CutVO cut(0);
        if (*c.bgm) cut.AddCommand(Cmd(CommandType::BGM, {{VT::FILE, c.bgm}}));
        if (*c.se) cut.AddCommand(Cmd(CommandType::SE, {{VT::FILE, c.se}}));
        EXPECT_EQ(cut.OrvoAudio(), nullptr) << "no store yet";
        cut.SetDataStore(nullptr, audio);
        const OrvoAudioAsset* music = cut.OrvoAudio();
        const OrvoAudioAsset* effect = cut.SE();
        if (c.music) {
            ASSERT_NE(music, nullptr);
            // Compares addresses: the result must point at the store's own element, index 1 and
            // not its namesake at index 2.
            EXPECT_EQ(music, &audio->orvoAudios[1]) << "the first match";
        } else {
            EXPECT_EQ(music, nullptr) << c.bgm;
        }
        EXPECT_EQ(effect != nullptr, c.effect != nullptr) << c.se;
    }
}

// A store with bodies for ミナト (school winter uniform, casual) and a face for ミナト.
struct Pictures {
    std::shared_ptr<ADVSpriteDataStore> store = std::make_shared<ADVSpriteDataStore>();
    std::shared_ptr<gh::Sprite> uniform = gh::Sprite::Make("minato_uniform", {10, 10});
    std::shared_ptr<gh::Sprite> casual = gh::Sprite::Make("minato_casual", {10, 10});
    std::shared_ptr<gh::Sprite> glasses = gh::Sprite::Make("minato_glasses", {10, 10});
    Pictures() {
        CharacterBodySpriteVO a;
        a.bodySprite = casual;
        a.character = Character::ミナト;
        a.costume = Costume::通常服;
        CharacterBodySpriteVO b = a;
        b.bodySprite = uniform;
        b.costume = Costume::制服冬服;
        // The casual body goes first on purpose: the first body of a character is the fallback for
        // a costume without a record.
        store->bodySpriteList = {a, b};
        CharacterFaceSpriteVO f;
        f.faceSprite = glasses;
        f.character = Character::ミナト;
        f.expression = Expression::真顔眼鏡;
        store->faceSpriteList = {f};
        // Body and face are placed separately, and each record names the character it belongs to.
        CharacterPostionVO body, face;
        body.character = face.character = Character::ミナト;
        body.postion = {12, -40};
        body.scale = {2, 2, 1};
        face.postion = {3, 80};
        store->characterEntities.emplace_back();
        store->characterEntities.back().characterBodyPostion = body;
        store->characterEntities.back().characterFacePostion = face;
    }
};

TEST(CharacterVO, CostumeAndFaceWordsSelectPicturesWithTheCharactersFirstBodyAsFallback) {
    Pictures p;
    struct Case {
        std::vector<Value> values;
        Costume costume;
        Expression expression;
        std::shared_ptr<gh::Sprite> body, face;
    };
    // The words are written with brackets while the enumerators have none: "制服(冬服)" must come out
    // as 制服冬服.
    const Case cases[] = {
        {{{VT::SET_COSTUME, "制服(冬服)"}, {VT::SET_FACE, "真顔(眼鏡)"}},
         Costume::制服冬服,
         Expression::真顔眼鏡,
         p.uniform,
         p.glasses},
        // No body record for this costume: the character's first body stands in; no such face.
        {{{VT::SET_COSTUME, "私服(コート)"}, {VT::SET_FACE, "笑顔"}},
         Costume::私服コート,
         Expression::笑顔,
         p.casual,
         nullptr},
        // Without words there are no pictures, whatever the store holds.
        {{{VT::APPEAR, ""}}, Costume::NONE, Expression::NONE, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        auto cut = std::make_shared<CutVO>(0);
        cut->AddCommand(CharacterCommand("ミナト", c.values));
        cut->SetDataStore(p.store, nullptr);
        auto characters = cut->Caracters();
        ASSERT_EQ(characters.size(), 1u);
        const ICaracterVO& vo = *characters[0];
        EXPECT_EQ(vo.Character(), Character::ミナト);
        EXPECT_EQ(vo.Costume(), c.costume);
        EXPECT_EQ(vo.Expression(), c.expression);
        // Compares pointers, so it must be the very sprite held by the store; an equal-looking one
        // would fail.
        EXPECT_EQ(vo.BodySprite(), c.body);
        EXPECT_EQ(vo.FaceSprite(), c.face);
    }
}

TEST(CharacterVO, ReadsItsWordsAndPlacementAndFlags) {
    Pictures p;
    // Two face words are given and the first, 微笑, is the one reported. The flags sit after them to
    // show that their place in the list does not matter.
    CharacterVO vo(CharacterCommand("ミナト", {{VT::SET_FACE, "微笑"},
                                               {VT::SET_COSTUME, "冬服"},
                                               {VT::SET_FACE, "泣き"},
                                               {VT::INVERSION, ""},
                                               {VT::APPEAR, ""}}));
    EXPECT_EQ(vo.Name(), "ミナト");
    EXPECT_EQ(vo.SpriteBodyName(), "冬服");
    EXPECT_EQ(vo.SpriteFaceName(), "微笑");
    EXPECT_TRUE(vo.AppendCharacter());
    EXPECT_TRUE(vo.InversionCharacter());
    EXPECT_FALSE(vo.DisAppendCharacter());
    // The words and flags above are read without a store; the placements below come from the
    // store's record for the character.
    vo.SetDataStore(p.store);
    EXPECT_FLOAT_EQ(vo.BodyPostion().x, 12);
    EXPECT_FLOAT_EQ(vo.BodyPostion().y, -40);
    EXPECT_FLOAT_EQ(vo.BodyScale().x, 2);
    EXPECT_FLOAT_EQ(vo.FacePostion().y, 80);
    // A name outside the cast resolves to nothing rather than to someone else.
    CharacterVO narrator(CharacterCommand("ナレーション外", {}));
    EXPECT_EQ(narrator.Character(), Character::NONE);
}

TEST(CharacterVO, AnUpdateCarriesNamesAndOneLeaveButNotFacingOrEntrance) {
    CharacterVO onStage(
        CharacterCommand("ミナト", {{VT::APPEAR, ""}, {VT::SET_COSTUME, "冬服"}, {VT::SET_FACE, "微笑"}}));
    CharacterVO plain(
        CharacterCommand("ミナト", {{VT::SET_COSTUME, "通常服"}, {VT::INVERSION, ""}, {VT::APPEAR, ""}}));
    // The update carries a new costume, no face, a turn and an entrance. Only the costume is taken
    // over, and the entrance onStage already had is gone afterwards.
    onStage.UpDataCharacterStateFromNewCharacterVO(plain);
    EXPECT_EQ(onStage.SpriteBodyName(), "通常服");
    EXPECT_EQ(onStage.SpriteFaceName(), "微笑") << "no face word keeps the face";
    EXPECT_FALSE(onStage.AppendCharacter()) << "the entrance is played once";
    EXPECT_FALSE(onStage.InversionCharacter());

    CharacterVO leaving(CharacterCommand("ミナト", {{VT::DISAPPEAR, ""}, {VT::SET_FACE, "泣き"}}));
    onStage.UpDataCharacterStateFromNewCharacterVO(leaving);
    // Applied twice on purpose: a repeated leave must not pile up a second DISAPPEAR.
    onStage.UpDataCharacterStateFromNewCharacterVO(leaving);
    const auto& values = onStage.Command()->CommandValues();
    int leaves = 0;
    for (const auto& v : values) leaves += v->CommandValueType() == VT::DISAPPEAR;
    EXPECT_EQ(leaves, 1);
    // The leave ends up last in the list and is shared with the incoming command, not rebuilt from
    // its text.
    EXPECT_EQ(values.back(), leaving.Command()->CommandValues().front()) << "the same value object";
    EXPECT_EQ(onStage.SpriteFaceName(), "泣き");
    EXPECT_TRUE(onStage.DisAppendCharacter());
}

}  // namespace
