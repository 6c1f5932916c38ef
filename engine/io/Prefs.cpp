#include "engine/io/Prefs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/JsonDepth.h"
#include "engine/core/JsonEscape.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/io/DamagedRecords.h"
#include "engine/io/Folders.h"
#include "engine/time/FrameLoop.h"

namespace gh {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {
// The store is two slot files written in turn, so a save is one write and one data flush into a
// file that already exists: the save goes to the slot not holding the newest save, and a kill in
// the middle of it leaves the other slot whole. Each slot is the JSON text padded with blanks and
// ended by a seal, also made of blanks, holding the save's sequence number, the text's length and
// a checksum of everything before the seal: any JSON reader opens a slot, and the store takes the
// newest slot whose checksum holds.
constexpr const char* kLegacyName = "prefs.json";  // the single file of earlier versions
constexpr const char* kSlotNames[2] = {"prefs-a.json", "prefs-b.json"};
constexpr size_t kSealBytes = 20;             // sequence 8, length 4, checksum 8
constexpr size_t kSealSize = kSealBytes * 4;  // two bits a character
constexpr char kSealSymbols[4] = {' ', '\t', '\n', '\r'};

using Values = std::map<std::string, std::string, std::less<>>;

class Fd {
  public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    Fd(Fd&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    Fd& operator=(Fd&& other) noexcept {
        if (this != &other) {
            Reset();
            fd_ = other.fd_;
            other.fd_ = -1;
        }
        return *this;
    }
    ~Fd() { Reset(); }
    int Get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    void Reset() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

  private:
    int fd_ = -1;
};

struct Slot {
    Fd fd;
    size_t capacity = 0;  // the file's size; 0 when there is none
    // How far the last save into it reached before the padding, so a shorter save knows how
    // much old text to blank out; the whole file when that is not known.
    size_t length = 0;
};

struct PrefsState {
    bool loaded = false;
    std::uint64_t generation = 0;  // of the data folder the store was read from
    fs::path dir;
    fs::path current;  // the file last read or written
    Values values;
    bool dirty = false;
    // A damaged file that could not be moved aside stays untouched: saving would destroy it.
    bool blocked = false;
    bool lastSaveFailed = false;
    // An earlier version's file whose texts are in `values` but not yet in a slot; it is removed
    // once they are.
    bool legacyPending = false;
    std::string loadProblem;
    FrameHookId hook = 0;
    Slot slots[2];
    int newest = -1;  // the slot holding the newest save, -1 when neither does
    std::uint64_t sequence = 0;
    std::string image;  // a slot's bytes, reused from save to save
};
PrefsState& State() {
    static PrefsState s;
    return s;
}

GH_STATIC_RESET([] {
    if (State().hook != 0) RemoveFrameHook(State().hook);
    State() = PrefsState{};
});

[[noreturn]] void Fail(int error, const std::string& what, const fs::path& path) {
    throw std::system_error(error, std::generic_category(), what + " " + path.string());
}

void SyncFolder(const fs::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) Fail(errno, "cannot open the folder", dir);
    int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    if (error != 0) Fail(error, "cannot flush the folder", dir);
}

void WriteAt(int fd, const char* data, size_t size, size_t offset, const fs::path& file) {
    while (size > 0) {
        ssize_t n = ::pwrite(fd, data, size, static_cast<off_t>(offset));
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(errno, "cannot write", file);
        }
        data += n;
        size -= static_cast<size_t>(n);
        offset += static_cast<size_t>(n);
    }
}

// A fast 64-bit checksum (four multiply-rotate lanes); it only has to tell a whole save from one
// cut short or mixed with an older one.
constexpr std::uint64_t kP1 = 0x9E3779B185EBCA87ULL, kP2 = 0xC2B2AE3D27D4EB4FULL, kP3 = 0x165667B19E3779F9ULL,
                        kP4 = 0x85EBCA77C2B2AE63ULL, kP5 = 0x27D4EB2F165667C5ULL;
std::uint64_t Rotl(std::uint64_t x, int r) { return (x << r) | (x >> (64 - r)); }
std::uint64_t Word(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
}
std::uint64_t Mix(std::uint64_t acc, std::uint64_t in) { return Rotl(acc + in * kP2, 31) * kP1; }

std::uint64_t Checksum(std::string_view bytes, std::uint64_t seed) {
    const char* p = bytes.data();
    const char* end = p + bytes.size();
    std::uint64_t h = seed + kP5;
    if (bytes.size() >= 32) {
        std::uint64_t v[4] = {seed + kP1 + kP2, seed + kP2, seed, seed - kP1};
        for (; end - p >= 32; p += 32)
            for (int i = 0; i < 4; ++i) v[i] = Mix(v[i], Word(p + 8 * i));
        h = Rotl(v[0], 1) + Rotl(v[1], 7) + Rotl(v[2], 12) + Rotl(v[3], 18);
        for (std::uint64_t lane : v) h = (h ^ Mix(0, lane)) * kP1 + kP4;
    }
    h += bytes.size();
    for (; end - p >= 8; p += 8) h = Rotl(h ^ Mix(0, Word(p)), 27) * kP1 + kP4;
    for (; p < end; ++p) h = Rotl(h ^ (static_cast<unsigned char>(*p) * kP5), 11) * kP1;
    h ^= h >> 33;
    h *= kP2;
    h ^= h >> 29;
    h *= kP3;
    return h ^ (h >> 32);
}

std::uint64_t Seed(std::uint64_t sequence, std::uint32_t length) { return sequence * kP3 + length; }

struct Seal {
    std::uint64_t sequence = 0;
    std::uint32_t length = 0;
    std::uint64_t checksum = 0;
};

void AppendSeal(std::string& out, const Seal& seal) {
    unsigned char bytes[kSealBytes];
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<unsigned char>(seal.sequence >> (8 * i));
    for (int i = 0; i < 4; ++i) bytes[8 + i] = static_cast<unsigned char>(seal.length >> (8 * i));
    for (int i = 0; i < 8; ++i) bytes[12 + i] = static_cast<unsigned char>(seal.checksum >> (8 * i));
    for (unsigned char b : bytes)
        for (int k = 0; k < 4; ++k) out += kSealSymbols[(b >> (2 * k)) & 3];
}

bool ReadSeal(std::string_view text, Seal& seal) {
    unsigned char bytes[kSealBytes] = {};
    for (size_t i = 0; i < kSealSize; ++i) {
        const void* at = std::memchr(kSealSymbols, text[i], sizeof kSealSymbols);
        if (at == nullptr) return false;
        auto symbol = static_cast<unsigned>(static_cast<const char*>(at) - kSealSymbols);
        bytes[i / 4] = static_cast<unsigned char>(bytes[i / 4] | (symbol << (2 * (i % 4))));
    }
    seal = {};
    for (int i = 0; i < 8; ++i) seal.sequence |= std::uint64_t{bytes[i]} << (8 * i);
    for (int i = 0; i < 4; ++i) seal.length |= std::uint32_t{bytes[8 + i]} << (8 * i);
    for (int i = 0; i < 8; ++i) seal.checksum |= std::uint64_t{bytes[12 + i]} << (8 * i);
    return true;
}

// Why the text is not a prefs file, or empty when it is one.
std::string Check(std::string_view bytes, Values& values) {
    Json parsed;
    try {
        parsed = ParseJson<Json>(bytes);
    } catch (const Json::exception& e) {
        // Not only syntax: a number beyond the double range is an out-of-range error.
        return e.what();
    }
    if (!parsed.is_object()) return "not a JSON object";
    for (const auto& [key, value] : parsed.items())
        if (!value.is_string()) return "the value of \"" + key + "\" is not a text";
    values.clear();
    for (auto it = parsed.begin(); it != parsed.end(); ++it)
        values.emplace(it.key(), std::move(it->get_ref<std::string&>()));
    return {};
}

enum class Found { Missing, Damaged, Good };

struct Read {
    Found found = Found::Missing;
    std::string problem;  // when damaged
    Values values;        // when good
    size_t size = 0;      // of the file
    Seal seal;            // of a good slot
};

// The file's bytes; false, with `r` saying missing or damaged, when it cannot be read.
bool ReadBytes(const fs::path& file, Read& r, std::string& bytes) {
    try {
        bytes = Folders::ReadFile(file);
    } catch (const std::system_error& e) {
        if (e.code() == std::errc::no_such_file_or_directory) return false;
        r.found = Found::Damaged;
        r.problem = e.what();
        return false;
    }
    r.size = bytes.size();
    return true;
}

Read ReadLegacy(const fs::path& file) {
    Read r;
    std::string bytes;
    if (!ReadBytes(file, r, bytes)) return r;
    r.problem = Check(bytes, r.values);
    r.found = r.problem.empty() ? Found::Good : Found::Damaged;
    return r;
}

Read ReadSlot(const fs::path& file) {
    Read r;
    std::string bytes;
    if (!ReadBytes(file, r, bytes)) return r;
    r.found = Found::Damaged;
    std::string_view body(bytes);
    if (body.size() < kSealSize || !ReadSeal(body.substr(body.size() - kSealSize), r.seal)) {
        r.problem = "no seal at its end";
        return r;
    }
    body.remove_suffix(kSealSize);
    if (r.seal.length > body.size() ||
        Checksum(body, Seed(r.seal.sequence, r.seal.length)) != r.seal.checksum) {
        r.problem = "its checksum does not hold (a save cut short)";
        return r;
    }
    r.problem = Check(body.substr(0, r.seal.length), r.values);
    if (r.problem.empty()) r.found = Found::Good;
    return r;
}

// The newest good slot of the two, or -1.
int Newest(const Read (&reads)[2]) {
    int best = -1;
    for (int i = 0; i < 2; ++i)
        if (reads[i].found == Found::Good && (best < 0 || reads[i].seal.sequence > reads[best].seal.sequence))
            best = i;
    return best;
}

// Moves a damaged file aside under a name with the time; false when it cannot be.
bool MoveAside(PrefsState& s, const fs::path& file, const std::string& problem) {
    if (!s.loadProblem.empty()) s.loadProblem += "; ";
    s.loadProblem += problem;
    std::string why;
    const fs::path target = DamagedRecords::MoveFileAside(file, &why);
    if (target.empty()) {
        s.blocked = true;
        s.loadProblem += "; left untouched: it cannot be moved aside";
        Log::Error("prefs file " + file.string() + " cannot be read (" + problem +
                   ") and cannot be moved aside (" + why +
                   "); it is left untouched and preference changes will not be saved");
        return false;
    }
    Log::Error("prefs file " + file.string() + " cannot be read (" + problem + "); moved it to " +
               target.string());
    return true;
}

// Whether none of the eight bytes at `p` needs more than copying: no control character, quote,
// backslash or byte beyond ASCII. Long texts are mostly such runs.
constexpr std::uint64_t kOnes = 0x0101010101010101ULL, kHigh = 0x8080808080808080ULL;
// Whether a byte of `v` is below `n` (exact while every byte is below 0x80).
bool HasByteBelow(std::uint64_t v, unsigned n) { return ((v - kOnes * n) & ~v & kHigh) != 0; }
bool PlainWord(const unsigned char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    return (w & kHigh) == 0 && !HasByteBelow(w, 0x20) && !HasByteBelow(w ^ (kOnes * '"'), 1) &&
           !HasByteBelow(w ^ (kOnes * '\\'), 1);
}

// A JSON string literal. Bytes that are not UTF-8 become U+FFFD rather than making the file
// unreadable. Much faster than a general JSON writer on long texts, which prefs values are.
void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    auto* p = reinterpret_cast<const unsigned char*>(text.data());
    auto* end = p + text.size();
    while (p < end) {
        const unsigned char* run = p;
        while (end - p >= 8 && PlainWord(p)) p += 8;
        while (p < end && *p >= 0x20 && *p < 0x80 && *p != '"' && *p != '\\') ++p;
        out.append(reinterpret_cast<const char*>(run), static_cast<size_t>(p - run));
        if (p == end) break;
        unsigned char c = *p;
        if (c >= 0x80) {
            size_t n = Utf8Length(p, end);
            if (n == 0) {
                out += "\xEF\xBF\xBD";
                ++p;
            } else {
                out.append(reinterpret_cast<const char*>(p), n);
                p += n;
            }
            continue;
        }
        ++p;
        AppendJsonEscape(out, c);
    }
    out += '"';
}

