#pragma once
// The weapon item ("Weapon"): the prototype it stands for, its models and
// effect names read from its element of the decoration file, and up to
// five perks that attack enchants put on it.
//
//     weapon->Read(element);               // "name", "model", "model_ext", "fx_1", "fx_2"
//     weapon->SetOwner(hero);
//     weapon->Equip();                     // models at "p_weapon" / "p_weapon_ext"
//     weapon->AddPerk(eTag("fire_blade"));
#include <array>
#include <cstdint>

#include "game/inventoryitems/inventoryitems_item.h"

namespace DXML {
class Node;
}

namespace Game {

class GAME_API Weapon : public InventoryItem {
public:
    static constexpr int kMaxPerks = 5;

    const char* ClassName() const override { return "Weapon"; }
    std::unique_ptr<InventoryItem> Clone() const override;
    xEntity::xRaw::eId PrototypeId() const override { return prototype; }

    // Reads the decoration element: "name" (the prototype) is required, the
    // others are optional; the first model defaults to the prototype.
    void Read(const DXML::Node& element);
    // Hangs the models on the owner, each at its point when the owner's
    // skeleton has that bone, telling the effects of the weapon.
    void Equip() const;

    // At the end, when fewer than five are held and this one is not; true
    // when added.
    bool AddPerk(const eTag& perk);
    // The last perk takes its place; true when it was held.
    bool RemovePerk(const eTag& perk);
    int PerkCount() const { return perkCount_; }
    const eTag& Perk(int index) const { return perks_[size_t(index)]; }

    // "base_inventory", "prototype", "perks".
    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer) const override;

    xEntity::xRaw::eId prototype;
    xEntity::xRaw::eId model;
    xEntity::xRaw::eId modelExt;
    eTag fx1;
    eTag fx2;

protected:
    void OnActivate() override { Equip(); }

private:
    std::array<eTag, kMaxPerks> perks_;
    int32_t perkCount_ = 0;
};

}  // namespace Game
