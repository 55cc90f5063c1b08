// A trigger as the editor and the mission file see it.
#include "base/format.h"
#include "rix/serve_param.h"
#include "scene/helper/helper_search_ids.h"
#include "scene/helper/helper_trigger.h"
#include "scene/helper/helper_triggers.h"

namespace xHelper {
namespace {

// Serves a flag bit as a bool; the value after the request, which a set or
// a load may have changed.
bool ServeFlag(const char* name, bool value)
{
    xRix::Param(name, value);
    return value;
}

}  // namespace

void eTrigger::RIX_Handle()
{
    const eTriggers* table = eTriggers::SE_Find();
    if (table && table->StateView()) {
        On(ServeFlag("", On()));
        return;
    }
    Disabled(ServeFlag("disabled", Disabled()));
    // Written directly: the editor's or the file's "on" runs no action.
    SetOnBit(ServeFlag("on", On()));
    Autoreset(ServeFlag("autoreset", Autoreset()));
    if (condition_) {
        xRix::eServer* server = condition_->Server();
        xRix::Param("condition", server);
    }
    if (action_) {
        xRix::eServer* server = action_->Server();
        xRix::Param("actions", server);
    }
}

void eTrigger::RIX_Export(string* text, const xRix::eValueInfo&)
{
    *text = format("(%1%) %2%") % RIX_Name() % id_.Name();
}

void eTrigger::Search(eSearch& search)
{
    search.Push(SCP_COMMAND);
    if (condition_)
        condition_->Search(search);
    if (action_)
        action_->Search(search);
    search.Pop();
}

}  // namespace xHelper
