// The tree of a polyhedron's face planes and the line test that walks it.
#include <cmath>

#include "geometry/primitives.h"
#include "traceable/internal/face.h"
#include "traceable/internal/local.h"
#include "traceable/polyhedron.h"

namespace xTraceable {

using namespace xInternal;

namespace {

// Crossings closer than this along the ray count as one.
constexpr float sameCrossing = 0.0001f;
// How far past a crossed plane the walk samples the next region.
constexpr float stepPast = 0.0002f;

// The node holds the face's address, so the faces vector must not change while the tree lives:
// Load fills it before BuildBSP, and Clear frees the tree first.
std::unique_ptr<eBspNode> NewNode(const eFace& face, eBspNode* parent)
{
    auto node = std::make_unique<eBspNode>();
    node->plane = FacePlane(face);
    node->faces.push_back(&face);
    node->parent = parent;
    return node;
}

struct eCrossing {
    float t;
    const eBspNode* node;
};

}  // namespace

void ePolyhedron::BuildBSP()
{
    FreeBSP();
    if (faces.empty())
        return;
    // Corners this close to a plane lie in it.
    const float planeTolerance = PlaneTolerance(Size());
    bsp = NewNode(faces[0], nullptr);
    // Iterative: the tree of a convex solid is a chain as deep as it has
    // planes.
    std::vector<eBspNode*> pending;
    for (size_t k = 1; k < faces.size(); ++k) {
        const eFace& face = faces[k];
        pending.assign(1, bsp.get());
        while (!pending.empty()) {
            eBspNode* node = pending.back();
            pending.pop_back();
            bool front = false, behind = false;
            for (const Vec3* corner : {&face.c, &face.b, &face.a}) {
                const float s = node->plane.Distance(*corner);
                if (s < -planeTolerance)
                    behind = true;
                else if (s > planeTolerance)
                    front = true;
            }
            // A face lying in the plane joins this node and goes no further, since neither flag
            // sends it to a child.
            if (!front && !behind)
                node->faces.push_back(&face);
            // A face that straddles the plane goes down both sides uncut, so several nodes can
            // hold it. With a tolerance of 0.01, corners at -0.5, 0 and 0.5 set both flags.
            for (auto [side, child] : {std::pair{front, &node->front}, {behind, &node->back}}) {
                if (!side)
                    continue;
                if (*child)
                    pending.push_back(child->get());
                else
                    *child = NewNode(face, node);
            }
        }
    }
}

void ePolyhedron::FreeBSP()
{
    // Iterative for the same reason.
    std::vector<std::unique_ptr<eBspNode>> nodes;
    if (bsp)
        nodes.push_back(std::move(bsp));
    while (!nodes.empty()) {
        std::unique_ptr<eBspNode> node = std::move(nodes.back());
        nodes.pop_back();
        // With its children moved out first, the node dies childless at the end of the pass, so
        // destructors do not nest.
        if (node->front)
            nodes.push_back(std::move(node->front));
        if (node->back)
            nodes.push_back(std::move(node->back));
    }
}

// Walks the line region by region: finds the region holding q, notes a crossing where inside and
// outside swap, then steps past the nearest plane ahead. Planes behind the start don't count, as
// currentT begins at 0.
eIntersection ePolyhedron::Intersecting(const eTransform& at, const Vec3& start, const Vec3& direction,
                                        eIntersectionLine& result) const
{
    if (!bsp)
        return INTERSECTION_NONE;
    // Mapping start and direction alike keeps the line's parameter, so a t found here goes into
    // the result unscaled.
    const Vec3 a = PointToLocal(at, start);
    const Vec3 d = DirectionToLocal(at, direction);
    const xGeometry::eLine3 line{a, d};
    std::vector<eCrossing> crossings;
    float lastT = -1e38f, currentT = 0;
    Vec3 q = a;
    enum { eNone, eInside, eOutside } previous = eNone;
    const eBspNode* crossed = nullptr;
    for (;;) {
        const eBspNode* leaf = nullptr;
        auto status = eNone;
        for (const eBspNode* node = bsp.get(); node;) {
            node->t = xGeometry::Distance(node->plane, line);
            leaf = node;
            if (node->plane.Distance(q) > 0) {
                status = eInside;
                node = node->front.get();
            } else {
                status = eOutside;
                node = node->back.get();
            }
        }
        // A plane with the same status on both sides is only a split of the tree, not surface. The
        // first pass has no previous status and records nothing.
        if (previous != eNone && previous != status && std::fabs(currentT - lastT) > sameCrossing) {
            crossings.push_back({currentT, crossed});
            lastT = currentT;
        }
        const eBspNode* next = nullptr;
        float nextT = 1e38f;
        // The planes from the leaf up to the root bound this region, so the nearest one ahead is
        // where the line leaves it. Taking only t beyond currentT keeps the walk moving forward
        // until none is left.
        for (const eBspNode* node = leaf; node; node = node->parent)
            if (node->t > currentT && node->t < nextT) {
                nextT = node->t;
                next = node;
            }
        if (!next)
            break;
        currentT = nextT;
        q = a + d * (currentT + stepPast);
        previous = status;
        crossed = next;
    }

    const size_t k = crossings.size();
    if (k == 0)
        return INTERSECTION_NONE;
    // The positive side of a plane is the inside, so its normal points inwards; negated, it faces
    // out at entry and exit alike.
    const auto normal = [&](const eCrossing& c) { return NormalToWorld(at, -c.node->plane.normal); };
    const auto side = [](const eCrossing& c) { return c.node->faces.front()->side; };
    // An even count is taken as a start outside. Crossings at 2, 3, 5 and 9 give tIn 2, tOut 9 and
    // length 1 + 4 = 5, the gap left out.
    if (k % 2 == 0) {
        result.tIn = crossings.front().t;
        result.tOut = crossings.back().t;
        result.sideIn = side(crossings.front());
        result.sideOut = side(crossings.back());
        result.normalIn = normal(crossings.front());
        result.normalOut = normal(crossings.back());
        result.length = 0;
        for (size_t i = 0; i + 1 < k; i += 2)
            result.length += crossings[i + 1].t - crossings[i].t;
        return INTERSECTION_ENTERING;
    }
    // From inside, tOut is the first exit, not the last: crossings at 1, 4 and 6 give tOut 1 and
    // length 1 + 2 = 3. sideIn and normalIn are left as the caller had them.
    result.tIn = 0;
    result.tOut = crossings.front().t;
    result.sideOut = side(crossings.front());
    result.normalOut = normal(crossings.front());
    result.length = crossings.front().t;
    for (size_t i = 2; i < k; i += 2)
        result.length += crossings[i].t - crossings[i - 1].t;
    return INTERSECTION_INSIDE;
}

}  // namespace xTraceable
