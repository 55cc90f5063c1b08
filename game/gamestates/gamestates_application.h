#pragma once
// The game's application object. This slice holds the campaign statistics,
// the visor factory it owns, the infrequent-quant manager, the elixir table, the unit actions database,
// the emotion table and the global spawn programs that the engine start fills once.
//
//     Game::Application::Instance().Statistics().GetCampaign("north");
//     Game::Application::Instance().Init();          // a new visor factory
//     Game::Application::Instance().GetVisorFactory()->Create("AllyVisor");
//     Game::AI::LoadEmotions(Game::Application::Instance().GetEmotions());
//     Game::Application::Instance().GetGlobalSpawnPrograms().Load();
#include <memory>

#include "game/ai/ai_emotions.h"
#include "game/campaigns/campaigns_campaign_statistics.h"
#include "game/campaigns/campaigns_infrequent_quant_manager.h"
#include "game/game_api.h"
#include "game/inventoryitems/inventoryitems_actions_db.h"
#include "game/inventoryitems/inventoryitems_elixir_table.h"
#include "game/spawn/spawn_global_programs_db.h"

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

    // Makes a new visor factory (the previous one is deleted) and a fresh
    // emotion table, none of its records counted.
    void Init();
    // Null until Init.
    VisorFactory* GetVisorFactory() const { return visors_.get(); }
    // The unit actions database.
    UnitActions::ActionsDB& GetUnitActionsDB() { return actions_; }
    // The elixirs by name.
    ElixirTable& Elixirs() { return elixirs_; }
    AI::EmotionTable& GetEmotions() { return emotions_; }
    // Made with the application; its handlers live as long.
    InfrequentQuantManager& GetInfrequentQuantManager() { return infrequent_; }
    // The spawn programs every mission may name; hears mission stores for
    // as long as the application lives.
    GlobalSpawnProgramsDB& GetGlobalSpawnPrograms() { return globalSpawnPrograms_; }

private:
    CampaignStatistics statistics_;
    std::unique_ptr<VisorFactory> visors_;
    UnitActions::ActionsDB actions_;
    ElixirTable elixirs_;
    AI::EmotionTable emotions_;
    InfrequentQuantManager infrequent_;
    GlobalSpawnProgramsDB globalSpawnPrograms_;
};

}  // namespace Game
