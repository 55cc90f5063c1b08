// The action manager as the editor and the console see it: its slots, the
// active index and state, three functions, and the debug switch.
#include <algorithm>
#include <utility>

#include "game/ai/ai_attacker.h"
#include "game/extenders/extenders_extender.h"
#include "game/gamestates/gamestates_application.h"
#include "game/inventoryitems/inventoryitems_actions_db.h"
#include "game/stdlib/stdlib_str_utils.h"
#include "game/units/units_action_manager.h"
#include "game/utility/utility_entity_id.h"
#include "game/utility/utility_text.h"
#include "game/utility/utility_rix_call.h"
#include "rix/param.h"
#include "rix/serve_param.h"
#include "script/atom.h"

namespace Game::UnitActions {
namespace {

// Shows and edits the manager's action slots, active index and state, offers three functions to
// call, and makes the console command for the debug switch. RIX_Handle is the way in and serves
// them in that order, but serves nothing while an action executes. An editable value is served
// from a copy, tested, and then served again as const from the manager, after the edit was taken
// or refused. Names typed in are lowered before they are looked up.
void Warn(const string& text) { xDebug::Warning(0, ActionManager::kWhere, text); }

eTag Lowered(const string& name) { return eTag(Utility::ToLower(name).c_str()); }

// "vhActionsDebugInfo" <bool>.
class DebugInfoAtom : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue*, const xRix::eValue* begin, const xRix::eValue* end, void*, void**) const override
    {
        bool on = false;
        // Without an argument, or with one that does not convert, the switch stays as it was.
        if (begin != end && ConvertArg<bool>(&on, begin[0], ""))
            ActionManager::debugInfo = on;
        return nullptr;
    }
};

}  // namespace

xScript::eAtom* MakeActionsDebugInfoCommand() { return new DebugInfoAtom; }

void ActionManager::ServeSlots()
{
    const ActionsDB& db = Application::Instance().GetUnitActionsDB();
    // Serves the held actions and one empty slot for adding: with 3 held, slots 0 to 3; with 20
    // held, slots 0 to 19 and no empty one.
    const size_t slots = std::min(actions_.size(), kMaxActions - 1);
    for (size_t i = 0; i <= slots && i < kMaxActions; ++i) {
        // Worked out anew for each slot, because a removal in an earlier one shortens the list.
        const bool held = i < actions_.size();
        string text = held ? actions_[i].Name().str() : string();
        if (!(xRix::Param(StrUtils::Format("action %d", int(i)).c_str(), text) & xRix::eServeChanged))
            continue;
        if (text.empty()) {
            // As a removal: the active index stays on its action.
            if (held)
                RemoveAction(actions_[i].Name());
            continue;
        }
        const eTag name = Lowered(text);
        const ActionStaticData* data = db.Find(name);
        if (!data) {
            Warn(StrUtils::Format("Unknown action name \"%s\" at %d", name.c_str(), int(i)));
        } else if (IndexOf(name) != -1) {
            Warn(StrUtils::Format("Action name \"%s\" at %d is exists", name.c_str(), int(i)));
        } else if (held) {
            // The phase under way belonged to the action being replaced, so the new one in its
            // slot must not inherit it.
            if (static_cast<int>(i) == active_)
                BecomeIdle();
            actions_[i] = UnitAction(data);
        } else {
            AddAction(name);
        }
    }
    for (size_t i = 0; i < actions_.size(); ++i)
        xRix::Param(StrUtils::Format("action %d", int(i)).c_str(), std::as_const(actions_[i].Name().str()));
}

void ActionManager::ServeFunctions()
{
    if (!Utility::FunctionsRequested())
        return;
    // The name offered by default in both functions that ask for one; empty when the unit has no
    // actions.
    const string first = actions_.empty() ? string() : actions_[0].Name().str();
    string name = first;
    int target = 0;
    const auto nameAndTarget = [&] {
        xRix::Param("name", name);
        xRix::Param("target", target);
    };
    Utility::ServeFunction("Start action", &typeid(bool), nameAndTarget, [&] {
        Attacker* attacker = Attacker::Get(Owner());
        // A unit without an attacker gets no warning, only the answer false.
        const int index = attacker ? IndexOf(Lowered(name)) : -1;
        if (attacker && index == -1)
            Warn("Action not found");
        bool started = false;
        if (index != -1) {
            // The attacker gets the target and the action's alignment and is started before the
            // action is. The description is there, since IndexOf finds only actions that have one.
            attacker->SetTarget(Utility::EntityOfStoredId(target), int32_t(actions_[index].Description()->alignment));
            attacker->Start();
            started = StartActionById(Lowered(name), static_cast<uint16_t>(target));
        }
        Utility::AnswerCall(started);
    });
    string added;
    Utility::ServeFunction("Add action", &typeid(bool), [&] { xRix::Param("name", added); },
                           [&] { Utility::AnswerCall(AddAction(Lowered(added))); });
    // The two variables are shared with "Start action", whose parameters may have changed them.
    name = first;
    target = 0;
    Utility::ServeFunction("Can start action", &typeid(float), nameAndTarget, [&] {
        float weight = -1.0f;
        // The function answers a single float, so -1000 stands for a refusal.
        Utility::AnswerCall(CanStartActionById(Lowered(name), static_cast<uint16_t>(target), weight) ? weight
                                                                                                   : -1000.0f);
    });
}

void ActionManager::RIX_Handle()
{
    // The slot replacement and the writes to active_ and state_ below have no lock test of their
    // own; without this one an edit could replace the action that is executing.
    if (locked_) {
        Warn("locked!");
        return;
    }
    eExtender::RIX_Handle();
    if (xRix::SublevelBegin("actions")) {
        ServeSlots();
        xRix::SublevelEnd();
    }
    int active = active_;
    if (xRix::Param("activeAction", active) & xRix::eServeChanged) {
        // -1 is refused too, so the active action cannot be cleared through this value.
        if (active >= 0 && active < static_cast<int>(actions_.size()))
            active_ = active;
        else
            Warn(StrUtils::Format("Invalid value: %d, it must been between 0 and %d", active, int(actions_.size())));
    }
    xRix::Param("activeAction", std::as_const(active_));
    int state = state_;
    if (xRix::Param("state", state) & xRix::eServeChanged) {
        // Only the number is set: no phase runs, no effect shows and no notification goes out.
        if (state >= kIdle && state <= kApplied)
            state_ = state;
        else
            Warn(StrUtils::Format("Invalid value: %d, it must been between 0 and %d", state, int(kApplied)));
    }
    xRix::Param("state", std::as_const(state_));
    ServeFunctions();
}

}  // namespace Game::UnitActions
