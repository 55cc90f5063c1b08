#pragma once
// The block command: a list of commands that is itself a command, keyed
// "block". No record is registered for it, so a block is made by its
// constructor, never by name. A command tree compiles through its root:
//
//     xHelper::eScriptCommands root;
//     xRix::xService::Load(&root, reader);      // items made by name
//     xHelper::eCompiler compiler;
//     root.Store(compiler);                     // "{block\n{delay 1}\n}"
#include "scene/helper/helper_script_items.h"
#include "scene/scene_api.h"

namespace xHelper {

class SCENE_API eScriptCommands : public eScriptItems<eScriptCommand, 10> {
public:
    eScriptCommands();
    ~eScriptCommands() override;

    // "block".
    const char* IR_Id() const override;
    // "helper.script.command", as a vector and as a command, so that
    // commands and blocks paste into each other.
    const char* CopyPasteSignature() const override;
    // The item's own menu.
    void Item_OnMenu(xRix::eServer* item) override;
};

}  // namespace xHelper
