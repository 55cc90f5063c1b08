// "Unit elixir": its modifier of several names and the elixirs it makes.
#include "game/triggerssystem/commands/commands_unit_elixir.h"

#include <vector>

#include "game/entitytrading/entitytrading_treasure_keeper.h"
#include "game/extenders/extenders_extender.h"
#include "game/gamestates/gamestates_application.h"
#include "game/inventoryitems/inventoryitems_bottle.h"
#include "game/inventoryitems/inventoryitems_inventory.h"
#include "game/stdlib/stdlib_report.h"
#include "game/triggerssystem/triggerssystem_steps.h"
#include "game/utility/utility_text.h"

namespace Game::TriggerSystem {
namespace {

// Turns a blank-separated text of elixir names into bottles added to or removed from an entity's
// inventory. The modifier splits the text once, when it is built, into a fixed array; ApplyTo then
// reads that array for whichever entity it is given, so one modifier serves a whole walk. Both
// modes lower-case a name before using it, which lets removal match the tag that CreateElixir
// stores.
constexpr xDebug::eWhere kTooManyElixirs{"Game/TriggerSystem/Commands/UnitElixir", 1};

}  // namespace

SC_UnitElixir::SC_UnitElixir() : VariantCommand(kUnitElixirTypes, "Unit elixir")
{
    // The position is the stored type value: raw 0, tag 1, script 3. The null holds place 2, so
    // that the script variant lands on kTypeScript.
    Variants({&class_, &tag_, nullptr, &script_}, kTypeTag);
    SetHandler(kCheck, true);
}

const char* SC_UnitElixir::IR_Id() const { return info.key; }

std::unique_ptr<Elixir> CreateElixir(const string& name)
{
    const eTag tag(Utility::ToLower(name));
    const ElixirsDB* elixirs = Application::Instance().GetElixirsDB();
    const ElixirDefinition* definition = elixirs ? elixirs->Find(tag) : nullptr;
    // A null result is an ordinary outcome, for a missing database as well as an unknown name;
    // callers must test it.
    if (!definition)
        return nullptr;
    auto elixir = std::make_unique<Elixir>(*definition);
    elixir->cost = TreasureKeeper::Money(10.0f);
    elixir->name = tag;
    return elixir;
}

ElixirListModifier::ElixirListModifier(int32_t mode, const string& elixirs) : mode(mode)
{
    const std::vector<string> pieces = SplitSet(elixirs);
    for (const string& piece : pieces) {
        // Stops before writing past the array: with 13 pieces, names[0] to names[11] are filled,
        // count stays 12 and the report below gives 13.
        if (count == kSlots)
            break;
        names[count++] = piece;
    }
    if (pieces.size() > kSlots)
        ReportError(kTooManyElixirs, "Unit elixir: " + std::to_string(pieces.size()) +
                                         " elixirs given, only the first " + std::to_string(kSlots) + " taken");
}

void ElixirListModifier::ApplyTo(xEntity::eEntity* entity) const
{
    VhInventory* inventory = entity ? Extender<VhInventory>(entity) : nullptr;
    if (!inventory || (mode != kModeAdd && mode != kModeRemove))
        return;
    for (size_t i = 0; i < count; ++i) {
        if (mode == kModeAdd) {
            if (std::unique_ptr<Elixir> elixir = CreateElixir(names[i]))
                inventory->AddItem(std::move(elixir), false);
            continue;
        }
        const eTag name(Utility::ToLower(names[i]));
        // Matches are gathered first and deleted afterwards, since deleting inside the loop could
        // change the item list while it is being iterated.
        std::vector<InventoryItem*> taken;
        for (const auto& item : inventory->Items(0)) {
            const auto* bottle = dynamic_cast<const Bottle*>(item.get());
            if (bottle && bottle->name == name)
                taken.push_back(item.get());
        }
        for (InventoryItem* item : taken)
            inventory->DeleteFromInventory(item, false);
    }
}

}  // namespace Game::TriggerSystem
