// The scene's contact list in its quant: the marks of the solve, the islands
// walked out of the list and solved; the marks drawn.
#include "scene/entity/entity_physics_scene_contacts.h"

#include "base/color.h"
#include "base/set.h"
#include "loombase/quant.h"
#include "render/line.h"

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
    // Moved out of the list: its last contact takes the place.
    const auto take = [&](size_t i) {
        island.push_back(list[i]);
        list[i] = list.back();
        list.pop_back();
    };
    while (!list.empty()) {
        island.clear();
        take(0);
        for (size_t k = 0; k < island.size(); ++k) {
            const eRigidBody* a = island[k].a;
            const eRigidBody* b = island[k].b;
            for (size_t i = list.size(); i-- > 0;) {
                const eContact& c = list[i];
                if ((a && (c.a == a || c.b == a)) || (b && (c.a == b || c.b == b)))
                    take(i);
            }
        }
        solve(island.data(), static_cast<int>(island.size()));
    }
}

}  // namespace xInternal

void eSceneContacts::Quant()
{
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
