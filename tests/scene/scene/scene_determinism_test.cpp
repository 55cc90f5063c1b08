// Determinism: the same inputs give the same synced state, quant by quant,
// in two runs of one process, and in a run saved halfway and restored; a
// trace of the checksums names the first quant, entity and value that
// differ.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "geometry/vec3.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/quant.h"
#include "loombase/quant_timer.h"
#include "loombase/random_parameter.h"
#include "loombase/randomizer.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender_registry.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_order_executor.h"
#include "scene/entity/entity_order_single.h"
#include "scene/scene/scene_manager.h"
#include "scene/scene/scene_syncer.h"
#include "support/scene_map_fixture.h"
#include "support/scene_runner.h"

namespace {

using namespace xEntity;
using xEntity::xOrder::eCommand;
using xEntity::xOrder::eReport;

// Walks its owner toward a target at a speed, in the quant's milliseconds.
class eWalk : public xOrder::eSingle {
public:
    // The factory in ir_info makes an order with no target or speed; Load fills them in
    // afterwards.
    eWalk() = default;
    eWalk(const Vec3& target, float speed) : target_(target), speed_(speed) {}

    const eInfo* IR_Info() const override { return &ir_info; }
    const char* IR_Id() const override { return ir_info.key; }
    const char* Name() const override { return "eWalk"; }
    eReport Exec(eCommand command) override
    {
        // A stop ends the order where the owner stands, without a last step.
        if (command == xOrder::eC_Stop)
            return xOrder::eR_Done;
        const Vec3 at = Owner()->Position();
        // The height is left out, so distance and direction are measured on the ground plane only.
        const Vec3 way(target_.x - at.x, target_.y - at.y, 0.0f);
        const float left = std::sqrt(way.x * way.x + way.y * way.y);
        const float step = speed_ * eQuantImpl::delta;
        // Landing on the target itself avoids stepping past it. With a step that isn't negative,
        // this branch also takes a distance of 0, which would otherwise be the divisor below.
        if (left <= step) {
            Owner()->SetPlacement(&target_, nullptr);
            return xOrder::eR_Done;
        }
        // Moves by the share step / left of the way: from (0, 0) to (30, 40) the distance is 50,
        // so a step of 5 gives 0.1 and the point (3, 4). The height stays as it was.
        const Vec3 next(at.x + way.x * (step / left), at.y + way.y * (step / left), at.z);
        Owner()->SetPlacement(&next, nullptr);
        return xOrder::eR_Running;
    }
    // Everything that steers the walk goes to the syncer, so a wrong target or speed shows up in
    // the checksum.
    void Sync(eSyncer& syncer) override
    {
        eSingle::Sync(syncer);
        syncer << target_ << speed_;
    }
    // Reads in the order Store writes: x, y, speed. The target's z is not stored and keeps its
    // initial 0, which is also the z of every target eWalker draws.
    void Load(xIo::xSdl::eReader& reader) override
    {
        target_.x = reader.GetFloat();
        target_.y = reader.GetFloat();
        speed_ = reader.GetFloat();
    }
    void Store(xIo::xSdl::eWriter& writer) const override { writer << target_.x << target_.y << speed_; }

    static const eInfo ir_info;

private:
    Vec3 target_{0.0f, 0.0f, 0.0f};
    float speed_ = 0.0f;
};
const eWalk::eInfo eWalk::ir_info("eWalk", []() -> xOrder::eOrder* { return new eWalk; });

// Every quant: when its timer has run out, draws a target near the centre,
// a speed and the next timer, and sends the owner there.
class eWalker : public eExtender {
public:
    const char* Name() const override { return "t.walker"; }
    eResource* NewObject(unsigned long) const override { return new eWalker; }
    void OnNotify(eNotify&) override
    {
        if (Notify<NC_Quant>())
            Quant();
    }
    // With the deadline synced, a timer restored wrongly differs at once, not only when the next
    // leg starts.
    void Sync(eSyncer& syncer) override { syncer << uint32_t(timer_.deadline) << legs_; }
    // Takes one keyed item per call, so the items may come in any order, but the keys must be
    // those Store writes.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override
    {
        if (item.IsKey("timer"))
            item >> timer_;
        else if (item.IsKey("legs"))
            item >> legs_;
    }
    void Store(xIo::xSdl::eWriter& writer, const eResource*) const override
    {
        writer["timer"] << timer_;
        writer["legs"] << legs_;
    }

private:
    void Quant()
    {
        // A timer not yet set counts as run out, so the first leg starts on the first quant. A
        // deadline equal to the current time has been reached as well.
        if (timer_.IsSet() && timer_.deadline > eQuantImpl::current)
            return;
        // All walkers draw from this one generator, so a single draw more or less shifts the
        // numbers of every later leg of every walker.
        xRnd::eRandomizer& random = *xRnd::randomizer;
        const Vec3 target(eRandomParameter(50.0f, 50.0f).Value(random), eRandomParameter(50.0f, 50.0f).Value(random),
                          0.0f);
        const float speed = eRandomParameter(6.0f, 4.0f).Value(random);
        // For a draw that isn't negative the next leg starts 200 to 999 after now: at time 1000 a
        // draw of 1234 leaves 434 and gives the deadline 1634.
        timer_.deadline = eQuantImpl::current + 200 + random.Next() % 800;
        ++legs_;
        // The entity must have an order executor; Walker.DEF below lists it next to "t.walker".
        auto* orders = static_cast<xOrder::eExecutor*>(Owner()->ExtenderFind("order_executor"));
        orders->Add(new eWalk(target, speed), xOrder::eExecutor::eA_Front | xOrder::eExecutor::eA_Clear);
    }

