#pragma once
#include <functional>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace WVRNEscapeOut {

// How the out-game lookups find the first active object of their concrete type. The concrete
// classes (EscapeOutController and its kin) live with the out-game screens and install the
// search when they register, so these base classes need not know them.
template <class I>
struct OutGameFinder {
    struct Found {
        gh::Component* component = nullptr;
        I* object = nullptr;
    };
    static inline std::function<Found()> find;
};

// One lookup's own cache. Once it holds a reference it answers with it, with no type test and
// no new search; a cached object destroyed since answers nothing.
template <class I>
class OutGameCache {
  public:
    I* Get() {
        if (!held_.IsSet() && OutGameFinder<I>::find) {
            auto found = OutGameFinder<I>::find();
            held_ = found.component;
            object_ = found.object;
        }
        return held_ ? object_ : nullptr;
    }
    void Reset() {
        held_ = nullptr;
        object_ = nullptr;
    }

  private:
    gh::Ref<gh::Component> held_;
    I* object_ = nullptr;
};

}  // namespace WVRNEscapeOut
