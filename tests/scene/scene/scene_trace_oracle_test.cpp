// Random rays over a world of crates, towers and gates on a rolling land
// with water, each traced beside a brute-force answer over the same
// objects: every entity and every volume tested exactly (slabs and
// spheres in the volume's own frame, holes as intervals cut from the ray),
// the land found by small steps along the segment, the water crossing
// worked out from the water level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "scene/entity/entity_volume_ables.h"
#include "scene/entity/entity_volumes.h"
#include "scene/land/land_type.h"
#include "scene_trace_world.h"
#include "traceable/box.h"
#include "traceable/sphere.h"

using namespace xScene;

namespace {

constexpr int kEntities = 45;
constexpr int kRays = 400;
// The land is found by steps this long.
constexpr float kStep = 0.01f;
// The land's own segment test places its hit on a straight profile of the
// ground between its samples.
constexpr float kLandSlack = 0.1f;
constexpr float kVolumeSlack = 1e-3f;
// How far past its end the land's segment test may look.
constexpr float kLandOvershoot = 1.0f;

struct eInterval {
    float in, out;
};

// The ray's parameters inside the volume's shape, in the shape's frame;
// false when it misses or lies behind.
bool Crossing(xEntity::eVolume* volume, const Vec3& origin, const Vec3& direction, eInterval& span)
{
    const Matrix34& inverse = volume->Transform().inverse;
    const Vec3 o = inverse.Xform(origin);
    const Vec3 d = inverse.Xform(origin + direction) - o;
    float in = -1e30f, out = 1e30f;
    if (const auto* box = dynamic_cast<const xTraceable::eBox*>(volume->Box())) {
        const float oc[3] = {o.x, o.y, o.z}, dc[3] = {d.x, d.y, d.z};
        const float ext[3] = {box->Ext().x, box->Ext().y, box->Ext().z};
        for (int axis = 0; axis < 3; ++axis) {
            if (std::fabs(dc[axis]) < 1e-9f) {
                if (std::fabs(oc[axis]) > ext[axis])
                    return false;
                continue;
            }
            float a = (-ext[axis] - oc[axis]) / dc[axis], b = (ext[axis] - oc[axis]) / dc[axis];
            if (a > b)
                std::swap(a, b);
            in = std::max(in, a);
            out = std::min(out, b);
        }
    } else if (const auto* sphere = dynamic_cast<const xTraceable::eSphere*>(volume->Box())) {
        // |o + t d|² = r², d of unit length.
        const float b = o.x * d.x + o.y * d.y + o.z * d.z;
        const float c = o.Norm2() - sphere->Radius() * sphere->Radius();
        const float disc = b * b - c;
        if (disc < 0)
            return false;
        in = -b - std::sqrt(disc);
        out = -b + std::sqrt(disc);
    } else
        return false;
    if (in > out || out < 0)
        return false;
    span = {in, out};
    return true;
}

// The oracle's entity hits: every volume of every entity; a holed volume
// entered inside a hole is entered where the hole ends, or not at all when
// the hole reaches past it.
void EntityHits(const std::vector<xEntity::eEntity*>& entities, const Vec3& origin, const Vec3& direction,
                float length, eTraceHits& out)
{
    for (xEntity::eEntity* entity : entities) {
        std::vector<eInterval> holes;
        for (xEntity::eVolume* volume : *xEntity::Volumes(entity)) {
            eInterval span;
            if (volume->Able(xEntity::VA_HOLE) && Crossing(volume, origin, direction, span))
                holes.push_back(span);
        }
        std::sort(holes.begin(), holes.end(), [](const eInterval& a, const eInterval& b) { return a.in < b.in; });
        for (xEntity::eVolume* volume : *xEntity::Volumes(entity)) {
            eInterval span;
            if (!Crossing(volume, origin, direction, span))
                continue;
            float entry = span.in;
            bool cancelled = false;
            if (volume->Able(xEntity::VA_HOLED))
                for (const eInterval& hole : holes)
                    if (!cancelled && hole.in <= entry && entry < hole.out) {
                        if (hole.out >= span.out)
                            cancelled = true;
                        else
                            entry = hole.out;
                    }
            if (cancelled || entry > length)
                continue;
            eTraceHit hit;
            hit.type = TH_ENTITY;
            hit.distance = entry;
            hit.entity = entity;
            hit.volume = volume;
            out.push_back(hit);
        }
    }
}

// The oracle's land and water hits. The land's segment test may answer a
// crossing up to a step of its grid beyond the end point, so one found on
// the line a little past the end goes to beyond: the trace may give it.
void LandHits(const Vec3& from, const Vec3& to, float water, eTraceHits& out, eTraceHits& beyond)
{
    const Vec3 span = to - from;
    const float length = span.Norm();
    const float reach = (length + kLandOvershoot) / length;
    const int steps = int((length + kLandOvershoot) / kStep) + 1;
    for (int i = 0; i <= steps; ++i) {
        const float t = reach * float(i) / float(steps);
        const Vec3 p = Vec3().SetDisplaceTU(from, span, t);
        if (p.z < LandAltitude(Vec2(p.x, p.y))) {
            eTraceHit hit;
            hit.type = TH_LAND;
            hit.distance = t * length;
            (t <= 1 ? out : beyond).push_back(hit);
            break;
        }
    }
    if (from.z >= water && water >= to.z) {
        const float t = (from.z - water) / (from.z - to.z);
        const Vec3 p = Vec3().SetDisplaceTU(from, span, t);
        const xLand::eType type = xLand::TypeByPos(Vec2(p.x, p.y));
        if (type.pp == xLand::PP_Water || type.pp == xLand::PP_DeepWater) {
            eTraceHit hit;
            hit.type = TH_WATER;
            hit.distance = t * length;
            out.push_back(hit);
        }
    }
}

class TraceOracle : public xTest::eTraceWorld {
protected:
    TraceOracle()
    {
        LoadWorld();
        const char* kinds[] = {"crate", "tower", "gate"};
        std::uniform_real_distribution<float> place(1, 19), turn(0, 6.2831853f);
        for (int i = 0; i < kEntities; ++i)
            entities.push_back(SpawnOnLand(kinds[i % 3], place(random), place(random), turn(random)));
    }

