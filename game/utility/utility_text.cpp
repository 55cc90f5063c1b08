// Lower-casing of names, by base's ASCII rule.
#include "game/utility/utility_text.h"

#include "base/text.h"

namespace Utility {

string ToLower(const string& text)
{
    string copy = text;
    AsciiLower(&copy);
    return copy;
}

}  // namespace Utility

namespace Game {

int GetLevelFromName(const string& name)
{
    // Only the first "_l" counts, and one digit after it: "gate_l12" gives 1, and "wall_left_l2"
    // gives 0 because 'e' follows the first mark.
    const size_t mark = name.find("_l");
    // A name that ends in "_l" has no character to read there.
    if (mark == string::npos || mark + 2 >= name.size())
        return 0;
    const char digit = name[mark + 2];
    return digit >= '0' && digit <= '9' ? digit - '0' : 0;
}

string NormalizedName(const string& name)
{
    string copy = Utility::ToLower(name);
    for (char& c : copy)
        if (c == '\\')
            c = '/';
    return copy;
}

}  // namespace Game
