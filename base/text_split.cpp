#include <utility>

#include "base/text.h"

bool SplitBy(const string& text, string& left, string& right, char separator)
{
    const size_t at = text.find(separator);
    if (at == string::npos) {
        left = text;
        return false;
    }
    // Both parts first: left or right may be the same object as text.
    string before = text.substr(0, at);
    string after = text.substr(at + 1);
    left = std::move(before);
    right = std::move(after);
    return true;
}
