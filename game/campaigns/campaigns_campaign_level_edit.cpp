// A campaign's level array changed in place: links are pointers and records
// move, so every change records the links by name and rebuilds them.
#include <algorithm>

#include "base/text.h"
#include "game/campaigns/campaigns_campaign.h"
#include "game/campaigns/internal/campaigns_record_io.h"
#include "game/stdlib/stdlib_debug.h"
#include "game/stdlib/stdlib_log.h"

namespace Campaigns {

// Must run before the array changes, because the names of parents and children are read through
// the current pointers. What it stores are references to pooled text, which stay good when level
// records move.
void Campaign::GetLevelRefs(LevelRefsList& out) const
{
    LevelRefsList::CheckReserve(levels.size());
    out.clear();
    for (const Level& level : levels) {
        LevelRefsInt refs;
        refs.name = level.levelName;
        for (const Level* parent : level.parents)
            refs.parents.TryPushBack(parent->levelName);
        for (const Level* child : level.children)
            refs.children.TryPushBack(child->levelName);
        out.TryPushBack(refs);
    }
}

void Campaign::RebuildLinks(const LevelRefsList& refs)
{
    levelCache.clear();
    for (Level& level : levels)
        levelCache.TryPushBack(&level);
    // The lookups below search the cache by its order, so it is refilled with the records' present
    // addresses and sorted before any link is restored.
    std::sort(levelCache.begin(), levelCache.end(), LevelPtrListSortCond());
    rootLevels.clear();
    for (const LevelRefsInt& entry : refs) {
        // Each entry restores its own level's two lists, and names no longer found are dropped.
        // Removing B from A -> B -> C skips B's entry, takes B out of A's children and C's
        // parents, and does not join A to C.
        Level* level = FindLevel(entry.name);
        if (!level)
            continue;
        level->ClearLinks();
        for (const StdLib::RefString& parent : entry.parents)
            if (Level* found = FindLevel(parent))
                level->AddParent(found);
        for (const StdLib::RefString& child : entry.children)
            if (Level* found = FindLevel(child))
                level->AddChild(found);
    }
    for (Level& level : levels)
        if (level.root)
            rootLevels.TryPushBack(&level);
    ValidateLinks();
}

bool Campaign::AddLevel(const Level& level)
{
    if (levels.full())
        return false;
    LevelRefsList refs;
    GetLevelRefs(refs);
    levels.TryPushBack(level);
    RebuildLinks(refs);
    return true;
}

void Campaign::RemoveLevel(const string& levelName)
{
    const auto found = std::find_if(levels.begin(), levels.end(),
                                    [&](const Level& level) { return RecordIo::Text(level.levelName) == levelName; });
    // The comparison is case-sensitive, and an unknown name leaves the campaign untouched.
    if (found == levels.end())
        return;
    LevelRefsList refs;
    GetLevelRefs(refs);
    levels.erase(size_t(found - levels.begin()));
    RebuildLinks(refs);
}

void Campaign::SetLevelName(const string& oldName, const string& newName)
{
    const StdLib::RefString oldRef = charPool.Intern(oldName);
    Level* level = oldRef.IsEmpty() ? nullptr : FindLevel(oldRef);
    if (!level) {
        DEBUG_LOG(StdLib::LogManager::StdErr(), "Campaigns", "Level '" << oldName << "' not found");
        ValidateLinks();
        return;
    }
    const StdLib::RefString newRef = charPool.Intern(newName);
    if (newRef.IsEmpty()) {
        // An empty name, or one the pool cannot take: asserted by the level, nothing renamed.
        level->SetName(newRef);
        return;
    }
    level->SetName(newRef);
    // The record keeps its address, so parent and child pointers still hold and RebuildLinks is
    // not needed. The cache is ordered for lookup by name, so it must be sorted again.
    std::sort(levelCache.begin(), levelCache.end(), LevelPtrListSortCond());
    for (Level& other : levels) {
        if (other.levelName == newRef)
            continue;
        // These lists hold names, not pointers, so a rename has to be carried into them. Case is
        // ignored: renaming "Mine" also updates an entry "mine".
        for (StdLib::RefString& required : other.levelsToComplete)
            if (EqualNoCase(RecordIo::Text(required), oldName))
                required = newRef;
    }
    ValidateLinks();
}

} // namespace Campaigns
