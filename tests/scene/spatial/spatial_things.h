#pragma once
// Things for the storage's long seeded runs: areas around boxes and circles
// of their own on a quarter grid (so that extents often touch or coincide),
// drawn by a generator of the tests' own, so that a run is the same with
// any standard library.
#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/bounding_object.h"
#include "geometry/dispatch.h"
#include "scene/spatial/spatial_storage.h"

namespace xSpatialTest {

struct eRandom {
    uint64_t state;
    uint32_t Next()
    {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return uint32_t(state >> 33);
    }
    int Int(int lo, int hi) { return lo + int(Next() % uint32_t(hi - lo + 1)); }
    // A multiple of a quarter.
    float Quarter(float lo, float hi) { return float(Int(int(lo * 4), int(hi * 4))) / 4; }
};

// One area with its own box or circle.
struct eThing {
    using eBoxShape = xGeometry::eBoundingTemplate<xGeometry::eBox2>;
    using eCircleShape = xGeometry::eBoundingTemplate<xGeometry::eCircle2>;

    std::unique_ptr<eBoxShape> box;
    std::unique_ptr<eCircleShape> circle;
    xSpatial::eArea area;
    xGeometry::eBoundingObject& Bound() { return box ? static_cast<xGeometry::eBoundingObject&>(*box) : *circle; }
};

class eThings {
public:
    eThings(float world, uint64_t seed) : random{seed}, world_(world) {}

    int Int(int lo, int hi) { return random.Int(lo, hi); }
    float Quarter(float lo, float hi) { return random.Quarter(lo, hi); }
    // Mostly small, some larger than a leaf, a few of no size.
    float Half() { return Int(0, 19) == 0 ? Quarter(8, 30) : Int(0, 29) == 0 ? 0 : Quarter(0.25f, 4); }
    // The draws are made one by one: the order in which a call's arguments
    // are evaluated is the compiler's own, and the fingerprints must not
    // depend on it.
    Vec2 Anywhere()
    {
        const float y = Quarter(-20, world_ + 20);
        return Vec2(Quarter(-20, world_ + 20), y);
    }

    void Shape(eThing& thing, Vec2 centre, float half)
    {
        if (thing.box) {
            thing.box->min = Vec2(centre.x - half, centre.y - Quarter(0, half));
            thing.box->max = Vec2(centre.x + Quarter(0, half), centre.y + half);
        } else {
            thing.circle->center = centre;
            thing.circle->radius = half;
        }
    }
    // Every other thing a box; random kinds, masks and reports, half of them
    // with a contact list, a tenth switched off. Nothing is filed.
    void Make(xSpatial::eStorage& storage, int count)
    {
        things.resize(size_t(count));
        for (int i = 0; i < count; ++i) {
            eThing& thing = things[size_t(i)];
            if (i % 2)
                thing.box = std::make_unique<eThing::eBoxShape>();
            else
                thing.circle = std::make_unique<eThing::eCircleShape>();
            const float half = Half();
            Shape(thing, Anywhere(), half);
            const auto reports = uint32_t(Int(0, 7));
            thing.area.Construct(&storage, &thing.Bound(), 1u << Int(0, 2), reports);
            thing.area.Setup(nullptr, uint32_t(Int(0, 15)));
            if (Int(0, 1))
                thing.area.Flags(thing.area.Flags() | xSpatial::eArea::AF_Contacts);
            if (Int(0, 9) == 0)
                thing.area.Activate(false);
        }
    }
    // Throws the shape anywhere, resizes it in place or nudges it; the area
    // is not told.
    void Reshape(eThing& thing)
    {
        const int how = Int(0, 9);
        xGeometry::eBox3 now{Vec3(0, 0, 0), Vec3(0, 0, 0)};
        xGeometry::Construct(&now, thing.Bound());
        Vec2 centre((now.min.x + now.max.x) / 2, (now.min.y + now.max.y) / 2);
        centre = Vec2(float(int(centre.x * 4)) / 4, float(int(centre.y * 4)) / 4);
        const float half = thing.box ? (now.max.x - now.min.x) / 2 : thing.circle->radius;
        if (how == 0)
            Shape(thing, Anywhere(), half);
        else if (how == 1)
            Shape(thing, centre, Half());
        else {
            const float y = centre.y + Quarter(-2, 2);
            Shape(thing, Vec2(centre.x + Quarter(-2, 2), y), half);
        }
    }
    // A shape that is not stored, a box or a circle, of any size or large,
    // asking for some kinds.
    void Probe(eThing& probe, xSpatial::eStorage& storage, bool box, bool large)
    {
        if (box)
            probe.box = std::make_unique<eThing::eBoxShape>();
        else
            probe.circle = std::make_unique<eThing::eCircleShape>();
        const float half = large ? Quarter(20, 60) : Half();
        Shape(probe, Anywhere(), half);
        probe.area.Construct(&storage, &probe.Bound(), 0, uint32_t(Int(1, 7)));
    }
    // A filing hint of any kind: none, anything (free or not), past the end,
    // or a thing's id (its id - 1 when it is not filed).
    int Hint(const xSpatial::eStorage& storage)
    {
        switch (Int(0, 3)) {
        case 1: return Int(0, int(things.size()) + 200);
        case 2: return int(storage.Areas().size());
        case 3: {
            const eThing& near = things[size_t(Int(0, int(things.size()) - 1))];
            return near.area.Linked() ? near.area.Id() : near.area.Id() - 1;
        }
        default: return -1;
        }
    }
    eThing& Any() { return things[size_t(Int(0, int(things.size()) - 1))]; }

    eRandom random;
    std::vector<eThing> things;

private:
    float world_;
};

}  // namespace xSpatialTest
