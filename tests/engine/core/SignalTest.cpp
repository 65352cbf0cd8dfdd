/*
 * Covers the rules of a signal whose handlers connect, disconnect, emit again or destroy the
 * signal while it is emitting. Handlers append to a list or counter, and the tests compare the
 * exact call order. A connection owns its handler's place: when it is destroyed or assigned over,
 * the handler goes too, so tests keep connections in variables that live as long as needed. Add
 * returns nothing the tests have to hold, and suits handlers that stay.
 */
#include "engine/core/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using engine::Connection;
using engine::Signal;

namespace {

// Sets a flag when the last copy goes: shows when a signal lets go of a handler's captures.
struct Witness {
    explicit Witness(bool* gone) : gone(gone) {}
    // Declaring the copy constructor leaves the type without a move constructor, so a handler that
    // is moved copies its witness and each living one is counted in alive.
    Witness(const Witness&) = default;
    ~Witness() {
        // The members are still there in the destructor body, so a count of 1 means that this is
        // the last copy.
        if (gone && alive.use_count() == 1) {
            *gone = true;
        }
    }
    bool* gone;
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};

TEST(SignalTest, CallsHandlersInConnectionOrderWithTheArguments) {
    Signal<int, const std::string&> signal;
    std::vector<std::string> calls;
    Connection first = signal.Connect(
        [&](int n, const std::string& s) { calls.push_back("first " + std::to_string(n) + s); });
    signal.Add(
        [&](int n, const std::string& s) { calls.push_back("second " + std::to_string(n) + s); });
    // An empty handler gives an unconnected connection and does not enter the count, so Emit never
    // tries to call it.
    Connection empty = signal.Connect(nullptr);
    EXPECT_FALSE(empty.Connected()) << "an empty handler is no handler";
    EXPECT_EQ(signal.Count(), 2u);
    signal.Emit(7, "x");
    EXPECT_EQ(calls, (std::vector<std::string>{"first 7x", "second 7x"}));
}

TEST(SignalTest, AHandlerConnectedWhileEmittingWaitsForTheNextEmit) {
    Signal<> signal;
    std::vector<std::string> calls;
    // Lives outside the handler, since a local connection would disconnect on return. Being empty
    // at first, it also lets the handler connect only once.
    std::optional<Connection> late;
    Connection first = signal.Connect([&] {
        calls.push_back("first");
        if (!late) {
            late = signal.Connect([&] { calls.push_back("late"); });
        }
    });
    signal.Emit();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    signal.Emit();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "late"}));
}

TEST(SignalTest, AHandlerThatDisconnectsItselfFinishesAndIsThenReleased) {
    Signal<> signal;
    bool gone = false;
    // Starts as true so that the check below fails if the handler never runs.
    bool goneWhileRunning = true;
    int calls = 0;
    Connection self;
    {
        // The inner scope ends the test's own witness, which leaves the copy inside the signal as
        // the last one.
        Witness witness(&gone);
        // self is captured by reference, as it only receives its connection after Connect has
        // returned.
        self = signal.Connect([&, witness] {
            ++calls;
            self.Disconnect();
            // The captures of the running handler must still be there.
            goneWhileRunning = gone;
            (void)witness;
        });
    }
    EXPECT_FALSE(gone);
    signal.Emit();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(goneWhileRunning);
    EXPECT_TRUE(gone) << "the signal keeps no disconnected handler once the emit is over";
    EXPECT_FALSE(self.Connected());
    signal.Emit();
    EXPECT_EQ(calls, 1);
}

