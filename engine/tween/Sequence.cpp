/*
 * Plays tweens and calls from one sorted list of items, driven as a single tween. Placing an item
 * marks its tween as nested, so the tween manager leaves it alone, and extends the sequence's
 * length. Each frame Render receives a position on the timeline, closes the previous pass if the
 * loop changed, and shows every item at that position. The direction of play decides the order of
 * items and whether calls and end callbacks may run.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <vector>

namespace gh::tween {

namespace detail {
namespace {

struct SequenceCore : TweenCore {
    struct Item {
        double at;
        std::shared_ptr<TweenCore> tween;  // or a call
        std::function<void()> call;
        double shown = -1;  // the tween's timeline position last shown; -1: not reached yet
        bool done = false;  // the call ran, or the tween's end callbacks ran, in this pass
    };
    std::vector<Item> items;  // by start time, then by placement
    double length = 0;
    // Start of the latest Append, which Join reuses. Callbacks and intervals leave it unchanged.
    double lastPlacedAt = 0;
    int loopShown = 0;
    double localShown = 0;

    double LoopDuration() const override { return length; }

    // The length is the latest end so far. Appending 1 s and then 2 s gives 3; joining a 4 s tween
    // to the second starts it at 1 and gives 5.
    void Place(double at, std::shared_ptr<TweenCore> tween, std::function<void()> call) {
        if (tween) {
            tween->nested = true;
            length = std::max(length, at + tween->TotalLength());
        } else {
            length = std::max(length, at);
        }
        Item item{at, std::move(tween), std::move(call)};
        // upper_bound puts an item after those with the same start, so equal starts keep the order
        // of placement.
        auto pos = std::upper_bound(items.begin(), items.end(), at,
                                    [](double t, const Item& i) { return t < i.at; });
        items.insert(pos, std::move(item));
    }

    // For Yoyo loops `local` arrives already mirrored, so it falls during odd loops. With length 2
    // and Restart, going from 1.9 to 2.1 first shows 2, which runs calls near the end, then clears
    // the marks and shows 0.1.
    void Render(double local, int loop) override {
        if (loop != loopShown) {
            // Finish the pass that was under way, then start the new one afresh.
            bool wasForward = loopType == LoopType::Restart || loopShown % 2 == 0;
            Show(wasForward ? length : 0, wasForward);
            loopShown = loop;
            if (loopType == LoopType::Restart || loop % 2 == 0) {
                // Only a pass that plays forwards clears the marks, so each call can run again in
                // it but not on the way back.
                for (Item& i : items) i.done = false;
                localShown = 0;
            }
        }
        Show(local, local >= localShown);
        localShown = local;
    }

    void Show(double local, bool forward) {
        // Backwards, the earlier items are shown last, so they win where they overlap.
        if (forward) {
            for (Item& item : items) ShowItem(item, local, true);
        } else {
            for (auto it = items.rbegin(); it != items.rend(); ++it) ShowItem(*it, local, false);
        }
    }

    void ShowItem(Item& item, double local, bool forward) {
        if (item.tween) {
            ShowTween(item, local, forward);
        } else if (forward && !item.done && local + kTimeEpsilon >= item.at) {
            item.done = true;
            item.call();
        }
    }

    void ShowTween(Item& item, double local, bool forward) {
        TweenCore& t = *item.tween;
        if (t.finished) return;
        // A lost target ends only this tween; the rest of the sequence plays on.
        if (t.TargetGone()) {
            t.finished = true;
            return;
        }
        // The position counts from the item's start and includes the tween's delay. With a start
        // of 1 and a delay of 0.5, local 2 gives position 1 and Goto(0.5).
        double pos = std::clamp(local - item.at, 0.0, t.TotalLength());
        // Starting a tween early would make it read its start value before the earlier items have
        // moved the property.
        if (item.shown < 0 && local + kTimeEpsilon < item.at) return;  // not reached yet
        if (pos == item.shown) return;                                 // nothing moved: no step call
        item.shown = pos;
        if (pos < t.delay) {
            // Rewound into its delay, a tween that has begun must show its start value again.
            if (t.begun) t.Goto(0);
            return;
        }
        bool end = t.Goto(pos - t.delay);
        if (end && forward && !item.done) {
            item.done = true;
            if (t.atEnd) t.atEnd();
            if (t.onComplete) t.onComplete();
        }
    }
};

}  // namespace
}  // namespace detail

namespace {
// The cast is unchecked; it holds because the constructor always makes a SequenceCore.
detail::SequenceCore& CoreOf(const std::shared_ptr<detail::TweenCore>& core) {
    return static_cast<detail::SequenceCore&>(*core);
}
}  // namespace

Sequence::Sequence() : Tween(std::make_shared<detail::SequenceCore>()) {
    core_->ease = Ease::Linear;
    detail::Add(core_);
}

// The tween's delay and loops are measured here, so set them before this call; later changes do
// not move the items after it.
Sequence& Sequence::Append(const Tween& tween) {
    auto& s = CoreOf(core_);
    s.lastPlacedAt = s.length;
    if (tween.core()) s.Place(s.length, tween.core(), nullptr);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    auto& s = CoreOf(core_);
    if (tween.core()) s.Place(s.lastPlacedAt, tween.core(), nullptr);
    return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
    CoreOf(core_).length += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    auto& s = CoreOf(core_);
    s.Place(s.length, nullptr, std::move(fn));
    return *this;
}

// A time past the current end lengthens the sequence up to the call.
Sequence& Sequence::InsertCallback(double seconds, std::function<void()> fn) {
    CoreOf(core_).Place(seconds, nullptr, std::move(fn));
    return *this;
}

double Sequence::Length() const { return CoreOf(core_).length; }

}  // namespace gh::tween
