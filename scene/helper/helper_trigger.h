#pragma once
// A trigger: a named pair of a condition and an action. Four times a second
// of game time the trigger tests its condition; when it holds the trigger
// turns on and runs its action, once, until something turns it off again
// (an autoreset trigger follows its condition both ways).
//
//     xHelper::eTrigger* gate = xHelper::eTrigger::Find("north/gate");
//     if (gate && gate->On()) ...       // "trigger complete"
//     gate->On(false);                   // may fire again
#include <cstdint>
#include <memory>

#include "io/sdl_fwd.h"
#include "scene/helper/helper_remapable_id.h"
#include "scene/helper/helper_searchable.h"
#include "scene/scene_api.h"

namespace xHelper {

class SCENE_API eTrigger : public eSearchable {
public:
    enum : uint32_t {
        TF_On = 1,
        TF_Disabled = 2,
        TF_Autoreset = 4,
    };
    // Checks are this far apart in quant time, in milliseconds.
    static constexpr uint32_t kCheckPeriod = 250;

    class eCondition;
    class eAction;

    // The creator of each kind of component, one per process; the library
    // installs its script condition and action unless a creator was set
    // before.
    template <class T>
    struct eComponent {
        using eCreator = T* (*)();
        static eCreator& Creator();
    };

    // With a condition and an action from the creators in force.
    eTrigger();
    ~eTrigger() override;
    eTrigger(const eTrigger&) = delete;
    eTrigger& operator=(const eTrigger&) = delete;

    // "trigger".
    const char* RIX_Name() const override;
    // One boolean while the table shows states; otherwise "disabled", "on",
    // "autoreset", "condition" and "actions".
    void RIX_Handle() override;
    // "(trigger) name".
    void RIX_Export(string* text, const xRix::eValueInfo& info) override;
    // The condition and the action, inside the scope of commands.
    void Search(eSearch& search) override;

    bool On() const { return (flags_ & TF_On) != 0; }
    // Nothing while disabled or unchanged; turning on runs the action,
    // turning off resets the condition.
    void On(bool on);
    // The on bit alone, without action or reset.
    void SetOnBit(bool on) { Flag(TF_On, on); }
    bool Disabled() const { return (flags_ & TF_Disabled) != 0; }
    void Disabled(bool on) { Flag(TF_Disabled, on); }
    bool Autoreset() const { return (flags_ & TF_Autoreset) != 0; }
    void Autoreset(bool on) { Flag(TF_Autoreset, on); }
    const eRemapableId& Id() const { return id_; }
    void Id(const eRemapableId& id) { id_ = id; }
    eCondition* Condition() const { return condition_.get(); }
    eAction* Action() const { return action_.get(); }
    // The quant time of the next check; 0 before the first.
    uint32_t CheckTime() const { return checkTime_; }

    // The condition's Init.
    void Init();
    // The periodic check, in game mode: the first at once, with the next
    // one a random part of a period later, then one per period.
    void Quant();

    // The current scene's trigger of that id, or null.
    static eTrigger* Find(const eRemapableId& id);

private:
    void Flag(uint32_t bit, bool on) { flags_ = on ? flags_ | bit : flags_ & ~bit; }
    // Whether the condition holds; true without one.
    bool Holds() const;

    std::unique_ptr<eCondition> condition_;
    std::unique_ptr<eAction> action_;
    uint32_t flags_ = 0;
    eRemapableId id_;
    uint32_t checkTime_ = 0;
};

class SCENE_API eTrigger::eCondition {
public:
    virtual ~eCondition();
    virtual void Search(eSearch& search) = 0;
    // What the editor edits.
    virtual xRix::eServer* Server() = 0;
    // Nothing in the base.
    virtual void Init();
    virtual void Reset();
    virtual bool Evaluate() = 0;
    // The run-time state in a saved game.
    virtual void StoreState(xIo::xSdl::eWriter& writer) const = 0;
    virtual void LoadState(xIo::xSdl::eReader& reader) = 0;
};

class SCENE_API eTrigger::eAction {
public:
    virtual ~eAction();
    virtual void Search(eSearch& search) = 0;
    virtual xRix::eServer* Server() = 0;
    virtual void Execute(eTrigger* trigger) = 0;
};

template <>
SCENE_API eTrigger::eComponent<eTrigger::eCondition>::eCreator& eTrigger::eComponent<eTrigger::eCondition>::Creator();
template <>
SCENE_API eTrigger::eComponent<eTrigger::eAction>::eCreator& eTrigger::eComponent<eTrigger::eAction>::Creator();

}  // namespace xHelper