TEST(SignalTest, AHandlerDisconnectedByAnotherIsNotCalledAgain) {
    struct Case {
        const char* name;
        int victim;  // index of the handler the middle one disconnects
        std::vector<std::string> firstEmit;
        std::vector<std::string> secondEmit;
    };
    // The middle handler, b, does the disconnecting. With victim 2, c has not had its turn and is
    // skipped at once: a, b. With victim 0, a has already run, so the first emit is a, b, c and
    // only the second drops it. That second emit disconnects the same handler again, which changes
    // nothing.
    const std::vector<Case> cases = {
        {"a later one", 2, {"a", "b"}, {"a", "b"}},
        {"an earlier one", 0, {"a", "b", "c"}, {"b", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Signal<> signal;
        std::vector<std::string> calls;
        Connection handlers[3];
        handlers[0] = signal.Connect([&] { calls.push_back("a"); });
        handlers[1] = signal.Connect([&, victim = c.victim] {
            calls.push_back("b");
            handlers[victim].Disconnect();
        });
        handlers[2] = signal.Connect([&] { calls.push_back("c"); });
        signal.Emit();
        EXPECT_EQ(calls, c.firstEmit);
        calls.clear();
        signal.Emit();
        EXPECT_EQ(calls, c.secondEmit);
        EXPECT_EQ(signal.Count(), 2u);
    }
}

TEST(SignalTest, ANestedEmitRunsToTheEndBeforeTheOuterOneGoesOn) {
    Signal<int> signal;
    std::vector<std::string> calls;
    std::optional<Connection> joined;
    signal.Add([&](int depth) {
        calls.push_back("a" + std::to_string(depth));
        if (depth == 1) {
            // Connected before the nested emit: that emit calls it, the outer one does not.
            joined = signal.Connect([&](int d) { calls.push_back("j" + std::to_string(d)); });
        }
        if (depth < 3) {
            signal.Emit(depth + 1);
        }
    });
    signal.Add([&](int depth) { calls.push_back("b" + std::to_string(depth)); });
    // Emit(1) calls a1, which connects j and emits 2; a2 emits 3, which runs to its end as a3, b3,
    // j3. Then the emit of 2 goes on with b2, j2, and the outer one with b1. There is no j1,
    // because j joined after that emit had begun.
    signal.Emit(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a2", "a3", "b3", "j3", "b2", "j2", "b1"}));
}

TEST(SignalTest, ADisconnectionInANestedEmitHoldsForTheOuterOne) {
    Signal<int> signal;
    std::vector<std::string> calls;
    Connection later;
    signal.Add([&](int depth) {
        calls.push_back("a" + std::to_string(depth));
        if (depth == 1) {
            signal.Emit(2);
        }
    });
    signal.Add([&](int depth) {
        calls.push_back("b" + std::to_string(depth));
        later.Disconnect();
    });
    later = signal.Connect([&](int depth) { calls.push_back("c" + std::to_string(depth)); });
    // a1 emits 2, where b2 disconnects c before its turn. Back in the outer emit b1 runs, and c is
    // skipped there too although it was connected when that emit began.
    signal.Emit(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a2", "b2", "b1"}));
}

TEST(SignalTest, AConnectionOutlivesItsSignalSafely) {
    Connection connection;
    bool gone = false;
    {
        Signal<> signal;
        // The witness sits in the handler's captures, so gone turns true only when the signal lets
        // go of the handler itself.
        connection = signal.Connect([witness = Witness(&gone)] {});
        EXPECT_TRUE(connection.Connected());
    }
    EXPECT_TRUE(gone) << "the handler goes with its signal";
    EXPECT_FALSE(connection.Connected());
    connection.Disconnect();  // nothing left to disconnect
    EXPECT_FALSE(connection.Connected());
}

TEST(SignalTest, ASignalDestroyedByItsOwnHandlerCallsNobodyElse) {
    auto signal = std::make_unique<Signal<>>();
    std::vector<std::string> calls;
    Connection first = signal->Connect([&] {
        calls.push_back("first");
        // Destroys the signal in the middle of its own Emit, which must then return without using
        // it again or calling the second handler.
        signal.reset();
    });
    Connection second = signal->Connect([&] { calls.push_back("second"); });
    signal->Emit();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    EXPECT_FALSE(first.Connected());
    EXPECT_FALSE(second.Connected());
}

TEST(SignalTest, AConnectionDisconnectsWhenItGoesOrIsAssignedOver) {
    Signal<> signal;
    int a = 0;
    int b = 0;
    {
        Connection scoped = signal.Connect([&] { ++a; });
        signal.Emit();
    }
    signal.Emit();
    EXPECT_EQ(a, 1) << "destroyed";

    Connection held = signal.Connect([&] { ++a; });
    Connection moved = std::move(held);
    EXPECT_FALSE(held.Connected());
    EXPECT_TRUE(moved.Connected()) << "moving a connection keeps the handler";
    // Assigning drops the connection held so far, and with it the handler counting a; just the one
    // counting b remains.
    moved = signal.Connect([&] { ++b; });
    signal.Emit();
    EXPECT_EQ(a, 1) << "assigned over";
    EXPECT_EQ(b, 1);
    EXPECT_EQ(signal.Count(), 1u);
}

TEST(SignalTest, MovingASignalTakesItsHandlersAndConnectionsAlong) {
    Signal<> first;
    int calls = 0;
    Connection connection = first.Connect([&] { ++calls; });
    Signal<> second = std::move(first);
    // The signal moved from has no handlers left, so only the emit of the second one counts. The
    // connection made on the first still works on the second.
    first.Emit();
    second.Emit();
    EXPECT_EQ(calls, 1);
    connection.Disconnect();
    second.Emit();
    EXPECT_EQ(calls, 1);

    // Assigning over a signal drops the handlers it had.
    Signal<> replaced;
    Connection old = replaced.Connect([&] { ++calls; });
    replaced = Signal<>();
    replaced.Emit();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(old.Connected());
}

TEST(SignalTest, DisconnectAllDropsEveryHandlerEvenWhileEmitting) {
    Signal<> signal;
    std::vector<std::string> calls;
    signal.Add([&] {
        calls.push_back("a");
        // Drops the running handler along with b, which has not had its turn: the first emit stops
        // after a and the second calls nobody.
        signal.DisconnectAll();
    });
    Connection b = signal.Connect([&] { calls.push_back("b"); });
    signal.Emit();
    signal.Emit();
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    EXPECT_TRUE(signal.Empty());
    EXPECT_FALSE(b.Connected());
    signal.Add([&] { calls.push_back("again"); });
    signal.Emit();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "again"})) << "the signal is usable after";
}

}  // namespace
