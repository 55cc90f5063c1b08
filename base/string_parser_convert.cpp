/*
 * Both conversions walk one eStringParser over the text, using each token before the next cut
 * overwrites the shared buffer.
 */
#include <climits>
#include <cstdlib>

#include "base/internal/c_locale.h"
#include "base/string_parser.h"

namespace {

// atoi in the C locale; out-of-range numbers saturate.
int DecimalInt(const char* text)
{
    // Reading stops at the first character that cannot continue the number: "12px" gives 12, "px"
    // gives 0; 3000000000 is clamped to INT_MAX below.
    const long long number = strtoll_l(text, nullptr, 10, CLocale());
    return number > INT_MAX ? INT_MAX : number < INT_MIN ? INT_MIN : static_cast<int>(number);
}

}  // namespace

void _FromString(ePoint2Generic<int>* point, const char* text)
{
    point->x = 0;
    point->y = 0;
    eStringParser parser(text, " ");
    if (!parser.Token())
        return;
    point->x = DecimalInt(parser.Token());
    parser.Next();
    if (parser.Token())
        point->y = DecimalInt(parser.Token());
}

void FromString(strings* list, const char* text, const char* separators)
{
    list->clear();
    for (eStringParser parser(text, separators); parser.Token(); parser.Next())
        list->push_back(parser.Token());
}
