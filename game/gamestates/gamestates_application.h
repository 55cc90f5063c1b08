#pragma once
// The game's application object. This slice holds the campaign statistics,
// the visor factory it owns, the unit actions database and the elixir
// table.
//
//     Game::Application::Instance().Statistics().GetCampaign("north");
//     Game::Application::Instance().Init();          // a new visor factory
//     Game::Application::Instance().GetVisorFactory()->Create("AllyVisor");
#include <memory>

#include "game/campaigns/campaigns_campaign_statistics.h"
#include "game/game_api.h"
#include "game/inventoryitems/inventoryitems_elixir_table.h"
#include "game/inventoryitems/inventoryitems_actions_db.h"

namespace Game {

class VisorFactory;

class GAME_API Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& Instance();
    CampaignStatistics& Statistics() { return statistics_; }

    // Makes a new visor factory; the previous one is deleted.
    void Init();
    // Null until Init.
    VisorFactory* GetVisorFactory() const { return visors_.get(); }
    // The elixirs by name.
    ElixirTable& Elixirs() { return elixirs_; }
    // The unit actions database.
    UnitActions::ActionsDB& GetUnitActionsDB() { return actions_; }

private:
    CampaignStatistics statistics_;
    std::unique_ptr<VisorFactory> visors_;
    ElixirTable elixirs_;
    UnitActions::ActionsDB actions_;
};

}  // namespace Game
