// The order in which the quant offers voices to its candidates: the more
// audible first (attenuations within 1e-5 count as equal), then the higher
// priority, then the older looped sound or the smaller rank value. The
// tolerance makes the rule intransitive, so no library sort may be given it:
// a library sort by a key close to the rule comes first, and an insertion
// pass under the rule itself then mends the few pairs the key orders
// otherwise (mostly pairs within the tolerance across a key step). Where
// the rule is a strict order over the candidates the result is the one
// order it allows; elsewhere no adjacent pair breaks it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "audio/internal/voice_candidate.h"

namespace xAudio::xSound {

namespace {

constexpr float tolerance = 1e-5f;

// Candidates the rule does not tell apart keep the order they were made
// in, from the last slot to the first.
bool Earlier(const eVoiceCandidate& a, const eVoiceCandidate& b) { return a.handle.Slot() > b.handle.Slot(); }

// Whether the rule puts a before b.
bool Before(const eVoiceCandidate& a, const eVoiceCandidate& b)
{
    if (std::fabs(a.attenuation - b.attenuation) > tolerance)
        return a.attenuation > b.attenuation;
    if (a.priority != b.priority)
        return a.priority > b.priority;
    if (a.looped || b.looped) {
        if (a.handle.Serial() != b.handle.Serial())
            return a.handle.Serial() < b.handle.Serial();
    } else if (a.rank != b.rank)
        return a.rank < b.rank;
    return Earlier(a, b);
}

// A key close to the rule: the attenuation in steps of the tolerance, the
// priority (clamped), looped before one-shots, then the serial or the rank
// value. Where it differs from the rule the insertion pass mends it.
uint64_t Key(const eVoiceCandidate& c)
{
    const float attenuation = c.attenuation > 0 ? std::min(c.attenuation, 1.f) : 0.f;
    const uint64_t step = std::min(static_cast<uint64_t>(attenuation * (1 / tolerance)), uint64_t{100000});  // 17 bits
    const auto priority = static_cast<uint64_t>(0x7FFF - std::clamp(c.priority, -0x8000, 0x7FFF));
    uint64_t last = c.handle.Serial();
    if (!c.looped) {
        uint32_t bits = 0;  // a non-negative float's bits grow with it
        const float rank = c.rank > 0 ? c.rank : 0.f;
        std::memcpy(&bits, &rank, sizeof bits);
        last = uint64_t{1} << 30 | bits >> 2;
    }
    return (100000 - step) << 47 | priority << 31 | last;
}

}  // namespace

void OrderVoiceCandidates(std::vector<eVoiceCandidate>& list)
{
    for (eVoiceCandidate& c : list)
        c.key = Key(c);
    std::sort(list.begin(), list.end(), [](const eVoiceCandidate& a, const eVoiceCandidate& b) { return a.key < b.key; });
    for (size_t i = 1; i < list.size(); ++i) {
        if (!Before(list[i], list[i - 1]))
            continue;
        const eVoiceCandidate moving = list[i];
        size_t j = i;
        for (; j > 0 && Before(moving, list[j - 1]); --j)
            list[j] = list[j - 1];
        list[j] = moving;
    }
}

}  // namespace xAudio::xSound
