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

// FNV-1a over the text's bytes; false when the text holds a NUL, which no
// stored string does.
bool HashText(std::string_view text, uint32_t& hash)
{
    uint32_t h = 2166136261u;
    bool clean = true;
    for (const char c : text) {
        h = (h ^ uint8_t(c)) * 16777619u;
        clean &= c != '\0';
    }
    // The low bits pick the slot: fold the high ones in.
    hash = h ^ (h >> 16);
    return clean;
}

} // namespace

StdLib::RefString CharPool::Find(const char* text) const { return Find(View(text)); }

StdLib::RefString CharPool::Find(std::string_view text) const
{
    uint32_t hash = 0;
    if (text.empty() || !HashText(text, hash))
        return {};
    const Probe probe = ProbeFor(text, hash);
    return probe.found ? Ref(chars_ + probe.found - 1, text.size()) : StdLib::RefString{};
}

StdLib::RefString CharPool::Add(const char* text) { return Add(View(text)); }

StdLib::RefString CharPool::Add(std::string_view text)
{
    if (text.empty() || !Fits(text.size()))
        return {};
    return Append(text, kSlots);
}

StdLib::RefString CharPool::Intern(const char* text) { return Intern(View(text)); }

StdLib::RefString CharPool::Intern(std::string_view text)
{
    if (text.empty())
        return {};
    uint32_t hash = 0;
    // A text with a NUL is never found: it is added, as its strings are.
    if (!HashText(text, hash))
        return Add(text);
    const Probe probe = ProbeFor(text, hash);
    if (probe.found)
        return Ref(chars_ + probe.found - 1, text.size());
    if (!Fits(text.size()))
        return {};
    return Append(text, probe.freeSlot);
}

bool CharPool::Fits(size_t length) const
{
    if (size_t(count_) + length + 1 <= kSize)
        return true;
    Game::ReportError(kPoolWhere, OverflowText(length));
    return false;
}

CharPool::Probe CharPool::ProbeFor(std::string_view text, uint32_t hash) const
{
    Probe probe;
    uint32_t slot = hash & (kSlots - 1);
    for (uint32_t tried = 0; tried < kSlots; ++tried, slot = (slot + 1) & (kSlots - 1)) {
        const uint32_t entry = slots_[slot];
        if (entry == 0) {
            probe.freeSlot = slot;
            break;
        }
        // A stored string of the text's length ends with its NUL inside the used bytes.
        const uint32_t at = entry - 1;
        if (at + text.size() < count_ && chars_[at + text.size()] == '\0' &&
            std::memcmp(chars_ + at, text.data(), text.size()) == 0) {
            probe.found = entry;
            break;
        }
    }
    return probe;
}

StdLib::RefString CharPool::Append(std::string_view text, uint32_t freeSlot)
{
    const uint32_t at = count_;
    char* copy = chars_ + at;
    std::memcpy(copy, text.data(), text.size());
    copy[text.size()] = '\0';
    count_ += uint32_t(text.size() + 1);
    if (freeSlot < kSlots) {
        slots_[freeSlot] = uint16_t(at + 1);
    } else {
        // Each string between the copy's NULs, as a walk would meet them.
        for (uint32_t from = at; from < count_;) {
            const uint32_t length = uint32_t(std::strlen(chars_ + from));
            if (length > 0)
                Enter(from, length);
            from += length + 1;
        }
    }
    return Ref(copy, text.size());
}

void CharPool::Enter(uint32_t offset, uint32_t length)
{
    const std::string_view text(chars_ + offset, length);
    uint32_t hash = 0;
    HashText(text, hash);
    const Probe probe = ProbeFor(text, hash);
    // An equal string stored before keeps its entry.
    if (!probe.found && probe.freeSlot < kSlots)
        slots_[probe.freeSlot] = uint16_t(offset + 1);
}

string CharPool::OverflowText(size_t length) const
{
    return (format("Overflow: needed=%d max=%d") % int(count_ + length + 1) % int(kSize)).str();
}

} // namespace Campaigns
