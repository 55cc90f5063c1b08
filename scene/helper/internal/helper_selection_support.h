#pragma once
// What the selection pieces share: the flags of their kind vectors, the
// kind names offered, a vector served as a level, and parameters served
// through their text.
#include <typeinfo>

#include "base/string.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/tag.h"
#include "rix/generic_vector.h"
#include "rix/param.h"
#include "rix/serve_param.h"
#include "scene/scene_api.h"

namespace xHelper::xSelection::xInternal {

// Items of several kinds: walked as levels, added from the offered names,
// deleted and moved.
SCENE_API void SetKindVectorInfo(xRix::eGenericVector& vector);

// Every registered name of the kind family, in registration order.
template <class T>
void AppendKindNames(strings& names)
{
    for (const auto& info : T::IR_Infos())
        names.push_back(info.key ? info.key : "");
}

// A level of that name holding a dummy parameter, then the vector.
SCENE_API void ServeLevel(const char* name, xRix::eGenericVector& vector);

// A parameter served as a text: a get gives text(), a set hands the new text
// to set; a store writes with store, a load reads with load.
template <class Text, class Set, class Store, class Load>
void ParamThroughText(const char* name, const xRix::eValueInfo& info, Text text, Set set, Store store, Load load)
{
    const xRix::eAction action = xRix::Param(name, &typeid(string), info);
    xRix::eContext* c = xRix::eContext::current;
    if (action == xRix::eActionNone || !c)
        return;
    if (action == xRix::eActionStore || (action == xRix::eActionGet && c->RequireStore())) {
        xIo::xSdl::eWriter& writer = *c->Writer();
        store(writer);
    } else if (action == xRix::eActionLoad || (action == xRix::eActionSet && c->RequireLoad())) {
        xIo::xSdl::eReader& reader = *c->Reader();
        load(reader);
    } else if (action == xRix::eActionGet) {
        xRix::PackField(string(text()), c->value, c->text, c->info);
    } else if (action == xRix::eActionSet) {
        string value;
        xRix::Unpack(&value, *c->value);
        set(value);
    }
}

// The browser of a parameter named by its browse function.
SCENE_API xRix::eValueInfo Browsed(const char* browser, bool notDefault);
// A choice list from a callback, shown as text.
SCENE_API xRix::eValueInfo BrowsedBy(xRix::eChoiceCallback callback, bool notDefault);
// A name read as an identifier or a string.
SCENE_API string LoadName(xIo::xSdl::eReader& reader);
// A name written bare when it is an identifier, else as a string.
SCENE_API void StoreName(xIo::xSdl::eWriter& writer, const string& name);

// The "tag" parameter of the tag gatherer and term, offering the scene's
// tags.
SCENE_API void ParamTag(eTag& tag);

}  // namespace xHelper::xSelection::xInternal
