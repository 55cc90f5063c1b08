#pragma once
// A unit's behaviour ("behaviour"): the unit's mind. It holds the unit's
// task objects in two strategies ("golem" carries out orders, "everyday"
// chooses from the unit's motives), keeps one task current, updates it a
// few times a second inside the scene quant, chooses the next when it ends,
// reacts to attacks, calls for help, death and danger, and carries out
// orders. Every concrete behaviour derives from it, fills the strategies in
// its constructor and supplies the decisions through the virtual hooks.
//
//     class GuardBehaviour : public Game::AI::Behaviour {
//         GuardBehaviour() { AddTask(Game::AI::kEveryday, new PatrolTask); }
//         const char* GetTypeName() const override { return "guardbehaviour"; }
//         void OnWorkMotive(const char* endedTaskId) override { StartTask(FindTask(kEveryday, patrolId)); }
//     };
//     behaviour->ExecuteOrder(Game::AI::Order("AttackEntityTask", enemy));
//     behaviour->SetStrategy("golem");
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/debug.h"
#include "base/event.h"
#include "base/string.h"
#include "game/ai/ai_task_manager.h"
#include "game/game_api.h"
#include "game/utility/utility_describe.h"
#include "game/campaigns/campaigns_quant_timer.h"
#include "loombase/soft_link.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender.h"
#include "game/utility/utility_entity_link.h"

namespace Game::AI {

class GoSafetyBuildingDynamicParams;
class Order;
class Purchaser;
class Task;
class TargetManager;

// A behaviour's strategies: the unit carries out orders, or chooses its own
// tasks; none before the first.
enum Strategy : int32_t { kGolem = 0, kEveryday = 1, kNoStrategy = 2 };

class GAME_API Behaviour : public xEntity::eExtender, public TaskManager, public eEventable {
public:
    using TaskList = std::vector<Task*>;

    // What CheckedExtender reports for a unit without one.
    static constexpr const char* kMissing = "Cannot find 'Behaviour' extender. Check '.def' file for errors";
    static constexpr xDebug::eWhere kMissingWhere{"Game/AI/Behaviour/Behaviour", 0};

    // The lock bits.
    static constexpr uint32_t kLockKnockback = 1u << 0;
    static constexpr uint32_t kLockQuestBanner = 1u << 1;
    // A party was dissolved {party id}.
    static constexpr uint32_t kPartyDissolved = 7000381;
    static constexpr xDebug::eWhere kWhere{"AI/Behaviour/Behaviour", 0};
    static constexpr xDebug::eWhere kLoadTaskWhere{"AI/Behaviour/Behaviour", 1089};
    static constexpr xDebug::eWhere kMotiveWhere{"AI/Behaviour/Behaviour", 437};
    static constexpr xDebug::eWhere kResetPartyWhere{"AI/Behaviour/Behaviour", 1194};
    static constexpr xDebug::eWhere kUnknownTaskWhere{"AI/Behaviour/Behaviour", 1080};

    Behaviour();
    ~Behaviour() override;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;

    // The one fast id of every behaviour: a unit has at most one.
    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "behaviour"; }
    // "behaviour." + GetTypeName(); "behaviour" for the base.
    const char* FullName() const override;
    // Stored in the second pass.
    uint32_t Options() const override { return 16; }
    eResource* NewObject(unsigned long) const override { return new Behaviour; }
    void OnNotify(xEntity::eNotify& notify) override;
    // The reflected functions (strategy switch and orders) for function
    // requests.
    void RIX_Handle() override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // The prototype's order, locks, flags, timers, strategies and attack
    // target; no tasks, fighter or periodic timers.
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    // 7000381 {party id}: ResetParty.
    void HandleEvent(eEvent& event) override;

    // The concrete behaviour's hooks, with the base's answers.
    // The type name ("herobehaviour"); null here.
    virtual const char* GetTypeName() const;
    // -1: in no party.
    virtual int GetPartyId() const;
    virtual int GetPartyRank() const;
    virtual Purchaser* GetPurchaser() const;
    virtual TargetManager* GetTargetManager() const;
    // Choose and start the next task for the motive; the id of the task
    // that ended, or null.
    virtual void OnWorkMotive(const char* endedTaskId);
    virtual void OnRelaxationMotive(const char* endedTaskId);
    // The parameters of the safety-building tasks; null here.
    virtual GoSafetyBuildingDynamicParams* GetSafetyDynamicParams();
    virtual void OnSpawn();
    // After the owner is set and the tasks are initialised.
    virtual void OnAttached();
    virtual void OnSpawnedBySpawner();
    // The concrete reaction to an attacker: reason 1 for an attack on the
    // unit or its party, 3 for a building's call for help; false here.
    virtual bool OnAttacked(int reason, xEntity::eEntity* attacker);
    virtual void SetPartyId(int id);
    virtual void SetPartyRank(int rank);

