// The script counters' registry and what the kinds share.
#include "game/triggerssystem/counters/counters_script_counter.h"

#include "base/convert.h"
#include "base/intrusive_registrator_head.h"
#include "rix/serve_param.h"
#include "scene/helper/helper_compiler.h"

INTRUSIVE_REGISTRY(GAME_API, eIntrusiveRegInfo<Game::ScriptCounter, int>, Game::ScriptCounter);

namespace Game {

std::unique_ptr<ScriptCounter> ScriptCounter::Create(int kind)
{
    // The registry hands back a bare pointer; wrapping it at once makes the caller its only owner.
    return std::unique_ptr<ScriptCounter>(IR_Create(kind));
}

const ScriptCounter::Info* ScriptCounter::Registration(int kind)
{
    // The first match wins. Each kind's IR_Info comes through this search on every call.
    for (const Info& info : IR_Infos())
        if (info.key == kind)
            return &info;
    return nullptr;
}

void ScriptCounter::Load(xIo::xSdl::eReader&) {}

void ScriptCounter::Store(xIo::xSdl::eWriter&) const {}

void ScriptCounter::Update() {}

void ScriptCounter::Start() { started_ = true; }

void ScriptCounter::Summary(string& text, const xRix::eValueInfo&) const
{
    text += "C: ";
    text += ToString(count);
}

// The tags counter's Update calls this before it assigns the count, so an override still finds the
// old number in the member and the new one in the argument.
void ScriptCounter::Counted(float) {}

void ScriptCounter::HandleCount() { xRix::Param("count", count); }

// The brace stays open: the caller must add the arguments and then "}".
void ScriptCounter::WriteOpening(xHelper::eCompiler& compiler, const char* keyword) const
{
    compiler << "{" << keyword << "  " << ToString(count);
}

}  // namespace Game
