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
//     observer->FindNear(kingdom, centre, 20.0f, near);   // then each one's own test
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "base/event.h"
#include "base/string.h"
#include "game/buildings/buildings_entity_smart_vector.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/game_api.h"
#include "geometry/vec2.h"
#include "geometry/vec3.h"
#include "scene/entity/entity_raw_id.h"
#include "rix/server.h"
#include "scene/scene/scene_extender.h"

namespace Game {

class Building;
class UnitsNear;
namespace AI::Vision {
class SeenHub;
class SensorRelations;
}  // namespace AI::Vision
struct BuildingEvent;

// 7000325: a building was destroyed; the data is its building event record.
using BuildingDestroyed = BuildingEvent;

class UnitsObserver;
namespace xInternal {
// The test seam: on, every look-up by place walks the kingdom's whole list
// (what a look-up must answer, as a walk of the list would).
GAME_API void WalkWholeLists(UnitsObserver& observer, bool on);
}  // namespace xInternal

class GAME_API UnitsObserver : public xScene::eExtender, public xRix::eServer {
public:
    static constexpr uint32_t kUnitSpawned = 7000356;
    static constexpr uint32_t kUnitDeleted = 7000358;
    static constexpr uint32_t kDeathPhase = 7000361;
    static constexpr uint32_t kBuildingDestroyed = 7000325;
    // Room a new kingdom list starts with.
    static constexpr size_t kListRoom = 64;

    UnitsObserver();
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
    // Appends the kingdom's listed units that may stand nearer to centre on
    // the ground than radius: every one that does, perhaps others (a caller
    // tests each as it would in a walk of the list); in the list's order,
    // without null entries.
    void FindNear(const KingdomDescriptor& kingdom, const Vec2& centre, float radius,
                  std::vector<xEntity::eEntity*>& out) const;
    // A test of where a unit stands, asked of its Position.
    class PlaceTest {
    public:
        virtual bool operator()(const Vec3& at) const = 0;

    protected:
        ~PlaceTest() = default;
    };
    // FindNear of the units that live (IsAlive), may be touched (a unit
    // free to interact) and are no buildings: what a target must be first.
    // With keep, only those whose place passes it, asked of the place the
    // look-up filed (the unit's own), so that a caller's tests of the place
    // need no visit to the units.
    void FindLiving(const KingdomDescriptor& kingdom, const Vec2& centre, float radius,
                    std::vector<xEntity::eEntity*>& out, const PlaceTest* keep = nullptr) const;
    // The listed units of the kingdom that stand nearer to from in space
    // than distance (the squares of their distance and of distance
    // compared), and no others; in the list's order, without null entries.
    void FindWithin(const KingdomDescriptor& kingdom, const Vec3& from, float distance,
                    std::vector<xEntity::eEntity*>& out) const;
    // FindWithin's test: at nearer to from than the distance whose square
    // is given (squares compared, no root).
    static bool Within(const Vec3& at, const Vec3& from, float squared)
    {
        const float dx = at.x - from.x;
        const float dy = at.y - from.y;
        const float dz = at.z - from.z;
        return dx * dx + dy * dy + dz * dz < squared;
    }
    // FindNear of the units that may stand nearer to centre on the ground
    // than radius and their own radius (xEntity::Radius) together.
    void FindReaching(const KingdomDescriptor& kingdom, const Vec2& centre, float radius,
                      std::vector<xEntity::eEntity*>& out) const;
    // The unit's placement changed: the next FindNear files it anew.
    void UnitMoved(const xEntity::eEntity* unit);
    // The entity's fatherland, life or freedom to interact changed: the
    // next look-up reads them again.
    void UnitChanged(const xEntity::eEntity* entity);
    // Whether the kingdom has a list and every unit it holds has the
    // kingdom for fatherland, so that a test of the units' fatherlands may
    // be answered for the whole list at once.
    bool AllOfLand(const KingdomDescriptor& kingdom) const;
    // The one receiver of deletions for the lists of the scene's sensors.
    AI::Vision::SeenHub& SensorLists() { return *sensorLists_; }
    // The relations rows the scene's sensors share.
    const std::shared_ptr<AI::Vision::SensorRelations>& SharedRelations() const { return sensorRelations_; }
    // The kingdoms' lists in text order of their names.
    const std::map<KingdomDescriptor, std::unique_ptr<Utility::EntitySmartVector>>& Map() const { return units_; }

    SCENE_EXTENDER_KIND(UnitsObserver);

private:
    friend void xInternal::WalkWholeLists(UnitsObserver& observer, bool on);

    void Follow(bool on);
    Utility::EntitySmartVector& Entry(const KingdomDescriptor& kingdom);
    void AddUnit(const KingdomDescriptor& kingdom, xEntity::eEntity* unit);
    void RemoveUnit(const KingdomDescriptor& kingdom, const xEntity::eEntity* unit);
    void OnCastleDestroyed(const Building* building) const;

    std::map<KingdomDescriptor, std::unique_ptr<Utility::EntitySmartVector>> units_;
    // The lists filed by place, kept up by the look-ups.
    std::unique_ptr<UnitsNear> near_;
    std::unique_ptr<AI::Vision::SeenHub> sensorLists_;
    std::shared_ptr<AI::Vision::SensorRelations> sensorRelations_;
};

}  // namespace Game
