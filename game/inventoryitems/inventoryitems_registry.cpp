// The item classes by name, in this order.
#include "game/inventoryitems/inventoryitems_registry.h"

#include <vector>

#include "game/ai/ai_enchant.h"
#include "game/engine_control/engine_control_scene_kind.h"
#include "game/inventoryitems/inventoryitems_armour.h"
#include "game/inventoryitems/inventoryitems_artefact.h"
#include "game/inventoryitems/inventoryitems_bottles_collection.h"
#include "game/inventoryitems/inventoryitems_bottle.h"
#include "game/inventoryitems/inventoryitems_weapon.h"

namespace Game {

const xScene::eExtender::eStaticInfo BottlesCollection::static_info("bottles_collection",
                                                                    &MakeSceneExtender<BottlesCollection>,
                                                                    &xScene::eExtender::SE_Dummy, kAtStart);

namespace {

struct Row {
    const char* name;
    void (*enter)(const char* name);
};

template <class T>
void Enter(const char* name)
{
    ItemFactory::RegisterClass<T>(name, new InventoryItemCreator<T>(name));
}

constexpr Row kItems[] = {
    {"Weapon", &Enter<Weapon>},           {"Armour", &Enter<Armour>}, {"Bottle", &Enter<Bottle>},
    {"ManaPotion", &Enter<ManaPotion>},   {"HealthPotion", &Enter<HealthPotion>},
    {"Elixir", &Enter<Elixir>},           {"Enchant", &Enter<Enchant>},
    {"Artefact", &Enter<Artefact>},
};

// Holds the names entered until exit, then takes them out again.
struct Entered {
    Entered()
    {
        for (const Row& row : kItems)
            row.enter(row.name);
    }
    ~Entered()
    {
        for (const Row& row : kItems)
            ItemFactory::UnregisterClass(row.name);
    }
    Entered(const Entered&) = delete;
    Entered& operator=(const Entered&) = delete;
};

}  // namespace

void RegisterItems() { static const Entered entered; }

}  // namespace Game
