// Texts to tags.
#include "game/utility/utility_string_to_tag.h"

namespace Utility {

eTag StringToTag(const string& text)
{
    return text.empty() ? eTag() : eTag(text);
}

}  // namespace Utility
