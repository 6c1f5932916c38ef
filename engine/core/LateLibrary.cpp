/*
 * Loads a shared library under the first of its names that opens, then fills the bound pointers,
 * all or none. The mutex keeps Open and Close from overlapping.
 */
#include "engine/core/LateLibrary.h"

#include <dlfcn.h>

namespace gh {

bool LateLibrary::Open() {
    std::lock_guard lock(mutex_);
    if (handle_) return true;
    error_.clear();
    for (const char* name : names_) {
        handle_ = ::dlopen(name, RTLD_NOW | RTLD_LOCAL);
        if (handle_) break;
        const char* why = ::dlerror();
        // Keeps the first name's error; later failures do not replace it.
        if (error_.empty()) error_ = why ? why : std::string("cannot open ") + name;
    }
    if (!handle_) return false;
    for (const Binding& b : bindings_) {
        *b.slot = ::dlsym(handle_, b.symbol);
        if (!*b.slot) {
            error_ = std::string(names_.front()) + " has no " + b.symbol;
            ::dlclose(handle_);
            handle_ = nullptr;
            // Pointers filled before the missing symbol would otherwise lead into the closed
            // library.
            for (const Binding& undo : bindings_) *undo.slot = nullptr;
            return false;
        }
    }
    error_.clear();
    return true;
}

void LateLibrary::Close() {
    std::lock_guard lock(mutex_);
    if (!handle_) return;
    ::dlclose(handle_);
    handle_ = nullptr;
    for (const Binding& b : bindings_) *b.slot = nullptr;
}

}  // namespace gh
