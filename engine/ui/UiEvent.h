#pragma once
#include <functional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/object/Fields.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/time/FrameLoop.h"

namespace gh {

// A method that scene files may name in an event's calls. Registered once per type:
//   GH_METHOD(ItemDetailView, "Close", &ItemDetailView::Close);
// Methods take no argument or one argument of a field type (bool, numbers, text, vectors...).
struct MethodEntry {
    int arity = 0;
    // Converts the argument as a field value would be read; throws ContentError when it does not fit.
    std::function<void(const Json& argument, ReadContext& ctx)> check;
    std::function<void(Object& target, const Json& argument)> call;
};

class Methods {
  public:
    static void Register(std::type_index type, const std::string& name, MethodEntry entry);
    static const MethodEntry* Find(std::type_index type, const std::string& name);
};

template <class T>
bool RegisterMethod(const char* name, void (T::*fn)()) {
    MethodEntry e;
    e.arity = 0;
    e.check = [](const Json&, ReadContext&) {};
    e.call = [fn](Object& target, const Json&) { (static_cast<T&>(target).*fn)(); };
    Methods::Register(typeid(T), name, std::move(e));
    return true;
}

template <class T, class A>
bool RegisterMethod(const char* name, void (T::*fn)(A)) {
    using V = std::decay_t<A>;
    MethodEntry e;
    e.arity = 1;
    e.check = [](const Json& j, ReadContext& ctx) {
        V value{};
        FieldTraits<V>::Read(j, value, ctx);
    };
    e.call = [fn](Object& target, const Json& j) {
        V value{};
        ReadContext ctx;
        ctx.field = "argument";
        FieldTraits<V>::Read(j, value, ctx);
        (static_cast<T&>(target).*fn)(value);
    };
    Methods::Register(typeid(T), name, std::move(e));
    return true;
}

// One call written in a scene file:
//   {"target": {"ref": "door", "component": "Animator"}, "method": "Play", "argument": "Open"}
// Without "component" the target is the object itself (methods of GameObject: "SetActive").
// Without "argument" a one-argument method receives the event's own argument.
struct PersistentCall {
    Ref<Object> target;
    std::string method;
    Json argument;  // null when none was given
    const MethodEntry* entry = nullptr;
};

// An event with listeners added in code and calls set in the scene file. Each listener runs
// guarded: one that throws is logged and the others still run.
template <class... Args>
class UiEvent {
  public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener fn) {
        listeners_.push_back({nextId_, std::move(fn)});
        return nextId_++;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Slot& s) { return s.id == id; });
    }
    // Listeners added in code only; the calls set in the scene file stay.
    void RemoveAllListeners() { listeners_.clear(); }
    int GetPersistentEventCount() const { return static_cast<int>(persistentCalls.size()); }

    void Invoke(Args... args) {
        auto calls = persistentCalls;
        for (auto& call : calls) {
            Object* target = call.target.get();
            if (!target || !call.entry) continue;
            Json argument = call.argument;
            if (call.entry->arity == 1 && argument.is_null()) argument = FirstArgument(args...);
            FrameLoop::Guard("event call", [&] { call.entry->call(*target, argument); });
        }
        auto snapshot = listeners_;
        for (auto& s : snapshot) FrameLoop::Guard("event listener", [&] { s.fn(args...); });
    }

    std::vector<PersistentCall> persistentCalls;

  private:
    static Json FirstArgument() { return nullptr; }
    template <class A, class... Rest>
    static Json FirstArgument(const A& a, const Rest&...) {
        WriteContext ctx;
        return FieldTraits<std::decay_t<A>>::Write(a, ctx);
    }

    struct Slot {
        int id;
        Listener fn;
    };
    std::vector<Slot> listeners_;
    int nextId_ = 1;
};

// Reading and writing the calls of an event field (a list of PersistentCall objects).
void ReadPersistentCalls(const Json& j, std::vector<PersistentCall>& calls, int eventArity, ReadContext& ctx);
Json WritePersistentCalls(const std::vector<PersistentCall>& calls, WriteContext& ctx);

template <class... Args>
struct FieldTraits<UiEvent<Args...>> {
    static void Read(const Json& j, UiEvent<Args...>& v, ReadContext& ctx) {
        ReadPersistentCalls(j, v.persistentCalls, static_cast<int>(sizeof...(Args)), ctx);
    }
    static Json Write(const UiEvent<Args...>& v, WriteContext& ctx) {
        return WritePersistentCalls(v.persistentCalls, ctx);
    }
    static FieldInfo Describe() {
        FieldInfo info;
        info.type = "calls [{\"target\": {\"ref\": \"id\"}, \"method\": \"Name\", \"argument\": value}]";
        info.schema = {{"type", "array"},
                       {"items",
                        {{"type", "object"},
                         {"properties",
                          {{"target", ReferenceSchema()},
                           {"method", {{"type", "string"}}},
                           {"argument", Json::object()}}},
                         {"required", Json::array({"target", "method"})},
                         {"additionalProperties", false}}}};
        return info;
    }
};

}  // namespace gh

#define GH_METHOD(Type, name, fn) \
    static const bool GH_CONCAT(gh_method_registered_, __LINE__) = ::gh::RegisterMethod<Type>(name, fn)
