#pragma once
// A quest: a mission goal beside the scene's triggers. It waits for its
// launch condition, then watches its victory and defeat conditions; the
// first that holds finishes it, runs the matching reaction and tells the
// player. Banners mark what its victory condition names while it runs.
//
//     Game::SC_Quest* quest = Game::Quests::Get()->Find("q1");
//     quest->Evaluate();                      // one check, from the quests' tick
//     if (quest->state == Game::SC_Quest::kVictory) ...
#include <cstdint>
#include <memory>

#include "game/game_api.h"
#include "game/questmanagement/questmanagement_quest_data.h"
#include "game/utility/utility_sdl_serialized.h"
#include "loombase/tag.h"
#include "rix/server.h"

namespace Game {

class Kingdom;

class GAME_API SC_Quest : public xRix::eServer, public Utility::ISDLSerialized {
public:
    template <class T>
    struct QuestComponent;
    class Condition;
    class Action;

    enum State : int32_t { kActive = 0, kVictory = 1, kDefeat = 2 };

    // The five components from the creator slots in force.
    SC_Quest();
    ~SC_Quest() override;
    SC_Quest(const SC_Quest&) = delete;
    SC_Quest& operator=(const SC_Quest&) = delete;

    // "quest".
    const char* RIX_Name() const override;
    // Loads and stores only: "launched", "state", the five components'
    // levels, "quest_data" and "atoms_data".
    void RIX_Handle() override;
    // The saved state: the components' blocks "l_c", "v_c", "d_c", "v_r",
    // "d_r" and "launch_time".
    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer) const override;

    // The conditions made ready, the reactions compiled, the counter
    // started unless it runs.
    void Init();
    // One check: launch, then victory before defeat; nothing while finished
    // or disabled.
    void Evaluate();
    // Enabling (false) restarts the quest: waiting for its launch again.
    void SetDisabled(bool disabled);
    bool Disabled() const { return disabled_; }

    // The kingdom the "Kingdom" text names, or null.
    Kingdom* FindKingdom() const;

    Condition* LaunchCondition() const { return launch_.get(); }
    Condition* VictoryCondition() const { return victory_.get(); }
    Condition* DefeatCondition() const { return defeat_.get(); }
    Action* VictoryReaction() const { return victoryReaction_.get(); }
    Action* DefeatReaction() const { return defeatReaction_.get(); }

    bool launched = false;
    int32_t state = kActive;
    eTag name;
    SC_Quest_Data data;
    // The quant clock at the launch, in milliseconds.
    uint32_t launchTime = 0;

private:
    void Launch();
    void Finish(State result, Action* reaction);
    // The victory condition's banners registered with the banner manager,
    // or unregistered; each once.
    void RegisterBanners(bool registering);

    bool disabled_ = false;
    // Not saved: registrations are not.
    bool bannersShown_ = false;
    std::unique_ptr<Condition> launch_;
    std::unique_ptr<Condition> victory_;
    std::unique_ptr<Condition> defeat_;
    std::unique_ptr<Action> victoryReaction_;
    std::unique_ptr<Action> defeatReaction_;
};

}  // namespace Game
