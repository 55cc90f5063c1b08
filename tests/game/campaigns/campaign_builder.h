#pragma once
// Campaigns built in a test: levels appended with pooled names, links made
// both ways, the root list and the sorted level cache rebuilt as a loader
// leaves them.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "game/campaigns/campaigns_campaign.h"

namespace campaignTest {

// The pooled copy of the text.
inline StdLib::RefString Pooled(Campaigns::Campaign& campaign, const std::string& text)
{
    return campaign.charPool.Intern(text);
}

// The root list and the level cache made again from the levels.
inline void Rebuild(Campaigns::Campaign& campaign)
{
    campaign.rootLevels.clear();
    campaign.levelCache.clear();
    for (Campaigns::Level& level : campaign.levels) {
        campaign.levelCache.TryPushBack(&level);
        if (level.root)
            campaign.rootLevels.TryPushBack(&level);
    }
    std::sort(campaign.levelCache.begin(), campaign.levelCache.end(), Campaigns::LevelPtrListSortCond());
}

// A level shown on the map, with no links yet.
inline Campaigns::Level& AddLevel(Campaigns::Campaign& campaign, const std::string& name, bool root = false)
{
    Campaigns::Level level;
    level.levelName = Pooled(campaign, name);
    level.root = root;
    level.showOnStrategicMap = true;
    campaign.levels.TryPushBack(level);
    Rebuild(campaign);
    return campaign.levels.back();
}

inline Campaigns::Level& LevelOf(Campaigns::Campaign& campaign, const std::string& name)
{
    return *campaign.FindLevel(name.c_str());
}

// The parent leads to each child.
inline void Link(Campaigns::Campaign& campaign, const std::string& parent, std::initializer_list<const char*> children)
{
    Campaigns::Level& from = LevelOf(campaign, parent);
    for (const char* child : children) {
        from.AddChild(&LevelOf(campaign, child));
        LevelOf(campaign, child).AddParent(&from);
    }
}

// A campaign of the name.
inline void Name(Campaigns::Campaign& campaign, const std::string& name) { campaign.name = Pooled(campaign, name); }

} // namespace campaignTest
