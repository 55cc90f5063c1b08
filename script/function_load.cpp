// Reading a function from module text: its name, the optional header with
// its words and typed parameters, and its statements.
#include "base/debug.h"
#include "base/format.h"
#include "io/sdl_reader.h"
#include "rix/registered_type.h"
#include "rix/value_info.h"
#include "script/function.h"

namespace xScript {

namespace {

using namespace xIo::xSdl;

constexpr int kBadNameLine = 46;
constexpr int kBadWordLine = 66;
constexpr int kUnknownTypeLine = 78;
constexpr int kDefaultMissingLine = 94;

// {<name> [<type> [<default>]]}, after its block start.
eFunction::eArg ParameterLoad(eReader& reader)
{
    eFunction::eArg parameter;
    parameter.name = reader.GetIdent(false);
    // A name alone, as in {who}, gives an untyped parameter without a default.
    if (!reader.Test(lexIdent))
        return parameter;
    const string type = reader.GetIdent(false);
    const xRix::xRegisteredType::eInfo* info = xRix::xRegisteredType::Find(type.c_str());
    // An unknown type is only warned about. The value stays empty, so Compare treats the parameter
    // as untyped.
    if (!info)
        xDebug::Warning(0, "function", kUnknownTypeLine, format("%1%: unknown type") % type);
    else if (info->setDefault)
        info->setDefault(&parameter.value);
    if (reader.Test(lexBlockEnd))
        return parameter;
    // Whatever stands before the block's end counts as the default. The flag is set even if that
    // text is then skipped, so a call may still leave the parameter out.
    parameter.hasDefault = true;
    if (info && info->load) {
        info->load(&parameter.value, reader, xRix::eValueInfo::ZERO);
    } else {
        // Without the type's reader the default cannot be read as that
        // type: it is passed over and the parameter takes any value.
        reader.SkipBlock(true);
        // setDefault may already have put a typed value here; clearing it is what makes the
        // parameter untyped.
        parameter.value.Clear();
    }
    return parameter;
}

}  // namespace

void eFunction::Load(eReader& reader)
{
    const eToken& token = reader.GetToken(lexEos);
    if (token.kind != lexIdent && token.kind != lexString)
        xDebug::Error("function", kBadNameLine, eReader::defaultError);
    name = token.text;
    code = std::make_unique<eAtomFunction>(name);
    // A block start or end right after the name means there is no header: in {greet {...}} the
    // statements share the name's block, and one block end closes both. With a header, as in
    // {greet func}{...}, the first block is closed before the second is opened for the statements.
    if (reader.Test(lexBlockStart) || reader.Test(lexBlockEnd)) {
        code->Load(reader);
        reader.GetToken(lexBlockEnd);
        return;
    }
    LoadHeader(reader);
    reader.GetToken(lexBlockEnd);
    reader.GetToken(lexBlockStart);
    code->Load(reader);
    reader.GetToken(lexBlockEnd);
}

void eFunction::LoadHeader(eReader& reader)
{
    // The words may come in any order or be missing, but they must stand before the first
    // parameter block.
    while (reader.Test(lexIdent)) {
        const string word = reader.GetIdent(true);
        if (word == "exclusive")
            exclusive = true;
        else if (word != "func")
            xDebug::Error("function", kBadWordLine, eReader::defaultError);
    }
    bool defaults = false;
    while (reader.Test(lexBlockStart)) {
        reader.GetToken(lexBlockStart);
        eArg parameter = ParameterLoad(reader);
        reader.GetToken(lexBlockEnd);
        // Once one parameter has a default, a later typed one needs its own: {a int 1} {b int} is
        // an error, while {a int 1} {b} passes because b has no type.
        if (defaults && parameter.value.Type() && !parameter.hasDefault)
            xDebug::Error("function", kDefaultMissingLine,
                          format("%1%: arg should have default value") % parameter.name);
        defaults = defaults || parameter.hasDefault;
        parameters.push_back(std::move(parameter));
    }
}

}  // namespace xScript
