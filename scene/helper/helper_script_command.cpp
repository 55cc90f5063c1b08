/*
 * Frames a command as a statement in braces and serves its parts to reflection. Store writes the
 * frame and leaves the middle to OnStore, so a derived command can replace the body alone, the
 * head word alone through CommandName, or the whole statement.
 */
#include "scene/helper/helper_script_command.h"

#include "base/text.h"
#include "rix/generic_vector.h"
#include "rix/request.h"
#include "rix/serve_param.h"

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

void eScriptCommand::FolderParam(xRix::eServer* server, const char* name)
{
    const xRix::eContext* c = xRix::eContext::current;
    // Only the low byte of the kind is compared, here and below; without a context or a request it
    // counts as 0.
    const uint32_t kind = c && c->request ? c->request->Kind() & 0xFF : 0;
    if (kind == (xRix::xRequest::eKindLoadOne & 0xFF) || kind == (xRix::xRequest::eKindStorePart & 0xFF)) {
        if (!name || !*name) {
            server->RIX_Handle();
        } else if (xRix::SublevelBegin(name)) {
            server->RIX_Handle();
            // Closes only a level that was really opened; when SublevelBegin refuses, the part is
            // skipped.
            xRix::SublevelEnd();
        }
        return;
    }
    xRix::eValueInfo shown;
    if (xRix::disable_server_browsing) {
        shown.editKind = xRix::eValueInfo::eEditPlain;
        shown.mask |= xRix::eValueInfo::eMaskEditor;
    } else {
        shown.itemsKind = xRix::eValueInfo::eItemsBrowser;
        shown.SetFlag(xRix::eValueInfo::eBrowse, true);
        shown.SetFlag(xRix::eValueInfo::eEditable, false);
        shown.mask |= xRix::eValueInfo::eMaskEditor | xRix::eValueInfo::eMaskSource;
    }
    xRix::Param("", server, &shown);
}

const char* eScriptCommand::CopyPasteSignature() const { return "helper.script.command"; }

}  // namespace xHelper
