#pragma once
// The search that collects the quest banners among the searchable objects
// of the scene.
//
//     Game::SearchQuestBanner search;
//     for (xHelper::eSearchable* object : objects) search.Search(*object);
//     for (Game::QuestBanner* banner : search.banners) ...
#include <vector>

#include "game/game_api.h"
#include "scene/helper/helper_search.h"

namespace Game {

class QuestBanner;

class GAME_API SearchQuestBanner : public xHelper::eSearch {
public:
    SearchQuestBanner() { banners.reserve(8); }
    // Keeps the object when it is a quest banner.
    void Search(xHelper::eSearchable& searchable) override;

    std::vector<QuestBanner*> banners;
};

}  // namespace Game
