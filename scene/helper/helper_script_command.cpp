#include "scene/helper/helper_script_command.h"

#include "base/text.h"

namespace xHelper {

eScriptCommand::~eScriptCommand() = default;

void eScriptCommand::Store(eCompiler& compiler) const
{
    if (Disabled())
        return;
    compiler << "{" << CommandName();
    OnStore(compiler);
    compiler << "}";
}

string eScriptCommand::CommandName() const
{
    const char* name = RIX_Name();
    const string text(name);
    return IsIdent(name) ? text : string("\"" + text + "\"");
}

const char* eScriptCommand::CopyPasteSignature() const { return "helper.script.command"; }

}  // namespace xHelper