void Serialise(const Values& values, std::string& text) {
    size_t size = 4;
    for (const auto& [key, value] : values) size += key.size() + value.size() + 6;
    text.clear();
    text.reserve(size + size / 8 + kSealSize);
    text += '{';
    for (const auto& [key, value] : values) {
        if (text.size() > 1) text += ',';
        AppendJsonString(text, key);
        text += ':';
        AppendJsonString(text, value);
    }
    text += "}\n";
}

size_t RoundUp(size_t n, size_t to) { return (n + to - 1) / to * to; }

void WriteSlot(PrefsState& s) {
    const int target = s.newest == 0 ? 1 : 0;
    Slot& slot = s.slots[target];
    const fs::path file = s.dir / kSlotNames[target];
    if (slot.capacity > 0 && !slot.fd) {
        slot.fd = Fd(::open(file.c_str(), O_RDWR | O_CLOEXEC));
        struct stat info {};
        if (slot.fd && ::fstat(slot.fd.Get(), &info) == 0 &&
            static_cast<size_t>(info.st_size) == slot.capacity) {
            // As read: in use as it is.
        } else {
            slot.fd.Reset();
            slot.capacity = 0;
        }
    }

    Serialise(s.values, s.image);
    const size_t length = s.image.size();
    const size_t needed = length + kSealSize;
    // Made anew (atomically, so a slot file is never half made) when it is missing, too small,
    // or far larger than the saves have become.
    const bool remake = slot.capacity < needed || slot.capacity > 4 * needed + 65536;
    const size_t capacity = remake ? RoundUp(needed + needed / 4, 4096) : slot.capacity;
    s.image.resize(capacity - kSealSize, ' ');
    Seal seal{s.sequence + 1, static_cast<std::uint32_t>(length), 0};
    seal.checksum = Checksum(s.image, Seed(seal.sequence, seal.length));
    AppendSeal(s.image, seal);

    if (remake) {
        slot.fd.Reset();
        slot.capacity = 0;
        Folders::WriteFileAtomic(file, s.image);
        slot.capacity = capacity;
        slot.fd = Fd(::open(file.c_str(), O_RDWR | O_CLOEXEC));
    } else {
        // Old text past the new one is blanked out; the padding beyond is blank already.
        const size_t reach = std::max(length, std::min(slot.length, capacity - kSealSize));
        slot.length = capacity - kSealSize;  // unknown until the save completes
        WriteAt(slot.fd.Get(), s.image.data(), reach, 0, file);
        WriteAt(slot.fd.Get(), s.image.data() + capacity - kSealSize, kSealSize, capacity - kSealSize, file);
        if (::fdatasync(slot.fd.Get()) != 0) Fail(errno, "cannot flush", file);
    }
    slot.length = length;
    s.newest = target;
    s.sequence = seal.sequence;
    s.current = file;
}

