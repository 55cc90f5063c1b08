// The commodity parameters' value types: how each is read, written and
// served, and the change marking's questions.
#include "game/entitytrading/entitytrading_commodity_param.h"

#include "io/sdl_reader.h"
#include "rix/serve_param.h"

namespace Game::Trading {
namespace {


// Plain values: the reflection library's own reader and writer.
template <class T>
void LoadPlain(xIo::xSdl::eReader& reader, T& value)
{
    reader >> value;
}
template <class T>
void StorePlain(xIo::xSdl::eWriter& writer, const T& value)
{
    writer << value;
}
template <class T>
bool ServePlain(const char* name, T& value, const xRix::eValueInfo* info)
{
    return (xRix::Param(name, value, info) & xRix::eServeChanged) != 0;
}

}  // namespace

namespace {

// Whether a request is being answered and is of one of the two kinds.
bool ServingKind(uint32_t first, uint32_t second)
{
    const xRix::eContext* context = xRix::eContext::current;
    if (!context || !context->request)
        return false;
    const uint32_t kind = context->request->Kind();
    return kind == first || kind == second;
}

}  // namespace

bool ServingSetRequest() { return ServingKind(xRix::xRequest::eKindSet, xRix::xRequest::eKindValueSet); }
bool ServingFileRequest() { return ServingKind(xRix::xRequest::eKindLoadOne, xRix::xRequest::eKindStoreAll); }

xRix::eValueInfo BrowseInfo(xRix::eChoiceCallback browse)
{
    xRix::eValueInfo info;
    if (!browse)
        return info;
    info.itemsKind = xRix::eValueInfo::eItemsCallback;
    info.editKind = xRix::eValueInfo::eEditCombo;
    info.storeMode = xRix::eValueInfo::eFormText;
    info.source = reinterpret_cast<const void*>(browse);
    info.mask |= xRix::eValueInfo::eMaskSource | xRix::eValueInfo::eMaskEditor | xRix::eValueInfo::eMaskForm;
    return info;
}


void LoadParamValue(xIo::xSdl::eReader& reader, string& value) { LoadPlain(reader, value); }
void StoreParamValue(xIo::xSdl::eWriter& writer, const string& value) { StorePlain(writer, value); }
bool ServeParamValue(const char* name, string& value, const xRix::eValueInfo* info)
{
    return ServePlain(name, value, info);
}

void LoadParamValue(xIo::xSdl::eReader& reader, int32_t& value) { LoadPlain(reader, value); }
void StoreParamValue(xIo::xSdl::eWriter& writer, const int32_t& value) { StorePlain(writer, value); }
bool ServeParamValue(const char* name, int32_t& value, const xRix::eValueInfo* info)
{
    return ServePlain(name, value, info);
}

void LoadParamValue(xIo::xSdl::eReader& reader, float& value) { LoadPlain(reader, value); }
void StoreParamValue(xIo::xSdl::eWriter& writer, const float& value) { StorePlain(writer, value); }
bool ServeParamValue(const char* name, float& value, const xRix::eValueInfo* info)
{
    return ServePlain(name, value, info);
}

// A bare "value" with nothing after it counts as true (the reader's own rule).
void LoadParamValue(xIo::xSdl::eReader& reader, bool& value) { LoadPlain(reader, value); }
void StoreParamValue(xIo::xSdl::eWriter& writer, const bool& value) { StorePlain(writer, value); }
bool ServeParamValue(const char* name, bool& value, const xRix::eValueInfo* info)
{
    return ServePlain(name, value, info);
}

// A tag travels as its text; the empty text is the empty tag.
void LoadParamValue(xIo::xSdl::eReader& reader, eTag& value)
{
    string text;
    reader >> text;
    value = text.empty() ? eTag() : eTag(text);
}
void StoreParamValue(xIo::xSdl::eWriter& writer, const eTag& value)
{
    writer << string(value.str());
}
bool ServeParamValue(const char* name, eTag& value, const xRix::eValueInfo* info)
{
    string text(value.str());
    const bool set = ServePlain(name, text, info);
    // A file load reads into the text without telling a change: a text
    // that differs afterwards was read.
    if (!set && text == value.str())
        return false;
    value = text.empty() ? eTag() : eTag(text);
    return true;
}

// A keeper reads and writes itself; its reflection is the cost's form, and
// whether it changed is told by comparing it afterwards.
void LoadParamValue(xIo::xSdl::eReader& reader, TreasureKeeper& value)
{
    value.Load(reader);
}
void StoreParamValue(xIo::xSdl::eWriter& writer, const TreasureKeeper& value)
{
    value.Store(writer);
}
bool ServeParamValue(const char* name, TreasureKeeper& value,
                                                             const xRix::eValueInfo*)
{
    ServeTreasureKeeper(name, value);
    return true;
}

}  // namespace Game::Trading
