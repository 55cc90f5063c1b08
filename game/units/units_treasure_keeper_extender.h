#pragma once
// The treasure store of an entity ("treasures"): a treasure keeper of its
// own, amounts per kind with their "used" flags.
//
//     {"treasures" {treasurekeeper {money 50}} {allowed "wood"}}
//     Game::TreasureKeeperExtender::FindOrCreate(chest)->Add(0, 20.0f);
#include "game/entitytrading/entitytrading_treasure_keeper.h"
#include "game/game_api.h"
#include "scene/entity/entity_extender.h"

namespace Game {

class GAME_API TreasureKeeperExtender : public TreasureKeeper, public xEntity::eExtender {
public:
    static int FastId();
    int GetFastId() const override { return FastId(); }
    uint32_t Options() const override { return 0; }
    const char* Name() const override { return "treasures"; }
    const char* FullName() const override { return "treasures"; }
    void OnNotify(xEntity::eNotify& notify) override;
    // A value per used kind, named by the kind.
    void RIX_Handle() override;

    // "treasurekeeper", the keeper's own block.
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    // The keeper's own form, as its callers write it.
    using TreasureKeeper::Store;
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    // Also "allowed" with a kind name: that kind is used.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    eResource* NewObject(unsigned long) const override { return new TreasureKeeperExtender; }

    // The entity's store, or null.
    static TreasureKeeperExtender* Find(const xEntity::eEntity* entity);
    // The entity's store, made when it has none; null for null.
    static TreasureKeeperExtender* FindOrCreate(xEntity::eEntity* entity);
};

}  // namespace Game
