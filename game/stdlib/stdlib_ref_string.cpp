/*
 * Copies the referenced characters into an owned string; a length of zero or less returns empty
 * before the pointer is checked.
 */
#include "game/stdlib/stdlib_ref_string.h"

#include "game/stdlib/stdlib_debug.h"

namespace StdLib {

string RefString::ToStringSlow() const
{
    if (len <= 0)
        return string();
    Assert(str != NULL);
    if (!str)
        return string();
    return string(str, static_cast<size_t>(len));
}

} // namespace StdLib
