/*
 * Checks streams: operators, subscriptions that change during an emission, lifetimes tied to
 * objects, per-frame sources and awaiting a value. Subjects and properties push a value into their
 * subscribers inside the call that sends it, so those checks need no frame. EveryUpdate, Timer,
 * later changes in EveryValueChanged and the release of destroyed objects need Frames to run the
 * loop. What a subscriber hears is collected in local vectors or counters and compared with a
 * worked result.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/object/World.h"
#include "engine/rx/FirstValue.h"
#include "engine/rx/FrameStreams.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "engine/task/Run.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "tests/support/Harness.h"

namespace {

using gh::rx::Observable;
using gh::rx::Subject;

// Resets the engine on both sides of a test, because frame numbers, objects and the log are
// shared; the test that names frames 2 and 32 counts from a fresh start.
class Streams : public ::testing::Test {
  protected:
    void SetUp() override { gh::test::ResetEngine(); }
    void TearDown() override { gh::test::ResetEngine(); }
};

// A fixed step of 1/60 s lets timers be counted in frames: 500 ms are 30.
void Frames(int n) {
    for (int i = 0; i < n; ++i) gh::FrameLoop::RunFrame(1.0 / 60);
}

// The callback keeps the bare pointer, so the vector must stay alive for as long as values can
// arrive.
template <class T>
std::function<void(const T&)> Into(std::vector<T>* out) {
    return [out](const T& v) { out->push_back(v); };
}

TEST_F(Streams, Operators) {
    using Op = std::function<Observable<int>(Observable<int>)>;
    struct Case {
        const char* name;
        Op op;
        std::vector<int> expected;
    };
    // Has runs of equal neighbours and a 1 that comes back at the end: DistinctUntilChanged
    // compares with the previous value alone, so it passes that last 1.
    const std::vector<int> input{1, 2, 2, 3, 3, 3, 4, 1};
    const Case cases[] = {
        {"Where", [](Observable<int> s) { return s.Where([](int v) { return v % 2 == 0; }); }, {2, 2, 4}},
        {"Select",
         [](Observable<int> s) { return s.Select([](int v) { return v * 10; }); },
         {10, 20, 20, 30, 30, 30, 40, 10}},
        {"DistinctUntilChanged", [](Observable<int> s) { return s.DistinctUntilChanged(); }, {1, 2, 3, 4, 1}},
        {"Skip", [](Observable<int> s) { return s.Skip(5); }, {3, 4, 1}},
        {"First", [](Observable<int> s) { return s.First(); }, {1}},
        {"Where then First",
         [](Observable<int> s) { return s.Where([](int v) { return v > 2; }).First(); },
         {3}},
        {"chain",
         [](Observable<int> s) {
             // The input becomes 1 2 3 4 1, then 2 3 4 1, then 1 2 3 0, and the last filter drops
             // the 0.
             return s.DistinctUntilChanged().Skip(1).Select([](int v) { return v - 1; }).Where([](int v) {
                 return v != 0;
             });
         },
         {1, 2, 3}},
    };
    for (const Case& c : cases) {
        Subject<int> subject;
        Observable<int> stream = c.op(subject);
        std::vector<int> first, second;
        stream.Subscribe(Into(&first));
        stream.Subscribe(Into(&second));  // each subscription keeps its own operator state
        for (int v : input) subject.OnNext(v);
        EXPECT_EQ(first, c.expected) << c.name;
        EXPECT_EQ(second, c.expected) << c.name;
    }

    Subject<int> subject;
    subject.First().Subscribe([](int) {});
    subject.OnNext(1);
    EXPECT_FALSE(subject.HasObservers()) << "First lets go of its source after the value";

    Subject<int> mapped;
    std::vector<std::string> texts;
    mapped.Select([](int v) { return std::to_string(v) + "!"; }).Subscribe(Into(&texts));
    mapped.OnNext(7);
    EXPECT_EQ(texts, (std::vector<std::string>{"7!"}));
}

TEST_F(Streams, SubscribersChangingDuringAnEmission) {
    Subject<int> subject;
    std::vector<std::string> log;
    gh::rx::Subscription second, self, late;
    // At 1 this disposes second before its turn, so second hears nothing, and the late subscriber
    // added in mid-emission starts with 2. At 2 it disposes itself from inside its own callback,
    // and late still hears that value.
    self = subject.Subscribe([&](int v) {
        log.push_back("self " + std::to_string(v));
        if (v == 1) {
            second.Dispose();
            late = subject.Subscribe([&](int w) { log.push_back("late " + std::to_string(w)); });
        }
        if (v == 2) self.Dispose();
    });
    second = subject.Subscribe([&](int v) { log.push_back("second " + std::to_string(v)); });
    subject.OnNext(1);
    subject.OnNext(2);
    subject.OnNext(3);
    EXPECT_EQ(log, (std::vector<std::string>{"self 1", "self 2", "late 2", "late 3"}));

    // A subscriber may destroy the subject it listens to.
    auto owned = std::make_unique<Subject<int>>();
    int heard = 0;
    // The subject goes away in the middle of its own OnNext, yet the value still reaches the
    // second subscriber.
    owned->Subscribe([&](int) { owned.reset(); });
    owned->Subscribe([&](int) { ++heard; });
    owned->OnNext(1);
    EXPECT_FALSE(owned);
    EXPECT_EQ(heard, 1);
}

TEST_F(Streams, DisposeAndAddTo) {
    Subject<int> subject;
    std::vector<int> seen;
    gh::rx::Subscription s = subject.Subscribe(Into(&seen));
    // Both handles stand for one subscription, so ending it through the copy shows on the original
    // too; a second Dispose does nothing.
    gh::rx::Subscription copy = s;
    subject.OnNext(1);
    copy.Dispose();
    copy.Dispose();
    subject.OnNext(2);
    EXPECT_EQ(seen, (std::vector<int>{1}));
    EXPECT_TRUE(s.IsDisposed());

    struct Owner : gh::Component {};
    auto* go = gh::GameObject::Create("Owner");
    auto* keeper = gh::GameObject::Create("Keeper");
    std::vector<int> owned, byComponent, kept;
    subject.Subscribe(Into(&owned)).AddTo(go);
    subject.Subscribe(Into(&byComponent)).AddTo(go->AddComponent<Owner>());
    subject.Subscribe(Into(&kept)).AddTo(keeper);
    subject.OnNext(3);
    // Destruction takes effect at the end of the frame, so a frame must run before 4 is sent; the
    // subscription tied to keeper goes on.
    gh::Destroy(go);
    Frames(1);
    subject.OnNext(4);
    EXPECT_EQ(owned, (std::vector<int>{3}));
    EXPECT_EQ(byComponent, (std::vector<int>{3}));
    EXPECT_EQ(kept, (std::vector<int>{3, 4}));
}

TEST_F(Streams, ReactiveProperty) {
    gh::rx::ReactiveProperty<int> hp(10);
    std::vector<int> seen, firsts;
    hp.Subscribe(Into(&seen));
    hp.First().Subscribe(Into(&firsts));
    // 10 equals the value already held and is dropped, 7 passes once, and the forced call passes
    // although nothing changed. With the 10 sent on subscribing that makes 10, 7, 7.
    hp.SetValue(10);
    hp.SetValue(7);
    hp.SetValue(7);
    hp.SetValueAndForceNotify(7);
    EXPECT_EQ(hp.Value(), 7);
    EXPECT_EQ(seen, (std::vector<int>{10, 7, 7}));
    EXPECT_EQ(firsts, (std::vector<int>{10}));

    std::vector<int> late;
    // Skip(1) swallows the current value that a property sends on subscribing, which leaves the
    // later changes.
    hp.Skip(1).Subscribe(Into(&late));
    hp.SetValue(3);
    EXPECT_EQ(late, (std::vector<int>{3}));
}

TEST_F(Streams, PerFrameStreams) {
    struct Counter : gh::Component {
        int updates = 0;
        void Update() override { ++updates; }
    };
    auto* counter = gh::GameObject::Create("Counter")->AddComponent<Counter>();
    std::vector<int> updatesSeen;
    gh::rx::Subscription every =
        gh::rx::EveryUpdate().Subscribe([&] { updatesSeen.push_back(counter->updates); });
    Frames(3);
    every.Dispose();
    Frames(2);
    EXPECT_EQ(updatesSeen, (std::vector<int>{1, 2, 3})) << "after the frame's Update, once a frame";

    int source = 1;
    std::vector<int> changes;
    gh::rx::EveryValueChanged([&] { return source; }).Subscribe(Into(&changes));
    EXPECT_EQ(changes, (std::vector<int>{1})) << "the first value comes at once";
    Frames(2);
    source = 2;
    Frames(1);
    source = 3;
    source = 2;  // changes within one frame are not seen
    Frames(1);
    source = 5;
    Frames(3);
    EXPECT_EQ(changes, (std::vector<int>{1, 2, 5}));

    std::vector<int64_t> timerFrames;
    int64_t start = gh::Time::frameCount();
    gh::rx::Timer(500).Subscribe([&] { timerFrames.push_back(gh::Time::frameCount() - start); });
    Frames(80);
    EXPECT_EQ(timerFrames, (std::vector<int64_t>{30}));
}

TEST_F(Streams, AFailingPerFrameSubscriberEndsAloneAndIsLogged) {
    int ticks = 0, failures = 0;
    // The first throw ends this subscription, so failures stays at 1 over three frames while the
    // other stream ticks on.
    gh::rx::EveryUpdate().Subscribe([&] {
        ++failures;
        throw std::runtime_error("stream subscriber failed");
    });
    gh::rx::EveryUpdate().Subscribe([&] { ++ticks; });
    Frames(3);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(gh::Log::Contains("stream subscriber failed"));
}

TEST_F(Streams, AThrowingSubjectSubscriberIsLoggedAndTheOthersStillHear) {
    Subject<int> subject;
    std::vector<int> before, after;
    subject.Subscribe(Into(&before));
    subject.Subscribe([](const int&) { throw std::runtime_error("subscriber broke"); });
    subject.Subscribe(Into(&after));
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(before, (std::vector<int>{1, 2}));
    EXPECT_EQ(after, (std::vector<int>{1, 2}));
    EXPECT_TRUE(gh::Log::Contains("exception in an rx subscriber: subscriber broke"));
}

// The stream is taken by value because the coroutine can outlive the call that starts it; its copy
// stays in the coroutine frame across the wait. The log is a bare pointer and must live until the
// task ends.
gh::Task<> AwaitFirst(Observable<int> stream, std::vector<std::string>* log) {
    int v = co_await gh::rx::FirstValue(stream);
    log->push_back("got " + std::to_string(v) + " in frame " + std::to_string(gh::Time::frameCount()));
}

TEST_F(Streams, AwaitingAStreamsFirstValue) {
    Subject<int> subject;
    std::vector<std::string> log;
    gh::Run(AwaitFirst(subject, &log));
    EXPECT_TRUE(log.empty());
    Frames(2);
    subject.OnNext(4);
    subject.OnNext(5);
    EXPECT_EQ(log, (std::vector<std::string>{"got 4 in frame 2"})) << "resumed inside OnNext";
    EXPECT_FALSE(subject.HasObservers());

    gh::rx::ReactiveProperty<int> rp(9);
    gh::Run(AwaitFirst(rp, &log));
    EXPECT_EQ(log.back(), "got 9 in frame 2") << "a property's current value does not wait";

    gh::Run(AwaitFirst(gh::rx::Timer(500).Select([](gh::rx::Unit) { return 1; }), &log));
    // The wait starts in frame 2 and takes 30 frames, hence 32.
    Frames(30);
    EXPECT_EQ(log.back(), "got 1 in frame 32");

    // A task ended while it waits stops listening and never resumes.
    struct Host : gh::Component {};
    auto* go = gh::GameObject::Create("Host");
    Subject<int> later;
    log.clear();
    go->AddComponent<Host>()->StartCoroutine(AwaitFirst(later, &log));
    // Deactivating the object ends the coroutine and drops its subscription, so the value below
    // finds no observer.
    go->SetActive(false);
    later.OnNext(1);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(later.HasObservers());
}

}  // namespace
