// The solver's rows, scores and lists of an island.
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

eLanes LanesOf(const eContact& c)
{
    const bool sliding = c.friction != 0;
    return Lanes(c.normal, sliding ? &c.work.t1 : nullptr, sliding ? &c.work.t2 : nullptr,
                 c.a ? &c.work.arm[0] : nullptr, c.b ? &c.work.arm[1] : nullptr);
}

}  // namespace

void eIsland::Begin(const eContact* contacts, int count, bool listed)
{
    const std::size_t n = std::size_t(count);
    rows_.resize(n);
    const std::size_t groups = (n + 3) / 4;
    score_.assign(4 * groups, std::numeric_limits<float>::quiet_NaN());
    // Numbers the bodies in the order they first come, counting their
    // contacts (a contact of a body with itself once).
    bodies_.clear();
    start_.clear();
    for (std::size_t i = 0; i < n; ++i) {
        const eContact& c = contacts[i];
        eRow& r = rows_[i];
        r.closing = eV4{c.closing.x, c.closing.y, c.closing.z, 0};
        r.changes = c.friction != 0 ? eI4{-1, -1, -1, 0} : eI4{-1, 0, 0, 0};
        r.lanes = LanesOf(c);
        r.bounce = 1 + c.restitution;
        score_[i] = xInternal::Score(c.restitution, c.closing.x);
        for (int side = 0; side < 2; ++side) {
            const eRigidBody* body = side == 0 ? c.a : c.b;
            r.body[side] = -1;
            if (!body)
                continue;
            std::size_t b = 0;
            while (b < bodies_.size() && bodies_[b] != body)
                ++b;
            if (b == bodies_.size()) {
                bodies_.push_back(body);
                start_.push_back(0);
            }
            r.body[side] = int(b);
            if (side == 0 || r.body[0] != int(b))
                ++start_[b];
        }
    }
    list_.clear();
    if (!listed)
        return;
    // Counts to starts, then each body's contacts in island order.
    int total = 0;
    for (int& start : start_) {
        const int k = start;
        start = total;
        total += k;
    }
    start_.push_back(total);
    list_.resize(std::size_t(total));
    fill_.assign(start_.begin(), start_.end() - 1);
    for (std::size_t i = 0; i < n; ++i) {
        const int a = rows_[i].body[0], b = rows_[i].body[1];
        if (a >= 0)
            list_[std::size_t(fill_[std::size_t(a)]++)] = int(i);
        if (b >= 0 && b != a)
            list_[std::size_t(fill_[std::size_t(b)]++)] = int(i);
    }
}

int eIsland::Pick(float limit) const
{
    // The smallest score first, then the first contact that has it: the
    // same as taking each one smaller than the smallest so far.
    float least = limit;
    const float* score = score_.data();
    const std::size_t size = score_.size();
#if defined(__SSE2__)
    // Each lane keeps s < m ? s : m, which a score of no number never wins.
    __m128 m = _mm_set1_ps(limit);
    for (std::size_t g = 0; g < size; g += 4)
        m = _mm_min_ps(_mm_loadu_ps(score + g), m);
    alignas(16) float lanes[4];
    _mm_store_ps(lanes, m);
    for (float lane : lanes)
        if (lane < least)
            least = lane;
#else
    for (std::size_t i = 0; i < size; ++i)
        if (score[i] < least)
            least = score[i];
#endif
    if (!(least < limit))
        return -1;
    int i = 0;
    while (!(score[i] == least))
        ++i;
    return i;
}

}  // namespace Physics::xInternal
