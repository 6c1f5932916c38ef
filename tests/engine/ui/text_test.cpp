/*
 * Checks text handling from the smallest unit up: counting and cutting in UTF-16 units, parsing
 * tags into styled spans, breaking spans into lines, then the Text label that puts these together
 * with truncation, best fit and replaced texts, and last the choice of font file. The layout tests
 * compare widths and line contents without drawing anything. The lookup is set on the Text class
 * rather than on one label, and its tests share one replacement table, so each fills the table
 * anew.
 */
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf16.h"
#include "tests/support/Harness.h"

namespace {

using gh::text::Utf16Length;
using gh::text::Utf16Prefix;

TEST(TextUnits, CountAndCutInSixteenBitUnitsNeverSplittingACharacter) {
    // The length is that of the whole text; units is the limit handed to Utf16Prefix, and prefix
    // is what must be left of the text under it.
    struct Case {
        const char* text;
        size_t length;
        size_t units;
        const char* prefix;
    };
    // かな (3 bytes, 1 unit), 漢字 (3 bytes, 1 unit), ASCII (1, 1), 𠮷 (4 bytes, 2 units).
    const std::vector<Case> cases = {
        {"", 0, 3, ""},
        {"Door", 4, 2, "Do"},
        {"鍵を3つ見つけた", 8, 4, "鍵を3つ"},
        {"ABCかな漢字", 7, 5, "ABCかな"},
        {"ABCかな漢字", 7, 0, ""},
        {"ABCかな漢字", 7, 99, "ABCかな漢字"},
        {"𠮷野家です", 6, 2, "𠮷"},
        {"𠮷野家です", 6, 1, ""},  // half of the pair would not be a character
        {"a𠮷b", 4, 2, "a"},
        {"\xE3\x81", 2, 2, "\xE3\x81"},  // a cut-off character counts byte by byte
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Utf16Length(c.text), c.length);
        // The cut stops at the first character that doesn't fit: "a𠮷b" with 2 units keeps "a", as
        // the pair needs two and one is left, and it doesn't skip ahead to "b".
        EXPECT_EQ(Utf16Prefix(c.text, c.units), c.prefix);
    }
}

// A span ends wherever the style changes, so the nested bold tag splits the red text in two. A
// closing tag brings back the style from before its opening one, and the last span is back at the
// base.
TEST(RichText, SizeAndColourTagsStyleSpansAndUnknownTagsStayText) {
    gh::TextStyle base{30, gh::Color::white(), gh::FontStyle::Normal};
    auto spans = gh::TextLayout::Parse(
        "鍵は<size=50>大きい</size>と<color=#FF0000>赤<b>い</b></color> <x>3<4", base, true);
    // An assert, because the checks below index the spans.
    ASSERT_EQ(spans.size(), 6u);
    EXPECT_EQ(spans[0].text, "鍵は");
    EXPECT_EQ(spans[1].text, "大きい");
    EXPECT_EQ(spans[1].style.size, 50);
    EXPECT_EQ(spans[2].text, "と");
    EXPECT_EQ(spans[2].style.size, 30);
    EXPECT_EQ(spans[3].text, "赤");
    EXPECT_EQ(spans[3].style.color, gh::Color(1, 0, 0, 1));
    EXPECT_EQ(spans[4].text, "い");
    EXPECT_EQ(spans[4].style.fontStyle, gh::FontStyle::Bold);
    EXPECT_EQ(spans[5].text, " <x>3<4");
    EXPECT_EQ(spans[5].style, base);

    // With the last argument false, tags are not read and the whole string stays one span.
    auto plain = gh::TextLayout::Parse("<size=50>大</size>", base, false);
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].text, "<size=50>大</size>");
    // A known pair is removed, but a closing tag that nothing opened is kept as text.
    EXPECT_EQ(gh::TextLayout::PlainText("<color=red>赤</color></size>"), "赤</size>");
}

// Joins the runs of each line, since one line may be split into several by style or by full-width
// marks.
std::vector<std::string> Lines(const gh::TextBlock& block) {
    std::vector<std::string> out;
    for (auto& line : block.lines) {
        std::string s;
        for (auto& run : line.runs) s += run.text;
        out.push_back(s);
    }
    return out;
}

