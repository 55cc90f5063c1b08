/*
 * Orders names by lower-cased bytes, compared as unsigned so that bytes above 127 follow ASCII.
 * Names differing only in case get no fixed order.
 */
#include "scene/helper/helper_script_items.h"

#include "base/text.h"

namespace xHelper {

void SortNoCase(strings& names)
{
    std::sort(names.begin(), names.end(), [](const string& a, const string& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return static_cast<unsigned char>(AsciiLower(x)) < static_cast<unsigned char>(AsciiLower(y));
        });
    });
}

}  // namespace xHelper