void Write(PrefsState& s) {
    if (s.blocked) return;
    try {
        WriteSlot(s);
        if (s.legacyPending) {
            // The removal must be on disk before a later save is: the old file, read first at a
            // start, would otherwise bring back texts older than the slots.
            const fs::path legacy = s.dir / kLegacyName;
            if (::unlink(legacy.c_str()) != 0 && errno != ENOENT) Fail(errno, "cannot remove", legacy);
            SyncFolder(s.dir);
            s.legacyPending = false;
        }
        s.dirty = false;
        s.lastSaveFailed = false;
    } catch (const std::exception& e) {
        // Retried every frame while it fails; one line per run of failures is enough.
        if (!s.lastSaveFailed) Log::Error(std::string("cannot save preferences: ") + e.what());
        s.lastSaveFailed = true;
    }
}

void Load(PrefsState& s) {
    const FrameHookId hook = s.hook;
    s = PrefsState{};
    s.hook = hook;
    s.dir = Folders::DataDir();
    s.generation = Folders::DataDirGeneration();
    const fs::path legacy = s.dir / kLegacyName;
    // The data folder's own start: what any writer's stopped write left in it goes.
    Folders::RemoveAbandonedTempFilesIn(s.dir);

    Read slots[2] = {ReadSlot(s.dir / kSlotNames[0]), ReadSlot(s.dir / kSlotNames[1])};
    for (int i = 0; i < 2; ++i) {
        s.slots[i].capacity = slots[i].found == Found::Missing ? 0 : slots[i].size;
        s.slots[i].length = slots[i].found == Found::Good ? slots[i].seal.length : slots[i].size;
    }
    s.newest = Newest(slots);
    if (s.newest >= 0) {
        s.values = std::move(slots[s.newest].values);
        s.sequence = slots[s.newest].seal.sequence;
        s.current = s.dir / kSlotNames[s.newest];
    } else {
        s.current = s.dir / kSlotNames[0];
        // Slot files are only ever made whole, so neither holding a save is damage, not a kill.
        for (int i = 0; i < 2; ++i)
            if (slots[i].found == Found::Damaged) {
                const fs::path file = s.dir / kSlotNames[i];
                if (MoveAside(s, file, slots[i].problem)) s.slots[i] = Slot{};
                s.current = file;
            }
    }

    // An earlier version's file is newer than the slots (the store removes it once carried
    // over), so it is read first; a damaged one is moved aside as ever.
    Read old = ReadLegacy(legacy);
    if (old.found == Found::Good) {
        s.values = std::move(old.values);
        s.legacyPending = true;
        s.dirty = true;
        s.current = legacy;
    } else if (old.found == Found::Damaged) {
        s.current = legacy;
        MoveAside(s, legacy, old.problem);
    }
    // Only now: a read cut short by anything else leaves the store unloaded, so the next use
    // reads the files again rather than saving an empty store over them.
    s.loaded = true;
    if (s.legacyPending) Write(s);
}

