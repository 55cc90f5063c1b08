// The scene's contact list in its quant: the marks of the solve, the islands
// walked out of the list and solved; the marks drawn.
#include "scene/entity/entity_physics_scene_contacts.h"

#include <cstdint>

#include "base/color.h"
#include "base/set.h"
#include "loombase/quant.h"
#include "render/draw/line.h"

namespace xEntity::xPhysics {
namespace {

xSet::eSet<bool> showContacts("v_bodyContacts", false);

// What the scene's solve hands the solver besides each island.
constexpr int kMode = 2;
constexpr float kVelocityTolerance = 0.0025f;
constexpr float kPositionTolerance = 0.5f;

}  // namespace

namespace xInternal {

float ContactTimeConstant(float dt)
{
    if (dt <= 0.01f)
        return 0.04f;
    if (dt >= 0.1f)
        return 0.12f;
    return 0.04f + (dt - 0.01f) * 0.8888888f;
}

void SolveIslands(std::vector<eContact>& list, std::vector<eContact>& island, const eIslandSolver& solve)
{
    // The walk moves the contacts' numbers and bodies only: a contact taken
    // out of the list leaves its place to the last one, and each island is
    // copied out once it is whole. Each body also sets one of 64 bits, and
    // a contact whose bits miss those of the contact in hand shares no body
    // with it: only those that meet are compared (which bit a body sets
    // changes how many, never which).
    struct eEnds {
        const eRigidBody* a;
        const eRigidBody* b;
        size_t at;
        uint64_t bits;
    };
    const auto bit = [](const eRigidBody* body) -> uint64_t {
        return body ? uint64_t(1) << ((uint64_t(reinterpret_cast<uintptr_t>(body) >> 4) * 0x9E3779B97F4A7C15u) >> 58) : 0;
    };
    std::vector<eEnds> left;
    left.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i)
        left.push_back({list[i].a, list[i].b, i, bit(list[i].a) | bit(list[i].b)});
    std::vector<eEnds> taken;
    taken.reserve(list.size());
    const auto take = [&](size_t i) {
        taken.push_back(left[i]);
        left[i] = left.back();
        left.pop_back();
    };
    while (!left.empty()) {
        taken.clear();
        take(0);
        for (size_t k = 0; k < taken.size(); ++k) {
            const eRigidBody* a = taken[k].a;
            const eRigidBody* b = taken[k].b;
            const uint64_t bits = taken[k].bits;
            for (size_t i = left.size(); i-- > 0;) {
                const eEnds& c = left[i];
                if ((c.bits & bits) != 0 && ((a && (c.a == a || c.b == a)) || (b && (c.a == b || c.b == b))))
                    take(i);
            }
        }
        island.clear();
        for (const eEnds& c : taken)
            island.push_back(list[c.at]);
        solve(island.data(), static_cast<int>(island.size()));
    }
    list.clear();
}

}  // namespace xInternal

void eSceneContacts::Quant()
{
    // No contact now nor at the last solve: nothing to draw or to solve.
    if (contacts.empty() && marks.empty())
        return;
    marks.clear();
    for (const eContact& c : contacts)
        marks.push_back({c.normal, c.point, c.depth});
    const float dt = eQuantImpl::delta;
    const float tau = xInternal::ContactTimeConstant(dt);
    xInternal::SolveIslands(contacts, island_, [&](eContact* island, int count) {
        Physics::ResolveContacts(island, count, kMode, tau, dt, kVelocityTolerance, kPositionTolerance);
    });
}

void eSceneContacts::Destroy() { contacts.clear(); }

void eSceneContacts::Paint()
{
    if (!showContacts.Value() || marks.empty())
        return;
    const xRender::xLine::eLiner liner(xRender::L_DEBUG, true);
    for (const eMark& m : marks) {
        Vec3 end;
        liner.Add(m.point, end.SetDisplaceTU(m.point, m.normal, m.depth + 30), xColors::YELLOW);
        liner.Add(m.point, end.SetDisplaceTU(m.point, m.normal, m.depth + 10), xColors::MAGENTA);
        liner.Add(m.point, end.SetDisplaceTU(m.point, m.normal, m.depth), xColors::RED);
    }
}

}  // namespace xEntity::xPhysics
