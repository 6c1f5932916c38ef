// The web build links every library into the program (a page cannot load shared libraries), so a
// LateLibrary "opens" by finding its functions in this table of the linked ones.
#include <SDL_mixer.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/core/LateLibrary.h"

namespace gh {

namespace {
// One linked function. Library and symbol are compared as text, and the address is untyped so that
// functions of different signatures share one table.
struct Linked {
    const char* library;
    const char* symbol;
    void* address;
};
// Makes the symbol text from the same token as the address, so the two cannot drift apart.
#define GH_LINKED(library, fn) \
    { library, #fn, reinterpret_cast<void*>(&fn) }
// A function bound through a LateLibrary needs a row here, under one of the names that library
// lists: a single missing row makes the whole Open() fail.
const Linked kLinked[] = {
    GH_LINKED("libSDL2_mixer-2.0.so.0", Mix_OpenAudio),
    GH_LINKED("libSDL2_mixer-2.0.so.0", Mix_OpenAudioDevice),
    GH_LINKED("libSDL2_mixer-2.0.so.0", Mix_CloseAudio),
    GH_LINKED("libSDL2_mixer-2.0.so.0", Mix_QuerySpec),
    GH_LINKED("libSDL2_mixer-2.0.so.0", Mix_Init),
    GH_LINKED("libSDL2_mixer-2.0.so.0", Mix_Quit),
    GH_LINKED("libSDL2_mixer-2.0.so.0", Mix_AllocateChannels),
    GH_LINKED("libSDL2_mixer-2.0.so.0", Mix_LoadWAV_RW),
    GH_LINKED("libSDL2_mixer-2.0.so.0", Mix_FreeChunk),
    GH_LINKED("libSDL2_mixer-2.0.so.0", Mix_PlayChannel),
    GH_LINKED("libSDL2_mixer-2.0.so.0", Mix_PlayChannelTimed),
    GH_LINKED("libSDL2_mixer-2.0.so.0", Mix_HaltChannel),
    GH_LINKED("libSDL2_mixer-2.0.so.0", Mix_Pause),
    GH_LINKED("libSDL2_mixer-2.0.so.0", Mix_Resume),
    GH_LINKED("libSDL2_mixer-2.0.so.0", Mix_Playing),
    GH_LINKED("libSDL2_mixer-2.0.so.0", Mix_Volume),
    GH_LINKED("libSDL2_mixer-2.0.so.0", Mix_VolumeChunk),
    GH_LINKED("libSDL2_mixer-2.0.so.0", Mix_VolumeMusic),
    GH_LINKED("libSDL2_mixer-2.0.so.0", Mix_ChannelFinished),
    GH_LINKED("libSDL2_mixer-2.0.so.0", Mix_LoadMUS_RW),
    GH_LINKED("libSDL2_mixer-2.0.so.0", Mix_FreeMusic),
    GH_LINKED("libSDL2_mixer-2.0.so.0", Mix_PlayMusic),
    GH_LINKED("libSDL2_mixer-2.0.so.0", Mix_HaltMusic),
};
#undef GH_LINKED

// A row matches under any of the candidate names; null means that none of them has the symbol.
void* Find(const std::vector<const char*>& names, const char* symbol) {
    for (const Linked& l : kLinked)
        for (const char* name : names)
            if (std::strcmp(l.library, name) == 0 && std::strcmp(l.symbol, symbol) == 0) return l.address;
    return nullptr;
}
}  // namespace

// All or nothing: either every slot is filled or all are null. With no bindings it succeeds
// without consulting the table.
bool LateLibrary::Open() {
    if (handle_) return true;
    for (const Binding& b : bindings_) {
        *b.slot = Find(names_, b.symbol);
        if (!*b.slot) {
            error_ = std::string(names_.empty() ? "a library" : names_.front()) +
                     " is not linked into this build (no " + b.symbol + ")";
            // Slots filled before the missing symbol are cleared too, so no half-bound library is
            // left.
            for (const Binding& undo : bindings_) *undo.slot = nullptr;
            return false;
        }
    }
    // Nothing was loaded, so the object's own address serves as the non-null "open" mark. It is
    // set only after every binding succeeded, so a failed Open() searches again on the next call.
    handle_ = this;
    error_.clear();
    return true;
}

// There is nothing to unload; the slots go null until Open() binds them again.
void LateLibrary::Close() {
    if (!handle_) return;
    handle_ = nullptr;
    for (const Binding& b : bindings_) *b.slot = nullptr;
}

}  // namespace gh
