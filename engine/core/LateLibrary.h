#pragma once
#include <initializer_list>
#include <mutex>
#include <string>
#include <vector>

namespace gh {

// A shared library opened when first needed rather than at start (sound, HTTP), so a run that
// never uses it does not map it and the many libraries it pulls in.
class LateLibrary {
  public:
    // `names`: the file names to try in order (a library's versioned names).
    LateLibrary(std::initializer_list<const char*> names) : names_(names.begin(), names.end()) {}
    LateLibrary(const LateLibrary&) = delete;
    LateLibrary& operator=(const LateLibrary&) = delete;

    // Opens the library (once) and binds every function given with Bind; false with error() set
    // when it or one of them is missing. Safe from several threads.
    bool Open();
    const std::string& error() const { return error_; }
    // Closes it again (after a failed start, nothing of it in use), so its memory goes.
    void Close();

    // A function to look up when opening: `*slot` is set to the library's `symbol`.
    template <class F>
    void Bind(F** slot, const char* symbol) {
        bindings_.push_back({reinterpret_cast<void**>(slot), symbol});
    }

  private:
    struct Binding {
        void** slot;
        const char* symbol;
    };
    std::vector<const char*> names_;
    std::vector<Binding> bindings_;
    std::mutex mutex_;
    void* handle_ = nullptr;
    std::string error_;
};

}  // namespace gh
