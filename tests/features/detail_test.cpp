// The detail extender: which bones are details, one draw each in tree order
// at spawn, and the switches that "random" off exposes.
#include "features/detail.h"

#include <gtest/gtest.h>

#include <string>

#include "chassis_fixture.h"
#include "loombase/randomizer.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_raw_id.h"

namespace {

using xEntity::eDetailExtender;

// The details in tree order, then two bones that are none.
constexpr const char* kDetails[] = {"detail_a", "detail7", "detail_c", "detail_d", "detail_e", "detail_f"};

// Each test starts with the modules running and a scene created, and the destructor takes the
// scene down. The generator is shared by the whole process, so the tests seed it themselves and
// predict rolls from a copy of its state.
class DetailFixture : public ::testing::Test {
protected:
    DetailFixture()
    {
        xFeaturesTest::StartModulesOnce();
        scene.Create();
    }
    ~DetailFixture() override { scene.Destroy(); }

    // A skeleton: Detail_a, hull {Detail7, mydetail {detail_c}}, detail_d, detail_e, detail_f.
    eDetailExtender* Make(xFeaturesTest::eOpenEntity& entity)
    {
        // Mixed-case names check that the lookup ignores case. "mydetail" holds the word but does
        // not start with it, so it is no detail, yet its child detail_c is one: the search must go
        // on below bones that do not match.
        auto* skeleton = new eSkeleton;
        const auto bone = &xFeaturesTest::NamedBone;
        bone("Detail_a", skeleton);
        xBone::eBone* hull = bone("hull", skeleton);
        bone("DETAIL7", hull);
        bone("detail_c", bone("mydetail", hull));
        for (const char* name : {"detail_d", "detail_e", "detail_f"})
            bone(name, skeleton);
        entity.Skeleton(skeleton, xEntity::xRaw::eId());
        return static_cast<eDetailExtender*>(entity.ExtenderCreate("detail"));
    }
    static std::string Shown(const xFeaturesTest::eOpenEntity& entity)
    {
        // One character a detail, in the order of kDetails, so that index 1 is detail7. A bone
        // counts as shown only when it is both enabled and visible.
        std::string word;
        for (const char* name : kDetails) {
            const xBone::eBone* bone = entity.RootBone()->Find(eTag(name));
            word += bone->Enabled() && bone->Visible() ? '1' : '0';
        }
        return word;
    }
    // What draws from the generator's present state would show.
    static std::string Expected()
    {
        // Drawing from a copy leaves the shared generator and its count untouched, so this may be
        // called just before the code under test draws.
        xRnd::eRandomizer copy = *xRnd::randomizer;
        std::string word;
        // Next gives 24 bits, so 1 << 23 is the middle of its range: the upper half shows the
        // bone, the lower half hides it.
        for (size_t i = 0; i < std::size(kDetails); ++i)
            word += copy.Next() >= (1u << 23) ? '1' : '0';
        return word;
    }
    static bool Get(eDetailExtender* detail, const char* name)
    {
        xRix::eValue value;
        EXPECT_TRUE(xRix::xService::Get(detail, name, &value, &typeid(bool))) << name;
        bool on = false;
        xRix::Unpack(&on, value);
        return on;
    }
    static void Set(eDetailExtender* detail, const char* name, bool on)
    {
        xRix::eValue value;
        xRix::Pack(on, &value);
        EXPECT_TRUE(xRix::xService::Set(detail, name, value, &typeid(bool))) << name;
    }

    xTest::eThrowingHandlerGuard errors;
    xScene::eScene scene;
};

TEST_F(DetailFixture, CopiesDrawOncePerDetailBoneInTreeOrderAndLookDifferent)
{
    const xRnd::eSeeded seeded(12345);
    xFeaturesTest::eOpenEntity first;
    xFeaturesTest::eOpenEntity second;
    Make(first);
    Make(second);
    const std::string expected = Expected();
    const uint32_t draws = xRnd::randomizer->count;
    xEntity::NC_Spawn().Send(&first);
    EXPECT_EQ(xRnd::randomizer->count, draws + std::size(kDetails));
    EXPECT_EQ(Shown(first), expected);
    xEntity::NC_Spawn().Send(&second);
    // Six coin flips could agree by chance, but the fixed seed makes both rolls the same on each
    // run.
    EXPECT_NE(Shown(second), Shown(first));
    // Neither "hull" nor "mydetail" is a detail.
    EXPECT_TRUE(first.RootBone()->Find(eTag("mydetail"))->Enabled());
}

TEST_F(DetailFixture, RandomOffExposesEachDetailAndOnRollsThemAgain)
{
    const xRnd::eSeeded seeded(777);
    xFeaturesTest::eOpenEntity entity;
    eDetailExtender* detail = Make(entity);
    xEntity::NC_Spawn().Send(&entity);
    const std::string rolled = Shown(entity);
    Set(detail, "random", false);
    // Turning "random" off keeps the present look; it only hands the switches over.
    EXPECT_EQ(Shown(entity), rolled);
    EXPECT_EQ(Get(detail, "detail7"), rolled[1] == '1');
    Set(detail, "detail7", rolled[1] != '1');
    EXPECT_EQ(Shown(entity)[1], rolled[1] == '1' ? '0' : '1');
    // Must be predicted before "random" goes on again, since that call moves the generator forward
    // by six draws.
    const std::string expected = Expected();
    const uint32_t draws = xRnd::randomizer->count;
    Set(detail, "random", true);
    EXPECT_EQ(xRnd::randomizer->count, draws + std::size(kDetails));
    EXPECT_EQ(Shown(entity), expected);
    // A request with "random" on draws nothing.
    Get(detail, "random");
    EXPECT_EQ(xRnd::randomizer->count, draws + std::size(kDetails));
}

}  // namespace