PrefsState& Ready() {
    auto& s = State();
    if (s.loaded && s.generation != Folders::DataDirGeneration()) {
        // The changes belong to the folder they were made in.
        if (s.dirty) Write(s);
        s.loaded = false;
    }
    if (!s.loaded) Load(s);
    return s;
}

void MarkChanged(PrefsState& s) {
    s.dirty = true;
    if (s.hook == 0) s.hook = AttachToFrame(FrameSlot::PrefsSave, [] { Prefs::Save(); });
}
}  // namespace

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    auto& s = Ready();
    auto it = s.values.find(key);
    return it == s.values.end() ? std::string(defaultValue) : it->second;
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    auto& s = Ready();
    auto it = s.values.find(key);
    if (it != s.values.end()) {
        if (it->second == value) return;
        it->second.assign(value);
    } else {
        s.values.emplace(std::string(key), std::string(value));
    }
    MarkChanged(s);
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
    auto& s = Ready();
    auto it = s.values.find(key);
    if (it == s.values.end()) return defaultValue;
    const std::string& text = it->second;
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : defaultValue;
}

void Prefs::SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }

bool Prefs::HasKey(std::string_view key) { return Ready().values.contains(key); }

void Prefs::DeleteKey(std::string_view key) {
    auto& s = Ready();
    auto it = s.values.find(key);
    if (it == s.values.end()) return;
    s.values.erase(it);
    MarkChanged(s);
}

