#pragma once
// The commands without contained commands:
//
//     {delay 2.5}      {con "text"}      {tags "+red -blue"}
//     {'Delete'}       {sound "units/horn"}
#include "base/string.h"
#include "scene/helper/helper_script_command.h"
#include "scene/scene_api.h"

namespace xHelper {

// A command without parameters: the editor sees a placeholder only.
class SCENE_API eScriptCommandDummy : public eScriptCommand {
public:
    void RIX_Handle() override;
};

// "delay": " <time>" in "%g" form.
class SCENE_API eSC_Delay : public eScriptCommand {
public:
    const char* IR_Id() const override;
    void RIX_Handle() override;
    void OnStore(eCompiler& compiler) const override;

    float time = 0;
};

// "con": the text quoted.
class SCENE_API eSC_Con : public eScriptCommand {
public:
    const char* IR_Id() const override;
    void RIX_Handle() override;
    void OnStore(eCompiler& compiler) const override;

    string text;
};

// "entity.tags", written "tags": the tags quoted.
class SCENE_API eSC_EntityTags : public eSC_Con {
public:
    const char* IR_Id() const override;
    string CommandName() const override;
};

// "entity.delete", written "'Delete'".
class SCENE_API eSC_EntityDelete : public eScriptCommandDummy {
public:
    const char* IR_Id() const override;
    string CommandName() const override;
};

// "sound.spawn", written "sound": the sound's name quoted.
class SCENE_API eSC_SoundSpawn : public eScriptCommand {
public:
    const char* IR_Id() const override;
    string CommandName() const override;
    // The name, chosen with the "sound_browser".
    void RIX_Handle() override;
    void OnStore(eCompiler& compiler) const override;

    string sound;
};

}  // namespace xHelper
