#pragma once
// The days counter (kind 1, "sc_days_counter"): the new days (7000190)
// heard since its start; a restart counts from 0 again. Its keyword is
// false at first, starts its own counter then, and is true once that has
// counted the days given; it keeps what it counted in a saved game.
//
//     {sc_days_counter  2}    // true from the second new day on
#include "base/event.h"
#include "game/game_api.h"
#include "game/triggerssystem/counters/counters_script_counter.h"
#include "script/atom.h"

namespace Game {

class GAME_API DaysScriptCounter : public ScriptCounterOf<ScriptCounter::kDays>, public eEventable {
public:
    DaysScriptCounter();

    // Starts, then the days counted: a bare number.
    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer) const override;
    // Started, with no day counted.
    void Start() override;
    // Not started, with no day counted, as made.
    void Reset();
    float Value() const override { return current; }
    // "count", "current".
    void HandleParameters() override;
    // {sc_days_counter  <count>}
    void WriteScript(xHelper::eCompiler& compiler) const override;
    // A new day counts while started.
    void HandleEvent(eEvent& event) override;

    // The days counted since the start.
    float current = 0;
};

// "sc_days_counter" (count): the days its own counter heard since its
// first evaluation against the count.
class GAME_API AtomDaysCounter final : public xScript::eAtom {
public:
    static xScript::eAtom* Make();

    // The count's expression.
    void Load(xIo::xSdl::eReader& reader) override;
    // The children's state, then the days counted.
    void SerializeAtom(xIo::xSdl::eWriter& writer) override;
    // The same; the counter is started afterwards either way.
    void DeserializeAtom(xIo::xSdl::eReader& reader) override;
    const xScript::eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void* data,
                               void** dataOut) const override;

    const DaysScriptCounter& Counter() const { return counter_; }

private:
    // Evaluation starts it and sets its count.
    mutable DaysScriptCounter counter_;
};

}  // namespace Game
