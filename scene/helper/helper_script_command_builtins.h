#pragma once
// The library's own script commands. Each compiles to one statement (none
// when disabled); a container writes its commands inside its statement:
//
//     {delay 2.5}
//     {con "text"}                 {tags "+red -blue"}
//     {'Delete'}                   {sound "units/horn"}
//     {thread ...}                 {if {expr ...} ...}       {while {expr ...} ...}
//     { with {"entity.spawn" "units/knight"} ...}
//     {"entity.for_each" 7 ...}    // 7: the selector's registered number
//     {<script text> ...}          // "script.exec"; "script.decl" declares it
//     {call "Greet" {who "Anna Lee"}}      // with {using "common" "Greet"} declared
//     {"camera.trajectory" 3}{delay 4}     // waits out the flight
#include <cstdint>
#include <vector>

#include "base/string.h"
#include "rix/value.h"
#include "scene/helper/helper_camera_trajectory.h"
#include "scene/helper/helper_registered_objects.h"
#include "scene/helper/helper_script_command.h"
#include "scene/helper/helper_script_commands.h"
#include "scene/helper/helper_script_condition.h"
#include "scene/helper/helper_selector.h"
#include "scene/scene_api.h"

namespace xScript {
class eFunction;
class eModule;
}  // namespace xScript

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

// The base of the commands that hold commands: items may be added inside.
class SCENE_API eScriptCommandContainer : public eScriptCommands {
public:
    bool AddInside() const override;
    // The contained commands.
    void RIX_Handle() override;
};

// "branch", written "thread": the commands run as a thread of their own.
class SCENE_API eSC_Branch : public eScriptCommandContainer {
public:
    const char* IR_Id() const override;
    string CommandName() const override;
    // A placeholder, then the commands.
    void RIX_Handle() override;
};

// "if" and "while": a space, the condition's expression, the commands.
class SCENE_API eSC_Conditional : public eScriptCommandContainer {
public:
    // "condition", then the commands.
    void RIX_Handle() override;
    void OnStore(eCompiler& compiler) const override;

    eScriptCondition condition;
};

class SCENE_API eSC_If : public eSC_Conditional {
public:
    const char* IR_Id() const override;
};

class SCENE_API eSC_While : public eSC_Conditional {
public:
    const char* IR_Id() const override;
};

// "entity.spawn": "{ with {", its name, the prototype's name quoted, "}",
// the commands, "}": the new entity is the commands' context entity.
class SCENE_API eSC_EntitySpawn : public eScriptCommandContainer {
public:
    const char* IR_Id() const override;
    // The name with the "entity_browser", then the commands.
    void RIX_Handle() override;
    void Store(eCompiler& compiler) const override;

    string raw;
};

// "entity.for_each": the commands run once for each entity its selector
// selects, last first, with the entity as the context entity.
class SCENE_API eCS_EntityForEach : public eScriptCommandContainer {
public:
    eCS_EntityForEach();
    ~eCS_EntityForEach() override;

    const char* IR_Id() const override;
    // "selector", then the commands.
    void RIX_Handle() override;
    // " <number>", the commands.
    void OnStore(eCompiler& compiler) const override;
    // The selector's values, then the commands'.
    void Search(eSearch& search) override;

    eSelector selector;
    // The selector's registered number.
    const eRegisteredNumber number;
};

// "script.exec": the script text as it is, then the commands.
class SCENE_API eSC_ScriptExec : public eScriptCommandContainer {
public:
    const char* IR_Id() const override;
    // The text, then the commands.
    void RIX_Handle() override;
    void Store(eCompiler& compiler) const override;

    string text;
};

// "script.decl": as "script.exec", into the declarations.
class SCENE_API eSC_ScriptDecl : public eSC_ScriptExec {
public:
    const char* IR_Id() const override;
    void Store(eCompiler& compiler) const override;
};

// "script.call": a call of a function of a global script module, declared
// with "using"; nothing without a function.
class SCENE_API eSC_ScriptCall : public eScriptCommand {
public:
    // The function chosen: a module of the global script collection, the
    // function's index in it and the arguments, each with its value.
    class SCENE_API eFunctionInfo : public xRix::eServer {
    public:
        struct eArgument {
            string name;
            xRix::eValue value;
        };

        // "module", then while a module is found the level "function": the
        // function's name and one parameter per argument.
        void RIX_Handle() override;
        // The function's name, a space, each value's text and a space.
        void RIX_Export(string* text, const xRix::eValueInfo& info) override;

        // The module of that name and its first function, or none (-1) when
        // it has no functions or does not exist; the arguments take their
        // defaults.
        void Module(const string& name);
        // The function of that index of the module, or none; the arguments
        // take their defaults.
        void Function(int index);
        // Looked up in the global script collection; null when not there.
        const xScript::eModule* FindModule() const;
        const xScript::eFunction* FindFunction() const;

        string module;
        int32_t function = -1;
        std::vector<eArgument> arguments;
    };

    const char* IR_Id() const override;
    void RIX_Handle() override;
    void Store(eCompiler& compiler) const override;

    eFunctionInfo call;
};

// "camera.trajectory": starts the camera player on its trajectory, found by
// its registered number, and waits for the flight's last key frame.
class SCENE_API eSC_CameraTrajectory : public eScriptCommand {
public:
    eSC_CameraTrajectory();
    ~eSC_CameraTrajectory() override;

    const char* IR_Id() const override;
    // "timescale" (an input box: a number above 0.00001 multiplies every
    // key frame's time), then the key frames.
    void RIX_Handle() override;
    // Its statement with the number, then "{delay <last time>}" when it has
    // key frames.
    void Store(eCompiler& compiler) const override;
    // "Preview", "", "Add key frame".
    void OnMenu() override;

    xCamera::eTrajectory trajectory;
    // The trajectory's registered number.
    const eRegisteredNumber number;
};

}  // namespace xHelper
