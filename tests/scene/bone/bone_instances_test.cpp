// Shared render instances: units of one kind that start one animation a
// few frames apart share an instance, later ones get new ones up to the
// pool's maximum and then none; pools by tag, flags and speed; the expiry
// and the kind's still instance; a movement animation takes none; and a
// headless run gives the same checksums with instances and without.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "scene/bone/bone_animation.h"
#include "scene/bone/bone_instances.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api_bones.h"
#include "scene/entity/entity_raw_id.h"
#include "scene/scene/scene_manager.h"
#include "support/scene_runner.h"
#include "support/setting_guard.h"
#include "tests/scene/bone/bone_anm_bytes.h"
#include "support/scene_map_fixture.h"

namespace {

using namespace xBone;

constexpr int kUnits = 12;

Matrix34 At(float x, float y, float z)
{
    Matrix34 m = Matrix34::ID;
    m.Position() = Vec3(x, y, z);
    return m;
}

// Walkers of one kind (instancing on) with "walk" (400 frames, the body
// rising with the frame), "wave" (10 frames) and the movement animation
// "step" (the placement bone from x 1 to x 11 in 11 frames), twelve of them
// in a row on the map "Units"; and an archer of another kind.
class Instances : public xTest::eMapFixture {
protected:
    Instances()
    {
        {
            xTest::eAnm anm;
            anm.Header().Bones({"body"}).Frames(400);
            anm.Frame(0).Bone(0).Matrix(At(0, 0, 0));
            anm.Frame(399).Bone(0).Matrix(At(0, 0, 399));
            File("Anim/Walk.anm", anm.bytes);
        }
        {
            xTest::eAnm anm;
            anm.Header().Bones({"body"}).Frames(10);
            anm.Frame(0).Bone(0).Matrix(At(0, 0, 0));
            anm.Frame(9).Bone(0).Matrix(At(0, 0, 9));
            File("Anim/Wave.anm", anm.bytes);
        }
        {
            xTest::eAnm anm;
            anm.Header().Bones({"placement"}).Frames(11);
            anm.Frame(0).Bone(0).Matrix(At(1, 0, 0));
            anm.Frame(10).Bone(0).Matrix(At(11, 0, 0));
            File("Anim/Step.anm", anm.bytes);
        }
        const std::string skeleton =
            "{skeleton {\"instancing\" 1} {animation {binary \"/anim/walk\" {name \"walk\"}}"
            " {binary \"/anim/wave\" {name \"wave\"}} {binary \"/anim/step\" {name \"step\"} {movement}}}"
            " {bone \"Body\" {position 0 0 0.5}} {bone \"Placement\"}}";
        File("Entity/Units/Walker.def", "{entity {constrain none} " + skeleton + "}");
        File("Entity/Units/Archer.def", "{entity {constrain none} " + skeleton + "}");
        std::string map;
        for (int unit = 1; unit <= kUnits; ++unit) {
            char block[80];
            std::snprintf(block, sizeof block, "{entity \"walker\" 0x%04x {position %d 10}}\n", unit, 3 * unit);
            map += block;
        }
        map += "{entity \"archer\" 0x0020 {position 3 20}}\n";
        File("Map/Units/MAP", map);
        File("Map/Units/Mis.MI", "");
        Mount();
    }

    static xEntity::eEntity* Unit(int id) { return xEntity::Find(xEntity::eEntityId(uint16_t(id))); }
    static eAnimationSystem& System(int id) { return xEntity::Animations(Unit(id)); }
    static eBone* Shown(int id) { return System(id).Instance(); }
    static eBone* Start(int id, const char* tag, eAnimationFlags flags = ANM_START, float speed = 1)
    {
        System(id).Start(eTag(tag), flags, speed);
        return Shown(id);
    }
    // The height of the unit's own body bone: 0.5 at rest.
    static float OwnBody(int id) { return Unit(id)->Skeleton()->Find(eTag("body"))->MatrixBase().Position().z; }
    static size_t InstancesOf(const char* kind)
    {
        const eInstances* instances = eInstances::SE_Find();
        const eInstances::ePools* pools = instances ? instances->Pools(xIo::eResourceName(kind)) : nullptr;
        size_t count = 0;
        if (pools)
            for (const eAnimationPool& pool : *pools)
                count += pool.instances.size();
        return count;
    }

    xTest::eSceneRunner runner;
};

TEST_F(Instances, UnitsStartingOneAnimationUnderThreeFramesApartShareAnInstanceUpToTenThenNone)
{
    runner.Load(xScene::eLocation("Units:Mis"));
    runner.Run(1);
    eBone* first = Start(1, "walk");
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, Unit(1)->Skeleton());
    // Under a frame later: the same instance, nothing restarted.
    EXPECT_EQ(Start(2, "walk"), first);
    std::set<eBone*> shown{first};
    // Each later start finds every instance beyond three frames: a new one,
    // until the pool holds ten.
    for (int unit = 3; unit <= 11; ++unit) {
        runner.Run(5);
        eBone* instance = Start(unit, "walk");
        ASSERT_NE(instance, nullptr) << unit;
        EXPECT_TRUE(shown.insert(instance).second) << unit;
    }
    EXPECT_EQ(shown.size(), 10u);
    EXPECT_EQ(InstancesOf("walker"), 10u);
    runner.Run(5);
    EXPECT_EQ(Start(12, "walk"), nullptr);
    EXPECT_EQ(InstancesOf("walker"), 10u);

