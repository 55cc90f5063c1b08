#pragma once
// "Counter": a trigger condition on one of the script counters, chosen by
// "type" ("days", the default, "tags", "raw", "class"); the parameters,
// the text and the summary are the current counter's, and its keyword
// answers. Each counter keeps its values while the type changes; terms put
// under it in the editor are never compiled.
//
//     auto* term = xHelper::eScriptTerm::IR_Create("Counter");
//     {sc_days_counter  3}        // true from the third new day on
#include <array>
#include <cstdint>
#include <memory>

#include "base/event.h"
#include "base/named_enum.h"
#include "game/game_api.h"
#include "game/triggerssystem/triggerssystem_term.h"
#include "game/triggerssystem/triggerssystem_type_base.h"

namespace Game {
class ScriptCounter;
}

namespace Game::TriggerSystem {

// One counter as a variant of the term: its parameters, its keyword call
// and its summary line.
class GAME_API CounterVariant : public SC_TypeBase {
public:
    explicit CounterVariant(std::unique_ptr<ScriptCounter> counter);
    ~CounterVariant() override;

    void Handle() override;
    void Store(xHelper::eCompiler& compiler) const override;
    void Export(string& text, const xRix::eValueInfo& info) const override;

    ScriptCounter& Counter() const { return *counter_; }

private:
    std::unique_ptr<ScriptCounter> counter_;
};

class GAME_API SC_Counter : public VariantCondition, public eEventable {
public:
    static constexpr int32_t kSlots = 5;
    static const eInfo info;
    static const xEnumWithNames::eItem kTypes[];

    // The counters made by their numbers 0 to 4 (none for 0), "days".
    SC_Counter();
    ~SC_Counter() override;

    // The counter of the number; null for 0, a number outside 0 to 4 or
    // one no counter is registered under.
    ScriptCounter* Counter(int32_t kind) const;

private:
    std::array<std::unique_ptr<CounterVariant>, kSlots> counters_;
};

}  // namespace Game::TriggerSystem
