// Volumes met by rays and by each other: the crossings of a ray with solid,
// hollow and hole volumes, their correction for holes, and the overlap
// notifications as two entities pass through each other.
#include <gtest/gtest.h>

#include "base/global_module.h"
#include "entity_volume_support.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity_extenders.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_volumes.h"
#include "scene/scene_fixture.h"
#include "tests/support/throwing_handler.h"
#include "traceable/records.h"

using namespace xEntity;

namespace {

const Vec3 kOrigin(-10, 0, 0);
const Vec3 kAlongX(1, 0, 0);

class VolumeTrace : public testing::Test {
protected:
    ~VolumeTrace() override
    {
        GlobalDestroy("mod");
        GlobalDestroy("scene");
    }
    // A prototype whose volumes are given by the text; they hang on the
    // skeleton's root at the origin.
    std::unique_ptr<eEntity> Made(const std::string& volumes)
    {
        return xTest::VolumePrototype("{\"volumes\" " + volumes + "}");
    }

    xTest::eSceneFixture scene;
    xTest::eThrowingHandlerGuard guard;
};

TEST_F(VolumeTrace, ARayCrossingAVolumeReportsItsEntryAndWhenAskedItsExit)
{
    const struct {
        const char* volume;
        Vec3 origin;
        bool withExits;
        std::vector<float> distances;
        std::vector<bool> entering;
    } cases[] = {
        // Enters at x = -1 and leaves at x = 1.
        {"{\"Wall\" {box 2 2 2}}", kOrigin, false, {9}, {true}},
        {"{\"Wall\" {box 2 2 2}}", kOrigin, true, {9, 11}, {true, false}},
        // A hollow volume always gives its exit.
        {"{\"Wall\" {box 2 2 2} {thickness hollow 0.1}}", kOrigin, false, {9, 11}, {true, false}},
        // Starting inside: just past the start, or at it for a hole.
        {"{\"Wall\" {box 2 2 2}}", Vec3(0, 0, 0), false, {0.001f}, {true}},
        {"{\"Door\" {box 2 2 2} {able clear {hole 1}}}", Vec3(0, 0, 0), false, {0}, {true}},
        // Missing.
        {"{\"Wall\" {box 2 2 2}}", Vec3(-10, 5, 0), true, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.volume);
        auto entity = Made(c.volume);
        eVolume* volume = Volumes(entity.get())->List().at(0);
        std::vector<eVolumeIntersection> crossings;
        EXPECT_EQ(volume->Intersect(c.origin, kAlongX, crossings, c.withExits), !c.distances.empty());
        ASSERT_EQ(crossings.size(), c.distances.size());
        for (size_t i = 0; i < crossings.size(); ++i) {
            EXPECT_NEAR(crossings[i].distance, c.distances[i], 1e-5f);
            EXPECT_EQ(crossings[i].Entering(), c.entering[i]);
            EXPECT_FALSE(crossings[i].Cancelled());
            EXPECT_EQ(crossings[i].volume, volume);
        }
    }
}

TEST_F(VolumeTrace, AnEntryFromOutsideCarriesTheFacesNormalAndSide)
{
    auto entity = Made("{\"Wall\" {box 2 2 2}}");
    std::vector<eVolumeIntersection> crossings;
    Volumes(entity.get())->List()[0]->Intersect(kOrigin, kAlongX, crossings, true);
    ASSERT_EQ(crossings.size(), 2u);
    EXPECT_FLOAT_EQ(crossings[0].normal.x, -1);
    EXPECT_EQ(crossings[0].side, xTraceable::PLANE_BACK);
    EXPECT_FLOAT_EQ(crossings[1].normal.x, 1);
    EXPECT_EQ(crossings[1].side, xTraceable::PLANE_FRONT);
    // From inside, the normal is the ray's direction made unit.
    crossings.clear();
    Volumes(entity.get())->List()[0]->Intersect(Vec3(0, 0, 0), Vec3(0, 3, 0), crossings, false);
    ASSERT_EQ(crossings.size(), 1u);
    EXPECT_FLOAT_EQ(crossings[0].normal.y, 1);
    EXPECT_EQ(crossings[0].side, 0);
}

TEST_F(VolumeTrace, HolesCancelOrShortenTheCrossingsOfHoledVolumes)
{
    // The holed wall spans x -1..1 and is hollow, so both its crossings are
    // known; the hole is a box along x placed by the case.
    const struct {
        const char* name;
        const char* hole;
        bool cancelled;
        float entry;
        float normalX;
    } cases[] = {
        {"a hole through the whole wall", "{position 0 0 0} {box 6 1 1}", true, 9, -1},
        {"a hole ending inside the wall", "{position -1.5 0 0} {box 3 1 1}", false, 10, -1},
        {"a hole beginning inside the wall", "{position 1 0 0} {box 1 1 1}", false, 9, -1},
        {"a hole beside the ray", "{position 0 3 0} {box 6 1 1}", false, 9, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto entity = Made(std::string("{\"Wall\" {box 2 2 2} {thickness hollow 0.1} {able {holed 1}}}"
                                       "{\"Door\" {able clear {hole 1}} ") +
                           c.hole + "}");
        eVolume* wall = VolumeFind(entity.get(), eTag("wall"));
        std::vector<eVolumeIntersection> crossings;
        wall->Intersect(kOrigin, kAlongX, crossings, false);
        ASSERT_EQ(crossings.size(), 2u);
        EXPECT_TRUE(TraceHoles(kOrigin, kAlongX, entity.get(), crossings));
        EXPECT_EQ(crossings[0].Cancelled(), c.cancelled);
        EXPECT_EQ(crossings[1].Cancelled(), c.cancelled);
        EXPECT_NEAR(crossings[0].distance, c.entry, 1e-5f);
        EXPECT_FLOAT_EQ(crossings[0].normal.x, c.normalX);
        EXPECT_NEAR(crossings[1].distance, 11, 1e-5f);
    }
}

TEST_F(VolumeTrace, OnlyHoledVolumesAreCorrectedForHoles)
{
    auto entity = Made("{\"Wall\" {box 2 2 2} {thickness hollow 0.1}}"
                       "{\"Door\" {able clear {hole 1}} {box 6 1 1}}");
    std::vector<eVolumeIntersection> crossings;
    VolumeFind(entity.get(), eTag("wall"))->Intersect(kOrigin, kAlongX, crossings, false);
    TraceHoles(kOrigin, kAlongX, entity.get(), crossings);
    ASSERT_EQ(crossings.size(), 2u);
    EXPECT_FALSE(crossings[0].Cancelled());
    EXPECT_NEAR(crossings[0].distance, 9, 1e-5f);
}

// Two entities with one overlap box each; the second moves along x.
class Overlaps : public VolumeTrace {
protected:
    Overlaps()
    {
        proto = Made("{\"Body\" {box 2 2 2} {able {overlap 1}}}");
        for (int i = 0; i < 2; ++i) {
            entities[i] = xTest::InstanceOf(*proto);
            entities[i]->Id(eEntityId(static_cast<unsigned short>(i + 1)));
            xTest::ListenScripts(*entities[i], &logs[i]);
        }
    }
    eVolume* Body(int i) { return Volumes(entities[i].get())->List()[0]; }
    void MoveSecondTo(float x)
    {
        Matrix34 m = Matrix34::ID;
        m.Position() = Vec3(x, 0, 0);
        entities[1]->Skeleton()->MatrixBase(m);
    }
    // What the collision processing does for the pair in one quant, then
    // the quant itself.
    void Quant()
    {
        if (eVolume::Collide(*Body(0), *Body(1), nullptr))
            for (int i = 0; i < 2; ++i)
                if (Body(i)->Able(VA_OVERLAP)) {
                    Body(i)->BeginOverlap(entities[1 - i].get());
                    NC_Overlap(Body(i), Body(1 - i)).Send(entities[i].get());
                }
        for (auto& entity : entities)
            NC_Quant().Send(entity.get());
    }
    bool Quanted(int i) { return Volumes(entities[i].get())->NotifyEnabled<NC_Quant>(); }

    std::unique_ptr<eEntity> proto;
    std::unique_ptr<xTest::eOpenEntity> entities[2];
    strings logs[2];
};

TEST_F(Overlaps, PassingThroughEachOtherBeginsAndEndsOneOverlapEach)
{
    EXPECT_FALSE(Quanted(0));
    const struct {
        float x;
        bool quanted;
    } path[] = {{-5, false}, {-1.5f, true}, {0, true}, {1.5f, true}, {5, false}, {9, false}};
    for (const auto& step : path) {
        SCOPED_TRACE(step.x);
        MoveSecondTo(step.x);
        Quant();
        EXPECT_EQ(Quanted(0), step.quanted);
        EXPECT_EQ(Quanted(1), step.quanted);
    }
    EXPECT_EQ(logs[0], (strings{"overlap_begin:2", "overlap_end"}));
    EXPECT_EQ(logs[1], (strings{"overlap_begin:1", "overlap_end"}));
}

TEST_F(Overlaps, OnlyTheVolumeWithTheAbilityHearsOfTheOverlap)
{
    Body(1)->Able(VA_OVERLAP, false);
    for (float x : {-5.0f, 0.0f, 0.5f, 5.0f}) {
        MoveSecondTo(x);
        Quant();
    }
    EXPECT_EQ(logs[0], (strings{"overlap_begin:2", "overlap_end"}));
    EXPECT_TRUE(logs[1].empty());
}

}  // namespace
