/*
 * Chooses one font file and keeps an open face for each pixel size. The choice is made lazily by
 * Path and goes in order: the file given to Use, the content's settings, then the system list.
 * CloseAll discards the faces and the choice and raises the generation, so callers can tell that
 * earlier measurements are stale.
 */
#include "engine/media/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/scene/ContentPath.h"
#include "engine/scene/ObjectBuilder.h"

namespace gh {

namespace {
struct FontState {
    bool resolved = false;
    std::string chosen;          // Font::Use
    std::filesystem::path root;  // content folder the path was chosen for
    std::string path;
    std::unordered_map<int, TTF_Font*> faces;
    bool initialised = false;  // TTF_Init was ours to undo
    uint64_t generation = 1;

    // At exit the faces and the font library go too; nothing else would close them.
    ~FontState() {
        if (!TTF_WasInit()) return;
        for (auto& [size, face] : faces)
            if (face) TTF_CloseFont(face);
        faces.clear();
        if (initialised) TTF_Quit();
    }
};
FontState& State() {
    static FontState s;
    return s;
}
// CloseAll keeps the font set by Use, so that is cleared separately here.
GH_STATIC_RESET([] {
    Font::CloseAll();
    State().chosen.clear();
});

// An empty result sends ChooseFont on to the system fonts, whether the setting is absent or
// faulty; only a fault is logged.
std::string ContentFont() {
    if (!ContentPath::Exists("settings/font.json")) return {};
    try {
        Json j = ReadContentJson("settings/font.json");
        if (!j.is_object() || !j.contains("path") || !j["path"].is_string()) {
            Log::Error("settings/font.json: expected {\"path\": \"fonts/Name.ttf\"}");
            return {};
        }
        std::string rel = j["path"].get<std::string>();
        auto file = ContentPath::Resolve(rel);
        if (std::filesystem::exists(file)) return file.string();
        Log::Error("settings/font.json: font file not found: " + rel);
    } catch (const ContentError& e) {
        Log::Error(e.what());
    }
    return {};
}

std::string ChooseFont() {
    if (std::string own = ContentFont(); !own.empty()) return own;
    for (const char* candidate : Font::kSystemFonts)
        if (std::filesystem::exists(candidate)) return candidate;
    Log::Error(std::string("no font for labels: ") + Font::kSystemFonts[0] +
               " is missing (install fonts-ipafont-gothic); labels will not be drawn");
    return {};
}
}  // namespace

const std::string& Font::Path() {
    auto& s = State();
    // A path chosen under another content folder no longer applies, so the faces opened from it go
    // as well.
    if (s.resolved && s.root != ContentPath::Root()) CloseAll();
    if (!s.resolved) {
        // Set even when the search then finds nothing, which keeps a missing font from being
        // searched for and logged at each call.
        s.resolved = true;
        s.root = ContentPath::Root();
        s.path = s.chosen.empty() ? ChooseFont() : s.chosen;
    }
    return s.path;
}

void Font::Use(const std::string& path) {
    if (!path.empty() && !std::filesystem::exists(path)) {
        Log::Error("font file not found: " + path + "; labels keep their font");
        return;
    }
    // Asking again for the font in use keeps the open faces and the generation, so nothing has to
    // be measured anew.
    if (State().chosen == path && State().resolved) return;
    CloseAll();
    State().chosen = path;
}

uint64_t Font::Generation() { return State().generation; }

TTF_Font* Font::Get(int pixelSize, FontStyle style) {
    // Comes before the face map is touched, because Path may call CloseAll and empty it.
    const std::string& path = Path();
    if (path.empty()) return nullptr;
    if (!TTF_WasInit()) {
        if (TTF_Init() != 0) {
            Log::Error(std::string("text drawing unavailable: ") + TTF_GetError());
            return nullptr;
        }
        State().initialised = true;
    }
    // Clamped before it becomes the key, so sizes 0 and 1 share one face.
    pixelSize = std::clamp(pixelSize, 1, 1000);
    auto& faces = State().faces;
    TTF_Font*& face = faces[pixelSize];
    if (!face) {
        face = TTF_OpenFont(path.c_str(), pixelSize);
        if (!face) {
            Log::Error("cannot open font " + path + ": " + TTF_GetError());
            // The lookup above inserted a null entry; removing it keeps failed sizes out of the
            // map, and the next call tries again.
            faces.erase(pixelSize);
            return nullptr;
        }
    }
    // Indexed by FontStyle, so the order must match the enum.
    static const int styles[] = {TTF_STYLE_NORMAL, TTF_STYLE_BOLD, TTF_STYLE_ITALIC,
                                 TTF_STYLE_BOLD | TTF_STYLE_ITALIC};
    int wanted = styles[static_cast<int>(style)];
    // All styles of a size share one face, so a pointer from an earlier Get changes style with it.
    // Setting a style flushes SDL_ttf's glyph cache, hence the comparison first.
    if (TTF_GetFontStyle(face) != wanted) TTF_SetFontStyle(face, wanted);
    return face;
}

// Pointers handed out by Get are invalid after this.
void Font::CloseAll() {
    auto& s = State();
    for (auto& [size, face] : s.faces)
        if (face && TTF_WasInit()) TTF_CloseFont(face);
    s.faces.clear();
    s.resolved = false;
    s.path.clear();
    ++s.generation;
}

}  // namespace gh
