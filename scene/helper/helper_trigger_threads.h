#pragma once
// The running script threads of the triggers: the scene extender
// "trigger.script_threads", made with the scene, quanted before the
// entities ahead of the trigger table, and stored with the saved state. It
// is one script instance over the entity script base with a collection of
// its own: every trigger's condition and action compile into it when the
// game starts (or a saved game loads), each trigger alone, and an action's
// thread is kept for its trigger while it waits.
//
//     {inherited {thread ...}}                 // the saved state
//     {trigger "north/gate" {condition {atom ...}}}
#include <memory>
#include <vector>

#include "base/string.h"
#include "scene/helper/internal/helper_trigger_scripts.h"
#include "scene/scene/scene_extender.h"
#include "script/atom.h"
#include "script/instance.h"
#include "script/module.h"

namespace xScript {
class eStack;
}

namespace xHelper {

class eTrigger;

class SCENE_API eTriggerThreads : private xInternal::eTriggerScripts,
                                  public xScript::eInstance,
                                  public xScene::eExtender {
public:
    struct eRunning {
        int id;
        eTrigger* trigger;
    };

    eTriggerThreads();
    ~eTriggerThreads() override;

    eQuantInfo QuantInfo() const override;
    xScene::eExtenderStorePlace StorePlace() const override;
    // The threads advance; those that ended leave the list.
    void Quant() override;
    // Every thread stops.
    void Destroy() override;
    // 13086, the first time: the triggers compile.
    void HandleEvent(eEvent& event) override;
    void StoreTo(xIo::xSdl::eWriter& writer, xScene::eExtenderStorePlace place) const override;
    // Compiles, then takes the threads and the conditions' states.
    void LoadFrom(xIo::xSdl::eReader& reader, xScene::eExtenderStorePlace place) override;

    // Every trigger's action and condition, in table order; the threads
    // running the old code stop first. A trigger whose text does not compile
    // is reported by name and keeps no code.
    void Compile();
    // The text's code in this instance's collection; null, with the error
    // reported for the trigger when one is named, when it does not compile.
    std::unique_ptr<xScript::eAtom> Compile(const string& text, const eTrigger* trigger);
    // The code run to its end as a bool; false when it waits.
    bool Evaluate(const xScript::eAtom* code);
    // Runs the code as a new thread, kept for the trigger while it waits.
    void Run(const xScript::eAtom* code, eTrigger* trigger);
    // The trigger's threads stop; code of its that a thread still runs (the
    // thread running now, one read from a saved game) is kept until that
    // thread ends.
    void Stop(eTrigger* trigger);
    using xScript::eInstance::Stop;

    const std::vector<eRunning>& Running() const { return running_; }

    SCENE_EXTENDER_KIND(eTriggerThreads);

private:
    // Whether a thread runs the atom as its code.
    SCENE_LOCAL bool Runs(const xScript::eAtom* code) const;
    // The atom kept until no thread runs it, or freed now.
    SCENE_LOCAL void Retire(std::unique_ptr<xScript::eAtom> code);
    SCENE_LOCAL void CompileTrigger(eTrigger& trigger, string& declarations);
    SCENE_LOCAL void DropCheck();

    std::vector<eRunning> running_;
    // The stack of the conditions' checks.
    xScript::eStack* check_ = nullptr;
    std::vector<std::unique_ptr<xScript::eAtom>> retired_;
    xScript::eModule declarations_;
    bool compiled_ = false;
    bool declared_ = false;
};

}  // namespace xHelper
