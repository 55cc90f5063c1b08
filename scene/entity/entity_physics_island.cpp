// The solver's scores of an island.
#include "scene/entity/internal/entity_physics_island.h"

#include <limits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "scene/entity/entity_physics_contact.h"

namespace Physics::xInternal {

using xEntity::xPhysics::eContact;

eScores::eScores(const eContact* contacts, int count)
    : score_(local_), groups_((count + 3) / 4)
{
    if (4 * groups_ > kLocal) {
        heap_.resize(4 * std::size_t(groups_) + 4);
        score_ = heap_.data();
    }
    for (int i = 0; i < count; ++i)
        score_[i] = Score(contacts[i].restitution, contacts[i].closing.x);
    for (int i = count; i < 4 * groups_; ++i)
        score_[i] = std::numeric_limits<float>::quiet_NaN();
    score_[4 * groups_] = 0;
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
    m = _mm_min_ps(m, _mm_movehl_ps(m, m));
    least = _mm_cvtss_f32(_mm_min_ss(m, _mm_shuffle_ps(m, m, 1)));
#else
    for (int i = 0; i < 4 * groups_; ++i)
        if (score_[i] < least)
            least = score_[i];
#endif
    if (!(least < limit))
        return -1;
#if defined(__SSE2__)
    // Sixteen scores compared at a time: their four masks packed into the
    // bits of one word, in order.
    const __m128 wanted = _mm_set1_ps(least);
    const auto equal = [&](int at) { return _mm_castps_si128(_mm_cmpeq_ps(_mm_loadu_ps(score_ + 4 * at), wanted)); };
    int k = 0;
    for (; k + 4 <= groups_; k += 4) {
        const __m128i low = _mm_packs_epi32(equal(k), equal(k + 1)), high = _mm_packs_epi32(equal(k + 2), equal(k + 3));
        if (const int bits = _mm_movemask_epi8(_mm_packs_epi16(low, high)))
            return 4 * k + __builtin_ctz(unsigned(bits));
    }
    for (;; ++k)
        if (const int bits = _mm_movemask_ps(_mm_castsi128_ps(equal(k))))
            return 4 * k + __builtin_ctz(unsigned(bits));
#else
    int i = 0;
    while (!(score_[i] == least))
        ++i;
    return i;
#endif
}

}  // namespace Physics::xInternal
