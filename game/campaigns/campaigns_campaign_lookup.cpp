// A campaign's level lookups and level queries.
#include <algorithm>
#include <bit>
#include <random>

#include "base/format.h"
#include "base/text.h"
#include "game/campaigns/campaigns_campaign.h"
#include "game/campaigns/internal/campaigns_record_io.h"
#include "game/stdlib/stdlib_debug.h"
#include "game/stdlib/stdlib_report.h"

namespace Campaigns {

namespace {

constexpr xDebug::eWhere kCampaignWhere{"Campaign", 0};

// The splash screens are a front-end choice: drawn apart from the synced
// generator, so that no player's screen changes the game's draws.
std::minstd_rand& SplashGenerator()
{
    static std::minstd_rand generator(std::random_device{}());
    return generator;
}

// A level's bit in a set of the array's levels: its place in bytes shifted
// down by the highest power of two in a level's size, so that two levels
// never share a bit and the last slot's is below 64.
constexpr unsigned kPlaceShift = unsigned(std::bit_width(sizeof(Level))) - 1;
static_assert((kMaxLevels - 1) * sizeof(Level) >> kPlaceShift < 64);

} // namespace

const Level* Campaign::FindLevelTested(const StdLib::RefString& levelName) const
{
    if (levelName.IsEmpty())
        return nullptr;
    if (!charPool.IsIn(levelName)) {
        Assert(charPool.IsIn(levelName));
        return nullptr;
    }
    const uintptr_t offset = uintptr_t(levelName.str - charPool.Chars());
    const Level* hinted = HintedLevel(offset);
    return hinted->levelName.str == levelName.str ? hinted : FindLevelSearched(offset);
}

const Level* Campaign::FindLevelSearched(uintptr_t offset) const
{
    Level* const* found = SearchLevelCache(charPool.Chars() + offset);
    if (found == levelCache.end())
        return nullptr;
    levelHint[offset] = LevelHint(reinterpret_cast<const char*>(*found) - reinterpret_cast<const char*>(levels.begin()));
    return *found;
}

const Level* Campaign::FindLevel(const char* levelName) const
{
    const StdLib::RefString pooled = charPool.Find(levelName);
    return pooled.IsEmpty() ? nullptr : FindLevel(pooled);
}

// The record is not changed by a look-up; the mutable form hands back the
// same level.
Level* Campaign::FindLevel(const char* levelName)
{
    return const_cast<Level*>(static_cast<const Campaign*>(this)->FindLevel(levelName));
}

Level* Campaign::FindLevelStrong(const StdLib::RefString& levelName)
{
    Level* level = FindLevel(levelName);
    if (!level)
        Game::ReportError(kCampaignWhere, (format("Level '%s' no found in campaign '%s'") %
                                           RecordIo::Text(levelName) % GetName()).str());
    return level;
}

Level* Campaign::FindLevelStrong(const char* levelName)
{
    Level* level = FindLevel(levelName);
    if (!level)
        Game::ReportError(kCampaignWhere, (format("Level '%s' no found in campaign '%s'") %
                                           (levelName ? levelName : "") % GetName()).str());
    return level;
}

Level* Campaign::FindAvailableLevel(const StdLib::RefString& levelName)
{
    Assert(charPool.IsIn(levelName));
    return FindAvailableLevel(RecordIo::Text(levelName));
}

Level* Campaign::FindAvailableLevel(const string& levelName)
{
    for (Level* level : GetAvailableLevels())
        if (EqualNoCase(RecordIo::Text(level->levelName), levelName))
            return level;
    return nullptr;
}

LevelPtrList Campaign::GetAllLevels()
{
    LevelPtrList all;
    for (Level& level : levels)
        all.TryPushBack(&level);
    return all;
}

// The walk of Level::CollectAvailable from each root with its own list of
// completed levels, with the levels met kept as bits of their places in the
// level array: no list is searched. A completed level's first child is
// walked in its place, the others kept on a stack until the walk below the
// first comes back.
//
// Only the completed levels of several children are kept as passed. One of
// a single child is walked again when met again: the chain below it was
// walked the first time up to the same end (a level passed, one not
// completed, one without children), so walking it again lists nothing new.
// A chain that comes back on itself is cut once it has passed more levels in
// a row than the array holds: from there on it only repeats levels it met.
LevelPtrList Campaign::GetAvailableLevels()
{
    // Every entry is appended before it is read: the free slots stay unset.
    LevelPtrList available(Game::kUnsetSlots);
    // The children still to walk, of the completed levels above the current
    // one; each entry belongs to a level newly passed, so no more than one
    // per level.
    struct Rest {
        Level* const* next;
        Level* const* end;
    };
    Rest rests[kMaxLevels];
    const uintptr_t first = reinterpret_cast<uintptr_t>(levels.begin());
    uint64_t listed = 0;  // the levels in the list
    for (Level* level : rootLevels) {
        uint64_t passed = 0;  // the levels of several children walked from this root
        size_t depth = 0;
        size_t chain = 0;     // the levels of a single child passed in a row
        for (;;) {
            // A null pointer, or one outside the array, wraps to a place past it.
            const uintptr_t place = reinterpret_cast<uintptr_t>(level) - first;
            if (place < kMaxLevels * sizeof(Level)) [[likely]] {
                if (level->state == LEVEL_COMPLETED) [[likely]] {
                    const size_t count = level->children.size();
                    Level* const* children = level->children.begin();
                    if (count == 1) [[likely]] {
                        if (++chain <= kMaxLevels) [[likely]] {
                            level = children[0];
                            continue;
                        }
                    } else if (count != 0) {
                        const uint64_t bit = uint64_t(1) << (place >> kPlaceShift);
                        if ((passed & bit) == 0) {
                            passed |= bit;
                            rests[depth++] = {children + 1, children + count};
                            level = children[0];
                            chain = 0;
                            continue;
                        }
                    }
                } else if (level->state == LEVEL_AVAILABLE) {
                    const uint64_t bit = uint64_t(1) << (place >> kPlaceShift);
                    if ((listed & bit) == 0 && available.TryPushBack(level, kCampaignWhere))
                        listed |= bit;
                }
            }
            if (depth == 0)
                break;
            chain = 0;
            Rest& rest = rests[depth - 1];
            level = *rest.next++;
            if (rest.next == rest.end)
                --depth;
        }
    }
    return available;
}

RefList Campaign::GetAvailableLevelNames()
{
    RefList names;
    for (const Level* level : GetAvailableLevels())
        names.TryPushBack(level->levelName);
    return names;
}

LevelPtrList Campaign::GetCompletedLevels()
{
    LevelPtrList completedLevels;
    for (Level* root : rootLevels)
        Level::CollectCompleted(root, completedLevels);
    return completedLevels;
}

LevelPtrList Campaign::GetHiddenLevels()
{
    LevelPtrList hiddenLevels;
    for (Level& level : levels)
        if (level.hidden)
            hiddenLevels.TryPushBack(&level);
    return hiddenLevels;
}

bool Campaign::HasAvalibleLevels()
{
    LevelPtrList path;
    bool answer = false;
    for (Level* root : rootLevels) {
        if (root->HasAvailableLevels(path)) {
            answer = true;
            break;
        }
    }
    Assert(path.empty());
    return answer;
}

bool Campaign::IsFinalLevel(const Level& level) const
{
    return !level.isMovieOnly && level.showOnStrategicMap && level.children.empty();
}

const StdLib::RefString& Campaign::GetRandomSplashScreen() const
{
    if (splashScreens.empty())
        return emptyReference;
    return splashScreens[SplashGenerator()() % splashScreens.size()];
}

} // namespace Campaigns