    eQuantTimer timer_;
    int legs_ = 0;
};
// The name has to match the one in Walker.DEF, through which the entities get this extender.
const eFactoryEntry walkerFactory("t.walker", []() -> eExtender* { return new eWalker; });

constexpr int kWalkers = 240;

class Determinism : public xTest::eMapFixture {
protected:
    Determinism()
    {
        File("Entity/Units/Walker.DEF", "{entity {constrain none} {\"t.walker\"} {\"order_executor\"}}");
        std::string map;
        // Lays the walkers out in rows of 16, 6 apart, with ids from 1. Id 40 is i = 39, so it
        // starts at x = 39 % 16 * 6 = 42 and y = 39 / 16 * 6 = 12.
        for (int i = 0; i < kWalkers; ++i)
            map += "{entity \"Walker\" " + std::to_string(i + 1) + "\n\t{position " + std::to_string(i % 16 * 6) +
                   " " + std::to_string(i / 16 * 6) + "}\n}\n";
        File("Map/Walk/MAP", map);
        File("Save/Half/Readme", "");
        Mount();
    }

    const xScene::eLocation walk{"Walk"};
};

TEST_F(Determinism, TwoRunsAndARestoredRunAgreeAtEveryQuant)
{
    xTest::eSceneRunner first;
    first.Load(walk);
    first.Run(600);
    // The walkers moved, drew numbers and ran their timers.
    const xEntity::eEntity* walker = xEntity::Find(xEntity::eEntityId(40));
    ASSERT_NE(walker, nullptr);
    EXPECT_NE(walker->Position().x, 0.0f);
    // Each leg asks for two coordinates, a speed and a timer. More than 2400 draws for 240 walkers
    // shows that the generator was in real use.
    EXPECT_GT(xRnd::synced.count, uint32_t(kWalkers * 10));
    // The last two quants must differ, or equal traces could simply come from a scene that stands
    // still.
    EXPECT_NE(first.Trace()[598].checksum, first.Trace()[599].checksum);

    xTest::eSceneRunner second;
    second.Load(walk);
    second.Run(600);
    EXPECT_EQ(xTest::CompareTraces(first.Trace(), second.Trace()), "");

    xTest::eSceneRunner restored;
    restored.Load(walk);
    restored.Run(300);
    // Saves and restores within the same runner, so its trace goes on: 300 quants before and 300
    // after are compared with the unbroken 600 of the first run.
    restored.Save("/save/half");
    restored.Restore("/save/half");
    restored.Run(300);
    EXPECT_EQ(restored.Quants(), 600u);
    EXPECT_EQ(xTest::CompareTraces(first.Trace(), restored.Trace()), "");
}

TEST_F(Determinism, TheTraceNamesTheFirstQuantEntityAndValueThatDiffer)
{
    // Both runs take the same path, dumping included, so the nudge is the only difference between
    // their traces.
    const auto run = [&](bool nudge) {
        xTest::eSceneRunner runner;
        runner.Load(walk);
        runner.Run(498);
        // Values are dumped only from here on, for the last 4 quants, among them quant 500 where
        // the runs part.
        runner.DumpValues(true);
        runner.Run(4, [&](uint32_t number) {
            if (!nudge || number != 500)
                return;
            xEntity::eEntity* entity = xEntity::Find(xEntity::eEntityId(7));
            Vec3 at = entity->Position();
            // The smallest change a float can show: from 42 it leads to about 42.000004. The trace
            // has to catch even that.
            at.x = std::nextafter(at.x, 1e9f);
            entity->SetPlacement(&at, nullptr);
        });
        return runner.Trace();
    };
    const xTest::eQuantTrace plain = run(false);
    const xTest::eQuantTrace nudged = run(true);
    const std::string difference = xTest::CompareTraces(plain, nudged);
    // Searching backwards from position 0 can match only at the very start, so this tests a
    // prefix.
    EXPECT_EQ(difference.rfind("quant 500: checksum 0x", 0), 0u) << difference;
    // The entity's sixth value is its orientation and position, the
    // position's x its tenth word.
    EXPECT_NE(difference.find("; entity 0x0007 value 5 (block) word 9: "), std::string::npos) << difference;
    // A trace compared with itself gives no difference, so the text above really comes from the
    // nudge.
    EXPECT_EQ(xTest::CompareTraces(plain, plain), "");
}

}  // namespace
