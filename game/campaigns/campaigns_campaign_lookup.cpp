// A campaign's level lookups and level queries.
#include <algorithm>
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

// The walk of the available levels, as Level::CollectAvailable walks, with
// the levels met kept as bits of their places in the level array: no list
// is searched.
class AvailableWalk {
public:
    AvailableWalk(const Level* first, LevelPtrList& available) : first_(first), available_(available) {}

    void FromRoot(Level* root)
    {
        passed_ = 0;
        From(root);
    }

private:
    void From(Level* level)
    {
        const size_t at = (reinterpret_cast<uintptr_t>(level) - reinterpret_cast<uintptr_t>(first_)) / sizeof(Level);
        if (!level || at >= kMaxLevels)
            return;
        const uint32_t bit = uint32_t(1) << at;
        if (level->state == LEVEL_AVAILABLE) {
            if ((listed_ & bit) == 0 && available_.TryPushBack(level, kCampaignWhere))
                listed_ |= bit;
            return;
        }
        if (level->state != LEVEL_COMPLETED || (passed_ & bit) != 0)
            return;
        passed_ |= bit;
        for (Level* child : level->children)
            From(child);
    }

    const Level* first_;
    LevelPtrList& available_;
    uint32_t listed_ = 0;  // the levels in the list
    uint32_t passed_ = 0;  // the completed levels walked from this root
};

} // namespace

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

LevelPtrList Campaign::GetAvailableLevels()
{
    LevelPtrList available;
    AvailableWalk walk(levels.begin(), available);
    for (Level* root : rootLevels)
        walk.FromRoot(root);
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
