#pragma once
// The header templates through which every library serves its typed fields
// in a RIX_Handle walk: one call declares the field and moves it to or from
// the request, whatever the request's kind.
//
//     void eUnit::RIX_Handle()
//     {
//         xRix::Param("name", name);                           // stored always
//         xRix::Param("level", level, &levelInfo);             // merged into the default
//         if (xRix::Param("hp", std::as_const(hp)))            // read-only form
//             ...                                              // a set was asked for
//     }
#include <cstdint>
#include <typeinfo>

#include "rix/context.h"
#include "rix/param.h"
#include "rix/request.h"
#include "rix/server_ref.h"
#include "rix/value_fields.h"
#include "rix/value_info.h"

namespace xRix {

// The result of serving a field: bit 0 says that it changed.
enum : uint32_t { eServeChanged = 1 };

// A get of the field into a value: packed, and exported into the text when
// one is given.
template <class T>
void PackField(const T& field, eValue* value, string* text, const eValueInfo& info)
{
    Pack(field, value);
    if (text)
        Export(field, text, info);
}

// A set of the field from a value: unpacked (with the type check), packed
// back when asked, exported into the text when one is given.
template <class T>
void UnpackField(T& field, eValue* value, bool repack, string* text, const eValueInfo& info)
{
    Unpack(&field, *value);
    if (repack)
        Pack(field, value);
    if (text)
        Export(field, text, info);
}

// The get side: writes the field when a store is pending, otherwise packs it
// into the context's value and exports it when the request asks.
template <class T>
void HandleValueGet(const T& field)
{
    eContext& c = *eContext::current;
    if (c.RequireStore()) {
        eContext fresh;
        Store(*c.Writer(), field, c.info);
        return;
    }
    PackField(field, c.value, c.text && (c.request->kind & xRequest::eExport) ? c.text : nullptr, c.info);
}

// The set side: reads the field when a load is pending, otherwise unpacks
// the context's value into it (with the type check), repacks and exports as
// the request asks.
template <class T>
void HandleValueSet(T& field)
{
    eContext& c = *eContext::current;
    if (c.RequireLoad()) {
        eContext fresh;
        Load(*c.Reader(), &field, c.info);
        return;
    }
    UnpackField(field, c.value, (c.request->kind & xRequest::eRepack) != 0,
                c.text && (c.request->kind & xRequest::eExport) ? c.text : nullptr, c.info);
}

// Serves the field with the action its declaration was answered with.
template <class T>
uint32_t ServeAction(T& field, const eValueInfo& info, eAction action)
{
    eContext& c = *eContext::current;
    switch (action) {
    case eActionGet:
        HandleValueGet(field);
        return 0;
    case eActionSet:
        HandleValueSet(field);
        return eServeChanged;
    case eActionLoad: {
        xIo::xSdl::eReader& reader = *c.Reader();
        eContext fresh;
        Load(reader, &field, info);
        return 0;
    }
    case eActionStore: {
        xIo::xSdl::eWriter& writer = *c.Writer();
        eContext fresh;
        Store(writer, field, info);
        return 0;
    }
    default:
        return 0;
    }
}

// A get or set of a field known by its address, as a request of that kind
// word serves it through a fresh context: what a class index and a bound
// call do without a walk.
template <class T>
void ServeField(void* field, eValue* value, string* text, const eValueInfo& info, uint32_t kind)
{
    T& typed = *static_cast<T*>(field);
    string* exported = kind & xRequest::eExport ? text : nullptr;
    if ((kind & xRequest::eKindMask) == xRequest::eKindGet)
        PackField(typed, value, exported, info);
    else
        UnpackField(typed, value, (kind & xRequest::eRepack) != 0, exported, info);
}

template <class T>
uint32_t ServeParam(const char* name, T& field, const eValueInfo& info)
{
    const eAction action = Param(name, &typeid(T), info, &field, &ServeField<T>);
    if (action == eActionNone)
        return 0;
    return ServeAction(field, info, action);
}

// Whether the action a declaration was answered with writes the field to
// a file (a store, or a get that a pending store turns into one), or reads
// it from one; asked in that order, each once.
inline bool StoresToFile(eAction action, eContext& c)
{
    return action == eActionStore || (action == eActionGet && c.RequireStore());
}
inline bool LoadsFromFile(eAction action, eContext& c)
{
    return action == eActionLoad || (action == eActionSet && c.RequireLoad());
}

// A bool property: a check box, always stored (false as 0, true as a block
// without value), so that either value reloads whatever the default is.
inline eValueInfo BoolValueInfo(bool)
{
    eValueInfo info(eValueInfo::eStored, true);
    info.editKind = eValueInfo::eEditCheck;
    info.mask |= eValueInfo::eMaskEditor;
    return info;
}

// The description a field starts with. Texts are marked stored even when
// empty: an empty text written as "" reloads as empty, not as the default.
template <class T>
eValueInfo DefaultValueInfo(const T&)
{
    return eValueInfo::ZERO;
}
inline eValueInfo DefaultValueInfo(const bool& field)
{
    return BoolValueInfo(field);
}
inline eValueInfo DefaultValueInfo(const string&)
{
    return eValueInfo(eValueInfo::eStored, true);
}

// Declares and serves a field. A given description is merged into the
// field's default one when that marks parts of its own, and replaces it
// otherwise.
template <class T>
uint32_t Param(const char* name, T& field, const eValueInfo* info = nullptr)
{
    eValueInfo described = DefaultValueInfo(field);
    if (info) {
        if (described.mask != 0)
            described.Merge(*info);
        else
            described = *info;
    }
    return ServeParam(name, field, described);
}

// A read-only field: its value is reported and stored; true when a set or
// load asks for a new value, which the caller takes through HandleValueSet.
template <class T>
bool Param(const char* name, const T& field)
{
    Param(name, &typeid(T), DefaultValueInfo(field));
    // No request in progress: nothing to serve.
    if (!eContext::current)
        return false;
    eContext& c = *eContext::current;
    c.PrepareIO();
    if (c.action == eActionGet)
        HandleValueGet(field);
    return c.action == eActionSet;
}

// A choice among texts from a callback: a combo box whose value is the text.
inline eValueInfo MakeSelectInfo(eChoiceCallback callback, const void* data)
{
    eValueInfo info;
    info.editKind = eValueInfo::eEditCombo;
    info.itemsKind = eValueInfo::eItemsCallback;
    info.source = reinterpret_cast<const void*>(callback);
    info.sourceData = data;
    info.storeMode = eValueInfo::eFormText;
    info.SetFlag(eValueInfo::eBrowse, true);
    info.SetFlag(eValueInfo::eEditable, false);
    info.mask |= eValueInfo::eMaskEditor | eValueInfo::eMaskSource | eValueInfo::eMaskForm;
    return info;
}

// The same, the value being the index of the choice.
inline eValueInfo MakeSelectInfoEx(eChoiceCallback callback, const void* data)
{
    eValueInfo info = MakeSelectInfo(callback, data);
    info.storeMode = eValueInfo::eFormIndex;
    return info;
}

// One flag set or cleared.
inline eValueInfo MakeFlagInfo(int flag, bool on)
{
    return eValueInfo(flag, on);
}

}  // namespace xRix
