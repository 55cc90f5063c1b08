// The spells' cool-downs, their shares left and their stored form.
#include "game/magic/magic_culldown_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/extenders/extenders_extender.h"
#include "game/magic/magic_spell_book.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/quant.h"

namespace Game::Magic {
namespace {

// Tracks how long each spell still rests, as a start time and a duration in game seconds. Ordinary
// spells have an entry each, while special ones share globalStart and globalDuration. Nothing
// counts down: Left works out the remainder from the clock whenever it is asked, so an ended
// cool-down simply yields 0 and its entry stays. Store writes remainders and LoadIt turns them
// into new durations starting at the moment of loading.
constexpr float kEpsilon = std::numeric_limits<float>::epsilon();
constexpr xDebug::eWhere kWhere{"Magic/CulldownManager", 0};

// Game seconds: the quant clock's milliseconds.
float Now() { return float(eQuantImpl::current) * 0.001f; }

// Start 10, duration 5, now 12 gives 3; now 20 gives 0. A start later than now would give more
// than the duration, which the clamp cuts back.
float Left(float start, float duration, float now)
{
    const float elapsed = now - start;
    return duration > elapsed ? std::clamp(duration - elapsed, 0.0f, duration) : 0.0f;
}

// The spell's description when it has a cool-down.
const Spell* Resting(const eTag& spell)
{
    // An empty tag, an unknown spell and one without a cool-down all give nullptr, so callers need
    // a single test.
    const Spell* found = spell.empty() ? nullptr : SpellBook::FindSpellDescription(spell);
    return found && found->culldownTime > kEpsilon ? found : nullptr;
}

}  // namespace

CulldownManager::CulldownManager() = default;

CulldownManager::~CulldownManager() = default;

// The entries are not touched here, only the shared pair.
void CulldownManager::Init()
{
    globalStart = 0.0f;
    globalDuration = 0.0f;
}

void CulldownManager::StartCooldown(const eTag& spell)
{
    const Spell* found = Resting(spell);
    if (!found)
        return;
    if (found->special) {
        globalStart = Now();
        globalDuration = std::max(globalDuration, found->culldownTime);
        return;
    }
    // A spell cast before reuses its entry, so casting again restarts it rather than adding a
    // second.
    Entry& entry = GetEntry(spell);
    entry.start = Now();
    entry.duration = found->culldownTime;
}

float CulldownManager::GetRemaining(const eTag& spell)
{
    // Preset for the empty tag; any other tag that Resting rejects keeps 0 for both and gets 0
    // back.
    float start = spell.empty() ? globalStart : 0.0f;
    float duration = spell.empty() ? globalDuration : 0.0f;
    if (const Spell* found = Resting(spell)) {
        if (found->special) {
            start = globalStart;
            duration = globalDuration;
        } else {
            const Entry& entry = GetEntry(spell);
            start = entry.start;
            duration = entry.duration;
        }
    }
    // The test avoids a division by zero for an entry that was never started. With a duration of 8
    // and 2 seconds gone the result is 6 / 8 = 0.75.
    return duration > kEpsilon ? Left(start, duration, Now()) / duration : 0.0f;
}

CulldownManager::Entry& CulldownManager::GetEntry(const eTag& spell)
{
    for (Entry& entry : entries)
        if (entry.tag == spell)
            return entry;
    // A new entry has duration 0 and so counts as run out until StartCooldown fills it in.
    if (!entries.TryPushBack(Entry{spell, Now(), 0.0f}, kWhere)) {
        // The 51st spell rests with none.
        overflow_ = Entry{spell, Now(), 0.0f};
        // This entry is outside entries, so IsAnyActive and Store do not see it, and the next
        // refused lookup overwrites it.
        return overflow_;
    }
    return entries.back();
}

bool CulldownManager::IsGlobalActive() const { return Left(globalStart, globalDuration, Now()) > kEpsilon; }

// Looks at the spells' own entries only; the shared cool-down is asked for through IsGlobalActive.
bool CulldownManager::IsAnyActive() const
{
    const float now = Now();
    return std::any_of(entries.begin(), entries.end(),
                       [&](const Entry& entry) { return Left(entry.start, entry.duration, now) > kEpsilon; });
}

void CulldownManager::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    eExtender::Store(writer, prototype);
    // One reading of the clock serves all the values, so they belong to the same moment.
    const float now = Now();
    const float shared = Left(globalStart, globalDuration, now);
    if (shared > kEpsilon)
        writer["culldown"] << shared;
    for (const Entry& entry : entries) {
        const float left = Left(entry.start, entry.duration, now);
        if (left > kEpsilon)
            writer["spell_culldown"] << entry.tag.str() << left;
    }
}

void CulldownManager::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem))
        return;
    if (item.IsKey("culldown")) {
        float seconds = 0.0f;
        item >> seconds;
        // A 30-second cool-down saved with 12 left becomes one of 12 seconds starting now, and
        // GetRemaining begins at 1 again.
        globalStart = Now();
        globalDuration = std::isfinite(seconds) ? seconds : 0.0f;
    } else if (item.IsKey("spell_culldown")) {
        string name;
        float seconds = 0.0f;
        item >> name >> seconds;
        // A name stored twice ends in one entry, with the later value.
        Entry& entry = GetEntry(eTag(name));
        entry.start = Now();
        entry.duration = std::isfinite(seconds) ? seconds : 0.0f;
    } else {
        // An unknown key must still be stepped over for the reading to go on.
        SkipItem(item);
    }
}

}  // namespace Game::Magic
