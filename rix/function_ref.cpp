// Function references as field values: text, stored text and box.
#include "base/string.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/check_type.h"
#include "rix/function.h"
#include "rix/request.h"
#include "rix/service.h"

namespace xRix {

using namespace xIo::xSdl;

void Export(eFunction* function, string* text, const eValueInfo&)
{
    if (!function || !function->IR_Info()) {
        *text = "";
        return;
    }
    *text = function->IR_Info()->Name();
    eProperties arguments;
    {
        xRequest::eValueList listing(arguments, xRequest::eExport);
        function->RIX_Handle();
    }
    if (arguments.empty())
        return;
    *text += "(";
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0)
            *text += ", ";
        *text += arguments[i].text;
    }
    *text += ")";
}

void Store(eWriter& writer, eFunction* function, const eValueInfo&)
{
    if (!function || !function->IR_Info())
        return;
    writer << function->IR_Info()->Name() << endl;
    xService::Store(function, writer);
}

void Load(eReader& reader, eFunction** function, const eValueInfo&)
{
    if (!reader.Test(lexString))
        return;
    // The object held before is replaced, not leaked.
    delete *function;
    *function = eFunction::Create(reader.GetString());
    if (*function) {
        xService::Load(*function, reader);
        return;
    }
    // The rest of the block, or of the data when the reference stands alone.
    while (!reader.End() && !reader.Test(lexEos)) {
        // A character that starts no token is never read past: the skip
        // reports it as the reader's error.
        if (reader.Test(lexError))
            reader.SkipBlock(true);
        if (reader.Start()) {
            reader >> begb;
            reader.SkipBlock(false);
        } else {
            reader.GetToken(lexEos);
        }
    }
}

void Pack(eFunction* function, eValue* value)
{
    xIo::eMemoryStream stream(256);
    {
        eWriter writer(&stream);
        Store(writer, function, eValueInfo::ZERO);
    }
    value->Pack(stream.Buffer(), &typeid(eFunction*), stream.Size());
}

void Unpack(eFunction** function, const eValue& value)
{
    delete *function;
    *function = nullptr;
    if (!xCheckType::IsEqual("Unpack", value.Type(), &typeid(eFunction*)) || value.Size() == 0)
        return;
    xIo::eBufferStream source(value.Data(), static_cast<unsigned long>(value.Size()));
    eReader reader(&source);
    Load(reader, function, eValueInfo::ZERO);
}

}  // namespace xRix