    // A segment from high above every volume to a point within 6 units
    // across: below the ground (always a hit) or above it. It falls faster
    // than the land rises anywhere, so the land is crossed at most once and
    // never grazed; it keeps away from the map's far edges, where the
    // ground falls to the empty border.
    void RandomSegment(Vec3& from, Vec3& to)
    {
        std::uniform_real_distribution<float> place(0.5f, 19), across(-4, 4), high(5.5f, 7), depth(-1.5f, 1.2f);
        from = Vec3(place(random), place(random), high(random));
        const float x = std::clamp(from.x + across(random), 0.5f, 19.0f);
        const float y = std::clamp(from.y + across(random), 0.5f, 19.0f);
        float z = LandAltitude(Vec2(x, y)) + depth(random);
        // Keep clear of the ground at the end point itself.
        if (std::fabs(z - LandAltitude(Vec2(x, y))) < 0.1f)
            z -= 0.2f;
        to = Vec3(x, y, z);
    }

    std::mt19937 random{20261216};
    std::vector<xEntity::eEntity*> entities;
};

// Each oracle hit is found in the trace's list (same kind, entity, volume
// and distance), and the list has no other.
void ExpectSameHits(const eTraceHits& traced, const eTraceHits& expected)
{
    const auto list = [](const eTraceHits& hits) {
        std::string text;
        for (const eTraceHit& hit : hits)
            text += " " + std::to_string(hit.type) + "@" + std::to_string(hit.distance) +
                    (hit.volume ? ":" + hit.volume->Name().str() : "");
        return text;
    };
    ASSERT_EQ(traced.size(), expected.size()) << "traced" << list(traced) << "; expected" << list(expected);
    std::vector<bool> used(traced.size(), false);
    for (const eTraceHit& want : expected) {
        const float slack = want.type == TH_LAND ? kLandSlack : kVolumeSlack;
        bool found = false;
        for (size_t i = 0; i < traced.size() && !found; ++i)
            if (!used[i] && traced[i].type == want.type && traced[i].entity == want.entity &&
                traced[i].volume == want.volume && std::fabs(traced[i].distance - want.distance) <= slack)
                found = used[i] = true;
        EXPECT_TRUE(found) << "type " << want.type << " at " << want.distance
                           << (want.volume ? " volume " + want.volume->Name().str() : "");
    }
}

TEST_F(TraceOracle, RandomRaysHitWhatTheBruteForceFindsNearestFirst)
{
    eTraceRayFilter filter;
    filter.mode = TRM_LAND | TRM_ENTITIES | TRM_CLIP_LENGTH;
    int entityHits = 0, landHits = 0, waterHits = 0, doorHits = 0;
    for (int ray = 0; ray < kRays; ++ray) {
        Vec3 from, to;
        RandomSegment(from, to);
        SCOPED_TRACE(::testing::Message() << "ray " << ray << " (" << from.x << ", " << from.y << ", " << from.z
                                          << ") -> (" << to.x << ", " << to.y << ", " << to.z << ")");
        eTraceHits traced;
        const bool found = TraceRay(from, to, filter, &traced, nullptr, 0);

        const Vec3 span = to - from;
        const float length = span.Norm();
        Vec3 direction;
        direction.SetScale(span, 1 / length);
        eTraceHits expected, beyond;
        EntityHits(entities, from, direction, length, expected);
        LandHits(from, to, kWater, expected, beyond);

        eTraceHits compared = traced;
        for (const eTraceHit& maybe : beyond)
            std::erase_if(compared, [&](const eTraceHit& hit) {
                return hit.type == TH_LAND && std::fabs(hit.distance - maybe.distance) <= kLandSlack;
            });
        EXPECT_EQ(found, !expected.empty() || compared.size() < traced.size());
        ExpectSameHits(compared, expected);
        for (size_t i = 0; i < traced.size(); ++i) {
            if (i > 0) {
                EXPECT_LE(traced[i - 1].distance, traced[i].distance);
            }
            EXPECT_TRUE(traced[i].point.IsEqual(Vec3().SetDisplaceTU(from, direction, traced[i].distance), 1e-3f));
        }
        for (const eTraceHit& hit : expected) {
            entityHits += hit.type == TH_ENTITY;
            landHits += hit.type == TH_LAND;
            waterHits += hit.type == TH_WATER;
            doorHits += hit.volume && hit.volume->Able(xEntity::VA_HOLE);
        }
    }
    // The sample meets every kind of object.
    EXPECT_GT(entityHits, 40);
    EXPECT_GT(landHits, 100);
    EXPECT_GT(waterHits, 20);
    EXPECT_GT(doorHits, 3);
}

// Without the clip bit, no hit of the trace lies beyond what the oracle
// finds up to the segment's end by more than the capsule around it.
TEST_F(TraceOracle, WithoutTheClipBitOnlyVolumesNearTheSegmentAreAdded)
{
    eTraceRayFilter filter;
    filter.mode = TRM_ENTITIES;
    for (int ray = 0; ray < kRays / 4; ++ray) {
        Vec3 from, to;
        RandomSegment(from, to);
        SCOPED_TRACE(ray);
        const Vec3 span = to - from;
        const float length = span.Norm();
        Vec3 direction;
        direction.SetScale(span, 1 / length);
        eTraceHits clipped, unclipped;
        EntityHits(entities, from, direction, length, clipped);
        EntityHits(entities, from, direction, 1e30f, unclipped);
        const eTraceHits traced = TraceRay(from, to, filter, nullptr);
        // Everything up to the end is there.
        for (const eTraceHit& want : clipped)
            EXPECT_TRUE(std::any_of(traced.begin(), traced.end(), [&](const eTraceHit& hit) {
                return hit.volume == want.volume && std::fabs(hit.distance - want.distance) <= kVolumeSlack;
            }));
        // What lies beyond is a true hit of the infinite ray.
        for (const eTraceHit& hit : traced)
            EXPECT_TRUE(std::any_of(unclipped.begin(), unclipped.end(), [&](const eTraceHit& want) {
                return hit.volume == want.volume && std::fabs(hit.distance - want.distance) <= kVolumeSlack;
            }));
    }
}

}  // namespace
