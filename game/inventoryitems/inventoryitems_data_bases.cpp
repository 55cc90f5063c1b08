// The loads of the item data bases: the artefacts and the enchants.
#include "game/inventoryitems/inventoryitems_artefacts_db.h"
#include "game/inventoryitems/inventoryitems_enchants_db.h"

namespace Game {
namespace {

constexpr xDebug::eWhere kArtefacts{"InventoryItems/ArtefactsDB", 0};
constexpr xDebug::eWhere kEnchants{"InventoryItems/EnchantsDB", 0};

}  // namespace

void ArtefactsDB::Load() { entries_.Load(kFile, kArtefacts); }
void EnchantsDB::Load() { entries_.Load(kFile, kEnchants); }

}  // namespace Game
