#pragma once
// The kinds of target of a mission command or term: one variant per kind,
// chosen by the property "type" (the variant number, listed by the type
// table's names). Only the current variant is declared, written, summarised
// and checked; the others keep their values while the item lives.
//
//     class SC_ChangeFraction : public VariantCommand {      // a VariantSet
//         SC_ChangeFractionTag tag_; SC_ChangeFractionRaw raw_; SC_ChangeFractionName name_;
//         SC_ChangeFraction() : VariantCommand(kTypes, "Change fraction") { Variants({&tag_, &raw_, &name_}, 0); }
//     };
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "base/named_enum.h"
#include "base/string.h"
#include "game/game_api.h"
#include "game/triggerssystem/triggerssystem_type_base.h"

namespace Game::TriggerSystem {

class GAME_API VariantSet {
public:
    // The table's rows give the variant numbers; the name is for reports.
    VariantSet(const xEnumWithNames::eItem* types, const char* name) : types_(types), name_(name) {}
    // The variants the item owns go in the order of their numbers.
    ~VariantSet();
    VariantSet(const VariantSet&) = delete;
    VariantSet& operator=(const VariantSet&) = delete;

    // "type", then the current variant's parameters. A stored name outside
    // the table is reported and the number kept.
    void HandleVariant();
    // The current variant's call; nothing without one.
    void StoreVariant(xHelper::eCompiler& compiler) const;
    // The current variant's summary (a variant without one leaves the text
    // as it was); empty without a current variant.
    void VariantSummary(string& text, const xRix::eValueInfo& info) const;
    // The current variant's check.
    void CheckVariant();

    // The current variant number; -1 for none.
    int32_t Type() const { return type_; }
    // The current variant; null when the number is outside the table.
    SC_TypeBase* Current() const;
    const xEnumWithNames::eItem* Types() const { return types_; }

protected:
    // The variants in the order of their numbers, and the default number.
    void Variants(std::initializer_list<SC_TypeBase*> variants, int32_t type);
    // The same for variants allocated each on its own, which the item
    // then owns: OwnVariants<Raw, Tag>(0), then Owned<Tag>(1).
    template <class... Variant>
    void OwnVariants(int32_t type)
    {
        std::array<size_t, sizeof...(Variant)> at{};
        for (size_t i = 0; i < at.size(); ++i)
            at[i] = i;
        OwnVariantsAt<Variant...>(type, at);
    }
    // Allocated in the order given, each stored at its number:
    // OwnVariantsAt<Tag, Raw>(0, {1, 0}) makes the tag's variant first and
    // puts it at 1.
    template <class... Variant>
    void OwnVariantsAt(int32_t type, const std::array<size_t, sizeof...(Variant)>& at)
    {
        owned_.clear();
        owned_.resize(sizeof...(Variant));
        size_t next = 0;
        ((owned_.at(at[next++]) = std::make_unique<Variant>()), ...);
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
