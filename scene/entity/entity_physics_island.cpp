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

eScores::eScores(const eContact* contacts, int count)
    : score_(local_), factor_(factorLocal_), groups_((count + 3) / 4)
{
    if (4 * groups_ > kLocal) {
        heap_.resize(8 * std::size_t(groups_));
        score_ = heap_.data();
        factor_ = score_ + 4 * groups_;
    }
    for (int i = 0; i < count; ++i) {
        factor_[i] = 1 + contacts[i].restitution;
        score_[i] = Score(contacts[i].restitution, contacts[i].closing.x);
    }
    for (int i = count; i < 4 * groups_; ++i)
        score_[i] = std::numeric_limits<float>::quiet_NaN();
}

int eScores::Pick(float limit) const
{
    // The smallest score first, then the first contact that has it: the
    // same as taking each one smaller than the smallest so far.
    float least = limit;
#if defined(__SSE2__)
    // Each lane keeps s < m ? s : m, which a score of no number never wins;
    // four running minima side by side, whose least is the least of all
    // whatever the order.
    __m128 m = _mm_set1_ps(limit), m1 = m, m2 = m, m3 = m;
    int g = 0;
    for (; g + 4 <= groups_; g += 4) {
        m = _mm_min_ps(_mm_loadu_ps(score_ + 4 * g), m);
        m1 = _mm_min_ps(_mm_loadu_ps(score_ + 4 * g + 4), m1);
        m2 = _mm_min_ps(_mm_loadu_ps(score_ + 4 * g + 8), m2);
        m3 = _mm_min_ps(_mm_loadu_ps(score_ + 4 * g + 12), m3);
    }
    for (; g < groups_; ++g)
        m = _mm_min_ps(_mm_loadu_ps(score_ + 4 * g), m);
    m = _mm_min_ps(_mm_min_ps(m, m1), _mm_min_ps(m2, m3));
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
#if defined(__SSE2__)
    const __m128 wanted = _mm_set1_ps(least);
    for (int g = 0;; ++g)
        if (const int equal = _mm_movemask_ps(_mm_cmpeq_ps(_mm_loadu_ps(score_ + 4 * g), wanted)))
            return 4 * g + __builtin_ctz(unsigned(equal));
#else
    int i = 0;
    while (!(score_[i] == least))
        ++i;
    return i;
#endif
}

eNeighbours::eNeighbours(const eContact* contacts, int count) : body_(2 * std::size_t(count), -1)
{
    // Numbers the bodies in the order they first come.
    std::vector<const eRigidBody*> bodies;
    for (int i = 0; i < count; ++i)
        for (int side = 0; side < 2; ++side) {
            const eRigidBody* body = side == 0 ? contacts[i].a : contacts[i].b;
            if (!body)
                continue;
            std::size_t b = 0;
            while (b < bodies.size() && bodies[b] != body)
                ++b;
            if (b == bodies.size())
                bodies.push_back(body);
            body_[2 * std::size_t(i) + std::size_t(side)] = int(b);
        }
    // Each body's contacts (a contact of a body with itself once), with the
    // other side's number, in island order; then grouped by that number
    // (each contact's closing velocity changes alone, so the order of the
    // groups is free).
    std::vector<int> other;
    start_.assign(bodies.size() + 1, 0);
    for (int i = 0; i < count; ++i) {
        const int a = body_[2 * std::size_t(i)], b = body_[2 * std::size_t(i) + 1];
        if (a >= 0)
            ++start_[std::size_t(a) + 1];
        if (b >= 0 && b != a)
            ++start_[std::size_t(b) + 1];
    }
    for (std::size_t b = 1; b < start_.size(); ++b)
        start_[b] += start_[b - 1];
    const std::size_t total = std::size_t(start_.back());
    list_.resize(total);
    other.resize(total);
    std::vector<int> fill(start_.begin(), start_.end() - 1);
    for (int i = 0; i < count; ++i) {
        const int a = body_[2 * std::size_t(i)], b = body_[2 * std::size_t(i) + 1];
        if (a >= 0) {
            const std::size_t at = std::size_t(fill[std::size_t(a)]++);
            list_[at] = {i, 0};
            other[at] = a == b ? -2 : b;
        }
        if (b >= 0 && b != a) {
            const std::size_t at = std::size_t(fill[std::size_t(b)]++);
            list_[at] = {i, 1};
            other[at] = a;
        }
    }
    // Each body's few contacts sorted by the other number, keeping island
    // order within a group; the groups, and each body's first group.
    groups_.reserve(total);
    for (std::size_t b = 0; b + 1 < start_.size(); ++b) {
        const std::size_t begin = std::size_t(start_[b]), end = std::size_t(start_[b + 1]);
        for (std::size_t k = begin + 1; k < end; ++k) {
            const eLink link = list_[k];
            const int key = other[k];
            std::size_t at = k;
            for (; at > begin && other[at - 1] > key; --at) {
                list_[at] = list_[at - 1];
                other[at] = other[at - 1];
            }
            list_[at] = link;
            other[at] = key;
        }
        fill[b] = int(groups_.size());
        for (std::size_t k = begin; k < end; ++k)
            if (k == begin || other[k] != other[k - 1])
                groups_.push_back({other[k], int(k), int(k) + 1});
            else
                ++groups_.back().end;
    }
    fill.push_back(int(groups_.size()));
    start_ = std::move(fill);
}

}  // namespace Physics::xInternal
