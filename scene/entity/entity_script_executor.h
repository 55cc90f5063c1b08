#pragma once
// Where entity scripts run: the scene extender "script_executor" advances
// the threads of every attached script instance once per quant, after the
// entities' quant notification; the global module "scene" holds the script
// classes entity scripts are made of, loaded from "/set/script/*.es".
//
//     xScript::eInstance instance(&xEntity::eScriptCollection::Get(), nullptr, nullptr);
//     xEntity::eScriptExecutor::Get()->Attach(&instance);   // null outside a scene
//     ...
//     xEntity::eScriptExecutor::Detach(&instance);          // before it goes
//
// An instance that goes while one of its scripts runs (its entity destroyed
// from inside a script) is handed to the executor with Retire: its threads
// end before they take another step.
#include <memory>
#include <vector>

#include "base/global_module.h"
#include "scene/scene/scene_extender.h"
#include "script/collection.h"
#include "script/instance.h"

namespace xEntity {

class SCENE_API eScriptExecutor : public xScene::eExtender, public xScript::eExecutor {
public:
    eScriptExecutor();
    // Every attached instance is told that it has no executor any more.
    ~eScriptExecutor() override;

    // Runs the attached instances' threads (xScript::eExecutor::Execute);
    // instances retired before or during the pass are deleted.
    void Quant() override;
    // After the entities: {3, -1}.
    eQuantInfo QuantInfo() const override;
    // "threads: %1%" with the threads of every attached instance.
    string GetDump() const override;

    // The instance runs its threads here from now on.
    void Attach(xScript::eInstance* instance);
    // Takes the instance off the executor it runs on (nothing when none);
    // its executor becomes null.
    static void Detach(xScript::eInstance* instance);
    // Takes over an instance whose owner went while a script may be running
    // on it: it is detached from its owner and deleted at the executor's
    // next chance, before any of its threads runs again; what its code
    // lives in (keep) goes with it. Without an executor it is deleted now.
    static void Retire(std::unique_ptr<xScript::eInstance> instance, std::shared_ptr<const void> keep);
    // The number of threads of every attached instance.
    int ThreadsCount() const;

    SCENE_EXTENDER_KIND(eScriptExecutor);

private:
    // The executor of this kind the instance runs on, or null.
    SCENE_LOCAL static eScriptExecutor* Of(const xScript::eInstance* instance);
    // Deletes the retired instances.
    SCENE_LOCAL void Bury();

    std::vector<xScript::eInstance*> attached_;
    struct eRetired {
        std::unique_ptr<xScript::eInstance> instance;
        std::shared_ptr<const void> keep;
    };
    std::vector<eRetired> retired_;
};

// The script classes of entity scripts: an atom-keeping collection over the
// entity script base, filled from the ".es" files under "/set/script/";
// the global module "scene", made on first request.
class SCENE_API eScriptCollection : public xScript::eCollection, public eGlobalModule {
public:
    eScriptCollection();
    ~eScriptCollection() override;

    // Loads the script files.
    void GM_Create() override;
    int GM_Id() const override { return id; }

    // The module, made on first request.
    static eScriptCollection& Get();

    static int id;
};

}  // namespace xEntity
