#pragma once
// The armour item ("Armour"): a unit type's armour at one grade, read from
// the grade's node of the decoration file. Every activation hangs its model
// on the unit, puts its texture into the unit's texture channels, sets the
// unit's hit sound and registers the unit with its kingdom again.
//
//     armour->LoadFromXml(gradeNode);      // "grade", "item", "attachpoint", "texture", ...
//     armour->SetOwner(knight);
//     armour->Activate();                  // also when already active
#include <cstdint>

#include "game/inventoryitems/inventoryitems_item.h"

namespace DXML {
class Node;
}

namespace Game {

class GAME_API Armour : public InventoryItem {
public:
    // Model, texture channels, kingdom, "hitprop", then the base's flag.
    void Activate() override;
    bool IsTransferable() const override { return false; }
    unsigned GetInventoryType() const override { return 1; }
    // The base copy, then grade, model, point, texture, sound and list names.
    void CopyFrom(const InventoryItem& other) override;
    string GetName() const override { return GetClassName(); }
    const char* GetClassName() const override { return "Armour"; }
    unsigned GetCategory() const override { return 0; }
    std::unique_ptr<InventoryItem> Clone() const override;
    // False without a list name; else the entry of kind 1 and the base part.
    bool FillInfo(InventoryItemInfo& info) const override;
    // "Effector params", edits told to no one.
    void RIX_Handle() override;
    // Reads the grade's node; absent attributes keep their values.
    void LoadFromXml(const DXML::Node& node);

    // "type" (owner's name and grade, when it has an owner), then
    // "inventoryitem" with the base keys.
    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer) const override;

    xEntity::xRaw::eId item;
    eTag attachPoint;
    eTag texture;
    eTag soundType;
    int32_t grade = -1;
    eTag guiName;
    eTag guiNameLoc;
};

}  // namespace Game
