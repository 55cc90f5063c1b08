#pragma once
// The game's application object: the shell's main loop run on the game. It
// owns the game's global objects (the game-state machine, the profiles, the
// campaigns, the data bases, the sound objects), makes them in a fixed
// order when it starts, starts the state machine with the start-up event,
// lets game time run only as the multiplayer layer grants it, adds the
// game's steps to the render order and shuts everything down in a fixed
// order.
//
//     Game::Application::Instance().Run(hinstance);     // the process entry
//     Game::Application::Instance().GetUnitActionsDB().Find(eTag("fireball"));   // its description
//     Game::Application::Instance().CreateGlobalObjects();   // tests: the tables anew
#include <cstdint>
#include <memory>

#include "app/application.h"
#include "game/ai/ai_emotions.h"
#include "game/campaigns/campaigns_current_campaign.h"
#include "game/user/user_campaign_statistics.h"
#include "game/game_api.h"

class ProfileManager;

namespace GameStates {
class DemoPilot;
class StateManager;
}

namespace Game {

class CSSDataBase;
class ConsoleLogger;
class ElixirsDB;
class EnchantsDB;
class ArtefactsDB;
class FlagViewPainters;
class GlobalSpawnProgramsDB;
class InfrequentQuantManager;
class InventionsDB;
class PerksDatabase;
class RpgParamsTable;
class Trajectories;
class VisorFactory;
class VisualPatchesDB;
class VisualPatchesStaticData;

namespace Sound {
class CommonSoundGroups;
class GlobalSoundDesc;
class SoundDucking;
class VhMusic;
}  // namespace Sound

namespace UnitActions {
class ActionsDB;
}

class GAME_API Application : public xApp::eApplication {
public:
    // Event 7000064: the game frame; its data a float, the quant's seconds.
    static constexpr uint32_t EVENT_GAME_FRAME = 7000064;
    // Milliseconds one quant runs at most.
    static constexpr int kMaxQuantMs = 70;

    // The one application object, made on first use.
    static Application& Instance();
    ~Application() override;

    // Makes the global objects in their order, each replacing the one
    // before (the state manager, the visor factory twice, ..., the visual
    // patch data); the tables start empty.
    void CreateGlobalObjects();

    // The global objects. Each exists from construction on; the end of a
    // run deletes the state manager, the sound descriptors, the campaigns
    // and the profiles.
    GameStates::StateManager* GetStateManager() const { return stateManager_.get(); }
    VisorFactory* GetVisorFactory() const { return visors_.get(); }
    ProfileManager* GetProfileManager() const { return profiles_.get(); }
    CampaignsManager* GetCampaignsManager() const { return campaigns_.get(); }
    Sound::GlobalSoundDesc* GetGlobalSoundDesc() const { return sounds_.get(); }
    UnitActions::ActionsDB& GetUnitActionsDB() { return *actions_; }
    RpgParamsTable* GetRPGParamsDB() const { return rpgParams_.get(); }
    InventionsDB* GetInventionsDB() const { return inventions_.get(); }
    PerksDatabase* GetPerksDB() const { return perks_.get(); }
    // The elixirs by name.
    ElixirsDB* GetElixirsDB() const { return elixirs_.get(); }
    ArtefactsDB* GetArtefactsDB() const { return artefacts_.get(); }
    EnchantsDB* GetEnchantsDB() const { return enchants_.get(); }
    // The spawn programs every mission may name; hears mission stores for
    // as long as it lives.
    GlobalSpawnProgramsDB& GetGlobalSpawnPrograms() { return *spawnPrograms_; }
    Sound::CommonSoundGroups* GetCommonSoundGroups() const { return soundGroups_.get(); }
    Sound::SoundDucking* GetSoundDucking() const { return ducking_.get(); }
    Sound::VhMusic* GetMusic() const { return music_.get(); }
    InfrequentQuantManager& GetInfrequentQuantManager() { return *infrequent_; }
    CSSDataBase* GetGlobalCSSDataBase() const { return css_.get(); }
    Trajectories* GetTrajectoriesDB() const { return trajectories_.get(); }
    FlagViewPainters* GetFlagViewPainters() const { return painters_.get(); }
    VisualPatchesDB& GetVisualPatchesDB() { return *visualPatches_; }
    VisualPatchesStaticData& GetVisualPatchesStaticData() { return *visualPatchData_; }
    CampaignStatistics& Statistics() { return statistics_; }
    AI::EmotionTable& GetEmotions() { return emotions_; }

    // The build's version text.
    const string& Version() const { return version_; }
    // The real time the last quant took, in seconds; 0.02 at start, frozen
    // while the quant control is paused.
    float FrameDuration() const { return frameDuration_; }
    // Whether the frames started the repository's cache thread, and how
    // often they did (once a process at most).
    bool CacheThreadStarted() const { return cacheThreadStarts_ > 0; }
    int CacheThreadStarts() const { return cacheThreadStarts_; }

    // The shell's operations as the game has them.
    void HandleEvent(eEvent& event) override;
    void Init() override;
    bool Working() override;
    void Done() override;
    void Quant(int milliseconds) override;
    void MountResources() override {}
    void SetupSkipExts() override;
    void SetupRC() override;
    // The registry read anew (InitRegistry), for the engine's start-up.
    void ReloadRegistry(bool silent) { InitRegistry(silent); }

private:
    Application();

    // Owned, made in this order, deleted in the reverse one.
    std::unique_ptr<ConsoleLogger> consoleLogger_;
    std::unique_ptr<ProfileManager> profiles_;
    std::unique_ptr<GameStates::StateManager> stateManager_;
    // Made by Init after the state tree, gone before it.
    std::unique_ptr<GameStates::DemoPilot> demoPilot_;
    std::unique_ptr<VisorFactory> visors_;
    std::unique_ptr<Sound::GlobalSoundDesc> sounds_;
    std::unique_ptr<CampaignsManager> campaigns_;
    std::unique_ptr<UnitActions::ActionsDB> actions_;
    std::unique_ptr<RpgParamsTable> rpgParams_;
    std::unique_ptr<InventionsDB> inventions_;
    std::unique_ptr<PerksDatabase> perks_;
    std::unique_ptr<ElixirsDB> elixirs_;
    std::unique_ptr<ArtefactsDB> artefacts_;
    std::unique_ptr<EnchantsDB> enchants_;
    std::unique_ptr<GlobalSpawnProgramsDB> spawnPrograms_;
    std::unique_ptr<Sound::CommonSoundGroups> soundGroups_;
    std::unique_ptr<Sound::SoundDucking> ducking_;
    std::unique_ptr<Sound::VhMusic> music_;
    std::unique_ptr<InfrequentQuantManager> infrequent_;
    std::unique_ptr<CSSDataBase> css_;
    std::unique_ptr<Trajectories> trajectories_;
    std::unique_ptr<FlagViewPainters> painters_;
    std::unique_ptr<VisualPatchesDB> visualPatches_;
    std::unique_ptr<VisualPatchesStaticData> visualPatchData_;
    float frameDuration_ = 0.02f;
    uint64_t quantStamp_ = 0;
    string version_;
    // Not among the objects the start makes anew.
    CampaignStatistics statistics_;
    AI::EmotionTable emotions_;
    // Background frames of a paused game, one after another.
    int pausedInactiveFrames_ = 0;
    int cacheThreadStarts_ = 0;
};

}  // namespace Game
