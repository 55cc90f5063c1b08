#pragma once
// The units observer (scene extender "unit_observer", created with the
// scene): for every kingdom the list of its living units, in the order
// they joined. It follows units spawning and being deleted, death phases,
// nationality changes and removed kingdoms, counts a kingdom's units of a
// type or inside a mission zone, and tells every unit of a kingdom whose
// castle is destroyed (notification 78).
//
//     Game::UnitsObserver* observer = Game::UnitsObserver::Get();
//     if (const Utility::EntitySmartVector* north = observer->GetKingdomEntry(kingdom)) ...
//     int archers = observer->CountUnitsOfType(kingdom, xEntity::xRaw::eId("archer"));
#include <cstdint>
#include <map>
#include <memory>

#include "base/event.h"
#include "base/string.h"
#include "game/buildings/buildings_entity_smart_vector.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/game_api.h"
#include "scene/entity/entity_raw_id.h"
#include "rix/server.h"
#include "scene/scene/scene_extender.h"

namespace Game {

class Building;
struct BuildingEvent;

// 7000325: a building was destroyed; the data is its building event record.
using BuildingDestroyed = BuildingEvent;

class GAME_API UnitsObserver : public xScene::eExtender, public xRix::eServer {
public:
    static constexpr uint32_t kUnitSpawned = 7000356;
    static constexpr uint32_t kUnitDeleted = 7000358;
    static constexpr uint32_t kDeathPhase = 7000361;
    static constexpr uint32_t kBuildingDestroyed = 7000325;
    // Room a new kingdom list starts with.
    static constexpr size_t kListRoom = 64;

    ~UnitsObserver() override;

    // Empties the lists and follows the six events.
    void Init() override;
    // Empties the lists and stops following them.
    void Destroy() override;
    int RixFlags() const override { return xScene::ERF_Editor; }
    eQuantInfo QuantInfo() const override { return {xScene::ESQO_BeforeEntities, 0}; }
    xScene::eExtenderStorePlace StorePlace() const override { return xScene::ESP_Mission; }
    void HandleEvent(eEvent& event) override;
    xRix::eServer* RIX_Server() override { return this; }
    const char* RIX_Name() const override { return static_info.name; }
    // "Map units": a level per kingdom named by its tag, in it each listed
    // unit's entity id, read only, as "<raw id> (<index>)".
    void RIX_Handle() override;

    // The kingdom's unit list, or null when it never had a unit.
    Utility::EntitySmartVector* GetKingdomEntry(const KingdomDescriptor& kingdom) const;
    // The listed units of the kingdom with that raw id; 0 without a list.
    int CountUnitsOfType(const KingdomDescriptor& kingdom, const xEntity::xRaw::eId& rawId) const;
    // The listed units of the kingdom inside the mission zone of that name;
    // 0 without such a zone or list.
    int CountUnitsInZone(const KingdomDescriptor& kingdom, const string& zone) const;
    // The kingdoms' lists in text order of their names.
    const std::map<KingdomDescriptor, std::unique_ptr<Utility::EntitySmartVector>>& Map() const { return units_; }

    SCENE_EXTENDER_KIND(UnitsObserver);

private:
    void Follow(bool on);
    Utility::EntitySmartVector& Entry(const KingdomDescriptor& kingdom);
    void AddUnit(const KingdomDescriptor& kingdom, xEntity::eEntity* unit);
    void RemoveUnit(const KingdomDescriptor& kingdom, const xEntity::eEntity* unit);
    void OnCastleDestroyed(const Building* building) const;

    std::map<KingdomDescriptor, std::unique_ptr<Utility::EntitySmartVector>> units_;
};

}  // namespace Game
