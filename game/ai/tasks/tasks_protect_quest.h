#pragma once
// A hero's answer to a protect order of its kingdom: it chooses an entity
// whose order flag holds such an order, reachable by a route, becomes a
// performer of the order and guards the entity through an embedded
// protection (0.85 R to R around it, R = "vhProtectFlag_GuardRadius", 1.5 R
// around a building). It is done when the entity is gone or the order is
// withdrawn or fulfilled; leaving, the hero leaves the performers.
//
//     if (quest->TryApply(nullptr)) behaviour.SetCurrentTask(quest);   // ask "protect_quest"
//     quest->Store(writer);    // {base ...}{protectentitytask {...}}{target 1a}
#include "base/debug.h"
#include "game/ai/ai_success.h"
#include "game/ai/tasks/tasks_protect_entity_task.h"
#include "game/ai/tasks/tasks_task_of.h"
#include "game/utility/utility_entity_link.h"

namespace Game::Flags {
class Order;
}

namespace Game::AI {

class GAME_API ProtectQuest : public TaskOf<ProtectQuest, NoStaticParams, ProtectEntitySuccess> {
public:
    static const char kId[];
    static const char kNameKey[];
    static const char kIcon[];
    static constexpr xDebug::eWhere kStoreWhere{".\\AI\\Task\\Quest\\ProtectQuest", 0};
    static constexpr xDebug::eWhere kLoadWhere{".\\AI\\Task\\Quest\\ProtectQuest", 0};
    static constexpr const char* kTargetNotFound = "Target entity not found!";

    // "vhProtectFlag_GuardRadius": the guard radius around a flagged
    // entity, 20.
    static float guardRadius;

    // The base part and the protection.
    void CopyFrom(const Task& task) override;
    // A target is set.
    bool Validate() override;
    // The target, and the guarding radii with the record to the protection.
    void Setup(StaticParams* params, Success* success) override;
    TaskStatus Update() override;
    // To the protection while it is active.
    void OnNotify(xEntity::eNotify& notification) override;
    // The protection's answer.
    bool HandlesAttacker(xEntity::eEntity* enemy) override;
    void OnInit() override;
    // A performer of the order, guarding, ask "protect_quest", emotion "quest".
    void OnStart() override;
    // Off the performers, guarding stopped, no emotion.
    void OnAbort() override;
    // The target dropped.
    void OnStop() override;
    // The flagged entities with a protect order of the hero's kingdom.
    void CollectCandidates(CandidateList& candidates, StaticParams* params) override;
    // A route to the candidate, or null.
    Success* MakeSuccess(PathsFinder& finder, float allure, xEntity::eEntity* candidate) override;

    xEntity::eEntity* Target() const { return target_.Get(); }
    const ProtectEntityTask& Protection() const { return protectTask_; }
    // The first protect order of the hero's kingdom on the target, or null.
    Flags::Order* OwnOrder() const;

protected:
    // "protectentitytask" (current again) and "target".
    bool LoadKey(xIo::xSdl::eReaderIterator& item) override;
    void StoreKeys(xIo::xSdl::eWriter& writer) const override;

private:
    ProtectEntityTask protectTask_;
    Utility::EntityLink target_;
};

class GAME_API ProtectQuest_Registrator : public TaskRegistratorOf<ProtectQuest> {};

}  // namespace Game::AI
