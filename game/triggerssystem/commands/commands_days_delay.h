#pragma once
// "delay_days": holds the running script until game days have passed. Its
// one value, "days", has the empty name, so that the editor shows it at
// once and the mission stores it under "". It compiles to
// {sc_delay_days  <days>} (the "%g" form).
//
// The keyword "sc_delay_days" keeps a days counter for each thread that
// waits in it (started at its first evaluation, saved with the thread) and
// lets the thread go on once the counter has reached the days: 1.5 days go
// on at the second new day. 0 days warn "sc_delay_days: zero time", yield
// once and go on; a negative number goes on at once.
//
//     {block {sc_delay_days  1.5} {"Win mission" ...}}
#include "base/debug.h"
#include "game/game_api.h"
#include "scene/helper/helper_script_command.h"
#include "script/atom.h"

namespace Game::TriggerSystem {

class GAME_API SC_DaysDelay : public xHelper::eScriptCommand {
public:
    static const eInfo info;

    const eInfo* IR_Info() const override { return &info; }
    const char* IR_Id() const override;
    // The days under the empty name.
    void RIX_Handle() override;
    // Nothing when disabled; otherwise the keyword call.
    void Store(xHelper::eCompiler& compiler) const override;
    // A blank and the days.
    void OnStore(xHelper::eCompiler& compiler) const override;

    float days = 0.0f;
};

class GAME_API eAtomDayDelay final : public xScript::eAtom {
public:
    static constexpr xDebug::eWhere kZeroWhere{"TriggersSystem/Commands/System/DayDelay", 0};

    static xScript::eAtom* Make();

    // The days' expression.
    void Load(xIo::xSdl::eReader& reader) override;
    const xScript::eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void* data,
                               void** dataOut) const override;
    // Eval only reads its operand (and may suspend, keeping it).
    bool OperandInPlace() const override { return true; }
    // A waiting thread's data: a days counter of its own, saved by the
    // counter; while it has not reached the days, the thread's runs leave
    // the evaluation out.
    void* DataCreate() const override;
    void DataDestroy(void* data) const override;
    void DataLoad(void* data, xIo::xSdl::eReader& reader) const override;
    void DataStore(const void* data, xIo::xSdl::eWriter& writer) const override;
};

}  // namespace Game::TriggerSystem
