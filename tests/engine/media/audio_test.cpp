/*
 * Exercises sound and picture loading against small files built in memory or in the harness's
 * content directory. Byte builders make WAV and Ogg data whose headers give known lengths. Sources
 * then play those clips through the current mixer while the harness steps time, and the tests read
 * the mixer's record of voices: volume, loop and elapsed time. The picture tests compare decoded
 * pixels with those written. The mixer is reached through a global accessor and can be replaced in
 * mid-test, so it must be fetched again after a swap.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/backend/sdl/SdlMixer.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Mixer.h"
#include "engine/media/PngCodec.h"
#include "engine/media/Sprite.h"
#include "tests/support/Harness.h"

namespace {

// Shifts the value instead of copying its memory, so the low byte comes first on any host: 8000
// (0x1F40) becomes 40 1F 00 00.
void Put32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void Put16(std::string& s, uint16_t v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>(v >> 8);
}

// A silent 16-bit mono WAV of `seconds` at 8 kHz, with a chunk the reader must skip.
std::string Wav(double seconds) {
    // At 2 bytes a sample, 0.75 s gives 6000 samples and 12000 data bytes; divided by the 16000
    // bytes per second in the format chunk, that is 0.75 again.
    uint32_t samples = static_cast<uint32_t>(seconds * 8000);
    std::string fmt, out;
    Put16(fmt, 1);
    Put16(fmt, 1);
    Put32(fmt, 8000);
    Put32(fmt, 16000);
    Put16(fmt, 2);
    Put16(fmt, 16);
    std::string body = "WAVEfmt ";
    Put32(body, 16);
    body += fmt;
    // The declared size is 3 although 4 bytes follow, because RIFF leaves the pad byte out of the
    // count. A reader that steps by the size alone lands one byte early and misses the data chunk.
    body += "LIST";
    Put32(body, 3);
    body += "abc";
    body += '\0';  // odd chunks are padded
    body += "data";
    Put32(body, samples * 2);
    body += std::string(samples * 2, '\0');
    out = "RIFF";
    // The RIFF size counts what follows the size field itself, so the WAVE tag is included and the
    // first 8 bytes are not.
    Put32(out, static_cast<uint32_t>(body.size()));
    return out + body;
}

// The two Ogg pages a length is read from: the Vorbis identification header (rate 22050) and
// a last page whose granule position counts the samples.
std::string Ogg(uint64_t samples) {
    // Builds one page: capture pattern, version, flags, 64-bit little-endian granule position,
    // then 12 zero bytes where serial number, sequence number and checksum go, and a table of one
    // segment. The segment's length is a single byte and a packet ends only on a segment below
    // 255, so packets must stay under 255 bytes; those used here are 30 and 20.
    auto page = [](uint64_t granule, const std::string& packet) {
        std::string p = "OggS";
        p += '\0';
        p += '\x02';
        for (int i = 0; i < 8; ++i) p += static_cast<char>((granule >> (8 * i)) & 0xFF);
        p += std::string(12, '\0');
        p += '\x01';
        p += static_cast<char>(packet.size());
        return p + packet;
    };
    // The identification packet is 30 bytes long. Type, name, version, channel count and rate take
    // the first 16, and zeros fill the other 14.
    std::string id = "\x01vorbis";
    Put32(id, 0);
    id += '\x02';
    Put32(id, 22050);
    id += std::string(30 - id.size(), '\0');
    // The middle page carries half the count, so a reader that stops at the first page after the
    // header gets the wrong length: for 66150 samples it would report 1.5 s instead of 3.
    return page(0, id) + page(samples / 2, std::string(20, 'x')) + page(samples, std::string(20, 'y'));
}

TEST(Clips, LengthsComeFromTheFilesHeaders) {
    gh::test::Harness h;
    h.Write("sounds/se/chime.wav", Wav(0.75));
    h.Write("sounds/bgm/harbour.ogg", Ogg(22050 * 3));
    EXPECT_DOUBLE_EQ(gh::AudioClip::Load("se/chime")->length(), 0.75);
    auto music = gh::AudioClip::Load("bgm/harbour");
    EXPECT_EQ(music->name, "harbour");
    EXPECT_DOUBLE_EQ(music->length(), 3.0);
}

// Fixture with a half-second effect and a two-second pad. The harness is a member, so it exists
// before the constructor body writes the files and outlives each use of them.
struct Sound {
    gh::test::Harness h;
    Sound() {
        h.Write("sounds/se/chime.wav", Wav(0.5));
        h.Write("sounds/bgm/pad.wav", Wav(2.0));
    }
    // Looks the mixer up on each call instead of keeping a reference, so a test still gets the
    // current one after UseSilent.
    gh::Mixer& mixer() { return gh::Mixer::Get(); }
};

TEST(SilentMixer, RecordsWhatPlaysForHowLongAndAtWhatVolume) {
    Sound s;
    s.h.Write("scenes/Music.json", R"({"objects": [
      {"name": "BGM", "components": [{"type": "AudioSource", "clip": "bgm/pad", "loop": true, "volume": 0.6}]},
      {"name": "SE", "components": [{"type": "AudioSource", "playOnAwake": false}]}]})");
    s.h.Load("Music");
    EXPECT_STREQ(s.mixer().name(), "silent");
    auto* bgm = s.h.FindPath("BGM")->GetComponent<gh::AudioSource>();
    auto* se = s.h.FindPath("SE")->GetComponent<gh::AudioSource>();
    EXPECT_TRUE(bgm->isPlaying()) << "plays on awake";
    EXPECT_FALSE(se->isPlaying());

    // The source has no clip of its own, so this voice comes from the one-shot alone. It starts
    // after the pad, which is why it is entry 1 in both Playing and History.
    se->PlayOneShot(gh::AudioClip::Load("se/chime"), 0.5f);
    s.h.Step(0.3);
    auto playing = s.mixer().Playing();
    ASSERT_EQ(playing.size(), 2u);
    EXPECT_EQ(playing[0].clip, "pad");
    EXPECT_FLOAT_EQ(playing[0].volume, 0.6f);
    EXPECT_TRUE(playing[0].loop);
    EXPECT_EQ(playing[1].clip, "chime");
    EXPECT_FLOAT_EQ(playing[1].volume, 0.5f);
    EXPECT_NEAR(playing[1].elapsed, 0.3, 0.02);

    // Brings the one-shot to about 0.6 s, past the chime's 0.5 s. The history must still say 0.5,
    // because elapsed time stops at the clip's end and not at the step that noticed it.
    s.h.Step(0.3);
    EXPECT_FALSE(se->isPlaying()) << "a one-shot ends with its clip";
    EXPECT_FALSE(s.mixer().IsPlayingClip("chime"));
    EXPECT_NEAR(s.mixer().History()[1].elapsed, 0.5, 1e-9);

    bgm->volume = 0.2f;
    // The pad has now run about 2.6 s. The mixer's elapsed time keeps growing across loops, while
    // the source's time wraps at the clip length, to about 0.6 s.
    s.h.Step(2.0);
    EXPECT_TRUE(bgm->isPlaying()) << "a loop outlasts its clip";
    EXPECT_FLOAT_EQ(s.mixer().Playing()[0].volume, 0.2f);
    EXPECT_NEAR(bgm->time(), std::fmod(s.mixer().Playing()[0].elapsed, 2.0), 1e-9);
    bgm->mute = true;
    // The mute is set on the source, and a frame runs before the mixer's record is checked for it.
    s.h.Frames(1);
    EXPECT_FLOAT_EQ(s.mixer().Playing()[0].volume, 0.0f);

    s.h.FindPath("BGM")->SetActive(false);
    EXPECT_FALSE(bgm->isPlaying()) << "deactivating a source stops it";
    EXPECT_TRUE(s.mixer().Playing().empty());
}

TEST(SilentMixer, PlayRestartsAndStopEndsTheClipAndItsOneShots) {
    Sound s;
    auto* src = gh::GameObject::Create("Source")->AddComponent<gh::AudioSource>();
    src->clip = gh::AudioClip::Load("se/chime");
    src->Play();
    s.h.Step(0.2);
    src->Play();
    ASSERT_EQ(s.mixer().Playing().size(), 1u);
    EXPECT_NEAR(src->time(), 0, 1e-9);
    // At 0.45 s after the restart the half-second chime still plays, though 0.65 s have passed
    // since the first Play. Had the restart kept the old position, the clip would have ended here.
    // The next 0.1 s takes it to 0.55 s and past its end.
    s.h.Step(0.45);
    EXPECT_TRUE(src->isPlaying());
    s.h.Step(0.1);
    EXPECT_FALSE(src->isPlaying());

    src->loop = true;
    src->Play();
    src->PlayOneShot(gh::AudioClip::Load("bgm/pad"));
    EXPECT_EQ(s.mixer().Playing().size(), 2u);
    src->Stop();
    EXPECT_TRUE(s.mixer().Playing().empty());
    // Four voices were started: the first Play, its restart, the looping Play and the one-shot.
    // History keeps them after they end, so a restart counts as a new voice.
    EXPECT_EQ(s.mixer().History().size(), 4u);
}

TEST(Sprites, DecodeThroughTheImageLibraryAndRefuseMissingFiles) {
    gh::test::Harness h;
    SDL_Surface* png = SDL_CreateRGBSurfaceWithFormat(0, 3, 5, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(png, nullptr, 0xFF2E6F7E);
    // IMG_SavePNG does not create directories, so the folder must exist first.
    std::filesystem::create_directories(h.contentDir() / "images/items");
    IMG_SavePNG(png, (h.contentDir() / "images/items/key.png").string().c_str());
    SDL_FreeSurface(png);

    auto key = gh::Sprite::Load("items/key");
    EXPECT_EQ(key->name, "key");
    EXPECT_EQ(key->size, gh::Vec2(3, 5));
    SDL_Surface* pixels = key->Pixels();
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels->w, 3);
    EXPECT_EQ(pixels->h, 5);
    EXPECT_EQ(static_cast<uint32_t*>(pixels->pixels)[0], 0xFF2E6F7Eu);

    // The size is in the header, but the picture itself is cut short.
    std::ifstream in(h.contentDir() / "images/items/key.png", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The PNG signature (8 bytes) and the header chunk (25) end at byte 33, so 40 bytes keep the
    // whole header and cut the next chunk off before any picture data.
    h.Write("images/items/broken.png", bytes.substr(0, 40));
    auto broken = gh::Sprite::Load("items/broken");
    EXPECT_EQ(broken->size, gh::Vec2(3, 5));
    EXPECT_EQ(broken->Pixels(), nullptr);
    EXPECT_TRUE(h.Logged("cannot decode picture images/items/broken.png"));

    EXPECT_THROW(gh::Sprite::Load("items/none"), gh::ContentError);
    // Input bytes run R, G, B, A while the surface holds ARGB words, so the second pixel (0, 255,
    // 0, 128) must read 0x8000FF00. Green stays at 255, which shows that colour is not multiplied
    // by alpha.
    const unsigned char rgba[] = {255, 0, 0, 255, 0, 255, 0, 128};
    auto made = gh::Sprite::FromPixels("made", 2, 1, rgba);
    ASSERT_NE(made->Pixels(), nullptr);
    EXPECT_EQ(static_cast<uint32_t*>(made->Pixels()->pixels)[1], 0x8000FF00u);
}

// Pictures written to ship (read at every start) are kept without alpha when every pixel is
// opaque, and decode to the pixels written either way.
TEST(Sprites, ShippedPicturesDropOnlyAnAlphaNoPixelNeedsAndDecodeToThePixelsWritten) {
    gh::test::Harness h;
    struct Case {
        const char* name;
        uint32_t corner;  // the last pixel; the rest vary in colour and are opaque
        char colourType;  // in the header: 2 RGB, 6 RGBA
    };
    for (const Case& c : {Case{"opaque", 0xFF102030u, 2}, Case{"one pixel translucent", 0x80102030u, 6}}) {
        std::vector<uint32_t> pixels(7 * 4);
        // The OR keeps the varying pixels opaque even where the product runs into the alpha byte:
        // at i = 26 it is 0x0106C278, and the stored pixel is 0xFF06C278.
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = 0xFF000000u | static_cast<uint32_t>(i * 0x0A1B2C);
        pixels.back() = c.corner;
        const auto file = h.contentDir() / "images/shipped" / (std::string(c.name) + ".png");
        std::filesystem::create_directories(file.parent_path());
        std::string error;
        ASSERT_TRUE(gh::Png::Write(file, pixels.data(), 7, 4, 7, &error, gh::Png::WriteStyle::Shipped))
            << error;
        std::ifstream in(file, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_GT(bytes.size(), 25u);
        // Byte 25 is the colour type: 8 bytes of signature, 8 of chunk length and type, 8 of width
        // and height and 1 of bit depth come before it.
        EXPECT_EQ(bytes[25], c.colourType) << c.name;
        auto sprite = gh::Sprite::Load("shipped/" + std::string(c.name));
        SDL_Surface* decoded = sprite->Pixels();
        ASSERT_NE(decoded, nullptr) << c.name;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 7; ++x)
                EXPECT_EQ(reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(decoded->pixels) +
                                                            y * decoded->pitch)[x],
                          pixels[static_cast<size_t>(y) * 7 + x])
                    << c.name << " at (" << x << ", " << y << ")";
        EXPECT_EQ(sprite->opaque(), c.colourType == 2) << c.name;
    }
}

TEST(MixerGroups, AGroupsVolumeScalesWhatIsHeardInItOnlyAndOutlastsAChangeOfMixer) {
    Sound s;
    s.h.Write("scenes/Groups.json", R"({"objects": [
      {"name": "BGM", "components": [{"type": "AudioSource", "clip": "bgm/pad", "loop": true, "volume": 0.8,
                                        "mixerGroup": "Music"}]},
      {"name": "SE", "components": [{"type": "AudioSource", "clip": "bgm/pad", "loop": true}]}]})");
    s.h.Load("Groups");
    gh::Mixer::SetGroupVolume("Music", 0.5f);
    auto playing = s.mixer().Playing();
    // The group scales what is heard, 0.8 * 0.5 = 0.4, and leaves the voice's own volume alone, so
    // raising the group again loses nothing.
    EXPECT_FLOAT_EQ(playing[0].heard, 0.4f) << "a playing voice follows its group";
    EXPECT_FLOAT_EQ(playing[0].volume, 0.8f) << "its own volume is kept";
    EXPECT_FLOAT_EQ(playing[1].heard, 1.0f) << "another group is untouched";
    gh::Mixer::SetGroupVolume("Music", 0);
    EXPECT_FLOAT_EQ(s.mixer().Playing()[0].heard, 0.0f) << "0 is silent";
    gh::Mixer::SetGroupVolume("Music", 7);
    EXPECT_FLOAT_EQ(gh::Mixer::GroupVolume("Music"), 1.0f) << "clamped";

    gh::Mixer::SetGroupVolume("Music", 0.25f);
    gh::Mixer::UseSilent();
    // The new mixer needs a voice of its own to measure, so the source plays again: 0.8 * 0.25 =
    // 0.2.
    s.h.FindPath("BGM")->GetComponent<gh::AudioSource>()->Play();
    EXPECT_FLOAT_EQ(s.mixer().Playing()[0].heard, 0.2f) << "the group's volume outlasts the mixer";
}

// Sets an environment variable for a scope ("" unsets it) and puts back what was there.
class EnvScope {
  public:
    EnvScope(const char* name, const char* value) : name_(name) {
        // The old value is copied because the pointer from getenv may stop being valid once the
        // variable is changed. An empty optional means it was not set.
        if (const char* old = std::getenv(name)) old_ = old;
        Set(value);
    }
    ~EnvScope() { Set(old_ ? old_->c_str() : ""); }

  private:
    void Set(const char* value) {
        if (*value)
            ::setenv(name_, value, 1);
        else
            ::unsetenv(name_);
    }
    // Only the pointer is kept, so the name must outlive the scope; the callers pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

// SDL's dummy driver opens a device on any machine; its disk driver told to write where no file
// can be made stands for a machine without sound. Either way the record is kept as the silent
// mixer keeps it.
TEST(SdlMixer, VoicesStartedWhileTheDeviceOpensAreHeardOnceItIsOpenAndNeverWithoutOne) {
    struct Case {
        const char* driver;
        const char* file;
        bool heard;
    };
    for (const Case& c : {Case{"dummy", "", true}, Case{"disk", "/nonexistent-gh/sound.raw", false}}) {
        gh::test::Harness h;
        // SDL reads these variables when it starts its audio, so they must be set before the mixer
        // opens.
        EnvScope driver("SDL_AUDIODRIVER", c.driver), file("SDL_DISKAUDIOFILE", c.file);
        gh::SdlMixer::Open();
        auto* mixer = dynamic_cast<gh::SdlMixer*>(&gh::Mixer::Get());
        ASSERT_NE(mixer, nullptr) << "installed at once, whatever the device";
        auto clip = gh::AudioClip::FromEncoded("pad", Wav(2.0));
        // Both voices start before the loop below waits for the device. One is stopped at once, to
        // show that opening the device does not bring it back.
        const int kept = mixer->Start(clip, 1, true, false, 1);
        const int stopped = mixer->Start(clip, 1, true, false, 2);
        mixer->Stop(stopped);
        // Waits for either outcome, an open device or the log line that says there is none, since
        // the opening may take several frames.
        ASSERT_TRUE(h.FramesUntil([&] { return mixer->deviceOpen() || h.Logged("no sound"); })) << c.driver;
        h.Frames(1);
        EXPECT_EQ(mixer->IsHeard(kept), c.heard) << c.driver;
        EXPECT_FALSE(mixer->IsHeard(stopped)) << c.driver << ": stopped before the device opened";
        // Playing is a matter of the record and heard one of the device: on the disk driver the
        // kept voice plays on without being heard.
        EXPECT_TRUE(mixer->IsPlaying(kept)) << c.driver;
        EXPECT_FALSE(mixer->IsPlaying(stopped)) << c.driver;
        const int later = mixer->Start(clip, 1, false, false, 3);
        EXPECT_EQ(mixer->IsHeard(later), c.heard) << c.driver << ": started after the device opened";
        // Puts the silent mixer back while the environment and the harness of this case still
        // stand; the next case then opens a mixer under its own driver.
        gh::Mixer::UseSilent();
    }
}

}  // namespace
