#include "base/text.h"

namespace {

struct eEscape {
    char escaped;    // the character after the backslash
    char character;  // the character it stands for
};

// Tried in this order at each position.
constexpr eEscape Escapes[] = {
    {'\\', '\\'}, {'"', '"'}, {'n', '\n'}, {'r', '\r'}, {'t', '\t'},
};

} // namespace

void ConvertEscSequence(string* text, bool toEscapes)
{
    if (!text)
        return;
    string& s = *text;
    for (size_t i = 0; i < s.size(); ++i) {
        for (const eEscape& e : Escapes) {
            if (toEscapes && s[i] == e.character) {
                const char escape[] = {'\\', e.escaped};
                s.replace(i, 1, escape, 2);
                ++i;  // continue after the inserted pair
                break;
            }
            if (!toEscapes && s[i] == '\\' && i + 1 < s.size() && s[i + 1] == e.escaped) {
                s.replace(i, 2, 1, e.character);
                break;
            }
        }
    }
}
