// Fuzz target for the path networks: the input decodes a small heightmap,
// then a run of operations on one network built over it: obstacles of
// every outline kind put in, taken out and switched off and on, and land
// changes, each followed by the pending rebuilds. After every step each
// portal's nodes list it and no cost is NaN, and a network search and a
// point task run between two points of the input; a path they give starts
// at the start, and the same search over a copy of the network made afresh
// gives the same path.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "base/global_module.h"
#include "geometry/bounding_object.h"
#include "scene/land/land_heightmap.h"
#include "scene/pp/internal/pp_land.h"
#include "scene/pp/internal/pp_network_graph.h"
#include "scene/pp/pp_network.h"
#include "scene/pp/pp_network_goals.h"
#include "scene/pp/pp_path.h"
#include "scene/pp/pp_profile.h"
#include "scene/pp/pp_task.h"
#include "tests/support/fuzz_input.h"

namespace {

class eBytes {
public:
    eBytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool Empty() const { return at_ >= size_; }
    uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    // Mostly a coordinate in [-16, 112); now and then any float at all.
    float Float()
    {
        const uint8_t kind = Byte();
        if (kind == 0xff) {
            float f;
            uint8_t raw[4] = {Byte(), Byte(), Byte(), Byte()};
            std::memcpy(&f, raw, 4);
            return f;
        }
        return float(int(Byte()) | (int(kind & 0x7f) << 8)) / 256.0f - 16.0f;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

std::unique_ptr<xGeometry::eBoundingObject> Shape(eBytes& in)
{
    switch (in.Byte() % 6) {
    case 0: {
        auto c = std::make_unique<xGeometry::eBoundingTemplate<xGeometry::eCircle2>>();
        c->center = Vec2(in.Float(), in.Float());
        c->radius = in.Float() / 8;
        return c;
    }
    case 1: {
        auto b = std::make_unique<xGeometry::eBoundingTemplate<xGeometry::eBox2>>();
        b->min = Vec2(in.Float(), in.Float());
        b->max = b->min + Vec2(in.Float() / 8, in.Float() / 8);
        return b;
    }
    case 2: {
        auto o = std::make_unique<xGeometry::eBoundingTemplate<xGeometry::eObb2>>();
        o->center = Vec2(in.Float(), in.Float());
        o->axis = Vec2(in.Float(), in.Float());
        o->axis.Unify();
        o->extent = Vec2(in.Float() / 8, in.Float() / 8);
        return o;
    }
    case 3: {
        auto c = std::make_unique<xGeometry::eBoundingTemplate<xGeometry::eCapsule2>>();
        c->Set(Vec2(in.Float(), in.Float()), Vec2(in.Float(), in.Float()));
        c->radius = in.Float() / 8;
        return c;
    }
    case 4: {
        auto p = std::make_unique<xGeometry::eBoundingTemplate<xGeometry::ePolygon2>>();
        std::vector<Vec2> points(size_t(in.Byte() % 7 + 1));
        for (Vec2& v : points)
            v = Vec2(in.Float(), in.Float());
        p->Set(points, points[0]);
        p->radius = in.Float() / 16;
        return p;
    }
    default:
        return std::make_unique<xGeometry::eBoundingTemplate<xGeometry::eSphere3>>();
    }
}

void Check(const xPather::xNetwork::eNetwork& network)
{
    for (size_t p = 0; p < network.portals.size(); ++p) {
        const auto& portal = network.portals[p];
        if (portal.node0 < 0)
            continue;
        for (int n : {portal.node0, portal.node1}) {
            const auto& list = network.nodes.at(size_t(n)).portals;
            if (std::find(list.begin(), list.end(), int(p)) == list.end())
                std::abort();
        }
        for (float c : portal.cost)
            if (std::isnan(c))
                std::abort();
    }
    for (const auto& node : network.nodes)
        for (float c : node.cost)
            if (std::isnan(c))
                std::abort();
}

// A search and a point task between two points of the input.
void Plan(const xPather::eProfile& profile, eBytes& in)
{
    const xPather::eHandle handle(&profile);
    const Vec2 from(in.Float(), in.Float()), to(in.Float(), in.Float());
    const bool nearest = (in.Byte() & 1) != 0;
    xPather::ePath path;
    xPather::xNetwork::xGoal::ePoint goal(handle, path, from, to, nearest);
    goal.GetPath();
    if (path.IsValid() && !(path.Points().back().position == from))
        std::abort();
    // The search's copy of the network, kept in step with every change so
    // far, plans as one made afresh.
    if (profile.network) {
        profile.network->searchGraph.reset();
        xPather::ePath fresh;
        xPather::xNetwork::xGoal::ePoint(handle, fresh, from, to, nearest).GetPath();
        if (fresh.IsValid() != path.IsValid() || fresh.Points().size() != path.Points().size())
            std::abort();
        for (size_t i = 0; i < path.Points().size(); ++i)
            if (!(fresh.Points()[i].position == path.Points()[i].position) ||
                std::memcmp(&fresh.Points()[i].cost, &path.Points()[i].cost, sizeof(float)) != 0)
                std::abort();
    }
    xPather::ePath task;
    if (xPather::xTask::ePoint(to, (in.Byte() & 1) != 0).GetPath(handle, task, from) &&
        !(task.Points().back().position == from))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xFuzz::InstallHandler();
    eBytes in(data, size);
    const int width = in.Byte() % 64 + 1, height = in.Byte() % 64 + 1;
    xScene::xLand::eHeightmap land;
    land.GrowMove({width, height}, {0, 0}, false);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint8_t b = in.Byte();
            xScene::xLand::eCell cell;
            cell.SetPPClass(b & 7);
            cell.SetSlopeClass(b >> 5);
            land.DirectAccess({x, y}) = cell;
        }
    const xScene::xLand::eHeightmap* previous = xPather::xInternal::SetLand(&land);
    {
        xPather::eProfile profile("fuzz");
        profile.radius = float(in.Byte() % 16) / 4;
        for (int i = 0; i < xPather::eProfile::ClassCount; ++i) {
            profile.TerrainPenalty(i) = float(i % 4) - 1;
            profile.SlopePenalty(i) = i > 5 ? -1.0f : 0.5f * float(i);
        }
        profile.ObstacleCosts() = {100000, 5, 0};
        profile.ignoreWorldBound = true;
        xPather::xNetwork::eNetwork network;
        network.bounds = {Vec2(0, 0), Vec2(64, 64)};
        network.Assign(&profile);
        network.Build();
        Check(network);
        std::vector<std::unique_ptr<xGeometry::eBoundingObject>> shapes;
        std::vector<int> slots;
        while (!in.Empty()) {
            const uint8_t op = in.Byte();
            switch (op % 4) {
            case 0:
                shapes.push_back(Shape(in));
                slots.push_back(
                    network.AddEntityObstacle(shapes.back().get(), nullptr, xPather::eObstacleId(uint8_t(op >> 6))));
                break;
            case 1:
                if (!slots.empty())
                    network.RemoveObstacle(slots[size_t(op >> 2) % slots.size()]);
                break;
            case 2:
                if (!slots.empty())
                    network.DisableObstacle(slots[size_t(op >> 3) % slots.size()], (op & 4) != 0);
                break;
            default: {
                const Vec2 min(in.Float(), in.Float());
                network.OnLandscapeChanged({min, min + Vec2(in.Float() / 4, in.Float() / 4)});
                break;
            }
            }
            network.ApplyPendingChanges();
            Check(network);
            Plan(profile, in);
        }
    }
    xPather::xInternal::SetLand(previous);
    GlobalDestroy("scene");
    return 0;
}

#endif
