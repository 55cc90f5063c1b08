#pragma once
// The commands that hold commands, written inside their statements:
//
//     {thread ...}     {if {expr ...} ...}     {while {expr ...} ...}
//     { with {"entity.spawn" "units/knight"} ...}
//     {"entity.for_each" 7 ...}    // 7: the selector's registered number
//     {<script text> ...}          // "script.exec"; "script.decl" declares it
#include "base/string.h"
#include "scene/helper/helper_registered_objects.h"
#include "scene/helper/helper_script_commands.h"
#include "scene/helper/helper_script_condition.h"
#include "scene/helper/helper_selector.h"
#include "scene/scene_api.h"

namespace xHelper {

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

}  // namespace xHelper
