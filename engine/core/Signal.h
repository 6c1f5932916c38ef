#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace gh {

// A minimal multicast callback list. Listeners added or removed while it fires are safe: a
// listener removed mid-emission is not called; one added mid-emission waits for the next. A
// listener that throws is logged (naming the signal) and the next one still hears the emission.
template <class... Args>
class Signal {
  public:
    using Handler = std::function<void(Args...)>;

    explicit Signal(const char* name = "signal") : name_(name) {}

    class Connection {
      public:
        Connection() = default;
        void Disconnect() {
            if (auto alive = alive_.lock()) *alive = false;
        }

      private:
        friend class Signal;
        explicit Connection(std::weak_ptr<bool> alive) : alive_(std::move(alive)) {}
        std::weak_ptr<bool> alive_;
    };

    Connection Connect(Handler handler) {
        auto alive = std::make_shared<bool>(true);
        slots_.push_back({std::move(handler), alive});
        return Connection(alive);
    }

    void Emit(Args... args) {
        auto snapshot = slots_;
        for (auto& s : snapshot)
            if (*s.alive) Call(s.handler, args...);
        std::erase_if(slots_, [](const Slot& s) { return !*s.alive; });
    }

    void Clear() { slots_.clear(); }
    size_t size() const { return slots_.size(); }

  private:
    void Call(const Handler& handler, Args... args) {
        try {
            handler(args...);
        } catch (const std::exception& e) {
            Log::Error(std::string("exception in a ") + name_ + " listener: " + e.what());
        } catch (...) {
            Log::Error(std::string("unknown exception in a ") + name_ + " listener");
        }
    }

    const char* name_;
    struct Slot {
        Handler handler;
        std::shared_ptr<bool> alive;
    };
    std::vector<Slot> slots_;
};

}  // namespace gh
