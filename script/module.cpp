// Reading a module's blocks: globals, flags, uses and functions.
#include "script/module.h"

#include <algorithm>

#include "base/debug.h"
#include "base/format.h"
#include "base/text.h"
#include "io/sdl_reader.h"
#include "script/collection.h"
#include "script/error_marker.h"
#include "script/value_store.h"
#include "script/var_access.h"

namespace xScript {

namespace {

using namespace xIo::xSdl;

constexpr int kDeclaredTwiceLine = 109;

}  // namespace

eModule::~eModule() = default;

void eModule::Load(eReader& reader, eCollection* collection)
{
    eChangeCollection current(collection, nullptr);
    // Anything but a block start ends the loop and stays unread; the caller judges whether it may
    // stand there.
    while (reader.Test(lexBlockStart)) {
        reader.GetToken(lexBlockStart);
        const eToken& token = reader.GetToken(lexEos);
        // Copied because token is only a reference, and word is compared again after LoadVar has
        // read further.
        const string word = token.text;
        if (token.kind == lexIdent && (word == "var" || word == "extern")) {
            if (eGlobalVar* declared = LoadVar(reader); declared && word == "extern")
                declared->isExtern = true;
        } else if (token.kind == lexIdent && word == "flags") {
            LoadFlags(reader, collection);
        } else if (token.kind == lexIdent && word == "using") {
            LoadUse(reader);
        } else {
            // The word is the function's own name, which eFunction::Load expects to read itself.
            reader.Back();
            LoadFunction(reader);
            continue;  // a function reads its own block ends
        }
        reader.GetToken(lexBlockEnd);
    }
}

eGlobalVar* eModule::LoadVar(eReader& reader)
{
    const string varName = reader.GetIdent(false);
    auto same = [&](const eGlobalVar& v) { return v.name == varName; };
    if (auto found = std::find_if(globals.begin(), globals.end(), same); found != globals.end()) {
        xDebug::Warning(0, "module", kDeclaredTwiceLine, format("%1%: global var already declared") % varName);
        reader.SkipBlock(true);
        // After {var score 0}, a block {extern score 5} leaves the value at 0, but Load still sets
        // isExtern on this earlier entry.
        return &*found;
    }
    eGlobalVar declared;
    declared.name = varName;
    // A declaration without a value, such as {var score}, starts out as the error marker.
    if (reader.Test(lexBlockEnd))
        SetErr(&declared.value);
    else
        ValueLoad(&declared.value, reader);
    globals.push_back(std::move(declared));
    // Points into the vector, so the next declaration may invalidate it; Load uses it at once.
    return &globals.back();
}

eFunction* eModule::LoadFunction(eReader& reader)
{
    // Added to the list only after Load returns, so an error that unwinds leaves no half-read
    // function there.
    auto function = std::make_unique<eFunction>();
    function->Load(reader);
    functions.push_back(std::move(function));
    return functions.back().get();
}

void eModule::LoadFlags(eReader& reader, eCollection* collection)
{
    while (reader.Test(lexIdent)) {
        const string& flag = reader.GetIdent(false);
        // Without a collection the names are still read, so that the reader arrives at the block
        // end.
        if (!collection)
            continue;
        // Masked before the comparison, so that the list holds and compares bare indices, each of
        // them once.
        const uint16_t index = uint16_t(collection->FlagNameAdd(flag.c_str()) & flagIndexMask);
        if (std::find(flags.begin(), flags.end(), index) == flags.end())
            flags.push_back(index);
    }
}

void eModule::LoadUse(eReader& reader)
{
    eUse use;
    use.module = reader.GetString();
    // Only the module name is folded: {using "Common" Greet} gives the module "common" and the
    // function "Greet".
    AsciiLower(&use.module);
    while (reader.Test(lexIdent) || reader.Test(lexString))
        use.functions.push_back(reader.GetToken(lexEos).text);
    uses.push_back(std::move(use));
}

}  // namespace xScript
