// The network goals: their common start, what stops each search, and the
// waypoint path through the portals of the found node chain.
#include "scene/pp/pp_network_goals.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/dispatch.h"
#include "geometry/sphere.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_zones.h"
#include "scene/pp/internal/pp_network_graph.h"
#include "scene/pp/internal/pp_network_scratch.h"
#include "scene/pp/internal/pp_settings.h"
#include "scene/pp/pp_network.h"
#include "scene/pp/pp_path.h"
#include "scene/pp/pp_profile.h"
#include "scene/pp/pp_task.h"

namespace xPather::xNetwork::xGoal {
namespace {

// The approach rules of ePoint, in profile radii.
constexpr float kCloserBy = 4;
constexpr float kNearEnough = 10;

bool Finite(const Vec2& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// The mover's own obstacle switched off while the search runs; a search
// nested in another's goal gives the outer search its node state back.
class eSearchScope {
public:
    eSearchScope(eGeneric& goal, bool applyChanges, Vec2* target) : goal_(goal)
    {
        if (!Finite(goal.from) || (target && !Finite(*target)))
            return;
        if (target)
            goal.handle.Clip(*target);
        Vec2 start = goal.from;
        if (goal.handle.Clip(start))
            return;
        const eProfile* profile = goal.handle.profile;
        eNetwork* network = profile ? profile->network : nullptr;
        if (!network)
            return;
        nested_ = xInternal::eNetworkLease::Depth() > 0;
        // Rebuilding cells under a running search would move its nodes.
        if (applyChanges && !nested_)
            network->ApplyPendingChanges();
        if (nested_) {
            saved_.reserve(network->nodes.size());
            for (const eNode& node : network->nodes)
                saved_.push_back({node.g, node.parentPortal, node.searchState});
            stamp_ = network->searchStamp;
            // The outer search works on the graph's records.
            if (network->searchGraph) {
                records_ = network->searchGraph->records;
                parents_ = network->searchGraph->parents;
            }
        }
        zones_ = goal.handle.entity ? xEntity::Zones(goal.handle.entity) : nullptr;
        if (zones_)
            zones_->PnetDisableObstacle(true);
        goal.network = network;
    }
    ~eSearchScope()
    {
        if (zones_)
            zones_->PnetDisableObstacle(false);
        if (nested_ && goal_.network) {
            auto& nodes = goal_.network->nodes;
            for (size_t i = 0; i < saved_.size() && i < nodes.size(); ++i) {
                nodes[i].g = saved_[i].g;
                nodes[i].parentPortal = saved_[i].parent;
                nodes[i].searchState = saved_[i].state;
            }
            goal_.network->searchStamp = stamp_;
            if (xInternal::eSearchGraph* graph = goal_.network->searchGraph.get()) {
                std::copy_n(records_.begin(), std::min(records_.size(), graph->records.size()), graph->records.begin());
                std::copy_n(parents_.begin(), std::min(parents_.size(), graph->parents.size()), graph->parents.begin());
            }
        }
        goal_.network = nullptr;
    }
    eSearchScope(const eSearchScope&) = delete;
    eSearchScope& operator=(const eSearchScope&) = delete;

    eNetwork* Network() const { return goal_.network; }

private:
    struct eSaved {
        float g;
        int parent;
        uint32_t state;
    };
    eGeneric& goal_;
    xEntity::eZones* zones_ = nullptr;
    bool nested_ = false;
    std::vector<eSaved> saved_;
    std::vector<xInternal::eSearchRecord> records_;
    std::vector<int32_t> parents_;
    int stamp_ = 0;
};

// The point of the node's portals nearest to target, when nearer than the
// centre, moved 1% towards the centre.
Vec2 ApproachPoint(const eNetwork& network, const eNode& node, const Vec2& target)
{
    Vec2 best = node.center;
    float bestD = (best - target).Norm2();
    for (int p : node.portals) {
        const ePortal& portal = network.portals[size_t(p)];
        const float length2 = portal.direction.Norm2();
        Vec2 q = portal.start;
        if (length2 > 1e-5f) {
            const Vec2 rel = target - portal.start;
            const float t = std::clamp((rel.x * portal.direction.x + rel.y * portal.direction.y) / length2, 0.0f, 1.0f);
            q.DisplaceU(portal.direction, t);
        }
        const float d = (q - target).Norm2();
        if (d < bestD) {
            bestD = d;
            best = q;
        }
    }
    return best.DisplaceU(node.center - best, 0.01f);
}

int Id(const eNetwork& network, const eNode* node) { return node ? int(node - network.nodes.data()) : -1; }

// Whether the line p + s·d crosses the segment within both.
bool Crosses(const Vec2& p, const Vec2& d, const xInternal::eCrossing& crossing)
{
    float s = 0, t = 0;
    if (!xGeometry::IntersectingLines(p, d, crossing.origin, crossing.direction, s, t))
        return true;
    return s >= 0 && s <= 1 && t >= 0 && t <= 1;
}

}  // namespace

eGeneric::eGeneric(const eHandle& handle, const Vec2& from) : from(from), handle(handle) {}

eGeneric::~eGeneric() = default;

float eGeneric::MaxCost() const { return task ? task->maxCost : 100000.0f; }

void eGeneric::BuildPath(ePath& path, const eNode* end, const Vec2* start, const Vec2* to) const
{
    const eNetwork* net = network ? network : (handle.profile ? handle.profile->network : nullptr);
    if (!end || !start || !net)
        return;
    const size_t slot = size_t(std::max<int>(handle.networkSlot, 0));
    xInternal::eNetworkLease lease;
    auto& list = lease->crossings;
    list.clear();
    list.reserve(128);
    if (to)
        list.push_back({end, *to, Vec2(0, 0)});
    const eNode* node = end;
    while (node->parentPortal != -1) {
        const ePortal& portal = net->portals[size_t(node->parentPortal)];
        list.push_back({node, portal.start, portal.direction});
        const int id = Id(*net, node);
        node = &net->nodes[size_t(portal.node0 == id ? portal.node1 : portal.node0)];
    }
    list.push_back({node, *start, Vec2(0, 0)});
    if (list.size() < 2)
        list.push_back({node, *start, Vec2(0, 0)});

    const int count = int(list.size());
    const bool optimise = xInternal::pathOptimize != 0 && (!task || task->optimize);
    if (optimise) {
        auto relax = [&](int i, int a, int b) {
            const Vec2 pa = list[size_t(a)].Point();
            float s = 0, t = 0;
            xGeometry::IntersectingLines(pa, list[size_t(b)].Point() - pa, list[size_t(i)].origin,
                                         list[size_t(i)].direction, s, t);
            list[size_t(i)].t = std::clamp(t, 0.05f, 0.95f);
        };
        for (int i = 1; i <= count - 2; ++i)
            relax(i, i - 1, i + 1);
        for (int i = count - 2; i >= 1; --i)
            relax(i, i + 1, i - 1);
    }
    list[size_t(count - 1)].cost = 0;
    for (int i = count - 2; i >= 0; --i)
        list[size_t(i)].cost = (list[size_t(i)].Point() - list[size_t(i + 1)].Point()).Norm() *
                                   list[size_t(i + 1)].node->cost[slot] +
                               list[size_t(i + 1)].cost;
    if (optimise) {
        for (size_t i = 0; i + 1 < list.size(); ++i) {
            const Vec2 p = list[i].Point();
            size_t k = 0;
            for (size_t j = i + 2; j < list.size(); ++j) {
                const Vec2 d = list[j].Point() - p;
                bool clear = true;
                for (size_t m = i + 1; m < j && clear; ++m)
                    clear = Crosses(p, d, list[m]);
                if (!clear)
                    break;
                k = j - i - 1;
            }
            list.erase(list.begin() + std::ptrdiff_t(i + 1), list.begin() + std::ptrdiff_t(i + 1 + k));
        }
    }
    path.Setup(handle, list[0].cost);
    path.Reserve(unsigned(path.Points().size() + list.size()));
    for (const auto& crossing : list)
        path.Add({crossing.Point(), crossing.cost});
}

ePointExact::ePointExact(const eHandle& handle, ePath& path, const Vec2& from, const Vec2& to)
    : eGeneric(handle, from), target(to), path(path)
{
}

void ePointExact::GetPath()
{
    eSearchScope scope(*this, true, &target);
    eNetwork* net = scope.Network();
    if (!net)
        return;
    const int start = net->NodeId(from);
    const int goal = net->NodeId(target);
    targetNode = goal < 0 ? nullptr : &net->nodes[size_t(goal)];
    reached = false;
    Search(*net, start, goal, *this);
    if (reached)
        BuildPath(path, targetNode, &from, &target);
}

bool ePointExact::IsReached(const eNode& node)
{
    if (&node != targetNode)
        return false;
    reached = true;
    return true;
}

ePoint::ePoint(const eHandle& handle, ePath& path, const Vec2& from, const Vec2& to, bool acceptNearest)
    : eGeneric(handle, from), target(to), acceptNearest(acceptNearest), path(path)
{
}

void ePoint::GetPath()
{
    eSearchScope scope(*this, true, &target);
    eNetwork* net = scope.Network();
    if (!net)
        return;
    bestDistance = 1e38f;
    closest = nullptr;
    const int start = net->NodeId(from);
    const int goal = net->NodeId(target);
    targetNode = goal < 0 ? nullptr : &net->nodes[size_t(goal)];
    Search(*net, start, goal, *this);
    if (!closest)
        return;
    if (!acceptNearest || closest == targetNode) {
        const Vec2 end = closest == targetNode ? target : closest->center;
        BuildPath(path, closest, &from, &end);
        return;
    }
    const Vec2 approach = ApproachPoint(*net, *closest, target);
    const float d1 = (from - approach).Norm();
    const float d2 = (approach - target).Norm();
    const float d3 = (from - target).Norm();
    const float r = handle.profile->radius;
    if (d3 < d2 + kCloserBy * r && d2 < kNearEnough * r)
        BuildPath(path, &net->nodes[size_t(start)], &from, &from);
    else if (d2 < d1)
        BuildPath(path, closest, &from, &approach);
}

bool ePoint::IsReached(const eNode& node)
{
    if (&node == targetNode) {
        closest = &node;
        return true;
    }
    const float d = (node.center - target).Norm2();
    if (d < bestDistance) {
        bestDistance = d;
        closest = &node;
    }
    return node.g > MaxCost();
}

namespace {

Vec2 CentreOf(const xGeometry::eBoundingObject* area)
{
    xGeometry::eCircle2 circle{};
    if (area)
        xGeometry::Construct(&circle, *area);
    return circle.center;
}

}  // namespace

eAreaInside::eAreaInside(const eHandle& handle, ePath& path, const Vec2& from, const xGeometry::eBoundingObject* area)
    : eGeneric(handle, from), target(CentreOf(area)), area(area), path(path)
{
}

void eAreaInside::Finish(int start, int goal)
{
    reachedNode = nullptr;
    Search(*network, start, goal, *this);
    if (reachedNode) {
        const Vec2 end = reachedNode->center;
        BuildPath(path, reachedNode, &from, &end);
    }
}

void eAreaInside::GetPath()
{
    eSearchScope scope(*this, true, &target);
    if (!scope.Network() || !area)
        return;
    Finish(network->NodeId(from), network->NodeId(target));
}

bool eAreaInside::IsReached(const eNode& node)
{
    if (!xGeometry::Intersecting(*area, node.center))
        return false;
    reachedNode = &node;
    return true;
}

eAreaOutside::eAreaOutside(const eHandle& handle, ePath& path, const Vec2& from,
                           const xGeometry::eBoundingObject* area)
    : eAreaInside(handle, path, from, area)
{
}

void eAreaOutside::GetPath()
{
    eSearchScope scope(*this, true, nullptr);
    if (!scope.Network() || !area)
        return;
    const int start = network->NodeId(from);
    Finish(start, start);
}

bool eAreaOutside::IsReached(const eNode& node)
{
    if (xGeometry::Intersecting(*area, node.center))
        return false;
    reachedNode = &node;
    return true;
}

eEvaluateNetwork::eEvaluateNetwork(const eHandle& handle, const Vec2& from, float limit, bool applyChanges)
    : eGeneric(handle, from), limit(limit), applyChanges(applyChanges)
{
}

void eEvaluateNetwork::GetPath()
{
    eSearchScope scope(*this, applyChanges, nullptr);
    if (!scope.Network())
        return;
    const int start = network->NodeId(from);
    Search(*network, start, start, *this);
}

bool eEvaluateNetwork::IsReached(const eNode& node) { return node.g > limit; }

}  // namespace xPather::xNetwork::xGoal
