#pragma once
// The entity extender "script": the entity's own script instance, made of
// script classes of the collection "scene" and of module files named in the
// entity's description. Script notifications reach functions named "@" and
// the notification's name; the script's functions are offered to the
// editor, the console and other scripts under "[external]", and named
// sounds can be linked to the entity under "sound":
//
//     {"script"
//         {class "guard"}
//         {file "Scripts\\Knight.es"}       // a module of its own
//         {set alarm 1}                     // a global var or flag of the instance
//     }
//
//     {"@spawn" {tags "+awake"}}            // in knight.es: runs at NC_Spawn's "spawn"
//
// The prototype loads the block and builds the handler table at
// NC_SetupRaw; its instances copy the script instance and share the table
// and the modules. An instance's threads run on the scene's
// "script_executor" from the moment its owner is set; a prototype's never
// run.
#include <cstdint>
#include <memory>
#include <vector>

#include "audio/sound_handle.h"
#include "base/string.h"
#include "loombase/tag.h"
#include "scene/entity/entity_extender.h"
#include "scene/scene_api.h"
#include "script/instance.h"
#include "script/module.h"

namespace xEntity {

class SCENE_API eScriptExtender : public eExtender {
public:
    // A named sound of the entity and the handle it plays under (none:
    // not playing).
    struct eLinkedSound {
        eTag name;
        xAudio::xSound::eHandle handle;
        string sound;
    };
    // The modules loaded from "file" items, shared by a prototype and its
    // instances.
    using eModules = std::vector<std::unique_ptr<xScript::eModule>>;
    // Which notifications have a handler, built once per prototype.
    struct eHandlers {
        // By the notification class's id, the index into entries.
        std::vector<int> byKind;
        // The notification class's name and the handler's index in the
        // instance's function table.
        std::vector<std::pair<string, int>> entries;
        // One bit per registered notification class, in registration order.
        std::vector<bool> present;
    };

    // An instance over the collection "scene" without owner.
    eScriptExtender();
    // Releases the shared modules and handler table; deletes the instance.
    ~eScriptExtender() override;

    // Fixed, stored in the second group: 17.
    uint32_t Options() const override { return eO_Fixed | eO_SecondGroup; }
    int GetFastId() const override { return FastId(); }
    // "script".
    const char* Name() const override;
    const char* FullName() const override;
    // Runs the handler of the notification, with the notification as the
    // stack's context; nothing without one.
    void OnNotifyScript(eNotifyScript& notify, int parameter) override;
    // Registers NC_SetupRaw, NC_Placement, NC_Destroy, NC_DebugInfo and
    // NC_Rix; the owner set attaches the instance to the scene's executor
    // (not for a prototype) and subscribes to every script notification.
    void OnNotify(eNotify& notify) override;
    // The sub-levels "sound" and "[external]", functions only.
    void RIX_Handle() override;

    // The items "class", "file", "data" and "set"; others are left for the
    // reader to report.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // Only while a game state is stored: a block "data" with the
    // instance's variables and threads.
    void Store(xIo::xSdl::eWriter& writer, const eResource* other) const override;
    // A copy of the prototype's instance; the handler table and the modules
    // are shared.
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    eResource* NewObject(unsigned long key) const override;

    xScript::eInstance& Instance() { return *instance_; }
    const xScript::eInstance& Instance() const { return *instance_; }
    const std::vector<eLinkedSound>& Sounds() const { return sounds_; }
    // Shared with the prototype; null before NC_SetupRaw.
    const eHandlers* Handlers() const { return handlers_.get(); }

    // The class's fast id, drawn on first use.
    static int FastId();

private:
    // The handler table of the instance's functions.
    SCENE_LOCAL void BuildHandlers();
    // Runs the function at that index on a new stack holding the entity and,
    // when given, the notification as contexts; the stack is destroyed when
    // there is no such function.
    SCENE_LOCAL void RunHandler(int function, eNotifyScript* notify);
    // The linked sound of that name, or null.
    SCENE_LOCAL eLinkedSound* FindSound(const eTag& name);
    SCENE_LOCAL void HandleSounds();
    SCENE_LOCAL void HandleExternal();

    std::vector<eLinkedSound> sounds_;
    std::shared_ptr<eModules> modules_;
    std::unique_ptr<xScript::eInstance> instance_;
    std::shared_ptr<const eHandlers> handlers_;
};

}  // namespace xEntity
