// The inventory in reflection: one level per item and the editor's three
// functions.
#include <cstdio>
#include <exception>

#include "base/console.h"
#include "base/debug.h"
#include "game/inventoryitems/inventoryitems_inventory.h"
#include "game/utility/utility_rix_call.h"
#include "rix/param.h"
#include "rix/serve_param.h"

namespace Game {
namespace {

// Shows the items as numbered levels and serves adding, deleting and listing them by hand. All
// three walks go through the groups in the same order, which is what makes a number shown in one
// usable in another. Adding and deleting go through AddItem and Erase, so the items' values are
// announced and withdrawn.
constexpr const char* kSource = "Inventory/Inventory";
constexpr xDebug::eWhere kNoClass{kSource, 174};
constexpr xDebug::eWhere kActive{kSource, 195};
constexpr xDebug::eWhere kNoIndex{kSource, 214};
constexpr xConsole::eMode kList = 1;

}  // namespace

void VhInventory::RIX_Handle()
{
    eExtender::RIX_Handle();
    // The number runs on across both groups: with three bottles, the first piece of equipment is
    // [3], and DeleteItem takes that same 3.
    int n = 0;
    for (const Group& group : groups_)
        for (const auto& item : group) {
            char name[96];
            std::snprintf(name, sizeof(name), "[%d] %s", n++, item->GetClassName());
            // The level is closed only if it was opened.
            if (xRix::SublevelBegin(name)) {
                item->Reflect(this);
                xRix::SublevelEnd();
            }
        }
    if (!Utility::FunctionsRequested())
        return;
    // The first lambda fills this local and the second reads it, both by reference.
    string className;
    Utility::ServeFunction(
        "AddItem", &typeid(void), [&] { xRix::Param("Item", className); },
        [&] {
            std::unique_ptr<InventoryItem> made;
            // An unknown class and a constructor that throws a standard exception both end with an
            // empty pointer, and so with the same warning.
            try {
                if (ItemFactory::instance && ItemFactory::instance->Find(className))
                    made.reset(ItemFactory::instance->Create(className));
            } catch (const std::exception&) {
                made.reset();
            }
            if (!made)
                xDebug::Warning(0, kNoClass, "Can't add inventory item: item " + className + " not found!");
            else
                AddItem(std::move(made), false);
        });
    int32_t index = 0;
    Utility::ServeFunction(
        "DeleteItem", &typeid(void), [&] { xRix::Param("Item index", index); },
        [&] {
            int at = 0;
            // The running position is not reset between groups, matching the numbers shown above.
            for (Group& group : groups_)
                for (size_t k = 0; k < group.size(); ++k, ++at) {
                    if (at != index)
                        continue;
                    if (group[k]->IsActive()) {
                        xDebug::Warning(0, kActive, "Can't delete active inventory item!");
                        return;
                    }
                    Erase(group, k, true);
                    // Erasing shifts the group, so the walk must not go on.
                    return;
                }
            xDebug::Warning(0, kNoIndex, "Can't delete inventory item #" + std::to_string(index) + " - it's not found");
        });
    Utility::ServeFunction("InventoryItemList", &typeid(void), [] {}, [&] {
        xConsole::eWriter(kList) << "----- inventory items -----" << xConsole::endl;
        // This list counts from 1, so its entry 4 is index 3 for DeleteItem.
        int number = 1;
        for (const Group& group : groups_)
            for (const auto& item : group)
                xConsole::eWriter(kList) << number++ << ". \"" << item->GetClassName() << "\"" << xConsole::endl;
        xConsole::eWriter(kList) << "---------------------------" << xConsole::endl;
    });
}

}  // namespace Game
