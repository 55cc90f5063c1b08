// The doll's queue: replacing a request of the same name, what an append
// removes, moving on, the look-ups, and the requests' stored form.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/ai/ai_abstract_doll.h"
#include "support/sdl_text.h"

namespace {

using Game::AnimatedDoll::RequestInterface;
using Game::AnimatedDoll::Dolls::AbstractDoll;

// Counts the hooks the queue calls.
class CountingDoll : public AbstractDoll {
public:
    using AbstractDoll::Requests;

    // The names of the queue from the front, an active one marked "*".
    std::string Queue() const
    {
        std::string text;
        for (const auto& request : Requests())
            text += std::string(text.empty() ? "" : " ") + request->RequestName() + (request->active ? "*" : "");
        return text;
    }

    // Counted apart, so that a test can tell a request replaced in place from one that was
    // stopped.
    int started = 0, stopped = 0, replaced = 0;

protected:
    void OnRequestStarted() override { ++started; }
    void OnRequestStopped() override { ++stopped; }
    void OnRequestReplaced() override { ++replaced; }
};

// A state request ("stand" loaded with the type "state").
std::unique_ptr<RequestInterface> StateRequest()
{
    // A stand is not a state request by itself, so the type is overwritten after it is built.
    auto request = std::make_unique<Game::AnimatedDoll::StandRequest>();
    request->type = RequestInterface::kState;
    return request;
}

TEST(AbstractDollTest, AddingReplacesInPlaceElseAppendsBehindWhatItRemoves)
{
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing. Their comma
        // operators run the calls from left to right.
        void (*fill)(CountingDoll&);
        const char* queue;
    };
    // In the first case the first stand, a job, removes the rotate when appended. The attack
    // queues behind it, and the second stand takes the place of the first without touching the
    // attack. Only an append removes anything.
    const Case cases[] = {
        {"a stand replaces a queued stand in place",
         [](CountingDoll& d) { d.Rotate(Vec2(1, 1)), d.Stand(), d.MeleeAttack(), d.Stand(); }, "stand melee_attack"},
        {"a move behind a state request removes it",
         [](CountingDoll& d) { d.Rotate(Vec2(1, 1)), d.AddRequest(StateRequest()), d.Move(Vec2(2, 2), 1.0f); },
         "rotate move"},
        {"a job removes the last request of any type",
         [](CountingDoll& d) { d.Rotate(Vec2(1, 1)), d.MeleeAttack(), d.Stand(); }, "rotate stand"},
        {"actions queue up", [](CountingDoll& d) { d.Rotate(Vec2(1, 1)), d.MeleeAttack(), d.Move(Vec2(), 0); },
         "rotate melee_attack move"},
    };
    for (const Case& c : cases) {
        CountingDoll doll;
        c.fill(doll);
        EXPECT_EQ(doll.Queue(), c.queue) << c.name;
        // Queueing starts nothing; the status stays free until Advance is called.
        EXPECT_EQ(doll.GetStatus(), AbstractDoll::kFree) << c.name;
    }
    CountingDoll doll;
    doll.Move(Vec2(1, 2), 3.0f);
    doll.Advance();
    doll.Move(Vec2(5, 6), 7.0f);  // replaces the active one
    EXPECT_EQ(doll.replaced, 1);
    // No star: the replacement takes the active request's place but is not active itself until it
    // is started.
    EXPECT_EQ(doll.Queue(), "move");
    const auto* move = dynamic_cast<const Game::AnimatedDoll::MoveRequest*>(doll.Find("move"));
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->target, Vec2(5, 6));
    EXPECT_EQ(doll.Find("stand"), nullptr);
}

TEST(AbstractDollTest, AdvanceStartsTheFrontAndMovesOnOnlyFromAFinishedActionOrJob)
{
    CountingDoll doll;
    doll.Advance();  // nothing queued
    EXPECT_EQ(doll.Front(), nullptr);
    EXPECT_EQ(doll.Back(), nullptr);
    doll.Rotate(Vec2(1, 0));
    doll.MeleeAttack();
    doll.Advance();
    EXPECT_EQ(doll.Queue(), "rotate* melee_attack");
    EXPECT_EQ(doll.GetStatus(), AbstractDoll::kWorking);
    doll.Advance();  // still working
    EXPECT_EQ(doll.Queue(), "rotate* melee_attack");
    // A failure ends a request just as finishing does, so the next Advance drops the rotate and
    // starts the attack in the same call. That makes two starts and one stop, with the status back
    // at working.
    doll.SetStatus(AbstractDoll::kFailed);
    doll.Advance();
    EXPECT_EQ(doll.Queue(), "melee_attack*");
    EXPECT_EQ(doll.stopped, 1);
    EXPECT_EQ(doll.started, 2);
    EXPECT_EQ(doll.GetStatus(), AbstractDoll::kWorking);

    // A state request stays at the front; a job behind it removes it.
    CountingDoll state;
    state.AddRequest(StateRequest());
    state.Advance();
    // Finishing does not move a state request on. It stays active at the front until an append
    // removes it.
    state.SetStatus(AbstractDoll::kFinish);
    state.Advance();
    EXPECT_EQ(state.Queue(), "stand*");
    state.Rotate(Vec2(1, 0));
    EXPECT_EQ(state.Queue(), "rotate");
    // Removing the active request calls the stop hook but leaves the status at finished, and the
    // rotate waits unstarted for the next Advance.
    EXPECT_EQ(state.stopped, 1);
    EXPECT_EQ(state.GetStatus(), AbstractDoll::kFinish);
    state.Advance();
    EXPECT_EQ(state.Queue(), "rotate*");
}

TEST(AbstractDollTest, ARequestStoresItsBaseAndOwnKeysAndReadsThemBack)
{
    Game::AnimatedDoll::MoveRequest move(Vec2(1.5f, -2), 4);
    move.stop = true;
    move.active = true;
    const std::string text = xTest::Written([&](auto& w) { move.Store(w); });
    Game::AnimatedDoll::MoveRequest back;
    // The added text has an unknown key with a nested block, which must be skipped whole for the
    // key after it to be read. The second distance then wins over the stored 4.
    xTest::eTextReader in(text + " {other {nested 1}} {distance 9}");
    back.Load(in.reader);
    EXPECT_EQ(back.target, Vec2(1.5f, -2));
    EXPECT_EQ(back.distance, 9.0f);
    EXPECT_TRUE(back.stop);
    EXPECT_TRUE(back.active);
    EXPECT_EQ(back.type, RequestInterface::kAction);

    Game::AnimatedDoll::RotateRequest rotate;
    // The type sits in the nested base block and the target beside it. The active key is absent
    // and so stays false.
    xTest::eTextReader typed("{base {type \"job\"}} {target 3 4}");
    rotate.Load(typed.reader);
    EXPECT_EQ(rotate.type, RequestInterface::kJob);
    EXPECT_EQ(rotate.target, Vec2(3, 4));
    EXPECT_FALSE(rotate.active);
}

}  // namespace
