#include "game/stdlib/stdlib_int_rect.h"

#include <algorithm>
#include <cstdint>

#include "game/stdlib/stdlib_str_utils.h"

namespace StdLib {

void IntRect::CenterIn(const IntRect& outer)
{
    x = outer.x + (outer.width - width) / 2;
    y = outer.y + (outer.height - height) / 2;
}

IntRect IntRect::FromCorners(const IntPoint& a, const IntPoint& b)
{
    IntRect rect;
    rect.x = std::min(a.x, b.x);
    rect.y = std::min(a.y, b.y);
    rect.width = std::max(a.x, b.x) - rect.x + 1;
    rect.height = std::max(a.y, b.y) - rect.y + 1;
    return rect;
}

void IntRect::Union(const IntRect& other)
{
    if (IsZero()) {
        *this = other;
        return;
    }
    const int left = std::min(x, other.x);
    const int top = std::min(y, other.y);
    const int right = std::max(x + width - 1, other.x + other.width - 1);
    const int bottom = std::max(y + height - 1, other.y + other.height - 1);
    *this = {left, top, right - left + 1, bottom - top + 1};
}

std::ostream& operator<<(std::ostream& stream, const IntPoint& point)
{
    return stream << "(" << point.x << ", " << point.y << ")";
}

std::ostream& operator<<(std::ostream& stream, const IntRect& rect)
{
    return stream << "(pos=" << IntPoint{rect.x, rect.y} << ", size=" << IntPoint{rect.width, rect.height} << ")";
}

std::ostream& PointerText(std::ostream& stream, const void* pointer)
{
    // Written by hand: the runtime's "%p" adds a "0x" of its own and drops
    // leading zeros.
    return stream << StrUtils::Format("0x%016llX", static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(pointer)));
}

} // namespace StdLib
