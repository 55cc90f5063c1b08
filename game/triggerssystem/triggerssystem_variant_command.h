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
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "base/named_enum.h"
#include "game/triggerssystem/triggerssystem_command.h"
#include "game/triggerssystem/triggerssystem_type_base.h"

namespace Game::TriggerSystem {

class GAME_API VariantCommand : public Command {
public:
    // The table's rows give the variant numbers; the name is for reports.
    VariantCommand(const xEnumWithNames::eItem* types, const char* name) : types_(types), name_(name) {}
    // The variants the command owns go in the order of their numbers,
    // before the editor helper.
    ~VariantCommand() override;

    // "type", then the current variant's parameters.
    void HandleProperties() override;
    // The current variant's call; nothing without one.
    void StoreCall(xHelper::eCompiler& compiler) const override;
    // The current variant's summary; empty without one.
    void Summary(string& text, const xRix::eValueInfo& info) const override;
    // The current variant's check.
    void Check() override;

    // The current variant number; -1 for none.
    int32_t Type() const { return type_; }
    // The current variant; null when the number is outside the table.
    SC_TypeBase* Current() const;
    const xEnumWithNames::eItem* Types() const { return types_; }

protected:
    // The variants in the order of their numbers, and the default number.
    void Variants(std::initializer_list<SC_TypeBase*> variants, int32_t type);
    // The same for variants allocated each on its own, which the command
    // then owns: OwnVariants<Raw, Tag>(0), then Owned<Tag>(1).
    template <class... Variant>
    void OwnVariants(int32_t type)
    {
        (owned_.push_back(std::make_unique<Variant>()), ...);
        variants_.clear();
        for (const std::unique_ptr<SC_TypeBase>& variant : owned_)
            variants_.push_back(variant.get());
        type_ = type;
    }
    // An owned variant by its number.
    template <class Variant>
    Variant& Owned(size_t number) const
    {
        return static_cast<Variant&>(*owned_[number]);
    }

private:
    const xEnumWithNames::eItem* types_;
    const char* name_;
    std::vector<SC_TypeBase*> variants_;
    std::vector<std::unique_ptr<SC_TypeBase>> owned_;
    int32_t type_ = -1;
};

}  // namespace Game::TriggerSystem