void Prefs::DeleteAll() {
    auto& s = Ready();
    if (s.values.empty()) return;
    s.values.clear();
    MarkChanged(s);
}

bool Prefs::Save() {
    auto& s = Ready();
    if (s.dirty) Write(s);
    return !s.dirty;
}

std::vector<std::string> Prefs::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : Ready().values) keys.push_back(key);
    return keys;
}

std::string Prefs::LoadProblem() { return Ready().loadProblem; }

void Prefs::Reload() {
    State().loaded = false;
    Ready();
}

fs::path Prefs::FilePath() { return Ready().current; }

bool Prefs::ReadSaved(std::string_view key, std::string* value, std::string* problem) {
    const fs::path dir = Ready().dir;
    // The same choice a start makes: an earlier version's file first, else the newest good slot.
    fs::path file = dir / kLegacyName;
    Read read = ReadLegacy(file);
    if (read.found == Found::Missing) {
        Read slots[2] = {ReadSlot(dir / kSlotNames[0]), ReadSlot(dir / kSlotNames[1])};
        int newest = Newest(slots);
        int shown = newest >= 0 ? newest : slots[0].found != Found::Missing ? 0 : 1;
        file = dir / kSlotNames[shown];
        read = std::move(slots[shown]);
    }
    if (read.found == Found::Missing) {
        *problem = file.string() + " cannot be read: no saved preferences";
        return false;
    }
    if (read.found == Found::Damaged) {
        *problem = file.string() + " is damaged: " + read.problem;
        return false;
    }
    auto found = read.values.find(key);
    if (found == read.values.end()) {
        *problem = "no saved preference \"" + std::string(key) + "\" in " + file.string();
        return false;
    }
    *value = found->second;
    return true;
}

}  // namespace gh
