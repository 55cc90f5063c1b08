// The key characters and the stored form of a key.
#include "game/localization/localization_helpers.h"

#include <string.h>

namespace Localization {

void BuildKeyCharTable(bool (&table)[256])
{
    for (int c = 0; c < 256; ++c)
        table[c] = c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

void KeyConvertForward(const char* originalKey, uint32_t len, string& out)
{
    AssertEx(strlen(originalKey) == len, "Expected key length not equals real");
    const size_t real = strlen(originalKey);
    out.assign(len, '\0');
    for (size_t i = 0; i < len && i < real; ++i) {
        const char c = originalKey[i];
        // Only the 26 ASCII lower-case letters: bytes above 127 are kept.
        out[i] = c >= 'a' && c <= 'z' ? char(c - ('a' - 'A')) : c;
    }
}

}  // namespace Localization
