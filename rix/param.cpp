/*
 * Answers each property declaration of a walk with the action its handler must take. Param ends
 * the previous declaration, turns away those the current request has no use for, and passes the
 * rest to Serve, which picks by request kind, sets up the context and returns its action. A
 * request for one property is marked done when served, so later declarations of the walk get no
 * action. Placeholders and raw blocks are described here and then declared through Param too.
 */
#include "rix/param.h"

#include <algorithm>

#include "rix/check_type.h"
#include "rix/internal/arg_binding.h"
#include "rix/internal/class_index.h"
#include "rix/internal/target_match.h"
#include "rix/request.h"

namespace xRix {

using namespace xRequest;
using xInternal::NamedByTarget;

namespace {

// Call it only for a request with a target, since Target() is dereferenced; a null expected type
// skips the check.
void CheckType(const char* operation, const eRequest& request, const std::type_info* declared,
               const std::type_info* expected)
{
    // A mismatch is reported; the field is still served.
    if (expected)
        xCheckType::IsEqual(operation, *request.Target(), declared, expected);
}

// The first match wins, and a listed name with an index matches too, because MakeName appends -1.
// The pointer lasts only until the list grows.
eProperty* Listed(eProperties& list, const eName& name)
{
    auto it = std::find_if(list.begin(), list.end(), [&](const eProperty& p) { return p.name == name; });
    return it == list.end() ? nullptr : &*it;
}

// A store part: every stored property of an open target's level, or the one
// property the target names.
void StorePart(eContext& c, eStorePart& store, const char* name, const eValueInfo& info)
{
    const eName& target = store.target;
    const char* blockName = store.withName ? name : nullptr;
    // Sizes suffice, as SublevelBegin enters only levels that match the target: for "move/" a path
    // of size 1 is inside move.
    if ((target.Empty() || target.IsOpen()) && store.path.Size() >= target.Size()) {
        if (info.Flag(eValueInfo::eStored))
            c.Init(eActionStore, blockName, info);
    } else if (NamedByTarget(store, name)) {
        c.Init(eActionStore, blockName, info);
        // Only this branch ends after one property; marking an open level done would cut off its
        // remaining properties.
        store.SetDone();
    }
}

// The declaration in hand serves the request; out of line, so that the
// many declarations that miss a single request pay for no more than the test.
[[gnu::noinline]] eAction Serve(eContext& c, eRequest* request, const char* name, const std::type_info* type,
                                const eValueInfo& info, void* field, eServeField serve)
{
    const bool object = info.Flag(eValueInfo::eObject);
    switch (request->Kind()) {
    case eKindGet:
        if (auto& get = static_cast<eGet&>(*request); NamedByTarget(get, name)) {
            CheckType("get property", get, type, get.type);
            c.Init(eActionGet, *get.value, get.text, info);
            get.SetDone();
        }
        break;
    case eKindSet:
        if (auto& set = static_cast<eSet&>(*request); NamedByTarget(set, name)) {
            CheckType("set property", set, type, set.type);
            c.Init(eActionSet, *set.value, set.text, info);
            set.SetDone();
        }
        break;
    case eKindTypeQuery:
        if (NamedByTarget(*request, name)) {
            static_cast<eTypeQuery&>(*request).type = type;
            request->SetDone();
        }
        break;
    case eKindObjectQuery:
        if (auto& query = static_cast<eObjectQuery&>(*request); object && NamedByTarget(query, name)) {
            string unused;
            c.Init(eActionGet, query.value, unused, info);
            // Without a text the get exports nothing, and the context keeps no pointer to the
            // local string.
            c.text = nullptr;
            query.SetDone();
        }
        break;
    case eKindLoadOne:
        if (NamedByTarget(*request, name)) {
            c.Init(eActionLoad, name, info);
            request->SetDone();
        }
        break;
    case eKindStorePart:
        StorePart(c, static_cast<eStorePart&>(*request), name, info);
        break;
    case eKindNameList:
        // With an empty name, an object still adds an empty element, while a plain property yields
        // the path of its level.
        static_cast<eNameList&>(*request).names->insert(MakeName(request->path, name, object));
        break;
    case eKindValueList: {
        eProperties& list = *static_cast<eValueList&>(*request).list;
        list.push_back({MakeName(request->path, name, object), eValue(), string()});
        // The context will refer to this element, which stays put only until the next push_back,
        // so the handler must serve it before declaring another.
        eProperty& property = list.back();
        property.value.info = info;
        c.Init(eActionGet, property.value, property.text, info);
        break;
    }
    case eKindValueSet:
        if (auto& set = static_cast<eValueSet&>(*request); set.binding)
            return set.binding->Declare(c, request->path, name, info, field, serve);
        // Not marked done, since one walk serves the whole list; a property missing from it is
        // passed over.
        if (eProperty* property =
                Listed(*static_cast<eValueSet&>(*request).list, MakeName(request->path, name, object)))
            c.Init(eActionSet, property->value, property->text, info);
        break;
    case eKindStoreAll:
        if (info.Flag(eValueInfo::eStored))
            c.Init(eActionStore, name, info);
        break;
    case xInternal::eKindIndex: {
        // A field served by a template is kept with its place in the object;
        // anything else is left to the walk.
        auto& build = static_cast<xInternal::eIndexRequest&>(*request);
        // A null serve, not the offset, tells a field without an address from one at offset 0.
        const ptrdiff_t offset = field ? static_cast<const char*>(field) - build.base : 0;
        build.index.Add(request->path, name, type, info, offset, field ? serve : nullptr);
        break;
    }
    default:
        break;
    }
    return c.action;
}

}  // namespace

eAction Param(const char* name, const std::type_info* type, const eValueInfo& info)
{
    return Param(name, type, info, nullptr, nullptr);
}

eAction Param(const char* name, const std::type_info* type, const eValueInfo& info, void* field, eServeField serve)
{
    // A handler may be walked with no request in progress: nothing is
    // served then.
    if (!eContext::current)
        return eActionNone;
    eContext& c = *eContext::current;
    // Comes ahead of the tests, so the previous declaration is closed even when this one is turned
    // away.
    c.Close();
    eRequest* request = c.request;
    // A call, 0x090C, lacks the property bit 0x0200 and gets no action here; a get, 0x0310, has
    // it.
    if (!request || request->Done() || !(request->kind & ePropertyBit))
        return eActionNone;
    // A get or set addresses one of the many declarations of the walk: the
    // others leave here, before the full dispatch.
    const uint32_t kind = request->Kind();
    if ((kind == eKindGet || kind == eKindSet) && !NamedByTarget(static_cast<eRequestSingle&>(*request), name))
        return eActionNone;
    return Serve(c, request, name, type, info, field, serve);
}

void ParamDummy(bool object)
{
    eValueInfo info(eValueInfo::eReadOnly, true);
    info.SetFlag(eValueInfo::eStored, false);
    info.SetFlag(eValueInfo::eObject, object);
    info.editKind = eValueInfo::eEditPlain;
    info.mask |= eValueInfo::eMaskEditor;
    if (Param("", &typeid(string), info) == eActionGet && eContext::current->value)
        eContext::current->value->PackStr("", &typeid(string));
}

eAction IOHandle(const char* name, bool stored)
{
    const eContext* c = eContext::current;
    if (!c || !c->request)
        return eActionNone;
    // The low byte tells the operation: load-one 0x0330 gives 0x30, the stores 0x0340 and 0x0640
    // give 0x40, and a get gives 0x10 and is refused.
    const uint32_t operation = c->request->Kind() & 0xFF;
    if (operation != 0x30 && operation != 0x40)
        return eActionNone;
    eValueInfo info(eValueInfo::eStored, stored);
    info.editKind = eValueInfo::eEditNone;
    info.mask |= eValueInfo::eMaskEditor;
    return Param(name, &typeid(void), info);
}

}  // namespace xRix
