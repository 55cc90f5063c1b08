// The solver's lists of a large island.
#include "scene/entity/internal/entity_physics_island.h"

#include <algorithm>
#include <iterator>

#include "scene/entity/entity_physics.h"
#include "scene/entity/entity_physics_contact.h"

namespace Physics::xInternal {
namespace {

using xEntity::xPhysics::eContact;
using xEntity::xPhysics::eRigidBody;

const eRigidBody* Body(const eContact& c, int side) { return side == 0 ? c.a : c.b; }

}  // namespace

eNeighbours::eNeighbours(const eContact* contacts, int count)
{
    // The bodies in the order they first come, each with its contacts.
    std::vector<const eRigidBody*> bodies;
    std::vector<std::vector<int>> of;
    std::vector<int> index(2 * size_t(count), -1);
    for (int i = 0; i < count; ++i)
        for (int side = 0; side < 2; ++side) {
            const eRigidBody* body = Body(contacts[i], side);
            if (!body)
                continue;
            size_t b = 0;
            while (b < bodies.size() && bodies[b] != body)
                ++b;
            if (b == bodies.size()) {
                bodies.push_back(body);
                of.emplace_back();
            }
            if (of[b].empty() || of[b].back() != i)
                of[b].push_back(i);
            index[2 * size_t(i) + size_t(side)] = int(b);
        }
    start_.push_back(0);
    for (int i = 0; i < count; ++i) {
        const int a = index[2 * size_t(i)], b = index[2 * size_t(i) + 1];
        if (a >= 0 && b >= 0 && a != b)
            std::set_union(of[size_t(a)].begin(), of[size_t(a)].end(), of[size_t(b)].begin(), of[size_t(b)].end(),
                           std::back_inserter(list_));
        else if (a >= 0 || b >= 0)
            list_.insert(list_.end(), of[size_t(std::max(a, b))].begin(), of[size_t(std::max(a, b))].end());
        start_.push_back(int(list_.size()));
    }
}

}  // namespace Physics::xInternal
