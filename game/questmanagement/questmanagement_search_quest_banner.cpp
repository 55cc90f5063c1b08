// The search for quest banners.
#include "game/questmanagement/questmanagement_search_quest_banner.h"

#include "game/questmanagement/questmanagement_quest_banner.h"
#include "scene/helper/helper_searchable.h"

namespace Game {

// Collects, in the order visited, the searched objects that are quest banners; the pointers are
// borrowed and other objects are ignored.
void SearchQuestBanner::Search(xHelper::eSearchable& searchable)
{
    if (auto* banner = dynamic_cast<QuestBanner*>(&searchable))
        banners.push_back(banner);
}

}  // namespace Game
