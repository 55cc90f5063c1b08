#include "base/text.h"

bool MatchName(const string& name, const string& pattern)
{
    size_t n = 0;
    size_t p = 0;
    while (p < pattern.size()) {
        if (pattern[p] != '*') {
            if (n == name.size() || pattern[p] != name[n])
                return false;
            ++n;
            ++p;
            continue;
        }
        while (p < pattern.size() && pattern[p] == '*')
            ++p;
        if (p == pattern.size())
            return true;
        const size_t next = pattern.find('*', p);
        if (next == string::npos) {
            // The last segment must end the name, after what was matched.
            const size_t length = pattern.size() - p;
            return name.size() >= n + length &&
                   name.compare(name.size() - length, length, pattern, p, length) == 0;
        }
        // A segment between two stars: its first occurrence is taken.
        const size_t at = name.find(pattern.data() + p, n, next - p);
        if (at == string::npos)
            return false;
        n = at + (next - p);
        p = next;
    }
    return n == name.size();
}
