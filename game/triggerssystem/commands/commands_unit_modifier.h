#pragma once
// What the unit modifier commands ("Unit perk", "Unit elixir", "Unit
// artefact", "Unit action", "Health lock") share: their target types, the
// "Mode" stored by name, the variants' parameter lists, keyword calls and
// summaries, and the modifier of a mode and one item. Each variant's keyword
// builds a modifier and hands it to its walk (commands_unit_modifier_walks.h).
//
//     class SC_UnitPerkTypeTag : public ModifierTypeTag<UnitPerkMode, UnitPerkItem> { ... };
//     SC_UnitPerkTypeTag().Store(compiler);   // {sc_unit_perk_tag 0 "" "" ""}
//     ModeTagModifier(kModeAdd, "Haste").item;   // the tag "haste"
#include <cstdint>

#include "base/named_enum.h"
#include "base/string.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/diplomacy/diplomacy_name_manager.h"
#include "game/game_api.h"
#include "game/spawn/spawn_tags_collection.h"
#include "game/triggerssystem/triggerssystem_params.h"
#include "game/triggerssystem/triggerssystem_variant_command.h"
#include "game/utility/utility_browse.h"
#include "loombase/tag.h"

namespace Game::TriggerSystem {

// The shared target types: "raw" 0, "tag" 1, "name" 3, "zone" 2 (the value
// picks the variant, the row orders the editor's list).
GAME_API extern const xEnumWithNames::eItem kUnitModifierTypes[];
// The elixir's own: "raw" 0, "tag" 1, "script" 3; no variant of value 2.
GAME_API extern const xEnumWithNames::eItem kUnitElixirTypes[];
enum ModifierType : int32_t { kTypeClass = 0, kTypeTag = 1, kTypeZone = 2, kTypeName = 3, kTypeScript = 3 };

// "add" 0 and "remove" 1; the health lock's "lock" 0 and "unlock" 1.
GAME_API extern const xEnumWithNames::eItem kAddRemoveModes[];
GAME_API extern const xEnumWithNames::eItem kLockModes[];
enum ModifierMode : int32_t { kModeAdd = 0, kModeRemove = 1, kModeLock = 0, kModeUnlock = 1 };

// "Mode": edited and stored by name, written as its number; a stored name
// of no row loads as -1, which changes nothing.
template <const xEnumWithNames::eItem* Modes, class Command>
using ModifierModeParam = RIXTemplatedNamedParam<ParamNameGenerated_Modename, Modes, Command, UnknownName::eNone>;

using ModifierTag = RIXTemplatedSelectParam<ParamNameGenerated_Tagname, &BrowseTags>;
using ModifierName = RIXTemplatedSelectParam<ParamNameGenerated_Namename, &GetNames>;
using ModifierZone = RIXTemplatedSelectParam<ParamNameGenerated_Zonename, &Utility::GetZones>;
using ModifierKingdom = RIXTemplatedSelectParam<ParamNameGenerated_Kingdomname, &GetKingdoms>;
using ModifierUnits = RIXTemplatedSetParam<ParamNameGenerated_Unitsname, &Utility::GetRawUnits>;

// The item's part of a summary: the label and the item; nothing for a
// command without an item.
template <class... Item, class List>
string ItemSummary(const List& list, const char* label)
{
    if constexpr (sizeof...(Item) == 0)
        return string();
    else
        return label + list.template Value<Item...>();
}

// What every variant shares: the keyword call opened by the literal
// ("{sc_unit_perk_tag") and the label of its item in the summary.
template <class... Params>
class ModifierVariant : public SC_TypeBase, public TriggerParamsList<Params...> {
public:
    ModifierVariant(const char* literal, const char* itemLabel) : literal_(literal), itemLabel_(itemLabel) {}
    void Handle() override { this->Declare(); }
    void Store(xHelper::eCompiler& compiler) const override { this->Call(compiler, literal_); }

protected:
    const char* literal_;
    const char* itemLabel_;
};

// "T: <tag>" and the item.
template <class Mode, class... Item>
class ModifierTypeTag : public ModifierVariant<Mode, ModifierTag, ModifierZone, Item...> {
public:
    using ModifierVariant<Mode, ModifierTag, ModifierZone, Item...>::ModifierVariant;
    void Export(string& text, const xRix::eValueInfo&) const override
    {
        text = "T: " + this->template Value<ModifierTag>() + ItemSummary<Item...>(*this, this->itemLabel_);
    }
};

// "N: <name>" and the item.
template <class Mode, class... Item>
class ModifierTypeName : public ModifierVariant<Mode, ModifierName, ModifierZone, Item...> {
public:
    using ModifierVariant<Mode, ModifierName, ModifierZone, Item...>::ModifierVariant;
    void Export(string& text, const xRix::eValueInfo&) const override
    {
        text = "N: " + this->template Value<ModifierName>() + ItemSummary<Item...>(*this, this->itemLabel_);
    }
};

// "Z: <zone>; K: <kingdom>" and the item.
template <class Mode, class... Item>
class ModifierTypeZone : public ModifierVariant<Mode, ModifierZone, ModifierKingdom, Item...> {
public:
    using ModifierVariant<Mode, ModifierZone, ModifierKingdom, Item...>::ModifierVariant;
    void Export(string& text, const xRix::eValueInfo&) const override
    {
        text = "Z: " + this->template Value<ModifierZone>() + "; K: " + this->template Value<ModifierKingdom>() +
               ItemSummary<Item...>(*this, this->itemLabel_);
    }
};

// "U: <raw units>" and the item.
template <class Mode, class Raw, class... Item>
class ModifierTypeClass : public ModifierVariant<Mode, Raw, ModifierKingdom, ModifierZone, Item...> {
public:
    using ModifierVariant<Mode, Raw, ModifierKingdom, ModifierZone, Item...>::ModifierVariant;
    void Export(string& text, const xRix::eValueInfo&) const override
    {
        text = "U: " + this->template Value<Raw>() + ItemSummary<Item...>(*this, this->itemLabel_);
    }
};

// The item alone, after its label.
template <class Mode, class Item>
class ModifierTypeScript : public ModifierVariant<Mode, Item> {
public:
    using ModifierVariant<Mode, Item>::ModifierVariant;
    void Export(string& text, const xRix::eValueInfo&) const override
    {
        text = ItemSummary<Item>(*this, this->itemLabel_);
    }
};

// A command of the four shared variants, "tag" when new; it hears the
// check event and checks nothing.
template <class Class, class Tag, class Zone, class Name>
class ModifierCommand : public VariantCommand {
public:
    explicit ModifierCommand(const char* name) : VariantCommand(kUnitModifierTypes, name)
    {
        OwnVariants<Class, Tag, Zone, Name>(kTypeTag);
        SetHandler(kCheck, true);
    }

    Class& ClassVariant() const { return Owned<Class>(kTypeClass); }
    Tag& TagVariant() const { return Owned<Tag>(kTypeTag); }
    Zone& ZoneVariant() const { return Owned<Zone>(kTypeZone); }
    Name& NameVariant() const { return Owned<Name>(kTypeName); }
};

// A mode and one item, its text interned lower-cased (the empty text gives
// the empty tag).
struct GAME_API ModeTagModifier {
    ModeTagModifier(int32_t mode, const string& item);

    int32_t mode;
    eTag item;
};

}  // namespace Game::TriggerSystem