    static bool IsValidPartyId(int id) { return id != -1; }
    static bool IsValidPartyRank(int rank) { return rank != -1; }
    // "golem", "everyday"; null for none.
    static const char* StrategyName(int32_t strategy);
    // The strategy of the name; none for another.
    static int32_t StrategyByName(const string& name);

    // Takes the task into the strategy's list (room for 4 at first); false,
    // and the task is not taken, when the list holds one of the same id.
    bool AddTask(int32_t strategy, Task* task);
    // The strategy's task of the id (compared by pointer), or null.
    Task* FindTask(int32_t strategy, const char* id) const;
    // The strategy's list, or null before its first task.
    const TaskList* Tasks(int32_t strategy) const;
    // Makes the task current and starts it while the unit is alive; nothing
    // for null.
    void StartTask(Task* task);
    // The next quant decides without waiting for the update timer.
    void ForceThink();

    // Switches at once when the current task may be interrupted, else at
    // the first update where it may; a strategy without tasks is a console
    // line.
    void SetStrategy(int32_t strategy);
    void SetStrategy(const string& name);
    int32_t GetCurrentStrategy() const { return currentStrategy_; }
    // The switch that waits; none without one.
    int32_t GetNewStrategy() const { return newStrategy_; }

    // Carries the order out in "golem", stores a copy otherwise; lost while
    // locked, in safety mode or dead.
    void ExecuteOrder(const Order& order);
    // For each entity of the list that has a behaviour.
    static void ExecuteOrderForAll(const std::vector<xEntity::eEntity*>& entities, const Order& order);
    static void SetStrategyForAll(const std::vector<xEntity::eEntity*>& entities, int32_t strategy);
    // The order waiting for "golem", or null.
    const Order* StoredOrder() const { return order_.get(); }

    // Flight to safety (the reflexes call it); nothing while locked against
    // it, in "golem" or exempt.
    void EnterSafetyMode();
    void ExitSafetyMode();
    void EnterAttackMode(xEntity::eEntity* target);
    void ExitAttackMode();
    // Records the attacker, tells the party (90 or 91 unless broadcastOff),
    // and answers OnAttacked unless the current task ignores it.
    bool HandleAttacker(bool broadcastKind, bool broadcastOff, int reason, xEntity::eEntity* attacker);
    // Leaves the party of the id when it is the unit's own.
    void ResetParty(int partyId);

    // The knockback's and the quest banners' locks; the first lock
    // suspends, the last unlock resumes.
    void LockByKnockback();
    void UnlockByKnockback();
    void LockByQuestBanner();
    void UnlockByQuestBanner();
    uint32_t Lock() const { return lock_; }
    bool IsLocked() const { return lock_ != 0; }
    // Stops the current task, locks safety mode out, no more quants; the
    // party checks its leader.
    void Suspend();
    // Undoes what Suspend did; nothing when not suspended.
    void Resume();
    bool IsSuspended() const { return suspended_; }

    bool IsStart() const { return isStart_; }
    bool IsForce() const { return isForce_; }
    bool IsDummy() const { return isDummy_; }
    bool IsAttackMode() const { return isAttackMode_; }
    bool IsSafetyMode() const { return isSafetyMode_; }
    // Set by the parties while the unit is in one, and while suspended.
    bool IsLockSafetyMode() const { return isLockSafetyMode_; }
    void SetLockSafetyMode(bool locked) { isLockSafetyMode_ = locked; }
    bool UseSpeedElixir() const { return useSpeedElixir_; }
    xEntity::eEntity* AttackTarget() const { return attackTarget_.Get(); }
    xEntity::eEntity* Fighter() const { return fighter_.Get(); }
    const Utility::QuantTimer& SafetyTimer() const { return safetyTimer_; }
    const Utility::QuantTimer& UpdateTimer() const { return updateTimer_; }
    // Afraid: the unit follows a motive other than its own.
    bool IsFear() const { return isFear_; }
    // Unless locked: a living unit follows its own motive again; the fear
    // flag and timer clear.
    void ClearFear();