TEST(TextLayoutWrap, BreaksBetweenWordsAndJapaneseCharactersKeepingPunctuationOffLineStarts) {
    gh::test::Harness h;
    gh::TextSettings s;
    s.style.size = 40;
    // Full-width characters are one em (40 px) wide in the Gothic face.
    s.wrapWidth = 40 * 5 + 1;
    // 201 px holds five characters of 40 px with one to spare, so the first line takes five and
    // the other four go down.
    EXPECT_EQ(Lines(gh::TextLayout::Layout("灯台の鍵を見つけた", s)),
              (std::vector<std::string>{"灯台の鍵を", "見つけた"}));
    // The stop would be the sixth character. It may not start a line, so を moves down with it and
    // the first line keeps four.
    EXPECT_EQ(Lines(gh::TextLayout::Layout("灯台の鍵を。見つけた", s)),
              (std::vector<std::string>{"灯台の鍵", "を。見つけ", "た"}))
        << "the full stop goes down with the character before it";
    EXPECT_EQ(Lines(gh::TextLayout::Layout("一行目\n二行目", s)),
              (std::vector<std::string>{"一行目", "二行目"}));

    s.wrapWidth = 0;  // measure on one line
    // The width is measured while wrapWidth is still 0, which means no wrapping. The extra pixel
    // lets the three words fit, so the break has to come before "lamp".
    s.wrapWidth = gh::TextLayout::Layout("the old harbour", s).width + 1;
    EXPECT_EQ(Lines(gh::TextLayout::Layout("the old harbour lamp", s)),
              (std::vector<std::string>{"the old harbour", "lamp"}));
    s.wrapWidth = 60;
    auto cut = gh::TextLayout::Layout("lighthouse", s);
    EXPECT_GT(cut.lines.size(), 2u) << "a word wider than the line is cut";
    // Joining the pieces shows that cutting the word neither lost nor repeated a letter.
    std::string joined;
    for (auto& line : Lines(cut)) joined += line;
    EXPECT_EQ(joined, "lighthouse");
    for (auto& line : cut.lines) EXPECT_LE(line.width, 60);

    auto block = gh::TextLayout::Layout("<size=80>扉</size>と鍵", gh::TextSettings{{40}, 1, true, 0, 0});
    ASSERT_EQ(block.lines.size(), 1u);
    EXPECT_GT(block.lines[0].height, gh::TextLayout::Layout("と鍵", gh::TextSettings{{40}}).height * 1.5f)
        << "a larger run makes its line taller";
}

// The full-width "！" and "？" take a whole em, as Japanese sets them, their glyph centred in it
// (the proportional face draws them narrow), and stay off a line's start like the full stop.
TEST(TextLayoutWrap, FullWidthMarksTakeAWholeEmWithTheGlyphCentred) {
    gh::test::Harness h;
    gh::TextSettings s;
    s.style.size = 40;
    // The em is measured from a full-width character, so the checks below hold for the width the
    // face really gives.
    const float em = gh::TextLayout::Layout("灯", s).width;
    for (const char* text : {"灯台！", "灯台？"}) {
        SCOPED_TRACE(text);
        auto block = gh::TextLayout::Layout(text, s);
        ASSERT_EQ(block.lines.size(), 1u);
        EXPECT_FLOAT_EQ(block.lines[0].width, 3 * em);
        // The mark is placed as a run of its own, so the last run's x and width are those of the
        // glyph and not of its em.
        const gh::TextRun& mark = block.lines[0].runs.back();
        EXPECT_GT(mark.width, 0);
        EXPECT_LT(mark.width, em) << "the face draws the mark narrow";
        // Compares the gap before the glyph with the gap after it. With an em of 40 and a glyph 20
        // wide, x would be 90, leaving 10 on both sides.
        EXPECT_NEAR(mark.x - 2 * em, 3 * em - (mark.x + mark.width), 0.5f) << "centred in its em";
    }
    auto after = gh::TextLayout::Layout("鍵！扉", s);
    ASSERT_EQ(after.lines.size(), 1u);
    EXPECT_EQ(after.lines[0].runs.back().text, "扉");
    EXPECT_FLOAT_EQ(after.lines[0].runs.back().x, 2 * em) << "what follows starts after the em";
    s.wrapWidth = 40 * 5 + 1;
    EXPECT_EQ(Lines(gh::TextLayout::Layout("灯台の鍵を！見つけた", s)),
              (std::vector<std::string>{"灯台の鍵", "を！見つけ", "た"}));
}

