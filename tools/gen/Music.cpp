// The game's music: five loops of a minute or more, each a melody over chords. The title theme
// comes back in the ending, in a brighter key and fuller; the quest pieces keep the same harbour
// colours in minor keys.
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "tools/gen/Sound.h"

namespace gh::gen {

namespace {

// A chord as MIDI notes from its name ("F", "Dm", "Bb", "C7", "Gm7", "Fmaj7", "D/F#"): the root
// in the octave below middle C, then the chord's other tones above it. `bass` is the lowest note.
struct Chord {
    int bass = 48;
    std::vector<int> tones;
};

int PitchClass(const std::string& name, size_t& at) {
    static const int steps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    int pitch = steps[name[at] - 'A'];
    ++at;
    if (at < name.size() && name[at] == '#')
        ++pitch, ++at;
    else if (at < name.size() && name[at] == 'b')
        --pitch, ++at;
    return (pitch + 12) % 12;
}

Chord ParseChord(const std::string& name) {
    size_t at = 0;
    const int root = 48 + PitchClass(name, at);
    std::string quality = name.substr(at), over;
    if (size_t slash = quality.find('/'); slash != std::string::npos) {
        over = quality.substr(slash + 1);
        quality = quality.substr(0, slash);
    }
    std::vector<int> steps{0, 4, 7};
    if (quality == "m")
        steps = {0, 3, 7};
    else if (quality == "7")
        steps = {0, 4, 7, 10};
    else if (quality == "m7")
        steps = {0, 3, 7, 10};
    else if (quality == "maj7")
        steps = {0, 4, 7, 11};
    else if (quality == "sus4")
        steps = {0, 5, 7};
    Chord chord;
    for (int s : steps) chord.tones.push_back(root + s);
    chord.bass = root - 12;
    if (!over.empty()) {
        size_t o = 0;
        chord.bass = 36 + PitchClass(over, o);
    }
    return chord;
}

// The chords of a piece, bar by bar; a bar may hold two, each then takes half of it.
struct Bars {
    std::vector<std::vector<Chord>> bars;

    explicit Bars(const std::string& text) {
        std::istringstream in(text);
        std::string bar;
        while (std::getline(in, bar, '|')) {
            std::istringstream words(bar);
            std::vector<Chord> chords;
            std::string word;
            while (words >> word) chords.push_back(ParseChord(word));
            if (!chords.empty()) this->bars.push_back(chords);
        }
    }
    int beats() const { return static_cast<int>(bars.size()) * 4; }