    // The current task's class name; null without one.
    const char* CurrentTaskName() const;

protected:
    // One update of the strategy and its task.
    void Think();
    // False unless in "everyday": the motives' task road.
    bool UpdateEveryday();
    // True when "golem" is to be given up.
    bool UpdateGolem();
    // With no current task: the mood, then the motive's hook.
    void ChooseTask(int32_t motive);

    bool isDummy_ = false;
    // The fear state, with the unit's own motive (a MotiveType; none, 2,
    // keeps whatever the unit follows).
    bool isFear_ = false;
    Utility::QuantTimer fearTimer_;
    int32_t ownMotive_ = 2;
    // Off for a behaviour whose own quant does work on every quant: it is
    // never passed over between its updates.
    bool sleepsBetweenUpdates_ = true;

private:
    // The quant's own steps are bound inside the library (GAME_LOCAL), so
    // that they may be inlined into the quant.
    // The quant: nothing while neither timer is due, else the update road.
    GAME_LOCAL void Quant();
    // Tells the table that the quant changes nothing until the first timer
    // falls due, or undoes that once a lock, a force or a load changes what
    // the quant asks.
    GAME_LOCAL void QuantIdle();
    void QuantWake();
    // Whether the quant would change nothing now.
    GAME_LOCAL bool Waiting() const;
    GAME_LOCAL void UpdateRoad();
    // Every notification but the quant, and the registration pass.
    void OnOtherNotify(xEntity::eNotify& notify);
    void ApplyNewStrategy();
    void ApplyOrder(const Order& order);
    // The set-ups of the orders whose parameters the task takes with a
    // record: false, and nothing changed, when the order cannot be taken.
    bool SetUpAttack(Task& task, xEntity::eEntity* target);
    bool SetUpZoneAttack(Task& task, const Order& order);
    bool SetUpProtect(Task& task, const Order& order);
    void HandMotive(int32_t motive, const char* endedTaskId);
    void OnDamaged(xEntity::eNotify& notify);
    void OnCallForHelp(xEntity::eNotify& notify);
    void OnNationalityChanged();
    void LeaveParty();
    bool Alive() const;
    bool Unlocked() const { return lock_ == 0 && Alive(); }
    void Mood(const char* tag);
    void UseElixir(std::initializer_list<int> kinds);
    void LoadCurrentTask(xIo::xSdl::eReaderIterator& item);
    // GetSafetyDynamicParams, when there are any, to the task.
    void GiveSafetyParams(Task& task);

    // What every quant reads comes first, together.
    uint32_t lock_ = 0;
    bool isStart_ = false;
    bool isForce_ = false;
    // Whether the table was told that the quant idles and not yet told
    // otherwise: only then does a wake read the table (a load wakes on
    // every key).
    bool quantIdles_ = false;
    Utility::QuantTimer updateTimer_;
    QuantTimer elixirTimer_;
    std::unique_ptr<Order> order_;
    bool isAttackMode_ = false;
    bool isSafetyMode_ = false;
    bool isLockSafetyMode_ = false;
    bool useSpeedElixir_ = false;
    // Suspended, and whether the suspension set the safety lock itself.
    bool suspended_ = false;
    bool suspendLockedSafety_ = false;
    Utility::EntityLink attackTarget_;
    Utility::QuantTimer safetyTimer_;
    QuantTimer safetyCheckTimer_;
    QuantTimer askTimer_;
    // Each strategy's tasks, held here rather than in a block of their own:
    // a look-up reads one heap block fewer. Tasks are only ever added, so a
    // strategy without tasks is one that has no list.
    std::array<TaskList, 2> strategies_;
    // The ids of each strategy's tasks, in the order of its list: a look-up
    // by id reads these, not every task of the list. An instance whose ids
    // are its prototype's shares the prototype's (copied before a change):
    // a look-up on a load then reads ids that are already at hand.
    std::array<std::shared_ptr<std::vector<const char*>>, 2> taskIds_;
    int32_t newStrategy_ = kNoStrategy;
    int32_t currentStrategy_ = kNoStrategy;
    Utility::EntityLink fighter_;
    mutable string fullName_;
};

}  // namespace Game::AI
