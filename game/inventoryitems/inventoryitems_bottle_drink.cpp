// Drinking bottles: the elixir's perk, the potions' restore, and the list
// entries that show them.
#include "base/console.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/extenders/extenders_mana.h"
#include "game/gui/gui_name_about_text.h"
#include "game/inventoryitems/inventoryitems_bottle.h"
#include "game/magic/magic_rpg_module.h"
#include "game/stdlib/stdlib_report.h"
#include "game/utility/utility_entity.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"

namespace Game {
namespace {

// Spends a bottle on its owner and describes bottles for item lists. Each Activate first looks for
// the extender it needs on the owner and, if there is none, reports that and leaves the bottle
// alone. Otherwise it shows an effect on the owner and calls Consume, which can destroy the
// bottle, so what is needed later is held in locals by then. The FillInfo methods set their own
// id, icon, hint and kind before the base adds its part.
constexpr xConsole::eMode kError = 3;
constexpr xDebug::eWhere kNoModuleWhere{"InventoryItems/Bottle/Elixir", 0};
constexpr const char* kNoModule = "Cannot find 'RPGModule' extender. Check '.def' file for errors";

// The effect of the raw at the drinker's head; nothing without the point.
void ShowAtHead(xEntity::eEntity* owner, const char* raw)
{
    static const eTag head("head_fx_point");
    Utility::SpawnAttachedEntity(owner, head, xEntity::xRaw::eId(raw), true, false);
}

void NotFound(const char* what, const xEntity::eEntity* owner)
{
    // Without an owner the id is printed as 65535.
    xConsole::eWriter(kError) << "Potion activate error: can not find " << what << " in " << xEntity::Name(owner) << " "
                              << int(owner ? owner->Id().Get() : 0xFFFF) << xConsole::endl;
}

}  // namespace

void Elixir::Activate()
{
    xEntity::eEntity* owner = Owner();
    RPGModule* module = RPGModule::Get(owner);
    if (!module) {
        // No perk can be given: the elixir is kept for a drinker that can.
        ReportError(kNoModuleWhere, kNoModule);
        return;
    }
    // Reads the perk member, so it has to come before Consume.
    module->ApplyPerk(perk, nullptr);
    ShowAtHead(owner, "use_elexir");
    Consume();
}

void ManaPotion::Activate()
{
    xEntity::eEntity* owner = Owner();
    Mana* mana = Extender<Mana>(owner);
    if (!mana) {
        NotFound("mana", owner);
        return;
    }
    ShowAtHead(owner, "use_mana_potion");
    // Copied out because the potion's own field can be gone after Consume; the mana extender was
    // fetched from the owner beforehand.
    const float restore = effect;
    Consume();
    // Mana 20 of 80 with an effect of 50 goes from 25 to 75 percent, so 60 is set.
    mana->SetMana(Restored(mana->Current(), mana->Max(), restore));
}

void HealthPotion::Activate()
{
    xEntity::eEntity* owner = Owner();
    Health* health = Extender<Health>(owner);
    if (!health) {
        NotFound("health", owner);
        return;
    }
    ShowAtHead(owner, "use_health_potion");
    const float restore = effect;
    Consume();
    health->SetHealth(Restored(health->Current(), health->Max(), restore), false);
}

bool Elixir::FillInfo(InventoryItemInfo& info) const
{
    const string typeName = ElixirTypeName(type);
    // Tested before info is touched, so a refused elixir leaves it as it was.
    if (typeName.empty())
        return false;
    info.id = "sell_elixir_" + typeName;
    info.icon = MakeIconName(info.id);
    // Types 0 to 8 become kinds 4 to 12, following the health potion's 2 and the mana potion's 3.
    info.kind = type + 4;
    info.hint = Ui::MakeNameAboutText(info.id);
    return InventoryItem::FillInfo(info);
}

bool ManaPotion::FillInfo(InventoryItemInfo& info) const
{
    info.id = "ManaPotion";
    info.icon = "img_sell_potion_mana";
    info.hint = "name{#mana_potion_name} about{#mana_potion_desc}";
    info.kind = 3;
    return InventoryItem::FillInfo(info);
}

bool HealthPotion::FillInfo(InventoryItemInfo& info) const
{
    info.id = "HealthPotion";
    info.icon = "img_sell_potion_health";
    info.hint = "name{#health_potion_name} about{#health_potion_desc}";
    info.kind = 2;
    return InventoryItem::FillInfo(info);
}

}  // namespace Game
