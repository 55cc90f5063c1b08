// The cut-scene's reflection: its script's variables under "vars".
#include "rix/context.h"
#include "rix/param.h"
#include "rix/value_info.h"
#include "scene/entity/entity_css.h"
#include "script/value_store.h"

namespace xEntity {
namespace {

// Declares a variable as a parameter holding its value: read and written by
// requests, stored and loaded as a script value's text.
void ServeVariable(const string& name, xRix::eValue& value)
{
    const std::type_info* type = value.Type() ? value.Type() : &typeid(xRix::eValue);
    const xRix::eAction action = xRix::Param(name.c_str(), type, xRix::eValueInfo::ZERO);
    xRix::eContext& c = *xRix::eContext::current;
    if (action == xRix::eActionGet) {
        if (c.RequireStore())
            xScript::ValueStore(value, *c.Writer());
        else if (c.value)
            *c.value = value;
    } else if (action == xRix::eActionSet) {
        if (c.RequireLoad())
            xScript::ValueLoad(&value, *c.Reader());
        else if (c.value)
            value = *c.value;
    }
}

}  // namespace

void eCutSceneExtender::RIX_Handle()
{
    if (xRix::SublevelBegin("vars")) {
        for (xScript::eGlobalVar& variable : Globals())
            ServeVariable(variable.name, variable.value);
        xRix::SublevelEnd();
    }
    eExtender::RIX_Handle();
}

}  // namespace xEntity
