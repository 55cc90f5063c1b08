// The number groups: draws, reservations and the "range" property.
#include "features/enumerator_group.h"

#include <algorithm>

#include "base/debug.h"
#include "geometry/vec2.h"
#include "loombase/randomizer.h"
#include "rix/serve_param.h"

namespace xEntity {

namespace {
// Hands out the numbers of a range by taking them from one free list, at random or by request, and
// appending them again on return. The list is separate from the bounds, so FillFreeNumbers must
// run after the range is set.
constexpr xDebug::eWhere kExhausted{"entity_enumerator_group", __LINE__};

// A bound read as a float, truncated toward zero; a value no integer holds
// keeps the bound it had.
int32_t Truncated(float value, int32_t kept)
{
    // Written as a negation so that NaN, which fails both comparisons, also keeps the old bound.
    if (!(value > -2147483648.0f && value < 2147483648.0f))
        return kept;
    return static_cast<int32_t>(value);
}
}  // namespace

void eEnumeratorGroup::RIX_Handle()
{
    const Vec2 range(static_cast<float>(minimum), static_cast<float>(maximum));
    if (xRix::Param("range", range)) {
        Vec2 written = range;
        xRix::HandleValueSet(written);
        minimum = Truncated(written.x, minimum);
        maximum = Truncated(written.y, maximum);
    }
}

int32_t eEnumeratorGroup::DrawNumber()
{
    if (free.empty()) {
        xDebug::Warning(0, kExhausted, "Can't allocate number in entity enumerator");
        return -1;
    }
    // With 1, 2, 3 free and a raw draw of 7, the position is 7 % 3 = 1: number 2 is taken and 1, 3
    // remain.
    const size_t position = xRnd::randomizer->Next() % free.size();
    const int32_t number = free[position];
    free.erase(free.begin() + static_cast<std::ptrdiff_t>(position));
    return number;
}

bool eEnumeratorGroup::ReserveNumber(int32_t n)
{
    if (n < minimum || n > maximum)
        return false;
    const auto found = std::find(free.begin(), free.end(), n);
    if (found == free.end())
        return false;
    free.erase(found);
    return true;
}

void eEnumeratorGroup::FillFreeNumbers()
{
    free.clear();
    // Computed in 64 bits, so neither the sum nor the loop counter overflows near the top of the
    // range. For 0 to 5000000 the last number is 999999.
    const int64_t last = std::min<int64_t>(maximum, int64_t(minimum) + kMostFree - 1);
    for (int64_t n = minimum; n <= last; ++n)
        free.push_back(static_cast<int32_t>(n));
}

}  // namespace xEntity
