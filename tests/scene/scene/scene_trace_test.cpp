// Ray traces over a small world: what each mode bit lets the trace meet,
// the filters, the source, thick traces and their thickness stack, holes,
// the order of the hits, and the segment's own edge cases.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity_linking.h"
#include "scene/entity/entity_volumes.h"
#include "scene/scene/scene_trace.h"
#include "scene/scene_fixture.h"
#include "scene_trace_world.h"

using namespace xScene;

namespace {

eTraceRayFilter Filter(uint32_t mode)
{
    eTraceRayFilter filter;
    filter.mode = mode;
    return filter;
}

// The types of the hits, nearest first.
std::vector<uint32_t> Types(const eTraceHits& hits)
{
    std::vector<uint32_t> types;
    for (const eTraceHit& hit : hits)
        types.push_back(hit.type);
    return types;
}

const char* VolumeName(const eTraceHit& hit) { return hit.volume ? hit.volume->Name().c_str() : ""; }

class Trace : public xTest::eTraceWorld {
protected:
    Trace() { LoadWorld(); }
    ~Trace() override
    {
        while (pushed-- > 0)
            PopTraceRayThickness();
    }
    void Push(float thickness)
    {
        PushTraceRayThickness(thickness);
        ++pushed;
    }
    int pushed = 0;
};

// A vertical ray from high above over ground (x = 15, no water hit)
// through a crate standing there.
TEST_F(Trace, EachModeBitLetsTheTraceMeetItsKindOfObject)
{
    xEntity::eEntity* crate = SpawnOnLand("crate", 15, 10, 0);
    const float ground = LandAltitude(Vec2(15, 10));
    const Vec3 from(15, 10, 8), to(15, 10, -2);
    const struct {
        uint32_t mode;
        std::vector<uint32_t> types;
    } cases[] = {
        {0, {}},
        {TRM_LAND, {TH_LAND}},
        {TRM_ENTITIES, {TH_ENTITY}},
        {TRM_LAND | TRM_ENTITIES, {TH_ENTITY, TH_LAND}},
        {TRM_LAND | TRM_ENTITIES | TRM_CLIP_LENGTH, {TH_ENTITY, TH_LAND}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        eTraceHits hits = TraceRay(from, to, Filter(c.mode), nullptr);
        EXPECT_EQ(Types(hits), c.types);
        EXPECT_EQ(TraceRay(from, to, Filter(c.mode), nullptr, nullptr, 0), !c.types.empty());
        for (const eTraceHit& hit : hits) {
            if (hit.type == TH_ENTITY) {
                EXPECT_EQ(hit.entity, crate);
                EXPECT_NEAR(hit.distance, 8 - (ground + 1.5f), 1e-3f);
            } else {
                EXPECT_EQ(hit.entity, nullptr);
                EXPECT_EQ(hit.volume, nullptr);
                EXPECT_NEAR(hit.distance, 8 - ground, 0.02f);
            }
            EXPECT_NEAR(hit.point.z, 8 - hit.distance, 1e-4f);
            EXPECT_FLOAT_EQ(hit.point.x, 15);
        }
    }
}

TEST_F(Trace, WaterIsHitOverWaterAndDeepWaterOnly)
{
    const struct {
        const char* name;
        Vec2 where;
        bool water;
    } cases[] = {
        {"water", Vec2(2, 5), true},
        {"deep water", Vec2(2, 18), true},
        {"shallow water", Vec2(7.5f, 5), false},
        {"ground", Vec2(15, 5), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Slanted, so that the crossing point is not the start's column.
        const Vec3 from(c.where.x - 1, c.where.y, 3), to(c.where.x + 1, c.where.y, -1);
        const eTraceHits hits = TraceRay(from, to, Filter(TRM_LAND), nullptr);
        size_t water = 0;
        for (const eTraceHit& hit : hits)
            if (hit.type == TH_WATER) {
                ++water;
                // The crossing of the water level, halfway down (t = 0.525).
                EXPECT_NEAR(hit.point.z, kWater, 1e-4f);
                EXPECT_NEAR(hit.distance, 0.525f * std::sqrt(20.0f), 1e-4f);
            }
        EXPECT_EQ(water, c.water ? 1u : 0u);
    }
}

// Only a segment from above the water level to below it crosses it.
TEST_F(Trace, WaterIsHitOnlyFromAboveItsLevelToBelowIt)
{
    const struct {
        float fromZ, toZ;
        bool water;
    } cases[] = {{3, -1, true}, {-1, 3, false}, {3, 1, false}, {kWater, kWater, true}, {kWater, -1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fromZ);
        const eTraceHits hits = TraceRay(Vec3(2, 5, c.fromZ), Vec3(2.5f, 5, c.toZ), Filter(TRM_LAND), nullptr);
        bool water = false;
        for (const eTraceHit& hit : hits)
            water = water || hit.type == TH_WATER;
        EXPECT_EQ(water, c.water);
    }
}

TEST_F(Trace, TwoVolumesOfOneEntityGiveTwoHitsNearestFirst)
{
    xEntity::eEntity* tower = Spawn("tower", Vec3(15, 10, 0), 0);
    const eTraceHits hits = TraceRay(Vec3(15, 10, 8), Vec3(15, 10, 0.5f), Filter(TRM_ENTITIES), nullptr);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_STREQ(VolumeName(hits[0]), "top");
    EXPECT_NEAR(hits[0].distance, 8 - 3.6f, 1e-3f);
    EXPECT_STREQ(VolumeName(hits[1]), "base");
    EXPECT_NEAR(hits[1].distance, 6, 1e-3f);
    for (const eTraceHit& hit : hits)
        EXPECT_EQ(hit.entity, tower);
}

// The hits are added to what the list holds and all of it is sorted.
TEST_F(Trace, HitsAreAddedToTheListAndSortedWithWhatItHeld)
{
    Spawn("crate", Vec3(15, 10, 0), 0);
    eTraceHits hits(2);
    hits[0].distance = 100;
    hits[1].distance = -1;
    EXPECT_TRUE(TraceRay(Vec3(15, 10, 8), Vec3(15, 10, 0), Filter(TRM_ENTITIES), &hits, nullptr, 0));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].distance, -1);
    EXPECT_EQ(hits[1].type, TH_ENTITY);
    EXPECT_EQ(hits[2].distance, 100);
    EXPECT_NEAR(hits[2].point.z, 8 - 100, 1e-3f);
}

TEST_F(Trace, TraceRayMakesRoomForThirtyTwoHits)
{
    const eTraceHits hits = TraceRay(Vec3(15, 10, 8), Vec3(15, 10, 7), Filter(TRM_LAND | TRM_ENTITIES), nullptr);
    EXPECT_TRUE(hits.empty());
    EXPECT_GE(hits.capacity(), 32u);
}

TEST_F(Trace, ARayThatMissesEverythingFindsNothing)
{
    SpawnOnLand("crate", 15, 10, 0);
    SpawnOnLand("gate", 5, 5, 0);
    eTraceHits hits;
    // High above everything, across the whole map.
    EXPECT_FALSE(TraceRay(Vec3(-5, 10, 9), Vec3(25, 10, 8), Filter(TRM_LAND | TRM_ENTITIES), &hits, nullptr, 0));
    EXPECT_TRUE(hits.empty());
}

// Stops before the crate; the box of the crate is within the capsule's
// radius of the end point, so the spatial query gives it.
TEST_F(Trace, WithTheClipBitAVolumeBeyondTheEndIsNotReported)
{
    Spawn("crate", Vec3(15, 10, 0), 0);
    const Vec3 from(15, 10, 8), to(15, 10, 2);
    EXPECT_EQ(Types(TraceRay(from, to, Filter(TRM_ENTITIES), nullptr)), std::vector<uint32_t>{TH_ENTITY});
    EXPECT_TRUE(TraceRay(from, to, Filter(TRM_ENTITIES | TRM_CLIP_LENGTH), nullptr).empty());
    // Within the segment it counts.
    EXPECT_EQ(TraceRay(from, Vec3(15, 10, 1.4f), Filter(TRM_ENTITIES | TRM_CLIP_LENGTH), nullptr).size(), 1u);
}

TEST_F(Trace, TheSourceIsNeverHit)
{
    xEntity::eEntity* crate = Spawn("crate", Vec3(15, 10, 0), 0);
    const Vec3 from(15, 10, 8), to(15, 10, 0);
    EXPECT_FALSE(TraceRay(from, to, Filter(TRM_ENTITIES), nullptr, crate, 0));
    eTraceRay trace(Filter(TRM_ENTITIES), crate, 7);
    EXPECT_EQ(trace.Source(), crate);
    EXPECT_EQ(trace.Code(), 7);
    EXPECT_FALSE(trace.ValidEntity(crate));
    EXPECT_FALSE(trace.ValidEntity(nullptr));
}

// A ray through the door of a solid wall meets the door (a volume too) and
// not the wall; one beside the door meets the wall; one entering the wall
// in the door's opening and leaving the door inside the wall meets the wall
// where the door ends.
TEST_F(Trace, HolesLetRaysThroughHoledVolumes)
{
    Spawn("gate", Vec3(15, 10, 0), 0);
    const struct {
        const char* name;
        Vec3 from, to;
        uint32_t mode;
        std::vector<std::pair<std::string, float>> hits;
    } cases[] = {
        {"through the door", Vec3(12, 10, 1), Vec3(18, 10, 1), TRM_ENTITIES, {{"door", 2}}},
        {"holes not applied", Vec3(12, 10, 1), Vec3(18, 10, 1), TRM_ENTITIES | TRM_NO_HOLES,
         {{"door", 2}, {"wall", 2.8f}}},
        {"beside the door", Vec3(12, 11, 1), Vec3(18, 11, 1), TRM_ENTITIES, {{"wall", 2.8f}}},
        // Rising by 0.5 per unit: enters the door at x = 14 (height 1.5),
        // the wall at x = 14.8 inside the door, leaves the door through its
        // top at x = 15 while still in the wall.
        {"through the door into the wall", Vec3(12, 10, 0.5f), Vec3(18, 10, 3.5f), TRM_ENTITIES,
         {{"door", 2 * std::sqrt(1.25f)}, {"wall", 3 * std::sqrt(1.25f)}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const eTraceHits hits = TraceRay(c.from, c.to, Filter(c.mode), nullptr);
        ASSERT_EQ(hits.size(), c.hits.size());
        for (size_t i = 0; i < hits.size(); ++i) {
            EXPECT_EQ(VolumeName(hits[i]), c.hits[i].first);
            EXPECT_NEAR(hits[i].distance, c.hits[i].second, 1e-3f);
        }
    }
}

TEST_F(Trace, ASegmentOfNoLengthRunsUpwardWithLengthZero)
{
    eTraceRay trace(Filter(TRM_LAND), nullptr, 0);
    trace.Prepare(Vec3(1, 2, 3), Vec3(1, 2, 3));
    EXPECT_TRUE(trace.Direction().IsEqual(Vec3(0, 0, 1), 0));
    EXPECT_EQ(trace.Length(), 0);
    EXPECT_TRUE(trace.Origin().IsEqual(Vec3(1, 2, 3), 0));
    trace.Prepare(Vec3(1, 2, 3), Vec3(1, 2, 7));
    EXPECT_TRUE(trace.Direction().IsEqual(Vec3(0, 0, 1), 1e-6f));
    EXPECT_FLOAT_EQ(trace.Length(), 4);
}

bool NotATower(const xEntity::eEntity* entity) { return xEntity::VolumeFind(entity, eTag("top")) == nullptr; }
bool NoSphere(const xEntity::eVolume* volume) { return volume->Name() != eTag("top"); }

TEST_F(Trace, EveryFilterMustKeepAnEntityOrAVolume)
{
    Spawn("tower", Vec3(15, 10, 0), 0);
    Spawn("crate", Vec3(15, 10, -5), 0);
    const Vec3 from(15, 10, 8), to(15, 10, -6);
    eTraceRayFilter filter = Filter(TRM_ENTITIES);
    EXPECT_EQ(TraceRay(from, to, filter, nullptr).size(), 3u);
    filter.volumes.push_back(NoSphere);
    EXPECT_EQ(TraceRay(from, to, filter, nullptr).size(), 2u);
    filter.entities.push_back(NotATower);
    const eTraceHits hits = TraceRay(from, to, filter, nullptr);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_STREQ(VolumeName(hits[0]), "body");
    filter.entities.push_back(TRF_USER_VISIBLE);
    EXPECT_EQ(TraceRay(from, to, filter, nullptr).size(), 1u);
}

TEST_F(Trace, EntityVisibleKeepsEntitiesInViewAndVisibleVolumesShownBones)
{
    xEntity::eEntity* crate = Spawn("crate", Vec3(15, 10, 0), 0);
    const Vec3 from(15, 10, 8), to(15, 10, 0);
    eTraceRayFilter entities = Filter(TRM_ENTITIES);
    entities.entities.push_back(TRF_ENTITY_VISIBLE);
    eTraceRayFilter volumes = Filter(TRM_ENTITIES);
    volumes.volumes.push_back(TRF_VISIBLE_VOLUMES);
    crate->Visible(true);
    EXPECT_TRUE(TraceRay(from, to, entities, nullptr, nullptr, 0));
    crate->Visible(false);
    EXPECT_FALSE(TraceRay(from, to, entities, nullptr, nullptr, 0));
    crate->Visible(true);

    xBone::eBone* body = crate->Skeleton()->Find(eTag("body"));
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(TraceRay(from, to, volumes, nullptr, nullptr, 0));
    body->Visible(false);
    EXPECT_FALSE(TraceRay(from, to, volumes, nullptr, nullptr, 0));
    body->Visible(true);
    body->Enabled(false);
    EXPECT_FALSE(TraceRay(from, to, volumes, nullptr, nullptr, 0));
}

// A crate held by a tower stands on the tower's root.
TEST_F(Trace, LinkedAndHeldEntitiesCanBeLeftOut)
{
    xEntity::eEntity* tower = Spawn("tower", Vec3(15, 10, 0), 0);
    xEntity::eEntity* crate = Spawn("crate", Vec3(5, 10, 0), 0);
    xEntity::eEntity* other = Spawn("crate", Vec3(5, 5, 0), 0);
    { xEntity::eLinking link(xEntity::UT_HELD, crate, tower->Skeleton()); }
    ASSERT_EQ(xEntity::Uplink(crate), tower);
    const Vec3 from(15, 10, 8), to(15, 10, 0);
    const auto crates = [&](eTraceEntityFilter keep, xEntity::eEntity* source) {
        eTraceRayFilter filter = Filter(TRM_ENTITIES);
        filter.entities.push_back(keep);
        size_t count = 0;
        for (const eTraceHit& hit : TraceRay(from, to, filter, source))
            count += hit.entity == crate;
        return count;
    };
    EXPECT_EQ(crates(TRF_IGNORE_LINKED, nullptr), 1u);
    EXPECT_EQ(crates(TRF_IGNORE_LINKED, tower), 0u);
    EXPECT_EQ(crates(TRF_IGNORE_HOLDED, nullptr), 0u);

    // Outside a trace and for entities linked to nothing, the filter keeps.
    EXPECT_TRUE(TRF_IGNORE_LINKED(crate));
    eTraceRay running(Filter(0), tower, 0);
    EXPECT_FALSE(TRF_IGNORE_LINKED(crate));
    EXPECT_TRUE(TRF_IGNORE_LINKED(other));
    EXPECT_TRUE(TRF_IGNORE_HOLDED(other));
}

// A filter that runs a trace of its own.
const eTraceRay* seenInside = nullptr;
bool NestedTrace(const xEntity::eEntity*)
{
    TraceRay(Vec3(15, 10, 8), Vec3(15, 10, 0), Filter(TRM_ENTITIES), nullptr);
    seenInside = eTraceRay::Running();
    return true;
}

TEST_F(Trace, ATraceInsideAFilterLeavesTheOuterTraceRunningAndItsHitsWhole)
{
    Spawn("tower", Vec3(15, 10, 0), 0);
    Spawn("crate", Vec3(15, 10, -5), 0);
    eTraceRayFilter filter = Filter(TRM_ENTITIES);
    filter.entities.push_back(NestedTrace);
    eTraceRay outer(filter, nullptr, 0);
    outer.Prepare(Vec3(15, 10, 8), Vec3(15, 10, -6));
    eTraceHits hits;
    EXPECT_TRUE(outer.Trace(&hits));
    EXPECT_EQ(seenInside, &outer);
    EXPECT_EQ(eTraceRay::Running(), &outer);
    EXPECT_EQ(hits.size(), 3u);
}

// The crate stands 0.9 beside the ray: a plain trace misses it; a thick
// one meets it with the radius on the stack, 1 when the stack is empty.
TEST_F(Trace, ThickTracesMeetWhatLiesWithinTheThicknessOfTheRay)
{
    xEntity::eEntity* crate = Spawn("crate", Vec3(15, 10.9f + 0.5f, 0), 0);
    const Vec3 from(15, 10, 8), to(15, 10, 0);
    EXPECT_FALSE(TraceRay(from, to, Filter(TRM_ENTITIES), nullptr, nullptr, 0));
    const eTraceRayFilter thick = Filter(TRM_ENTITIES | TRM_THICK);
    // Empty stack.
    eTraceHits hits = TraceRay(from, to, thick, nullptr);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].entity, crate);
    // The volume's centre, 0.75 above the crate's foot, projected.
    EXPECT_NEAR(hits[0].distance, 8 - 0.75f, 1e-4f);
    Push(0.5f);
    EXPECT_FALSE(TraceRay(from, to, thick, nullptr, nullptr, 0));
    Push(2);
    EXPECT_TRUE(TraceRay(from, to, thick, nullptr, nullptr, 0));
    PopTraceRayThickness();
    --pushed;
    EXPECT_FALSE(TraceRay(from, to, thick, nullptr, nullptr, 0));
    PopTraceRayThickness();
    --pushed;
    EXPECT_TRUE(TraceRay(from, to, thick, nullptr, nullptr, 0));
    // Popping an empty stack changes nothing.
    PopTraceRayThickness();
    EXPECT_TRUE(TraceRay(from, to, thick, nullptr, nullptr, 0));
}

// A thick trace tests volumes against the cylinder and applies no holes:
// the wall behind the door is hit.
TEST_F(Trace, ThickTracesApplyNoHoles)
{
    Spawn("gate", Vec3(15, 10, 0), 0);
    eTraceRay trace(Filter(TRM_ENTITIES | TRM_THICK), nullptr, 0);
    trace.Prepare(Vec3(12, 10, 1), Vec3(18, 10, 1));
    PushTraceRayThickness(0.1f);
    eTraceHits hits;
    EXPECT_TRUE(trace.Trace(&hits));
    PopTraceRayThickness();
    EXPECT_NE(trace.Mode() & TRM_NO_HOLES, 0u);
    ASSERT_EQ(hits.size(), 2u);
    // Both centres lie at x = 15.
    EXPECT_NEAR(hits[0].distance, 3, 1e-4f);
    EXPECT_NEAR(hits[1].distance, 3, 1e-4f);
}

// The rays pass through the crate's centre or beside it, across the ray:
// beside, a cylinder that stood upright in place of lying along the ray
// would still meet the crate.
TEST_F(Trace, ThickTracesTurnTheCylinderOntoTheRay)
{
    Spawn("crate", Vec3(15, 10, 0), 0);
    PushTraceRayThickness(0.2f);
    const Vec3 centre(15, 10, 0.75f);
    const struct {
        Vec3 along;
        float beside;
    } cases[] = {
        {Vec3(1, 0, 0), 1.1f}, {Vec3(-1, 0, 0), 1.1f}, {Vec3(0, 1, 0), 1.1f}, {Vec3(0, 0, -1), 1.1f},
        {Vec3(0.6f, 0, 0.8f), 1.6f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.along.x * 100 + c.along.y * 10 + c.along.z);
        Vec3 side;
        if (side.SetCross(c.along, Vec3(0, 1, 0)).Norm2() < 1e-6f)
            side.SetCross(c.along, Vec3(1, 0, 0));
        side.Unify();
        const Vec3 from = Vec3().SetDisplaceTU(centre, c.along, -5), to = Vec3().SetDisplaceTU(centre, c.along, 5);
        const eTraceRayFilter thick = Filter(TRM_ENTITIES | TRM_THICK);
        EXPECT_TRUE(TraceRay(from, to, thick, nullptr, nullptr, 0));
        EXPECT_FALSE(TraceRay(Vec3().SetDisplaceTU(from, side, c.beside), Vec3().SetDisplaceTU(to, side, c.beside),
                              thick, nullptr, nullptr, 0));
    }
    PopTraceRayThickness();
}

// Without a land the land bit finds nothing; the queries answer neutrally.
TEST(TraceWithoutLand, TheLandBitFindsNothing)
{
    xTest::eSceneFixture scene;
    eTraceHits hits;
    EXPECT_FALSE(TraceRay(Vec3(0, 0, 5), Vec3(0, 0, -5), Filter(TRM_LAND | TRM_ENTITIES), &hits, nullptr, 0));
    EXPECT_TRUE(hits.empty());
}

}  // namespace
