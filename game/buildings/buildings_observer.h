#pragma once
// The building observer (scene extender "building_observer", made with the
// scene): every building entity of the scene, in the order they spawned
// (event 7000319); a deleted building leaves the list. It counts buildings
// of a kind and kingdom, at a level, inside a circle, sums a city's value,
// keeps the kingdoms' statue flags (7000329, 7000325), and when a castle
// goes in a game it destroys every building of the castle's kingdom.
//
//     for (xEntity::eEntity* building : Game::BuildingObserver::Get()->Buildings()) ...
//     unsigned farms = observer->CountBuildings(farm, north, true);   // finished ones
#include <cstdint>
#include <functional>
#include <vector>

#include "base/string.h"
#include "game/buildings/buildings_entity_smart_vector.h"
#include "game/buildings/buildings_use_record.h"
#include "game/game_api.h"
#include "geometry/vec2.h"
#include "scene/scene/scene_extender.h"

namespace xEntity::xRaw {
class eId;
}
namespace xScript {
class eAtom;
}

namespace Game {

class Building;
class BuildingLogic;
class BuildAreaSnapshot;
struct KingdomDescriptor;

class GAME_API BuildingObserver : public xScene::eExtender {
public:
    static constexpr size_t kRoom = 100;
    // With a filter, ListBuildings adds the text it gives for each building
    // it accepts.
    using ListFilter = std::function<bool(xEntity::eEntity* building, string& text)>;

    BuildingObserver();
    ~BuildingObserver() override;
    // Empties the list and follows 7000319, 7000329 and 7000325.
    void Init() override;
    // Stops following them.
    void Destroy() override;
    void HandleEvent(eEvent& event) override;

    // Appends the building once.
    void Add(xEntity::eEntity* building);
    // The buildings that exist, in spawn order.
    const std::vector<xEntity::eEntity*>& Buildings();
    // The building extender of each of Buildings(), in its order (null for
    // an entity without one): Extender<Building> of each, found again only
    // when the list or some extender table changed since.
    const std::vector<Building*>& BuildingExtenders();
    // The use record of each of Buildings(), in its order (Building::Use;
    // an empty one, without a building, for an entity without a building
    // extender), side by side for the scans over them: a record is copied
    // again when its building tells of a change.
    const std::vector<BuildingUseRecord>& UseRecords();
    // The building listed there told of a change; nothing for another.
    void Stale(uint32_t at, const BuildingLogic* building);

    // Listed buildings of the raw and the kingdom; finished-only leaves out
    // those under their first construction.
    unsigned CountBuildings(const xEntity::xRaw::eId& raw, const KingdomDescriptor& kingdom, bool finishedOnly) const;
    // The same, at the level or above; finished-only counts one under
    // construction only while it is upgraded past the level.
    unsigned CountBuildingsAtLevel(const xEntity::xRaw::eId& raw, const KingdomDescriptor& kingdom, int level,
                                   bool finishedOnly) const;
    // The building values of the kingdom's buildings that have a fatherland.
    float GetCityValue(const KingdomDescriptor& kingdom) const;
    // Listed buildings whose build area ("build_area" zone) meets the
    // circle; a building without one is reported.
    unsigned CountBuildingsInCircle(const Vec2& centre, float radius) const;
    // The filter's text for each building it accepts, or each building's
    // entity id without one.
    void ListBuildings(std::vector<string>& choices, const ListFilter* filter) const;

    // "vhEnumAllBuildings" and "vhShowCityValue".
    static xScript::eAtom* MakeEnumCommand();
    static xScript::eAtom* MakeShowCityValueCommand();
    // The console lines of "vhEnumAllBuildings".
    void EnumAll() const;

    SCENE_EXTENDER_KIND(BuildingObserver);

private:
    void Follow(bool on);
    void OnCompleted(const Building& building) const;
    void OnGone(Building& building);
    void EndKingdomOf(xEntity::eEntity* castle);

    friend class BuildAreaSnapshot;

    bool busy_ = false;
    // The build areas taken for the placement tests now running; null
    // outside them.
    const BuildAreaSnapshot* snapshot_ = nullptr;
    Utility::EntitySmartVector pendingRemovals_;
    Utility::EntitySmartVector buildings_;
    // What BuildingExtenders found, for which list, at which change stamp.
    std::vector<Building*> extenders_;
    uint64_t extendersFor_ = ~uint64_t{0};
    // Counts every change of the list.
    uint64_t listChanges_ = 0;
    uint64_t extendersStamp_ = 0;
    // How often BuildingExtenders found them again, and the records of the
    // buildings it found last (copied at which count), with the places of
    // those told stale since.
    uint64_t extendersFound_ = 0;
    std::vector<BuildingUseRecord> records_;
    uint64_t recordsFound_ = 0;
    std::vector<uint32_t> staleAt_;
    // The records' offers, one record's after another (each record's
    // place and room in it beside), so that a scan reads them in order.
    struct Slice {
        uint32_t at = 0;
        uint32_t room = 0;
    };
    std::vector<BuildingWare> wares_;
    std::vector<Slice> slices_;
    // The record of the building, its offers copied into its slice; false
    // when the slice has no room for them.
    bool Copy(size_t at, const Building& building);
};

}  // namespace Game
