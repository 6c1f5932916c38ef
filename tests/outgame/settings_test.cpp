/*
 * Checks the player's settings from stored text to their effect on sound, display, language,
 * typing speed and the back key, and the alignment of the settings screen. Records are placed in
 * Prefs or written through PlayerSettingsRecord::Change, and the results are read from the mixer,
 * the renderer, the current settings or the text on disk. Most scenes are small JSON written by
 * the test, several with a PlayerComfortsController that puts the stored settings in force as it
 * wakes; the last test loads the sample content instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "core/PlayerComforts.h"
#include "data/strings/ContentTranslations.h"
#include "data/strings/StringDataStore.h"
#include "engine/backend/Renderer.h"
#include "engine/io/DamagedRecords.h"
#include "engine/io/Prefs.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Mixer.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/SystemLanguages.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "escape/view/TextAnimation.h"
#include "outgame/settings/PlayerComfortsController.h"
#include "outgame/settings/PlayerSettingsRecord.h"
#include "tests/support/Harness.h"

namespace {

using Orvo::Comfort::PlayerSettings;
using WVRNEscapeOut::PlayerSettingsRecord;

// Appends the lowest byte first, as WAV headers require: 8000 is 0x1F40, so in two bytes it
// becomes 40 1F, and in four it is padded with 00 00.
void Put(std::string& s, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A silent 8-bit mono WAV of `seconds` at 8 kHz.
std::string Wav(double seconds) {
    // At one byte a sample this is also the size of the data in bytes: 2 s gives 16000.
    uint32_t samples = static_cast<uint32_t>(seconds * 8000);
    std::string out = "RIFF";
    // The RIFF size counts all that follows it: 4 bytes of "WAVE", 24 of the format chunk, 8 of
    // the data header, then the samples. For 2 s that is 36 + 16000 = 16036.
    Put(out, 36 + samples, 4);
    out += "WAVEfmt ";
    // The format chunk is 16 bytes long: PCM, one channel, the sample rate, the bytes per second,
    // the bytes per frame and the bits per sample. Rate and bytes per second are equal because a
    // frame is a single byte.
    Put(out, 16, 4);
    Put(out, 1, 2);
    Put(out, 1, 2);
    Put(out, 8000, 4);
    Put(out, 8000, 4);
    Put(out, 1, 2);
    Put(out, 8, 2);
    out += "data";
    Put(out, samples, 4);
    // 8-bit WAV samples are unsigned, so silence is the middle value 0x80; zeros would be the
    // lowest level of the wave.
    return out + std::string(samples, '\x80');
}

// Returns the text set aside from a damaged settings record, or an empty text when there is none.
std::string KeptCopy() {
    for (const std::string& key : gh::Prefs::Keys())
        if (key.starts_with(gh::DamagedRecords::Prefix(PlayerSettingsRecord::kKey)))
            return gh::Prefs::GetString(key);
    return "";
}

}  // namespace

// One bad value makes the whole record count as damaged. A volume of 1.5 is refused, not trimmed
// to 1, and the defaults are used while the original text is kept aside. Unknown keys are ignored.
// Languages are matched exactly, so "en" is accepted but "EN" is not.
TEST(PlayerSettingsRecord, DamagedOrOutOfRangeTextIsKeptAsideAndTheDefaultsUsed) {
    struct Case {
        const char* stored;
        bool damaged;
        PlayerSettings expected;
    };
    const PlayerSettings defaults;
    PlayerSettings partial;
    partial.musicVolume = 0.3f;
    PlayerSettings english;
    english.language = "en";
    const Case cases[] = {
        {R"({"musicVolume":0.3})", false, partial},  // missing keys keep their defaults
        {R"({"musicVolume":0.3,"somethingNew":1})", false, partial},
        {"not json", true, defaults},
        {R"({"musicVolume":1.5})", true, defaults},
        {R"({"effectsVolume":-0.1})", true, defaults},
        {R"({"textSpeed":0})", true, defaults},
        {R"({"textSpeed":1000})", true, defaults},
        {R"({"autoAdvanceDelay":0.1})", true, defaults},
        {R"({"fullScreen":"yes"})", true, defaults},
        {R"({"musicVolume":"loud"})", true, defaults},
        {R"({"language":"en"})", false, english},
        {R"({"language":"fr"})", true, defaults},
        {R"({"language":"EN"})", true, defaults},
    };
    for (const Case& c : cases) {
        // Every case gets its own harness, so a copy kept in one case is not mistaken for the next
        // one's.
        gh::test::Harness h;
        gh::Prefs::SetString(PlayerSettingsRecord::kKey, c.stored);
        EXPECT_EQ(PlayerSettingsRecord::Load(), c.expected) << c.stored;
        EXPECT_EQ(KeptCopy(), c.damaged ? c.stored : "") << c.stored;
        EXPECT_EQ(h.Logged("could not be read"), c.damaged) << c.stored;
    }
}

TEST(PlayerSettingsRecord, AChangeIsOnDiskAtOnceInShortFloatsAndInForce) {
    gh::test::Harness h;
    PlayerSettings s;
    s.musicVolume = 0.7f;
    s.effectsVolume = 0;
    s.textSpeed = 35;
    s.autoAdvanceDelay = 2.5f;
    s.fullScreen = true;
    PlayerSettingsRecord::Change(s);
    gh::Prefs::Reload();  // what is on disk
    // Floats are written in their shortest form: 0.7f as 0.7 and not as the longer decimal it
    // becomes when widened to double, and 0 as 0.0. The language was not chosen, so it is left out
    // of the text entirely.
    EXPECT_EQ(
        gh::Prefs::GetString(PlayerSettingsRecord::kKey),
        R"({"musicVolume":0.7,"effectsVolume":0.0,"textSpeed":35.0,"autoAdvanceDelay":2.5,"fullScreen":true})");
    EXPECT_EQ(Orvo::Comfort::Current(), s);
    EXPECT_EQ(PlayerSettingsRecord::Load(), s) << "reads back the same floats";
}

// The mixer groups as the settings set them: music in its own group, every other sound an effect.
TEST(PlayerComforts, VolumesReachTheMixerAndZeroIsSilent) {
    gh::test::Harness h;
    h.Write("sounds/bgm/pad.wav", Wav(2));
    h.Write("sounds/se/chime.wav", Wav(60));
    h.Write("scenes/Sound.json", R"({"objects": [
      {"name": "Comforts", "components": [{"type": "PlayerComfortsController"}]},
      {"name": "BGM", "components": [{"type": "AudioSource", "clip": "bgm/pad", "loop": true, "volume": 0.5,
                                        "mixerGroup": "Music"}]},
      {"name": "SE", "components": [{"type": "AudioSource", "clip": "se/chime", "playOnAwake": false}]}]})");
    h.Load("Sound");
    auto* se = h.FindPath("SE")->GetComponent<gh::AudioSource>();
    se->Play();
    // The mixer lists sounds in the order they started: the music on load, then the chime. at()
    // throws if either is missing, and the looping music and the 60 s chime make sure that both
    // are still playing.
    auto heard = [] {
        auto playing = gh::Mixer::Get().Playing();
        return std::pair{playing.at(0).heard, playing.at(1).heard};
    };
    EXPECT_EQ(heard(), std::pair(0.5f, 1.0f)) << "the defaults leave every sound as authored";

    struct Case {
        float music, effects, heardMusic, heardEffects;
    };
    // What is heard is the authored volume times the group's: the music at 0.5 x 0.4 = 0.2, the
    // chime at 1 x 0.6 = 0.6. The first two cases silence one group and check that the other is
    // unchanged. The sounds are already playing, so a change has to reach them as well.
    for (const Case& c : {Case{0, 1, 0, 1}, Case{1, 0, 0.5f, 0}, Case{0.4f, 0.6f, 0.2f, 0.6f}}) {
        PlayerSettings s;
        s.musicVolume = c.music;
        s.effectsVolume = c.effects;
        PlayerSettingsRecord::Change(s);
        auto [music, effects] = heard();
        EXPECT_FLOAT_EQ(music, c.heardMusic) << c.music;
        EXPECT_FLOAT_EQ(effects, c.heardEffects) << c.effects;
    }
    // The last case left the effects at 0.6, so restarting the chime shows that the group's volume
    // is applied at the start of a sound and not just when the setting changes.
    se->Stop();
    se->Play();
    EXPECT_FLOAT_EQ(heard().second, 0.6f) << "a sound started later plays at its group's volume";
}

TEST(PlayerComforts, StoredSettingsAreInForceWhenTheControllerWakesAndF11TogglesFullScreen) {
    gh::test::Harness h;
    gh::Prefs::SetString(PlayerSettingsRecord::kKey, R"({"effectsVolume":0.25,"fullScreen":true})");
    h.Write("scenes/Start.json",
            R"({"objects": [{"name": "Comforts", "components": [{"type": "PlayerComfortsController"}]}]})");
    h.Load("Start");
    EXPECT_FLOAT_EQ(Orvo::Comfort::Current().effectsVolume, 0.25f);
    // The empty name is the group of sounds that name none, such as the chime in the test above,
    // and it follows the effects volume.
    EXPECT_FLOAT_EQ(gh::Mixer::GroupVolume(""), 0.25f);
    EXPECT_TRUE(gh::Renderer::IsFullScreen());

    // The key goes down and up before a frame has run, and the press must still be noticed in the
    // next one.
    gh::Input::KeyDown("F11");
    gh::Input::KeyUp("F11");
    h.Frames(1);
    EXPECT_FALSE(gh::Renderer::IsFullScreen());
    EXPECT_FALSE(Orvo::Comfort::Current().fullScreen);
    // The toggle must reach the renderer, the current settings and the disk. The written record
    // keeps the 0.25 that was loaded, so F11 changes one field and does not reset the others.
    gh::Prefs::Reload();
    EXPECT_EQ(
        gh::Prefs::GetString(PlayerSettingsRecord::kKey),
        R"({"musicVolume":1.0,"effectsVolume":0.25,"textSpeed":20.0,"autoAdvanceDelay":1.5,"fullScreen":false})");
}

// The language a run starts in, as the controller wakes: the saved one, else the system's where
// the game is played in it, else Japanese. The first start stores nothing.
TEST(PlayerComforts, TheGameStartsInTheSavedLanguageElseTheSystemsElseJapanese) {
    // The system's languages are tried in order, with region and encoding ignored: French is not
    // offered, so zh-Hans-CN after it gives Chinese. A saved language wins over the system's, as
    // with "zh" on an English system.
    struct Case {
        const char* stored;
        std::vector<std::string> system;
        Orvo::UISystem::Language shown;
    } cases[] = {
        {"", {}, Orvo::UISystem::Language::JAPANESE},
        {"", {"en_US.UTF-8"}, Orvo::UISystem::Language::ENGLISH},
        {"", {"fr_FR.UTF-8", "zh-Hans-CN"}, Orvo::UISystem::Language::CHINESE},
        {R"({"language":"zh"})", {"en_US.UTF-8"}, Orvo::UISystem::Language::CHINESE},
        {R"({"language":"ja"})", {"en_US.UTF-8"}, Orvo::UISystem::Language::JAPANESE},
    };
    for (const Case& c : cases) {
        gh::test::Harness h;
        if (*c.stored) gh::Prefs::SetString(PlayerSettingsRecord::kKey, c.stored);
        gh::SystemLanguages::SetForTests(c.system);
        h.Write(
            "scenes/Start.json",
            R"({"objects": [{"name": "Comforts", "components": [{"type": "PlayerComfortsController"}]}]})");
        h.Load("Start");
        EXPECT_EQ(Orvo::UISystem::ContentTranslations::Shown(), c.shown) << c.stored;
        // A language taken from the system must not be saved as if the player had chosen it, so
        // the key exists afterwards just where the case stored one.
        EXPECT_EQ(gh::Prefs::HasKey(PlayerSettingsRecord::kKey), *c.stored != 0) << c.stored;
    }
}

// How many frames (1/60 s) a line of eight characters takes to type at each text speed: the
// room's message window scales its authored interval by the player's setting.
TEST(PlayerComforts, TextSpeedSetsTheFramesALineTakesToType) {
    struct Case {
        float textSpeed;
        int frames;
    };
    // The expected count is 8 characters / speed x 60 frames: at 10 characters a second 0.8 s, or
    // 48 frames; at 80 a second 0.1 s, or 6 frames.
    for (const Case& c : {Case{10, 48}, Case{20, 24}, Case{40, 12}, Case{80, 6}}) {
        gh::test::Harness h;
        h.Write("scenes/Line.json", R"({"objects": [{"name": "Label", "id": "label", "components": [
            {"type": "Text"}, {"type": "Orvo.EscapeFramework.TextAnimation", "uiText": {"ref": "label", "component": "Text"}}]}]})");
        h.Load("Line");
        PlayerSettings s;
        s.textSpeed = c.textSpeed;
        // This scene has no PlayerComfortsController, so the settings are put in force directly,
        // before the line starts to type.
        Orvo::Comfort::Apply(s);
        auto* typing = h.FindPath("Label")->GetComponent<Orvo::EscapeFramework::TextAnimation>();
        typing->SetNextLine("港の灯りがともる");
        int frames = 0;
        // The cap ends the test if the line never completes; the count of 1000 then fails the
        // comparison below, which allows one frame either way for rounding.
        while (!typing->IsCompleteDisplayText() && frames < 1000) {
            h.Frames(1);
            ++frames;
        }
        EXPECT_NEAR(frames, c.frames, 1) << c.textSpeed << " characters a second";
    }
}

// Tapping the field starts an edit, and the first Escape is used up by ending it. The second finds
// no edit open and reaches the back handler, as does the phone's "AC Back" key.
TEST(PlayerComforts, EscapeThatCancelsAnEditDoesNotAlsoGoBack) {
    gh::test::Harness h;
    h.Write("scenes/Field.json", R"({"objects": [
      {"name": "Comforts", "components": [{"type": "PlayerComfortsController"}]},
      {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
        {"name": "Code", "rect": {"size": [600, 100]},
         "components": [{"type": "Image"}, {"type": "InputField", "textComponent": {"ref": "label"}}],
         "children": [{"name": "Label", "id": "label", "rect": {}, "components": [{"type": "Text"}]}]}]}]})");
    h.Load("Field");
    int backs = 0;
    Orvo::Comfort::PushBackHandler([&] { ++backs; });
    auto escape = [&] {
        gh::Input::KeyDown("Escape");
        gh::Input::KeyUp("Escape");
        h.Frames(1);
    };
    ASSERT_TRUE(h.Tap("Canvas/Code"));
    escape();
    EXPECT_EQ(backs, 0) << "the edit was cancelled";
    escape();
    EXPECT_EQ(backs, 1);
    gh::Input::KeyDown("AC Back");
    gh::Input::KeyUp("AC Back");
    h.Frames(1);
    EXPECT_EQ(backs, 2) << "a phone's back key";
}

// The settings screen's values end at one edge in every language: the percentages, and the
// units after their numbers, each number just before its unit's words however long they are.
TEST(SettingsScreen, ValuesAndUnitsEndAtOneEdgeInEveryLanguage) {
    using Orvo::UISystem::Language;
    for (Language language : {Language::JAPANESE, Language::ENGLISH, Language::CHINESE}) {
        SCOPED_TRACE(static_cast<int>(language));
        // Set before the content is loaded, so that the screen is built in this language from the
        // start.
        Orvo::UISystem::StringDataStore::SetLanguageOverride(language);
        gh::test::Harness h(gh::test::Harness::SampleContent());
        h.Load("Splash");
        h.Step(1.6);
        ASSERT_NE(gh::SceneManager::LoadNow("Settings"), nullptr) << gh::SceneManager::lastError();
        h.Step(1);
        const std::string panel = "Canvas/Screen/Panel/";
        auto text = [&](const std::string& path) {
            gh::GameObject* go = h.FindPath(panel + path);
            return go ? go->GetComponent<gh::Text>() : nullptr;
        };
        // Where the drawn words begin and end (every value and unit is right-aligned).
        auto words = [&](const std::string& path) {
            // The layout gives the width of the drawn words, which is subtracted from the right
            // edge of the box to find where they begin. This holds for right-aligned text alone;
            // any other alignment would need its own sum.
            gh::Text* t = text(path);
            const gh::Rect r = t ? t->rectTransform()->WorldRect() : gh::Rect{};
            return std::pair{r.xMax() - (t ? t->Layout().width : 0), r.xMax()};
        };
        // The music percentage sets the reference, and the other values and units are compared
        // with it rather than with a fixed coordinate.
        const float edge = words("Music/Value").second;
        EXPECT_NEAR(words("Effects/Value").second, edge, 1);
        for (const std::string row : {"TextSpeed", "AutoAdvance"}) {
            SCOPED_TRACE(row);
            ASSERT_NE(text(row + "/Unit"), nullptr);
            EXPECT_NE(text(row + "/Unit")->text, "");
            const auto [unitLeft, unitRight] = words(row + "/Unit");
            EXPECT_NEAR(unitRight, edge, 1);
            // The distance from the end of the number to the start of its unit's words. If the
            // number ends at 500 and the unit begins at 510, the gap is 10 and passes. Units
            // differ in length between languages, so a number at a fixed place could overlap a
            // long unit or stand far from a short one.
            const float gap = unitLeft - words(row + "/Value").second;
            EXPECT_GE(gap, 4) << "the number clear of its unit";
            EXPECT_LE(gap, 20) << "the number by its unit";
        }
        // The override is static and outlives the harness, so it is cleared to keep later tests
        // from running in this language.
        Orvo::UISystem::StringDataStore::SetLanguageOverride(std::nullopt);
    }
}
