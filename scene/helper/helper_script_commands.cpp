/*
 * Settles, for a list that is also a command, the members both bases declare. The signature comes
 * from the command side, so blocks and single commands carry the same one.
 */
#include "scene/helper/helper_script_commands.h"

namespace xHelper {

namespace {

// The key IR_Id refers to.
const char* const blockName = "block";

}  // namespace

eScriptCommands::eScriptCommands() = default;

eScriptCommands::~eScriptCommands() = default;

const char* eScriptCommands::IR_Id() const { return blockName; }

const char* eScriptCommands::CopyPasteSignature() const { return eScriptCommand::CopyPasteSignature(); }

void eScriptCommands::Item_OnMenu(xRix::eServer* item) { static_cast<eScriptCommand*>(item)->OnMenu(); }

}  // namespace xHelper
