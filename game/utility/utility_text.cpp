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
