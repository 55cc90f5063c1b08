// The campaign records' character pool.
#include "game/campaigns/campaigns_char_pool.h"

#include <cstring>

#include "base/format.h"
#include "game/stdlib/stdlib_report.h"

namespace Campaigns {

namespace {

constexpr xDebug::eWhere kPoolWhere{"Campaigns/CharPool", 1};

StdLib::RefString Ref(const char* str, size_t len) { return StdLib::RefString{str, int(len)}; }

std::string_view View(const char* text) { return text ? std::string_view(text) : std::string_view(); }

} // namespace

StdLib::RefString CharPool::Find(const char* text) const { return Find(View(text)); }

StdLib::RefString CharPool::Find(std::string_view text) const
{
    if (text.empty())
        return {};
    // Every stored string ends with its NUL, so the walk never leaves the used bytes.
    for (uint32_t at = 0; at < count_;) {
        const size_t length = std::strlen(chars_ + at);
        if (length == text.size() && std::memcmp(chars_ + at, text.data(), length) == 0)
            return Ref(chars_ + at, length);
        at += uint32_t(length + 1);
    }
    return {};
}

StdLib::RefString CharPool::Add(const char* text) { return Add(View(text)); }

StdLib::RefString CharPool::Add(std::string_view text)
{
    if (text.empty())
        return {};
    if (size_t(count_) + text.size() + 1 > kSize) {
        Game::ReportError(kPoolWhere, OverflowText(text.size()));
        return {};
    }
    char* copy = chars_ + count_;
    std::memcpy(copy, text.data(), text.size());
    copy[text.size()] = '\0';
    count_ += uint32_t(text.size() + 1);
    return Ref(copy, text.size());
}

StdLib::RefString CharPool::Intern(const char* text) { return Intern(View(text)); }

StdLib::RefString CharPool::Intern(std::string_view text)
{
    const StdLib::RefString found = Find(text);
    return found.IsEmpty() ? Add(text) : found;
}

string CharPool::OverflowText(size_t length) const
{
    return (format("Overflow: needed=%d max=%d") % int(count_ + length + 1) % int(kSize)).str();
}

} // namespace Campaigns
