// The localizer's texts and their replacement in texts.
#include "game/localization/localization_localizer_text.h"

#include <string_view>

namespace Localization {
namespace {

LocalizerText* current = nullptr;

bool IsKeyChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

bool LocalizerText::HasText(const char* key, size_t length) const
{
    return key && texts_.find(std::string_view(key, length)) != texts_.end();
}

const string* LocalizerText::Find(const string& key) const
{
    const auto found = texts_.find(key);
    return found == texts_.end() ? nullptr : &found->second;
}

string LocalizerText::Replace(const string& text) const
{
    string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        size_t end = at + 1;
        if (text[at] == '#')
            while (end < text.size() && IsKeyChar(text[end]))
                ++end;
        const auto found = end > at + 1 ? texts_.find(std::string_view(text).substr(at, end - at)) : texts_.end();
        out += found != texts_.end() ? std::string_view(found->second) : std::string_view(text).substr(at, end - at);
        at = end;
    }
    return out;
}

LocalizerText* LocalizerText::Current() { return current; }

LocalizerText* LocalizerText::SetCurrent(LocalizerText* localizer)
{
    LocalizerText* previous = current;
    current = localizer;
    return previous;
}

}  // namespace Localization
