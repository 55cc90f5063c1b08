#pragma once
// The armour item ("Armour"): a grade of its unit type's armour, whose
// entry in the decoration file names the model it hangs on the unit.
//
//     armour->Read(element);               // "grade", "model", "attachpoint"
//     armour->SetOwner(knight);
//     armour->Equip();                     // the grade's model of the unit's record
#include <cstdint>

#include "game/inventoryitems/inventoryitems_item.h"

namespace DXML {
class Node;
}

namespace Game {

class GAME_API Armour : public InventoryItem {
public:
    const char* ClassName() const override { return "Armour"; }
    std::unique_ptr<InventoryItem> Clone() const override;

    // Reads "grade" (required), "model" and "attachpoint" (optional).
    void Read(const DXML::Node& element);
    // Hangs the model of the grade's entry in the owner's unit record; a
    // missing record or grade is written on the console.
    void Equip() const;

    // "base_inventory", "grade".
    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer) const override;

    int32_t grade = 0;
    xEntity::xRaw::eId model;
    eTag point;

protected:
    void OnActivate() override { Equip(); }
};

}  // namespace Game
