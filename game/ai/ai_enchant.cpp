// The enchant: its perk on and off by type, its stored form and its
// shop entry.
#include "game/ai/ai_enchant.h"

#include "game/extenders/extenders_extender.h"
#include "game/gui/gui_name_about_text.h"
#include "game/inventoryitems/inventoryitems_enchants_db.h"
#include "game/inventoryitems/inventoryitems_inventory.h"
#include "game/inventoryitems/inventoryitems_weapon.h"
#include "game/magic/magic_rpg_module.h"
#include "game/stdlib/stdlib_report.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game {
namespace {

// Gives an enchant's perk to its owner and takes it back, the type choosing between the first
// weapon and the RPG module. The fields come from a definition, a copy or a stored block, and
// Activate and Deactivate both pass through Apply. Apply reads type and perk at the moment of the
// call, so both must stay unchanged while the enchant is active, or Deactivate would take away
// something else.
constexpr const char* kSource = "AI/Purchaser/Purchases/Enchant/Enchant";
constexpr xDebug::eWhere kBadType{kSource, 1};
constexpr xDebug::eWhere kNoInventory{kSource, 2};
constexpr xDebug::eWhere kNoRpg{kSource, 3};

// Null has two causes: a missing inventory, which is reported, and an inventory whose list 1 holds
// no weapon, which is silent. The pointer is borrowed from the inventory's item.
Weapon* FirstWeapon(xEntity::eEntity* owner)
{
    const VhInventory* inventory = Extender<VhInventory>(owner);
    if (!inventory) {
        ReportMissingExtender(kNoInventory, owner, "Cannot find 'Inventory' extender. Check '.def' file for errors");
        return nullptr;
    }
    for (const auto& item : inventory->Items(1))
        if (auto* weapon = dynamic_cast<Weapon*>(item.get()))
            return weapon;
    return nullptr;
}

RPGModule* Rpg(xEntity::eEntity* owner)
{
    RPGModule* rpg = Extender<RPGModule>(owner);
    if (!rpg)
        ReportMissingExtender(kNoRpg, owner, "Cannot find 'RPGModule' extender. Check '.def' file for errors");
    return rpg;
}

eTag TagOf(const string& text) { return text.empty() ? eTag() : eTag(text.c_str()); }

}  // namespace

std::unique_ptr<InventoryItem> Enchant::Clone() const
{
    auto copy = std::make_unique<Enchant>();
    copy->CopyFrom(*this);
    return copy;
}

void Enchant::SetDefinition(const EnchantDefinition& definition)
{
    // The cost is not touched here, and need is taken without the range check that Load makes.
    name = definition.name;
    perk = definition.perk;
    type = definition.need;
}

void Enchant::CopyFrom(const InventoryItem& other)
{
    // The base part is copied even when the other item is no enchant. Clone relies on this method,
    // so a new field has to be added here or clones lose it.
    InventoryItem::CopyFrom(other);
    const auto* enchant = dynamic_cast<const Enchant*>(&other);
    if (!enchant || enchant == this)
        return;
    cost = enchant->cost;
    name = enchant->name;
    perk = enchant->perk;
    type = enchant->type;
}

void Enchant::Activate() { Apply(true); }

void Enchant::Deactivate() { Apply(false); }

void Enchant::Apply(bool on)
{
    switch (type) {
    case AI::kPurchaseEnchantHelp:
    case AI::kPurchaseEnchantBuff:
        break;
    case AI::kPurchaseEnchantAttack:
        // The weapon is looked up on each call, as the enchant does not remember which one
        // received the perk. Without a weapon nothing happens.
        if (Weapon* weapon = FirstWeapon(Owner()))
            on ? weapon->AddEnchant(perk) : weapon->RemoveEnchant(perk);
        break;
    case AI::kPurchaseEnchantStatic:
        if (RPGModule* rpg = Rpg(Owner())) {
            if (on)
                rpg->ApplyPerk(perk);
            else
                rpg->RemovePerk(perk);
        }
        break;
    // kPurchaseNone ends here too, so an enchant whose type was never set reports on both Activate
    // and Deactivate.
    default:
        ReportError(kBadType, "Udefined type <EnchantType>.");
    }
}

bool Enchant::FillInfo(InventoryItemInfo& info) const
{
    // Set first, because the hint and icon are built from it: "fire_blade" gives
    // "sell_fire_blade". The base call comes last and decides the result.
    info.id = "sell_" + name.str();
    info.hint = Ui::MakeNameAboutText(info.id);
    info.icon = MakeIconName(info.id);
    info.kind = 13;
    info.count = 0;
    return InventoryItem::FillInfo(info);
}

void Enchant::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        string text;
        if (item.IsKey("base_inventory")) {
            // The qualified name calls the base version directly; a virtual call would enter this
            // method again.
            InventoryItem::Load(reader);
        } else if (item.IsKey("cost")) {
            cost.Load(reader);
        } else if (item.IsKey("name")) {
            item >> text;
            name = TagOf(text);
        } else if (item.IsKey("perk")) {
            item >> text;
            perk = TagOf(text);
        } else if (item.IsKey("type")) {
            item >> text;
            const AI::PurchaseType read = AI::PurchaseTypeOf(eTag(text.c_str()));
            // The range test needs the four enchant types to stay contiguous, from Help (5) to
            // Static (8). "enchant_attack" reads as 7 and is kept, while a purchase type outside
            // the range becomes none.
            type = read >= AI::kPurchaseEnchantHelp && read <= AI::kPurchaseEnchantStatic ? read : AI::kPurchaseNone;
        } else {
            SkipItem(item);
        }
    }
}

void Enchant::Store(xIo::xSdl::eWriter& writer) const
{
    StoreBaseBlock(writer, "base_inventory");
    {
        // The inner scope ends the block before "name" is written, so the later keys stay outside
        // "cost".
        xIo::xSdl::eWriter::eBlock block(writer, "cost");
        cost.Store(writer);
    }
    writer["name"] << name.str();
    writer["perk"] << perk.str();
    writer["type"] << (type == AI::kPurchaseNone ? "none" : AI::PurchaseTypeName(type));
}

}  // namespace Game
