// The commands without contained commands: "delay", "con", "entity.tags",
// "entity.delete" and "sound.spawn".
#include "scene/helper/helper_script_command_simple.h"

#include "base/convert.h"
#include "rix/serve_copy.h"
#include "rix/serve_param.h"

namespace xHelper {

// A dummy parameter is served, so these commands show an entry but hold no value to edit or load.
void eScriptCommandDummy::RIX_Handle() { xRix::ParamDummy(false); }

const char* eSC_Delay::IR_Id() const { return "delay"; }

void eSC_Delay::RIX_Handle() { xRix::Param("", time); }

// The leading blank parts the number from the command's name: a time of 2.5 writes " 2.5", giving
// "{delay 2.5}".
void eSC_Delay::OnStore(eCompiler& compiler) const { compiler << " " << ToString(time); }

const char* eSC_Con::IR_Id() const { return "con"; }

void eSC_Con::RIX_Handle() { xRix::Param("", text); }

void eSC_Con::OnStore(eCompiler& compiler) const { compiler.Quoted(text); }

const char* eSC_EntityTags::IR_Id() const { return "entity.tags"; }

// The key and the written name differ: the registry finds the command as "entity.tags", while the
// script text says "tags". Parameter and quoted text come from eSC_Con.
string eSC_EntityTags::CommandName() const { return "tags"; }

const char* eSC_EntityDelete::IR_Id() const { return "entity.delete"; }

// The single quotes belong to the written name.
string eSC_EntityDelete::CommandName() const { return "'Delete'"; }

const char* eSC_SoundSpawn::IR_Id() const { return "sound.spawn"; }

string eSC_SoundSpawn::CommandName() const { return "sound"; }

void eSC_SoundSpawn::RIX_Handle()
{
    // The info is passed by address, so it must live until Param returns.
    const xRix::eValueInfo info = xRix::BrowserInfo("sound_browser");
    xRix::Param("", sound, &info);
}

void eSC_SoundSpawn::OnStore(eCompiler& compiler) const { compiler.Quoted(sound); }

}  // namespace xHelper
