// The solver's scores and lists of an island.
#include "scene/entity/internal/entity_physics_island.h"

#include <limits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "scene/entity/entity_physics.h"
#include "scene/entity/entity_physics_contact.h"

namespace Physics::xInternal {
namespace {

using xEntity::xPhysics::eContact;
using xEntity::xPhysics::eRigidBody;

}  // namespace

eScores::eScores(const eContact* contacts, int count) : score_(local_), groups_((count + 3) / 4)
{
    if (4 * groups_ > kLocal) {
        heap_.resize(4 * std::size_t(groups_));
        score_ = heap_.data();
    }
    for (int i = 0; i < count; ++i)
        score_[i] = Score(contacts[i].restitution, contacts[i].closing.x);
    for (int i = count; i < 4 * groups_; ++i)
        score_[i] = std::numeric_limits<float>::quiet_NaN();
}

int eScores::Pick(float limit) const
{
    // The smallest score first, then the first contact that has it: the
    // same as taking each one smaller than the smallest so far.
    float least = limit;
#if defined(__SSE2__)
    // Each lane keeps s < m ? s : m, which a score of no number never wins.
    __m128 m = _mm_set1_ps(limit);
    for (int g = 0; g < groups_; ++g)
        m = _mm_min_ps(_mm_loadu_ps(score_ + 4 * g), m);
    alignas(16) float lanes[4];
    _mm_store_ps(lanes, m);
    for (float lane : lanes)
        if (lane < least)
            least = lane;
#else
    for (int i = 0; i < 4 * groups_; ++i)
        if (score_[i] < least)
            least = score_[i];
#endif
    if (!(least < limit))
        return -1;
    int i = 0;
    while (!(score_[i] == least))
        ++i;
    return i;
}

eNeighbours::eNeighbours(const eContact* contacts, int count) : body_(2 * std::size_t(count), -1)
{
    // Numbers the bodies in the order they first come, counting their
    // contacts (a contact of a body with itself once).
    std::vector<const eRigidBody*> bodies;
    for (int i = 0; i < count; ++i)
        for (int side = 0; side < 2; ++side) {
            const eRigidBody* body = side == 0 ? contacts[i].a : contacts[i].b;
            if (!body)
                continue;
            std::size_t b = 0;
            while (b < bodies.size() && bodies[b] != body)
                ++b;
            if (b == bodies.size()) {
                bodies.push_back(body);
                start_.push_back(0);
            }
            body_[2 * std::size_t(i) + std::size_t(side)] = int(b);
            if (side == 0 || body_[2 * std::size_t(i)] != int(b))
                ++start_[b];
        }
    // Counts to starts, then each body's contacts in island order.
    int total = 0;
    for (int& start : start_) {
        const int n = start;
        start = total;
        total += n;
    }
    start_.push_back(total);
    list_.resize(std::size_t(total));
    std::vector<int> fill(start_.begin(), start_.end() - 1);
    for (int i = 0; i < count; ++i) {
        const int a = body_[2 * std::size_t(i)], b = body_[2 * std::size_t(i) + 1];
        if (a >= 0)
            list_[std::size_t(fill[std::size_t(a)]++)] = i;
        if (b >= 0 && b != a)
            list_[std::size_t(fill[std::size_t(b)]++)] = i;
    }
}

}  // namespace Physics::xInternal
