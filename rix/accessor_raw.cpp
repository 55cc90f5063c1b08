#include "rix/accessors.h"

#include <cstring>

#include "base/convert.h"
#include "base/debug.h"
#include "base/text.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/check_type.h"

namespace xRix {

using namespace xIo::xSdl;

namespace {

bool IndexedByChoice(const eValueInfo& info)
{
    return info.storeMode == eValueInfo::eFormIndex;
}

}  // namespace

void Store(eWriter& writer, const bool& value, const eValueInfo&)
{
    if (!value)
        writer << 0;
}

void Load(eReader& reader, bool* value, const eValueInfo&)
{
    if (reader.Test(lexInt))
        *value = reader.GetInt() != 0;
    else
        *value = true;
}

void Store(eWriter& writer, const int& value, const eValueInfo& info)
{
    if (!IndexedByChoice(info)) {
        writer << value;
        return;
    }
    if (value < 0)
        return;
    const eBrowseItems choices = info.Extract(eItemsDefault);
    // An index beyond the choices keeps its number, so that it reads back.
    if (size_t(value) >= choices.items.size()) {
        writer << value;
        return;
    }
    const string& text = choices.items[size_t(value)];
    if (IsIdent(text.c_str()))
        writer << ident(text.c_str());
    else
        writer << text;
}

void Load(eReader& reader, int* value, const eValueInfo& info)
{
    if (!IndexedByChoice(info) || reader.Test(lexInt)) {
        *value = reader.GetInt();
        return;
    }
    const eToken& token = reader.GetToken(lexEos);
    if (token.kind != lexIdent && token.kind != lexString) {
        reader.Back();
        *value = -1;
        return;
    }
    const string name = token.text;
    const eBrowseItems choices = info.Extract(eItemsDefault);
    *value = -1;
    for (size_t i = 0; i < choices.items.size(); ++i)
        if (choices.items[i] == name) {
            *value = int(i);
            break;
        }
}

void Export(const int& value, string* text, const eValueInfo& info)
{
    if (IndexedByChoice(info) && info.Flag(eValueInfo::eBrowse) && !info.Flag(eValueInfo::eEditable)) {
        const eBrowseItems choices = info.Extract(eItemsDefault);
        *text = value >= 0 && size_t(value) < choices.items.size() ? choices.items[size_t(value)].c_str()
                                                                   : invalid_name;
        return;
    }
    *text = ToString(value, info.Flag(eValueInfo::eAltText));
}

void Store(eWriter& writer, const float& value, const eValueInfo&)
{
    writer << value;
}

void Load(eReader& reader, float* value, const eValueInfo&)
{
    *value = reader.GetFloat();
}

void Store(eWriter& writer, const string& value, const eValueInfo& info)
{
    const char* text = value.c_str();
    const bool quoted = info.Flag(eValueInfo::eAltText) ||
                        (!IsIdent(text) && (value.size() > 9 || !IsInteger(text)));
    if (quoted)
        writer << value;
    else
        writer << ident(text);
}

void Load(eReader& reader, string* value, const eValueInfo&)
{
    const eToken& token = reader.GetToken(lexEos);
    if (token.kind != lexIdent && token.kind != lexString && token.kind != lexInt)
        xDebug::Error("accessor_raw", 177, "string/ident/integer expected");
    *value = token.text;
}

void Export(const char* value, string* text, const eValueInfo&)
{
    *text = value;
}

}  // namespace xRix
