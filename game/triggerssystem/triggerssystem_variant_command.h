#pragma once
// A mission command with kinds of target: one variant per kind, chosen by
// the property "type" (the variant number, listed by the type table's names).
// Only the current variant is declared, stored, compiled and checked; the
// others keep their values while the command lives.
//
//     class SC_ChangeFraction : public VariantCommand {
//         SC_ChangeFractionTag tag_; SC_ChangeFractionRaw raw_; SC_ChangeFractionName name_;
//         SC_ChangeFraction() : VariantCommand(kTypes, "Change fraction") { Variants({&tag_, &raw_, &name_}, 0); }
//     };
#include "game/triggerssystem/triggerssystem_command.h"
#include "game/triggerssystem/triggerssystem_variant_set.h"

namespace Game::TriggerSystem {

// The variants go before the editor helper.
class GAME_API VariantCommand : public Command, public VariantSet {
public:
    VariantCommand(const xEnumWithNames::eItem* types, const char* name) : VariantSet(types, name) {}
    ~VariantCommand() override;

    // "type", then the current variant's parameters.
    void HandleProperties() override { HandleVariant(); }
    // The current variant's call; nothing without one.
    void StoreCall(xHelper::eCompiler& compiler) const override { StoreVariant(compiler); }
    // The current variant's summary; empty without one.
    void Summary(string& text, const xRix::eValueInfo& info) const override { VariantSummary(text, info); }
    // The current variant's check.
    void Check() override { CheckVariant(); }
};

}  // namespace Game::TriggerSystem
