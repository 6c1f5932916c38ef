#pragma once
#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/rx/Observable.h"

namespace gh::rx {

namespace detail {

// The subscriber list of a Subject. Subscribers added during an emission first hear the next
// value; subscribers removed during one hear nothing more, and their entries are dropped once
// the outermost emission is over, so a running callback is never destroyed under itself.
template <class T>
class SubjectCore : public std::enable_shared_from_this<SubjectCore<T>> {
  public:
    using Observer = std::function<void(const T&)>;

    Subscription Add(Observer observer) {
        auto entry = std::make_shared<Entry>(Entry{std::move(observer), true});
        entries_.push_back(entry);
        std::weak_ptr<SubjectCore> self = this->shared_from_this();
        std::weak_ptr<Entry> weakEntry = entry;
        return Subscription([self, weakEntry] {
            auto core = self.lock();
            auto e = weakEntry.lock();
            if (core && e) core->Remove(e.get());
        });
    }

    void Emit(const T& value) {
        auto keepAlive = this->shared_from_this();  // a subscriber may destroy the Subject
        ++emitting_;
        struct Done {
            SubjectCore* core;
            ~Done() {
                if (--core->emitting_ == 0 && core->dirty_) core->Compact();
            }
        } done{this};
        size_t count = entries_.size();
        for (size_t i = 0; i < count; ++i) {
            std::shared_ptr<Entry> e = entries_[i];
            if (e->active) Deliver(*e, value);
        }
    }

    bool HasObservers() const {
        return std::any_of(entries_.begin(), entries_.end(), [](auto& e) { return e->active; });
    }

  private:
    struct Entry {
        Observer observer;
        bool active;
    };

    // A subscriber that throws is logged; the later ones still get the value.
    static void Deliver(const Entry& e, const T& value) {
        try {
            e.observer(value);
        } catch (const std::exception& ex) {
            Log::Error(std::string("exception in an rx subscriber: ") + ex.what());
        } catch (...) {
            Log::Error("unknown exception in an rx subscriber");
        }
    }

    void Remove(Entry* entry) {
        entry->active = false;
        dirty_ = true;
        if (emitting_ == 0) Compact();
    }
    void Compact() {
        dirty_ = false;
        std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return !e->active; });
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    int emitting_ = 0;
    bool dirty_ = false;
};

}  // namespace detail

// A stream that the owner feeds by hand. Move and copy are not allowed (the owner is the only
// emitter); hand out AsObservable() or use the operators directly.
template <class T>
class Subject : public Observable<T> {
  public:
    Subject() : Subject(std::make_shared<detail::SubjectCore<T>>()) {}
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    void OnNext(const T& value) { core_->Emit(value); }
    void OnNext() requires std::same_as<T, Unit> { core_->Emit(Unit{}); }
    bool HasObservers() const { return core_->HasObservers(); }
    Observable<T> AsObservable() const { return *this; }

  private:
    explicit Subject(std::shared_ptr<detail::SubjectCore<T>> core)
        : Observable<T>([core](typename Observable<T>::Observer o) { return core->Add(std::move(o)); }),
          core_(std::move(core)) {}

    std::shared_ptr<detail::SubjectCore<T>> core_;
};

}  // namespace gh::rx
