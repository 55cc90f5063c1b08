// The script extender's block: classes, module files, stored state and
// preset variables.
#include <memory>
#include <optional>

#include "base/debug.h"
#include "base/format.h"
#include "io/name.h"
#include "io/sdl_iterator.h"
#include "io/sdl_parser.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity_script_extender.h"
#include "scene/scene/scene_manager_flags.h"
#include "script/collection.h"
#include "script/load.h"
#include "script/value_store.h"
#include "script/var_access.h"

namespace xEntity {

namespace {

// Reads the extender's block item by item into the script instance: classes and module files first
// bring functions and variables, then stored state or single presets fill them. A module file that
// fails to load costs a warning and is left out, while the rest of the block goes on loading.
// Modules that load are kept in the shared list, because the instance receives them as plain
// pointers. Writing is the reverse for state alone: classes, files and presets are not written
// back.
constexpr char kFile[] = "entity_script_extender";
// The two places differ by __LINE__ alone, so they must stay on separate lines.
constexpr xDebug::eWhere kUnknownVar{kFile, __LINE__};
constexpr xDebug::eWhere kBadModule{kFile, __LINE__};

// The global variable or flag of that name of the instance; not valid when
// it has none.
xScript::eVarAccessor FindGlobal(xScript::eInstance& instance, const string& name)
{
    // Variables are searched before flags, so a variable hides a flag of the same name. The
    // accessor points into the instance and must not outlive it.
    for (xScript::eGlobalVar& global : instance.Globals())
        if (global.name == name)
            return xScript::eVarAccessor(name, &global.value);
    const xScript::eCollection* collection = instance.Collection();
    for (xScript::eGlobalFlag& flag : instance.Flags()) {
        // A flag holds its name's index together with other bits, hence the mask. The names belong
        // to the collection; without one no flag can match.
        const char* flagName = collection ? collection->FlagName(flag & xScript::flagIndexMask) : nullptr;
        if (flagName && name == flagName)
            return xScript::eVarAccessor(name, &flag);
    }
    return xScript::eVarAccessor();
}

// A name written as a string or as a bare identifier.
string ReadName(xIo::xSdl::eReader& reader)
{
    return reader.Test(xIo::xSdl::lexIdent) ? reader.GetIdent(false) : reader.GetString();
}

}  // namespace

void eScriptExtender::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem))
        return;
    xIo::xSdl::eReader& reader = item.Reader();
    if (item.IsKey("class")) {
        strings classes;
        // Takes any number of names in a row, quoted or bare: {class "guard" knight} adds both in
        // one call.
        while (reader.Test(xIo::xSdl::lexString) || reader.Test(xIo::xSdl::lexIdent))
            classes.push_back(ReadName(reader));
        instance_->Add(classes);
    } else if (item.IsKey("file")) {
        const xIo::eName<xIo::eResourceNameTag> name(reader.GetString());
        auto module = std::make_unique<xScript::eModule>(name);
        xScript::eCollection* collection = instance_->Collection();
        // A module that does not read is reported with its file and line,
        // and left out: the description goes on loading.
        string error;
        // Declared outside the lambda so that the parser's position can still be read after a
        // failed load.
        std::optional<xIo::xSdl::eReader> file;
        const bool loaded = xScript::LoadCaught(
            [&] {
                file.emplace(name, 0);
                module->Load(*file, collection);
            },
            &error);
        if (!loaded) {
            // Read before the reset below destroys the parser; 0 when the file could not even be
            // opened.
            const int line = file && file->Opened() ? int(file->Parser().Line()) : 0;
            file.reset();
            xDebug::Warning(0, kBadModule, format("%1%, %2%: %3%") % name % line % error);
            return;
        }
        instance_->Add(module.get());
        if (!modules_)
            modules_ = std::make_shared<eModules>();
        // The list takes ownership only now, after a successful load; moving the pointer leaves
        // the module at the address the instance was given.
        modules_->push_back(std::move(module));
    } else if (item.IsKey("data")) {
        instance_->Load(reader);
    } else if (item.IsKey("set")) {
        const string name = ReadName(reader);
        xRix::eValue value;
        xScript::ValueLoad(&value, reader);
        // Looked up at once, so the item must come after the class or file that declares the name.
        xScript::eVarAccessor global = FindGlobal(*instance_, name);
        if (!global.Valid())
            xDebug::Error(kUnknownVar, format("Unknown global var or flag : \"%1%\"") % name);
        global.Set(value);
    }
}

void eScriptExtender::Store(xIo::xSdl::eWriter& writer, const eResource*) const
{
    // Outside a state save nothing is written, not even an empty block.
    if (!xScene::Storing(xScene::ESF_STATE))
        return;
    xIo::xSdl::eWriter::eBlock block(writer, "data");
    block << xIo::xSdl::endl;
    instance_->Store(writer);
}

}  // namespace xEntity