    // The instance shows the animation; the units it stands for only keep
    // its time, while the twelfth poses its own bones.
    runner.Run(2);
    EXPECT_GT(static_cast<eSkeleton*>(first)->Find(eTag("body"))->MatrixBase().Position().z, 50.0f);
    EXPECT_FLOAT_EQ(OwnBody(1), 0.5f);
    EXPECT_GT(System(1).Animator(eTag("walk"))->Position(), 50.0f);
    EXPECT_GT(OwnBody(12), 1.0f);
    // The instances' systems run beside the units' and are not theirs.
    EXPECT_EQ(static_cast<eSkeleton*>(first)->Owner(), nullptr);
    EXPECT_TRUE(eInstances::SE_Find()->Shows(static_cast<eSkeleton*>(first)->Animations()));
    EXPECT_FALSE(eInstances::SE_Find()->Shows(&System(1)));
}

TEST_F(Instances, SpeedFlagsAndKindEachMakeTheirOwnPool)
{
    runner.Load(xScene::eLocation("Units:Mis"));
    runner.Run(1);
    eBone* walk = Start(1, "walk");
    eBone* faster = Start(2, "walk", ANM_START, 2);
    eBone* looping = Start(3, "walk", ANM_START | ANM_LOOP);
    eBone* archer = Start(0x20, "walk");
    const std::set<eBone*> all{walk, faster, looping, archer};
    EXPECT_EQ(all.size(), 4u);
    EXPECT_EQ(all.count(nullptr), 0u);
    EXPECT_EQ(eInstances::SE_Find()->Pools(xIo::eResourceName("walker"))->size(), 3u);
    EXPECT_EQ(eInstances::SE_Find()->Pools(xIo::eResourceName("archer"))->size(), 1u);
    // The same three again join them.
    EXPECT_EQ(Start(4, "walk"), walk);
    EXPECT_EQ(Start(5, "walk", ANM_START, 2), faster);
    EXPECT_EQ(Start(6, "walk", ANM_START | ANM_LOOP), looping);
}

TEST_F(Instances, AOneShotExpiresIntoTheKindsStillInstanceALoopNever)
{
    runner.Load(xScene::eLocation("Units:Mis"));
    runner.Run(1);
    eBone* wave = Start(1, "wave");
    eBone* loop = Start(2, "wave", ANM_START | ANM_LOOP);
    ASSERT_NE(wave, nullptr);
    ASSERT_NE(loop, nullptr);
    // Ten frames at 50 a second: over in 0.2 s, twelve quants at most.
    runner.Run(12);
    eBone* still = Shown(1);
    ASSERT_NE(still, nullptr);
    EXPECT_NE(still, wave);
    EXPECT_EQ(Shown(2), loop);
    // A stop shows the still instance too: one of the kind, made once.
    System(3).Stop(eTag("walk"));
    EXPECT_EQ(Shown(3), still);
    System(2).Stop(eTag("wave"));
    EXPECT_EQ(Shown(2), still);
    // The expired instance is restarted for the next unit.
    EXPECT_EQ(Start(4, "wave"), wave);
    EXPECT_EQ(InstancesOf("walker"), 3u);

    // Without the still instance an expired one gives way to none.
    const xTest::eSetting<bool> noStill("g_useStillInstance", false);
    runner.Run(12);
    EXPECT_EQ(Shown(4), nullptr);
    // Switched off, the skeleton renders itself again.
    EXPECT_EQ(Start(5, "wave"), wave);
    Unit(5)->Skeleton()->UseInstancing(false);
    EXPECT_EQ(Shown(5), nullptr);
}

TEST_F(Instances, AMovementAnimationTakesNoInstanceAndMovesItsOwner)
{
    // Outside a scene there are no pools.
    const xEntity::eEntity* prototype = xEntity::xRaw::eId("walker").Entity();
    ASSERT_NE(prototype, nullptr);
    EXPECT_EQ(eInstances::Find(prototype->Skeleton(), eTag("walk"), 1, ANM_START, nullptr), nullptr);

    runner.Load(xScene::eLocation("Units:Mis"));
    runner.Run(1);
    const float x = Unit(1)->Position().x;
    EXPECT_NE(Start(1, "walk"), nullptr);
    // The step replaces the walk's instance: the unit shows itself moving.
    EXPECT_EQ(Start(1, "step"), nullptr);
    runner.Run(4);
    EXPECT_GT(Unit(1)->Position().x, x + 3);
    EXPECT_EQ(Shown(1), nullptr);
}

TEST_F(Instances, AHeadlessRunGivesOneChecksumWithInstancesAndWithout)
{
    // The game of the run: every quant one unit walks, steps (moving), loops
    // or stops, the kind's instances taking over what they may.
    size_t made = 0;
    const auto play = [&](uint32_t quant) {
        const int unit = int(quant * 7 % kUnits) + 1;
        switch (quant % 5) {
        case 0: System(unit).Start(eTag("walk"), ANM_START, 1); break;
        case 1: System(unit).Start(eTag("step"), ANM_START, 1); break;
        case 2: System(unit).Start(eTag("wave"), ANM_START | ANM_LOOP, 2); break;
        case 3: System(unit).Stop(eTag("walk")); break;
        default: System(unit).Start(eTag("wave"), ANM_START, 1); break;
        }
        if (quant == 200)
            made = InstancesOf("walker");
    };
    const auto run = [&](int most) {
        const xTest::eSetting<int> max("g_maxAnimationInstancesMax", most);
        xTest::eSceneRunner game;
        game.Load(xScene::eLocation("Units:Mis"));
        game.Run(200, play);
        return game.Trace();
    };
    const xTest::eQuantTrace none = run(0);
    // Without instances only the still one is made.
    EXPECT_EQ(made, 1u);
    const xTest::eQuantTrace shared = run(10);
    EXPECT_GT(made, 3u);
    ASSERT_EQ(none.size(), 200u);
    EXPECT_EQ(xTest::CompareTraces(none, shared), "");
    EXPECT_EQ(none.back().checksum, shared.back().checksum);
}

}  // namespace
