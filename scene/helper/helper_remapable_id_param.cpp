/*
 * Serves an id as a string parameter, doing whichever of store, load, get or set the current
 * reflection request asks for.
 */
#include "scene/helper/helper_remapable_id_param.h"

#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/serve_param.h"

namespace xHelper {

void ParamId(const char* name, eRemapableId& id, const char* browser)
{
    xRix::eValueInfo info(xRix::eValueInfo::eStored, !id.empty());
    if (browser) {
        info.itemsKind = xRix::eValueInfo::eItemsBrowser;
        info.source = browser;
        info.SetFlag(xRix::eValueInfo::eBrowse, true);
        info.mask |= xRix::eValueInfo::eMaskSource;
    }
    const xRix::eAction action = xRix::Param(name, &typeid(string), info);
    xRix::eContext* c = xRix::eContext::current;
    if (action == xRix::eActionNone || !c)
        return;
    const bool store = xRix::StoresToFile(action, *c);
    const bool load = !store && xRix::LoadsFromFile(action, *c);
    if (store) {
        *c->Writer() << id;
    } else if (load) {
        // Only this path applies the remapping prefix: under "north" a loaded "gate" becomes
        // "north/gate", while the same text arriving through a set stays "gate".
        Load(*c->Reader(), &id);
    } else if (action == xRix::eActionGet) {
        xRix::PackField(id.Name(), c->value, c->text, c->info);
    } else if (action == xRix::eActionSet) {
        // Unpacked into a plain string first, since the parameter was declared with the type
        // string.
        string text;
        xRix::Unpack(&text, *c->value);
        id = eRemapableId(text);
    }
}

}  // namespace xHelper