TEST(TextLayoutWrap, TruncateDropsLinesThatDoNotFit) {
    gh::test::Harness h;
    auto* go = gh::GameObject::Create("Label", nullptr, true);
    auto* label = go->AddComponent<gh::Text>();
    label->fontSize = 40;
    label->text = "一\n二\n三\n四";
    // The cast relies on the object having been created with a RectTransform. Four lines at size
    // 40 need more than the 130 given here.
    static_cast<gh::RectTransform*>(go->transform())->sizeDelta = {400, 130};
    EXPECT_EQ(label->Layout().lines.size(), 4u);
    label->verticalOverflow = gh::VerticalWrapMode::Truncate;
    size_t fitting = label->Layout().lines.size();
    // The exact number depends on the face's line height, so a range is checked.
    EXPECT_GE(fitting, 2u);
    EXPECT_LT(fitting, 4u);
    // The preferred height still covers all four lines, although truncation drops some from the
    // layout.
    EXPECT_GT(label->preferredHeight(), 130);
}

TEST(TextBestFit, ShrinksALabelUntilItsTextFitsThePlateAndFollowsChanges) {
    gh::test::Harness h;
    auto* go = gh::GameObject::Create("Name", nullptr, true);
    auto* label = go->AddComponent<gh::Text>();
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = 20;
    label->resizeTextMaxSize = 44;
    static_cast<gh::RectTransform*>(go->transform())->sizeDelta = {340, 80};
    // Half a pixel of slack allows for fractional measures. The layout is asked for again at each
    // call, so it follows the text just set.
    auto fitsPlate = [&] {
        gh::TextBlock block = label->Layout();
        return block.width <= 340.5f && block.height <= 80.5f;
    };
    struct Case {
        const char* text;
        bool shrinks;
    };
    // The full-width face is one em per character: 7 fit at 44 on one line, 12 need a smaller size.
    for (const Case& c :
         {Case{"トウマ", false}, Case{"灯台守トウマ", false}, Case{"港の灯り屋の娘アカリさん", true},
          Case{"港の灯り屋の娘アカリさん、灯台守トウマの古い友人", true}}) {
        SCOPED_TRACE(c.text);
        label->text = c.text;
        // Settings gives the size that best fit settled on. Six characters at 44 take 264 of the
        // 340 px and stay; twelve would take 528 on one line.
        int size = label->Settings().style.size;
        EXPECT_TRUE(fitsPlate());
        if (c.shrinks) {
            EXPECT_LT(size, 44);
            EXPECT_GE(size, 20);
            label->text += "あ";
            EXPECT_LE(label->Settings().style.size, size) << "longer text never grows";
        } else {
            EXPECT_EQ(size, 44);
        }
    }
    // Nothing fits: the smallest allowed size, the rest truncated or overflowing as set.
    label->text = std::string(200, 'W');
    EXPECT_EQ(label->Settings().style.size, 20);
    // The text is unchanged, so a size remembered for the text alone would still be 20; the
    // rectangle has to count too.
    static_cast<gh::RectTransform*>(go->transform())->sizeDelta = {2000, 800};
    EXPECT_EQ(label->Settings().style.size, 44) << "a larger plate is measured again";
}

// A translation table for the lookup tests: a text's replacement, or none.
std::map<std::string, std::string>& Replacements() {
    static std::map<std::string, std::string> table;
    return table;
}
// Returns a pointer into the table, or null for a text without a replacement, which the label then
// shows as written. The pointer holds only while that entry stays in the table, so refilling the
// table ends it.
const std::string* Replaced(const std::string& text) {
    auto it = Replacements().find(text);
    return it == Replacements().end() ? nullptr : &it->second;
}

TEST(TextLookup, LabelsShowWhatTheLookupGivesAndAskAgainWhenItChanges) {
    gh::test::Harness h;
    auto* go = gh::GameObject::Create("Label", nullptr, true);
    auto* label = go->AddComponent<gh::Text>();
    static_cast<gh::RectTransform*>(go->transform())->sizeDelta = {800, 100};
    label->fontSize = 40;
    Replacements() = {{"はい", "Yes"}};
    label->text = "はい";
    EXPECT_EQ(label->shownText(), "はい") << "no lookup: as written";
    gh::Text::SetLookup(&Replaced);
    EXPECT_EQ(label->shownText(), "Yes");
    EXPECT_EQ(label->text, "はい") << "the text itself stays the key";
    // Layout measures the shown text: its width is that of "Yes", not of the key.
    EXPECT_EQ(label->Layout().width, gh::TextLayout::Layout("Yes", label->Settings()).width);
    label->text = "いいえ";
    EXPECT_EQ(label->shownText(), "いいえ") << "a text the lookup does not know";
    Replacements()["いいえ"] = "No";
    // The lookup function is the same as before and only its table has changed, so the labels have
    // to be told to ask again.
    gh::Text::LookupChanged();
    EXPECT_EQ(label->shownText(), "No");
    gh::Text::SetLookup(nullptr);
    EXPECT_EQ(label->shownText(), "いいえ");
}