    // Calls `play(beat, beats, chord)` for every chord in turn.
    template <class F>
    void Each(F play) const {
        for (size_t b = 0; b < bars.size(); ++b) {
            const double share = 4.0 / static_cast<double>(bars[b].size());
            for (size_t c = 0; c < bars[b].size(); ++c)
                play(static_cast<double>(b) * 4 + static_cast<double>(c) * share, share, bars[b][c]);
        }
    }
};

// Held chords an octave above the roots, softly.
void Pads(Loop& loop, const Bars& bars, double level, int lift = 12) {
    bars.Each([&](double beat, double beats, const Chord& chord) {
        for (int tone : chord.tones) loop.Note(beat, beats, tone + lift, level, Voice::Pad);
    });
}

// Broken chords in eighths: `pattern` indexes the chord's tones over two octaves.
void Arpeggio(Loop& loop, const Bars& bars, const std::vector<int>& pattern, double level, Voice voice,
              int lift = 0, double step = 0.5) {
    bars.Each([&](double beat, double beats, const Chord& chord) {
        std::vector<int> ladder;
        for (int octave = 0; octave < 3; ++octave)
            for (int tone : chord.tones) ladder.push_back(tone + lift + 12 * octave);
        const int steps = static_cast<int>(beats / step);
        for (int i = 0; i < steps; ++i) {
            const int index = pattern[static_cast<size_t>(i) % pattern.size()];
            loop.Note(beat + i * step, step * 1.5, ladder[static_cast<size_t>(index) % ladder.size()], level,
                      voice);
        }
    });
}

// The root on the first beat of each chord and its fifth halfway, or a pulse of eighths.
void BassLine(Loop& loop, const Bars& bars, double level, bool pulse = false) {
    bars.Each([&](double beat, double beats, const Chord& chord) {
        if (pulse) {
            for (double b = 0; b < beats; b += 0.5)
                loop.Note(beat + b, 0.45, chord.bass + (static_cast<int>(b * 2) % 4 == 3 ? 7 : 0), level,
                          Voice::Bass);
            return;
        }
        loop.Note(beat, beats >= 4 ? 2 : beats, chord.bass, level, Voice::Bass);
        if (beats >= 4) loop.Note(beat + 2, 2, chord.bass + 7, level * 0.8, Voice::Bass);
    });
}

void Melody(Loop& loop, const std::vector<std::string>& bars, double level, Voice voice, int transpose = 0,
            double from = 0) {
    double beat = from;
    for (const std::string& bar : bars) {
        std::string shifted;
        if (transpose == 0) {
            shifted = bar;
        } else {
            // Moves every note of the bar by `transpose` semitones, spelling the result with sharps.
            static const char* names[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
            std::istringstream words(bar);
            std::string word;
            while (words >> word) {
                const size_t colon = word.find(':');
                const std::string name = word.substr(0, colon);
                if (name == "r") {
                    shifted += word + " ";
                    continue;
                }
                size_t at = 0;
                const int pc = PitchClass(name, at);
                const int midi = pc + 12 * (name[at] - '0' + 1) + transpose;
                shifted +=
                    std::string(names[midi % 12]) + std::to_string(midi / 12 - 1) + word.substr(colon) + " ";
            }
        }
        loop.Line(beat, shifted, level, voice);
        beat += 4;
    }
}

// The title and home theme in F: a music box over a harp and strings, A B A'.
const std::vector<std::string> kHarbourA = {
    "A4:1 C5:1 F5:1.5 E5:.5",     "D5:2 A4:2", "Bb4:1 D5:1 F5:1 G5:1", "E5:3 r:1",
    "F5:1 E5:.5 D5:.5 C5:1 A4:1", "C5:2 E5:2", "D5:1 C5:1 Bb4:1 G4:1", "A4:3 r:1"};
const std::vector<std::string> kHarbourB = {
    "F5:1.5 E5:.5 D5:1 A4:1", "Bb4:1 D5:1 F5:2", "A5:1.5 G5:.5 F5:1 C5:1", "E5:2 G5:2",
    "F5:1 E5:1 D5:1 F5:1",    "D5:2 Bb4:2",      "G4:1 Bb4:1 D5:1 F5:1",   "E5:2 G5:1 E5:1"};
const std::vector<std::string> kHarbourEnd = {"D5:2 C5:1 Bb4:1", "G4:2 C5:1 E5:1"};
const char* kHarbourChords =
    "F | Dm | Bb | C | F | Am | Bb C | F |"
    "Dm | Bb | F | C | Dm | Bb | Gm7 | C7 |"
    "F | Dm | Bb | C | F | Am | Bb | C";

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

std::vector<std::string> HarbourTune() {
    std::vector<std::string> again(kHarbourA.begin(), kHarbourA.begin() + 6);
    return Join({kHarbourA, kHarbourB, again, kHarbourEnd});
}

Loop Harbour() {
    Bars bars(kHarbourChords);
    Loop loop(80, bars.beats());
    Pads(loop, bars, 0.05);
    Arpeggio(loop, bars, {0, 1, 2, 4, 3, 4, 2, 1}, 0.05, Voice::Harp);
    BassLine(loop, bars, 0.13);
    const std::vector<std::string> tune = HarbourTune();
    Melody(loop, tune, 0.11, Voice::MusicBox);
    Melody(loop, std::vector<std::string>(tune.begin() + 8, tune.begin() + 16), 0.05, Voice::Flute, -12, 32);
    loop.Finish(0.5, 0.35);
    return loop;
}

// The warehouse at night, in D minor: a quiet harp ostinato, drops of a music box, then a flute.
Loop HarborNight() {
    Bars bars(
        "Dm | Bb | Gm | A | Dm | F | Gm | A7 |"
        "Dm | Bb | Gm | A | Dm | F | Gm | A7 |"
        "Bb | A");
    Loop loop(66, bars.beats());
    Pads(loop, bars, 0.045);
    Arpeggio(loop, bars, {0, 2, 1, 2, 3, 2, 1, 2}, 0.045, Voice::Harp);
    BassLine(loop, bars, 0.12);
    Melody(loop,
           {"r:1 A5:1 r:1 F5:1", "r:2 D6:1 r:1", "r:1 Bb5:1 r:1 G5:1", "r:2 E5:2", "r:1 A5:1 r:1 F5:1",
            "r:2 C6:1 r:1", "r:1 Bb5:1 D6:1 r:1", "C#6:2 r:2"},
           0.07, Voice::MusicBox);
    Melody(loop,
           {"A4:2 D5:1 E5:1", "F5:3 D5:1", "E5:1 D5:1 Bb4:2", "C#5:4", "D5:2 F5:1 A5:1",
            "G5:1.5 F5:.5 E5:1 C5:1", "D5:2 Bb4:1 G4:1", "A4:4", "Bb4:1 D5:1 F5:2", "E5:2 C#5:2"},
           0.12, Voice::Flute, 0, 32);
    loop.Finish(0.6, 0.4);
    return loop;
}

// The quests' piece, in A minor and a little quicker: a pulsing bass, piano and a flute tune.
Loop Lighthouse() {
    Bars bars(
        "Am | F | C | G | Am | F | G | E |"
        "F | G | Em | Am | F | G | C | E |"
        "Am | F | C | G | Am | F | G | E");
    Loop loop(92, bars.beats());
    Pads(loop, bars, 0.04);
    Arpeggio(loop, bars, {0, 2, 4, 2, 3, 2, 4, 2}, 0.045, Voice::Piano, 12);
    BassLine(loop, bars, 0.1, true);
    const std::vector<std::string> a = {
        "E5:1.5 D5:.5 C5:1 B4:1", "A4:2 C5:2", "G4:1 C5:1 E5:1 G5:1", "D5:3 r:1",
        "E5:1 A5:1 G5:1 E5:1",    "F5:2 C5:2", "D5:1 E5:1 F5:1 D5:1", "B4:3 r:1"};
    const std::vector<std::string> b = {
        "A5:2 G5:1 F5:1",      "G5:2 D5:2", "E5:1 G5:1 B5:1 G5:1",    "A5:3 r:1",
        "F5:1 A5:1 C6:1 A5:1", "B5:2 G5:2", "E5:1 G5:1 C6:1.5 B5:.5", "G#5:3 r:1"};
    std::vector<std::string> end(a.begin(), a.begin() + 7);
    end.push_back("B4:2 G#4:2");
    Melody(loop, Join({a, b, end}), 0.1, Voice::Flute, -12);
    Melody(loop, b, 0.05, Voice::Harp, -12, 32);
    loop.Finish(0.45, 0.3);
    return loop;
}

// The story scenes, in G: a soft piano, strings and a tender flute.
Loop Story() {
    Bars bars(
        "G | D/F# | Em | C | G | Bm | C | D |"
        "Em | C | G | D | Em | C | Am7 | D |"
        "C | D");
    Loop loop(68, bars.beats());
    Pads(loop, bars, 0.05);
    Arpeggio(loop, bars, {0, 1, 2, 3, 4, 3, 2, 1}, 0.05, Voice::Piano);
    BassLine(loop, bars, 0.11);
    Melody(loop,
           {"B4:2 D5:1 G5:1", "F#5:2 E5:1 D5:1", "E5:3 B4:1", "C5:2 E5:2", "D5:1.5 B4:.5 G4:1 B4:1",
            "D5:2 F#5:2", "E5:1 D5:1 C5:1 E5:1", "D5:4", "G5:2 F#5:1 E5:1", "E5:2 C5:2",
            "D5:1 G5:1 B5:1 A5:1", "A5:3 r:1", "B5:2 A5:1 G5:1", "G5:2 E5:2", "C5:1 E5:1 G5:1 A5:1", "F#5:4",
            "E5:2 D5:2", "C5:1 B4:1 A4:2"},
           0.1, Voice::Flute, -12);
    loop.Finish(0.6, 0.4);
    return loop;
}

// The ending: the title theme again, a fifth higher in C, with bells at the phrases and the strings
// fuller.
Loop Ending() {
    Bars bars(
        "C | Am | F | G | C | Em | F G | C |"
        "Am | F | C | G | Am | F | Dm7 | G7 |"
        "C | Am | F | G | C | Em | F | G");
    Loop loop(76, bars.beats());
    Pads(loop, bars, 0.06);
    Pads(loop, bars, 0.03, 24);
    Arpeggio(loop, bars, {0, 1, 2, 4, 3, 4, 2, 1}, 0.05, Voice::Piano);
    BassLine(loop, bars, 0.13);
    const std::vector<std::string> tune = HarbourTune();
    Melody(loop, tune, 0.12, Voice::Flute, -5);
    Melody(loop, std::vector<std::string>(tune.begin() + 16, tune.end()), 0.07, Voice::MusicBox, 7, 64);
    for (int bar : {0, 8, 16}) loop.Note(bar * 4, 4, 72, 0.09, Voice::Bell);
    loop.Finish(0.65, 0.4);
    return loop;
}

}  // namespace

bool GenerateMusic(const std::filesystem::path& content) {
    struct Track {
        const char* name;
        Loop (*make)();
    };
    bool ok = true;
    for (const Track& t : {Track{"harbour", Harbour}, Track{"harbor_night", HarborNight},
                           Track{"lighthouse", Lighthouse}, Track{"story", Story}, Track{"ending", Ending}}) {
        Loop loop = t.make();
        const auto file = content / "sounds/bgm" / (std::string(t.name) + ".ogg");
        ok &= loop.SaveOgg(file, 0.1f);
        std::printf("glassharbor-gen: %s: %.1f s, seam step %.4f, largest step %.4f\n", t.name,
                    static_cast<double>(loop.size()) / Loop::kRate, loop.SeamStep(), loop.LargestStep());
        // A jump at the join larger than any inside the piece would be heard as a click at each repeat.
        if (loop.SeamStep() > loop.LargestStep()) {
            std::fprintf(stderr, "glassharbor-gen: %s does not loop without a seam\n", t.name);
            ok = false;
        }
    }
    return ok;
}

}  // namespace gh::gen
