#pragma once
// The cut-scene extender "css": turns an entity into a cut-scene script.
// The entity's description holds a block of script commands; it is compiled
// once per prototype, run when an instance spawns, and the entity deletes
// itself when the script has ended. Placed in a map or mission the entity
// is seen only while an editor drives the scene.
//
//     {entity {"css" ...commands stored by reflection, each made by name...}}
//     // at spawn: {block {...} {...}} runs on the scene's "script_executor"
//     // under "vars" the editor sees and changes the script's variables
#include <cstdint>
#include <memory>

#include "base/event.h"
#include "scene/entity/entity_extender.h"
#include "scene/scene_api.h"
#include "script/instance.h"

namespace xEntity {

namespace xInternal {
struct eCutScene;
}

class SCENE_API eCutSceneExtender : public eExtender, public eEventable, public xScript::eInstance {
public:
    // The event by which the editor tells that the driving manager changed.
    static constexpr uint32_t EVENT_MANAGER_CHANGED = 13093;

    // An instance over the collection "scene" and the entity script base,
    // without a script.
    eCutSceneExtender();
    eCutSceneExtender(const eCutSceneExtender&) = delete;
    eCutSceneExtender& operator=(const eCutSceneExtender&) = delete;
    // Leaves the executor; lets go of the compiled script.
    ~eCutSceneExtender() override;

    const char* Name() const override { return "css"; }
    const char* FullName() const override { return "css"; }
    // NC_Spawn, NC_SetupRaw, NC_Destroy and NC_Rix; at owner set the
    // entity's skeleton is made.
    void OnNotify(eNotify& notify) override;
    // The sub-level "vars" with every variable of the script, then the
    // extender's own handler.
    void RIX_Handle() override;
    // Reads the command block and compiles it; a block that does not
    // compile is warned about and leaves no code.
    void Load(xIo::xSdl::eReader& reader) override;
    eResource* NewObject(unsigned long key) const override { return new eCutSceneExtender; }
    // Shares the prototype's compiled script and takes in its declarations.
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    // Event 13093: the visibility follows the driving manager.
    void HandleEvent(eEvent& event) override;
    // The script library's check-up; once nothing is left to run, the
    // entity is deleted.
    bool Checkup() override;

    // The compiled script; null before loading.
    const xInternal::eCutScene* Script() const { return script_.get(); }
    // Whether the compiled script has code to run.
    bool HasCode() const;

private:
    void OnSpawn();
    // Visible exactly while an editor drives the scene.
    void UpdateVisibility();

    std::shared_ptr<const xInternal::eCutScene> script_;
};

}  // namespace xEntity
