/*
 * Wraps script counters as the variants of one trigger condition, forwarding parameters, script
 * text and summary to the counter chosen by type. The term owns the wrappers, each wrapper owns
 * its counter, and the variant list only borrows pointers to them.
 */
#include "game/triggerssystem/terms/terms_counter.h"

#include "game/triggerssystem/counters/counters_script_counter.h"

namespace Game::TriggerSystem {

// The counter must not be null, since the methods use it without a test; the term's constructor
// wraps only counters that were made.
CounterVariant::CounterVariant(std::unique_ptr<ScriptCounter> counter) : counter_(std::move(counter)) {}

// Defined here because destroying the counter needs its full type, which the header only declares.
CounterVariant::~CounterVariant() = default;

void CounterVariant::Handle() { counter_->HandleParameters(); }

void CounterVariant::Store(xHelper::eCompiler& compiler) const { counter_->WriteScript(compiler); }

void CounterVariant::Export(string& text, const xRix::eValueInfo& info) const
{
    // The counter appends its line.
    text.clear();
    counter_->Summary(text, info);
}

const xEnumWithNames::eItem SC_Counter::kTypes[] = {
    {"days", ScriptCounter::kDays},
    {"tags", ScriptCounter::kTags},
    {"raw", ScriptCounter::kRaw},
    {"class", ScriptCounter::kClass},
    {nullptr, 0},
};

SC_Counter::SC_Counter() : VariantCondition(&info, kTypes)
{
    std::array<SC_TypeBase*, kSlots> slots{};
    // A number without a counter leaves a null in its own slot, so the later ones keep their
    // places.
    for (int32_t kind = 0; kind < kSlots; ++kind)
        if (std::unique_ptr<ScriptCounter> counter = ScriptCounter::Create(kind)) {
            counters_[size_t(kind)] = std::make_unique<CounterVariant>(std::move(counter));
            slots[size_t(kind)] = counters_[size_t(kind)].get();
        }
    // Slot 0 stays empty: no type name reaches it, and a number kept from
    // an unknown stored name reaches nothing.
    Variants({slots[0], slots[1], slots[2], slots[3], slots[4]}, ScriptCounter::kDays);
}

SC_Counter::~SC_Counter() = default;

ScriptCounter* SC_Counter::Counter(int32_t kind) const
{
    // The range is tested before the index is used; -1 and 5 both give null.
    return kind >= 0 && kind < kSlots && counters_[size_t(kind)] ? &counters_[size_t(kind)]->Counter() : nullptr;
}

}  // namespace Game::TriggerSystem
