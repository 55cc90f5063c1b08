// Who hears of a placement change: the table keeps a few listeners at hand,
// and every move must reach exactly those its list gives, in its order,
// whatever changed in the table since the last move or during this one.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "entity_support.h"
#include "probe.h"
#include "scene/entity/entity_extenders.h"

using namespace xEntity;

namespace {

using xTest::eLog;
using xTest::eOpenEntity;
using xTest::eProbe;
using xTest::eWish;
using xTest::Plain;
using xTest::Wish;

// The entity moved to a new place each time (never the origin, which an
// entity never placed is not told of).
struct eMover {
    void Move()
    {
        const Vec3 at(float(++steps), 1, 0);
        entity.SetPlacement(&at, nullptr);
    }
    // The names that one move reaches.
    eLog Heard()
    {
        log.clear();
        Move();
        eLog heard = log;
        log.clear();
        return heard;
    }
    eProbe* Probe(const char* name, std::vector<eWish> wishes = {Plain<NC_Placement>()})
    {
        return entity.Probe(name, std::move(wishes), &log);
    }

    eOpenEntity entity;
    eLog log;
    int steps = 0;
};

TEST(PlacementListeners, EveryChangeBetweenMovesIsHeardByTheNextMove)
{
    eMover mover;
    mover.entity.ConstrainMode(eEntity::eCM_None);
    eProbe* a = mover.Probe("a");
    eProbe* b = mover.Probe("b");
    // Deaf to placements: in the table, not in the list.
    mover.Probe("deaf", {Plain<NC_Quant>()});
    eProbe* c = nullptr;
    eProbe* d = nullptr;
    eProbe* replaced = nullptr;
    struct eStep {
        const char* what;
        std::function<void()> change;
        eLog heard;
    };
    const std::vector<eStep> steps = {
        {"two", [] {}, {"a:28", "b:28"}},
        {"a third", [&] { c = mover.Probe("c"); }, {"a:28", "b:28", "c:28"}},
        {"a fourth, ahead of all", [&] { d = mover.Probe("d", {Wish<NC_Placement>(eWish::first)}); },
         {"d:28", "a:28", "b:28", "c:28"}},
        {"one removed", [&] { mover.entity.ExtenderDelete(b); }, {"d:28", "a:28", "c:28"}},
        {"one disabled", [&] { c->NotifyEnable<NC_Placement>(false); }, {"d:28", "a:28"}},
        {"enabled again", [&] { c->NotifyEnable<NC_Placement>(true); }, {"d:28", "a:28", "c:28"}},
        {"a subscription dropped with its extender", [&] { mover.entity.ExtenderDelete(d); }, {"a:28", "c:28"}},
        {"one replaced in its slot",
         [&] {
             replaced = new eProbe("a2", {Plain<NC_Placement>()}, &mover.log);
             mover.entity.Extenders()->Replace("a", replaced);
         },
         {"a2:28", "c:28"}},
        {"moved to the first slot", [&] { mover.entity.Extenders()->Move(c, 0); }, {"c:28", "a2:28"}},
        {"an empty slot", [&] { mover.entity.Extenders()->Replace("c", nullptr); }, {"a2:28"}},
    };
    for (const eStep& step : steps) {
        step.change();
        // Twice: the first move after a change and one after nothing changed.
        EXPECT_EQ(mover.Heard(), step.heard) << step.what;
        EXPECT_EQ(mover.Heard(), step.heard) << step.what << ", again";
    }
    // The replaced ones are the caller's.
    delete a;
    delete c;
}

// A listener that changes the table while it hears a move: the rest of that
// move goes as the list was when it began, the change counts from the next
// one. The same with listeners enough that the table holds none of them.
TEST(PlacementListeners, AChangeDuringAMoveCountsFromTheNextMove)
{
    for (const bool many : {false, true}) {
        SCOPED_TRACE(many ? "more than the table holds" : "held by the table");
        eMover mover;
        mover.entity.ConstrainMode(eEntity::eCM_None);
        mover.Probe("changer")->On(NC_Placement::Id(), [&mover](eProbe& self, eNotify&) {
            auto* owner = static_cast<eOpenEntity*>(self.Owner());
            if (eExtender* gone = owner->ExtenderFind("gone"))
                owner->ExtenderDelete(gone);
            if (eExtender* muted = owner->ExtenderFind("muted"))
                muted->NotifyEnable<NC_Placement>(false);
            if (!owner->ExtenderFind("late"))
                mover.Probe("late");
        });
        mover.Probe("gone");
        mover.Probe("muted");
        if (many)
            mover.Probe("more");
        eLog first = {"changer:28", "gone:28", "muted:28"};
        eLog next = {"changer:28"};
        if (many) {
            first.push_back("more:28");
            next.push_back("more:28");
        }
        next.push_back("late:28");
        EXPECT_EQ(mover.Heard(), first);
        EXPECT_EQ(mover.Heard(), next);
    }
}

// A listener that moves the entity again and answers: the inner move is
// heard by all, the outer one stops at the answer, and the sender of a move
// never hears its own.
TEST(PlacementListeners, AMoveWithinAMoveAndAnAnswerKeepTheirOrder)
{
    eMover mover;
    mover.entity.ConstrainMode(eEntity::eCM_None);
    bool nested = false;
    mover.Probe("first");
    mover.Probe("pusher")->On(NC_Placement::Id(), [&](eProbe& self, eNotify& n) {
        if (nested)
            return;
        nested = true;
        NC_Placement(NC_Placement::position, &self).Send(self.Owner());
        mover.Move();
        n.Answer();
    });
    mover.Probe("last");
    EXPECT_EQ(mover.Heard(), (eLog{"first:28", "pusher:28", "first:28", "last:28", "first:28", "pusher:28",
                                   "last:28"}));
}

}  // namespace
