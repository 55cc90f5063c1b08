// Simulators: when a simulation may start, what a start and an end do to
// the entity, the simulator's block and its share of the checksum.
#include <gtest/gtest.h>

#include "scene/entity/entity_api_physics.h"
#include "scene/entity/entity_linker.h"
#include "scene/entity/entity_linking.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/scene/scene_manager_flags.h"
#include "scene/scene/scene_syncer.h"
#include "simulator_support.h"

using namespace xEntity;
using xPhysics::eSimulator;

namespace {

class Simulators : public xTest::eSimulatorFixture {
protected:
    // An entity with a counting simulator whose block is the text, and a
    // probe behind it that logs NC_Simulation and NC_Falldown.
    xTest::eOpenEntity* WithSimulator(const char* block, xTest::eCountingSimulator** made = nullptr)
    {
        auto* simulator = new xTest::eCountingSimulator;
        xTest::eOpenEntity* e = Make(1, Vec3(0, 0, 5), "{contact_ground 1}", "", {simulator});
        LoadBlock(simulator, block);
        e->Probe("watch", {xTest::Plain<NC_Simulation>(), xTest::Plain<NC_Falldown>()}, &log);
        if (made)
            *made = simulator;
        return e;
    }
    static void LoadBlock(eSimulator* simulator, const std::string& text)
    {
        xTest::eTextReader r(text);
        for (auto it = r.reader.begin(); it != r.reader.end(); ++it)
            simulator->LoadLocal(it);
    }
};

TEST_F(Simulators, OnlyAnAbleSimulatorStartsAndOnlyOnce)
{
    xTest::eCountingSimulator* simulator = nullptr;
    eEntity* e = WithSimulator("{mass 2.5}", &simulator);
    EXPECT_FALSE(xPhysics::SimulationTry(e, SR_AUTO, "Collide"));
    EXPECT_FALSE(xPhysics::Simulating(e));
    EXPECT_EQ(log, xTest::eLog{});
    EXPECT_FLOAT_EQ(Mass(e), 2.5f);

    xPhysics::SimulationAble(e, true);
    EXPECT_TRUE(xPhysics::SimulationTry(e, SR_FORCED, "SimulationKick"));
    EXPECT_TRUE(xPhysics::SimulationTry(e, SR_AUTO, "Collide"));
    EXPECT_EQ(simulator->starts, 1);
    EXPECT_EQ(simulator->Reason(), SR_FORCED);
    EXPECT_EQ(log, xTest::eLog{"watch:13"});
    EXPECT_TRUE(e->UsingQuant());
    // Active: the steps run, and a fall is answered before the probe.
    NC_QuantBefore().Send(e);
    NC_Quant().Send(e);
    Falldown(e);
    EXPECT_EQ(simulator->bodies, 1);
    EXPECT_EQ(simulator->movements, 1);
    EXPECT_EQ(log, xTest::eLog{"watch:13"});

    xPhysics::SimulationEnd(e);
    EXPECT_FALSE(xPhysics::Simulating(e));
    EXPECT_EQ(simulator->Reason(), SR_END);
    EXPECT_FALSE(e->UsingQuant());
    NC_QuantBefore().Send(e);
    NC_Falldown().Send(e);
    EXPECT_EQ(simulator->bodies, 1);
    EXPECT_EQ(log, (xTest::eLog{"watch:13", "watch:13", "watch:44"}));
    // Nothing for an entity without a simulator, or for none.
    EXPECT_FALSE(xPhysics::SimulationTry(nullptr, SR_AUTO, "Collide"));
    EXPECT_FALSE(xPhysics::SimulationAble(nullptr));
    xPhysics::SimulationEnd(nullptr);
}

TEST_F(Simulators, DisableLinkedHoldsTheEntityWhileItIsLinked)
{
    eEntity* e = WithSimulator("{able} {disablelinked}");
    eEntity* carrier = Make(2, Vec3(5, 0, 0), "{contact_ground 1}");
    {
        eLinking link(UT_PLAIN, e, carrier->Skeleton()->Find(eTag("body")));
        link.keepPosition = true;
    }
    ASSERT_TRUE(Linked(e));
    EXPECT_FALSE(xPhysics::SimulationAble(e));
    EXPECT_FALSE(xPhysics::SimulationTry(e, SR_FORCED, "crash driver"));
    Linker(e)->Unlink();
    EXPECT_TRUE(xPhysics::SimulationTry(e, SR_FORCED, "crash driver"));
}

TEST_F(Simulators, TheEndRaisesTheGroundPointsOntoTheLandAndNeverLowers)
{
    // The box's ground points lie from the position to 2 above it.
    const struct {
        const char* name;
        const char* able;
        float z;
        float settled;
    } cases[] = {
        {"middle 0.3 below the land", "{contact_ground 1}", -1.3f, -1.0f},
        {"middle above the land", "{contact_ground 1}", 0.5f, 0.5f},
        {"no ground points", "{contact_ground 0}", -1.3f, -1.3f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* simulator = new eSimulator;
        eEntity* e = Make(1, Vec3(3, 4, c.z), c.able, "", {simulator});
        simulator->Able(true);
        ASSERT_TRUE(xPhysics::SimulationTry(e, SR_FORCED, "SimulationKick"));
        xPhysics::SimulationEnd(e);
        EXPECT_NEAR(e->Position().z, c.settled, 1e-5f);
        EXPECT_EQ(e->Position().x, 3.0f);
        world.Clear();
    }
}

TEST_F(Simulators, TheBlockKeepsWhatDiffersAndTheStateOfASavedGame)
{
    auto store = [](const eSimulator& simulator, const eSimulator* prototype) {
        return xTest::Written([&](xIo::xSdl::eWriter& w) { simulator.StoreLocal(w, prototype); });
    };
    eSimulator plain, prototype, instance;
    EXPECT_EQ(store(plain, nullptr), "{mass 0}");
    LoadBlock(&prototype, "{able} {mass 3}");
    instance.MakeInstanceLocal(&prototype);
    EXPECT_EQ(store(instance, &prototype), "");
    LoadBlock(&instance, "{able 0} {disablelinked} {mass 4}");
    EXPECT_EQ(store(instance, &prototype), "{able 0}{disablelinked 1}{mass 4}");
    EXPECT_EQ(store(prototype, nullptr), "{able 1}{mass 3}");

    // An active simulator written into a saved game: "state" 1; read back,
    // the resume bit, without a start.
    eEntity* e = WithSimulator("{able}");
    ASSERT_TRUE(xPhysics::SimulationTry(e, SR_FORCED, "SimulationKick"));
    const uint32_t savedFlags = xScene::state.storeFlags;
    xScene::state.storeFlags = xScene::eStoreFlags::Definition().GetFlags(8).Bits();
    const std::string saved = store(*xPhysics::Simulator(e), nullptr);
    xScene::state.storeFlags = xScene::eStoreFlags::Definition().GetFlags(1).Bits();
    const std::string mapped = store(*xPhysics::Simulator(e), nullptr);
    xScene::state.storeFlags = savedFlags;
    EXPECT_EQ(saved, "{able 1}{mass 0}{state 1}");
    EXPECT_EQ(mapped, "{able 1}{mass 0}");
    eSimulator loaded;
    LoadBlock(&loaded, saved);
    EXPECT_TRUE(loaded.Resume());
    EXPECT_FALSE(loaded.Active());
}

TEST_F(Simulators, BadNumbersAreReportedWithTheirLine)
{
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"{able}\n{mass 1e39}", "(2): \"mass\" holds a number out of range"},
        {"{mass}", "(1): \"mass\" wants 1 numbers"},
    };
    for (const auto& c : cases) {
        eSimulator simulator;
        const string error = xTest::ErrorTextOf([&] { LoadBlock(&simulator, c.text); });
        EXPECT_NE(error.find(c.error), string::npos) << error;
        EXPECT_EQ(simulator.Mass(), 0.0f);
    }
}

TEST_F(Simulators, OnlyAnActiveSimulatorFeedsTheChecksum)
{
    eEntity* e = WithSimulator("{able}");
    const auto checksum = [&] {
        eSyncer syncer;
        xPhysics::Simulator(e)->Sync(syncer);
        return syncer.CRC().Value();
    };
    const uint32_t idle = checksum();
    EXPECT_EQ(idle, eSyncer().CRC().Value());
    ASSERT_TRUE(xPhysics::SimulationTry(e, SR_FORCED, "SimulationKick"));
    eSyncer word;
    word << uint32_t(3);
    EXPECT_EQ(checksum(), word.CRC().Value());
}

TEST(SimulatorNames, KindsBuildTheirNamesOnTheBase)
{
    EXPECT_EQ(eSimulator::MakeFullName(""), "simulator");
    EXPECT_EQ(eSimulator::MakeFullName("pillar"), "simulator.pillar");
    EXPECT_EQ(eSimulator().Options(), uint32_t(eExtender::eO_Fixed));
    EXPECT_EQ(eSimulator().GetFastId(), eSimulator::FindId());
}

}  // namespace
