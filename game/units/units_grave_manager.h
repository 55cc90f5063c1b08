#pragma once
// The grave manager (scene extender "grave_manager", made with every
// scene): for each kingdom the heroes that died for good, in the order in
// which they died, and what bringing one back to life costs. A unit whose
// death reaches the soul phase (event 7000361, phase 7) is listed when it
// is a hero and deleted otherwise; a resurrection (phase 3) takes it off
// the list again.
//
//     Game::GraveManager* graves = Game::GraveManager::Get();
//     const Game::TreasureKeeper cost = graves->GetResurrectionCost(hero);
//     if (graves->Resurrect(hero, treasury)) ...   // paid, the hero rises
#include <cstdint>
#include <map>

#include "base/event.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/entitytrading/entitytrading_treasure_keeper.h"
#include "game/entitytrading/entitytrading_shops.h"
#include "game/game_api.h"
#include "game/stdlib/stdlib_stack_array.h"
#include "game/utility/utility_sdl_serialized.h"
#include "loombase/soft_link.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene_extender.h"

namespace xScript {
class eAtom;
}

namespace Game {

class GAME_API GraveManager : public xScene::eExtender {
public:
    static constexpr size_t kMaxKingdoms = 8;
    static constexpr size_t kMaxUnits = 32;
    static constexpr xDebug::eWhere kWhere{"Game/Units/GraveManager", 0};

    // "vhResurrectCostCoefficient_1" and "_2", 0.5 each.
    static float costCoefficient1;
    static float costCoefficient2;

    // One kingdom's dead heroes. An entry whose entity was destroyed
    // meanwhile reads null.
    class GAME_API KingdomDeadUnits : public Utility::ISDLSerialized {
    public:
        using Units = StackArray<eSoftLink<xEntity::eEntity>, kMaxUnits>;

        // "kingdom", then a "unit" per entry with its id in hexadecimal.
        void Store(xIo::xSdl::eWriter& writer) const override;
        // Ids of gone entities are dropped; past 32 units the overflow is
        // reported and the rest skipped.
        void Load(xIo::xSdl::eReader& reader) override;

        uint32_t Count() const { return uint32_t(units.size()); }
        bool Contains(const xEntity::eEntity* unit) const;
        // The entry taken out, the ones behind moving up; false without it.
        bool Remove(const xEntity::eEntity* unit);

        KingdomDescriptor kingdom;
        Units units;
    };

    GraveManager();
    ~GraveManager() override;

    // Empties the lists and follows the death phases (7000361).
    void Init() override;
    void Destroy() override;
    eQuantInfo QuantInfo() const override { return {xScene::ESQO_BeforeEntities, 0}; }
    xScene::eExtenderStorePlace StorePlace() const override { return xScene::ESP_Mission; }
    void Quant() override {}
    void HandleEvent(eEvent& event) override;
    // A "kingdom_dead_units" block per record; the price cache is not
    // stored.
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;

    // The kingdom's record, or the shared empty one.
    const KingdomDeadUnits& GetKingdomDeadUnits(const KingdomDescriptor& kingdom) const;
    int GetDeadUnitsCount(const KingdomDescriptor& kingdom) const;
    size_t RecordCount() const { return records_.size(); }

    // Lists the hero with its kingdom's dead; a hero that finds no room
    // (its kingdom's record full, or no record left for its kingdom) is
    // deleted.
    void AddDeadUnit(xEntity::eEntity* hero);
    bool RemoveDeadUnit(xEntity::eEntity* hero);
    // Base price x coefficient 1 x ((level - 1) x coefficient 2 + 1); the
    // infinite keeper for null and for a unit that is not a hero.
    TreasureKeeper GetResurrectionCost(xEntity::eEntity* hero);
    // The listed hero gets an owner building and rises (phase 3), then the
    // payer pays; false, with nothing paid, otherwise.
    bool Resurrect(xEntity::eEntity* hero, TreasureKeeper& payer);
    // The first building of the hero's kingdom whose seller offers (for the
    // flag) a unit of the hero's prototype that it may sell now; null for
    // none.
    static xEntity::eEntity* FindResurrectionSeller(bool forCurrentPlayer, const xEntity::eEntity* hero);

    // "vhDumpGraveManager" and "vhDumpGraveManagerSize".
    static xScript::eAtom* MakeDumpCommand();
    static xScript::eAtom* MakeDumpSizeCommand();
    // The dump's lines, one per entry of every record.
    void Dump() const;

    SCENE_EXTENDER_KIND(GraveManager);

private:
    KingdomDeadUnits* Find(const KingdomDescriptor& kingdom);
    // The cached base price of the hero's prototype, cached when new.
    const TreasureKeeper& BasePrice(const xEntity::eEntity* hero, const KingdomDescriptor& kingdom);

    StackArray<KingdomDeadUnits, kMaxKingdoms> records_;
    std::map<xEntity::xRaw::eId, TreasureKeeper> basePrices_;
};

}  // namespace Game
