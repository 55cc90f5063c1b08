#pragma once
// The artefact item ("Artefact"): a magic object whose effect is a perk it
// puts on its owner's RPG module while it is active.
//
//     std::unique_ptr<Game::Artefact> ring = Game::CreateArtefact("Ring_Of_Speed");   // 10 money
//     ring->SetOwner(hero);
//     ring->Activate();                    // the perk applied once
//     ring->Deactivate();                  // and removed
#include "game/entitytrading/entitytrading_treasure_keeper.h"
#include "game/inventoryitems/inventoryitems_item.h"

namespace Game {

struct ArtefactDefinition;

class GAME_API Artefact : public InventoryItem {
public:
    Artefact() = default;
    // The definition's name and perk; nothing of a null one.
    explicit Artefact(const ArtefactDefinition* definition);

    // The perk on the owner's RPG module, then the flag; nothing when active.
    void Activate() override;
    // The perk off, then the flag; nothing when inactive.
    void Deactivate() override;
    bool IsTransferable() const override { return false; }
    unsigned GetInventoryType() const override { return 1; }
    void CopyFrom(const InventoryItem& other) override;
    string GetName() const override { return name.str(); }
    const char* GetClassName() const override { return "Artefact"; }
    // Editors see no values of an artefact.
    void Reflect(eEventable*) override {}
    // Id "sell_" + name, kind 14, the base part.
    bool FillInfo(InventoryItemInfo& info) const override;
    unsigned GetCategory() const override { return 2; }
    std::unique_ptr<InventoryItem> Clone() const override;
    // The base copy, then cost, name and perk.
    virtual void CopyFromArtefact(const Artefact& other);
    // The editor name as the artefact's text.
    void RIX_Export(string* text, const xRix::eValueInfo& info) override;

    // "base_inventory", "cost", "name", "perk".
    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer) const override;

    TreasureKeeper cost;
    eTag name;
    eTag perk;
};

// An artefact of the definition of the name (empty name and perk when none
// has it), costing 10 money.
GAME_API std::unique_ptr<Artefact> CreateArtefact(const string& name);

}  // namespace Game
