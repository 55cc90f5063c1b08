// The cut-scene's block: the command tree read through reflection, compiled
// once into declarations and code, and shared with the instances.
#include <memory>

#include "base/debug.h"
#include "base/format.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "rix/service.h"
#include "scene/entity/entity_css.h"
#include "scene/entity/internal/entity_css_script.h"
#include "scene/helper/helper_compiler.h"
#include "script/collection.h"
#include "script/load.h"

namespace xEntity {
namespace {

constexpr xDebug::eWhere kNotCompiled{"entity_css", __LINE__};

void Failed(const string& error)
{
    xDebug::Warning(0, kNotCompiled, format("CSS: compilation failed (%1%)") % error);
}

}  // namespace

void eCutSceneExtender::Load(xIo::xSdl::eReader& reader)
{
    auto script = std::make_shared<xInternal::eCutScene>();
    script_ = script;
    // Through the list's vector: its items are the commands, made by name.
    xHelper::eScriptCommands::eVector& list = script->commands;
    xRix::xService::Load(&list, reader);
    xHelper::eCompiler compiler;
    script->commands.Store(compiler);

    string error;
    if (!compiler.declarations.empty()) {
        xIo::eBufferStream stream(compiler.declarations.data(), compiler.declarations.size());
        xIo::xSdl::eReader text(&stream);
        // Declarations come from the map's commands: a bad one is reported
        // as the code's would be, and loading goes on.
        if (!xScript::LoadCaught([&] { script->declarations.Load(text, Collection()); }, &error)) {
            Failed(error);
            return;
        }
    }
    const xScript::eChangeCollection compiling(Collection(), Base());
    script->code.reset(xScript::LoadAtom(compiler.code, &error));
    if (!script->code)
        Failed(error);
}

void eCutSceneExtender::MakeInstance(const eResource* prototype, unsigned long)
{
    const auto* source = dynamic_cast<const eCutSceneExtender*>(prototype);
    if (!source || !source->script_)
        return;
    script_ = source->script_;
    Add(&script_->declarations);
}

}  // namespace xEntity
