#pragma once
// Script commands: the statements of scene and mission scripts, created by
// registered name. A command compiles to a statement in braces headed by its
// name:
//
//     {delay 2.5}
//     {"entity.spawn" "units/knight"}
//
//     xHelper::eScriptCommand* command = xHelper::eScriptCommand::IR_Create("delay");
#include "base/intrusive_registrator.h"
#include "base/string.h"
#include "scene/helper/helper_script_item.h"
#include "scene/scene_api.h"

namespace xHelper {
class eScriptCommand;
}

INTRUSIVE_REGISTRY_DECLARE(SCENE_API, eIntrusiveRegInfo<xHelper::eScriptCommand, const char*>, xHelper::eScriptCommand);

namespace xHelper {

class SCENE_API eScriptCommand : public eScriptItem<eScriptCommand> {
public:
    ~eScriptCommand() override;

    // Nothing when disabled; otherwise "{", the head word, the command's
    // own text and "}".
    void Store(eCompiler& compiler) const override;
    // The registered name, in double quotes unless it is an identifier.
    virtual string CommandName() const;
    // The signature of a command's clipboard text: "helper.script.command",
    // shared by commands and blocks so that each pastes into the other.
    virtual const char* CopyPasteSignature() const;
    // The editor's menu on the command; nothing in the base.
    virtual void OnMenu() {}

    // Serves a part of an item (its condition, its selector): loads and
    // stores reach the part's own parameters, inside a level of that name
    // unless the name is empty; every other request sees one unnamed
    // parameter pointing at the part, a folder to browse unless server
    // browsing is off.
    static void FolderParam(xRix::eServer* server, const char* name);
};

}  // namespace xHelper