TEST(TextLookup, AReplacedTextKeepsToTheRoomItsOwnTextTook) {
    gh::test::Harness h;
    gh::Text::SetLookup(&Replaced);
    auto* go = gh::GameObject::Create("Label", nullptr, true);
    auto* label = go->AddComponent<gh::Text>();
    auto* rect = static_cast<gh::RectTransform*>(go->transform());
    label->fontSize = 40;
    const std::string longer = "a longer translated text";
    const std::string longest(400, 'W');
    Replacements() = {{"はい", longer}, {"いいえ", longest}, {"ええ", "Yes"}};
    struct Case {
        const char* text;
        gh::Vec2 rect;
        bool shrinks;
    } cases[] = {
        {"ええ", {400, 60}, false},   // fits as it is
        {"はい", {400, 60}, true},    // a one-line label keeps to one line
        {"はい", {400, 90}, true},    // lower than two and a half lines: still one line
        {"はい", {400, 400}, false},  // a rectangle with room for lines: it wraps
        {"いいえ", {400, 60}, true},  // no size fits: the smallest allowed
    };
    for (const Case& c : cases) {
        // The height is part of the trace because the same text is tried in three rectangles.
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.rect.y));
        rect->sizeDelta = c.rect;
        label->text = c.text;
        const int size = label->Settings().style.size;
        if (!c.shrinks) {
            EXPECT_EQ(size, 40);
            continue;
        }
        EXPECT_LT(size, 40);
        EXPECT_GE(size, 24) << "never below 0.6 of its size";
        if (label->text == "はい") {
            EXPECT_EQ(label->Layout().lines.size(), 1u);
        }
        if (label->text == "いいえ") {
            EXPECT_EQ(size, 24);
        }
    }
    // A code's own translation keeps to the room of the text it gives; a later text ends that.
    gh::Text::SetLookup(nullptr);
    rect->sizeDelta = {400, 60};
    // The first argument is the text to show, the second the original whose room it must keep to.
    // No lookup is set at this point, so the shrinking comes from this call alone.
    label->SetTranslatedText(longer, "はい");
    EXPECT_LT(label->Settings().style.size, 40);
    // This text is even longer, yet it gets the full 40: setting the text directly drops the tie
    // to the original's room.
    label->text = longer + "!";
    EXPECT_EQ(label->Settings().style.size, 40);
}

}  // namespace

namespace {

// Each case has its own harness in its own scope, so the font is chosen anew for each content
// folder. The setting is written before the path is first asked for.
TEST(Fonts, ContentMayNameItsFontAndAMissingOneFallsBackWithAnError) {
    {
        gh::test::Harness h;
        EXPECT_EQ(gh::Font::Path(), gh::Font::kSystemFonts[0]);
    }
    // Pairs a path from the settings with a piece of the message it must log. The second path
    // climbs out of the content folder and is refused for that.
    const std::pair<const char*, const char*> bad[] = {
        {"fonts/none.ttf", "settings/font.json: font file not found: fonts/none.ttf"},
        {"../outside.ttf", "leaves the content folder"}};
    for (auto [path, logged] : bad) {
        gh::test::Harness h;
        h.Write("settings/font.json", std::string(R"({"path": ")") + path + "\"}");
        EXPECT_EQ(gh::Font::Path(), gh::Font::kSystemFonts[0]) << path;
        EXPECT_TRUE(h.Logged(logged)) << path;
    }
    {
        gh::test::Harness h;
        std::filesystem::create_directories(h.contentDir() / "fonts");
        // The copy is made before the settings name it, and its folder is created first because
        // copy_file doesn't create one.
        std::filesystem::copy_file(gh::Font::kSystemFonts[1], h.contentDir() / "fonts/Own.ttf");
        h.Write("settings/font.json", R"({"path": "fonts/Own.ttf"})");
        EXPECT_EQ(gh::Font::Path(), (h.contentDir() / "fonts/Own.ttf").string());
        // Getting a font at size 20 shows that the named file can really be opened, not just that
        // its path was accepted.
        EXPECT_NE(gh::Font::Get(20), nullptr);
    }
}

}  // namespace
