#pragma once
// The upgrades of a building ("upgrades"): up to five level records read
// from its definition, the level it reached and an optional cap. It answers
// whether the next level may start, takes the level's price from the
// kingdom's treasury, raises the building's maximum health and hands the
// level's construction to the building; it tells when the upgraded building
// stands again (7000333), applies the level's lasting effects when its
// construction completes, switches the building's level zones and gathers
// the next level's prerequisites.
//
//     Game::Upgrades* upgrades = Game::Extender<Game::Upgrades>(house);
//     if (upgrades->CheckNextUpgrade(false) == Game::Upgrades::kMayStart)
//         upgrades->GotoNextUpgrade();   // paid, level 1 under construction
#include <array>
#include <cstdint>

#include "base/debug.h"
#include "base/event.h"
#include "base/string.h"
#include "game/buildings/buildings_prerequisite.h"
#include "game/campaigns/campaigns_infrequent_quant_manager.h"
#include "game/entitytrading/entitytrading_treasure_keeper.h"
#include "game/game_api.h"
#include "scene/entity/entity_extender.h"

namespace Game {

class Building;
class UpgradePrerequsities;

// One level: its price and what it brings.
struct GAME_API UpgradeLevel {
    Cost cost;
    float building_value = 0.0f;
    float money = 0.0f;
    // Added to the maximum health when the level starts; a level block
    // read leaves nothing above 1e-6 as 0.
    float health = -1.0f;
    string add_action;
    string remove_action;

    // The keys of a level block.
    void Load(xIo::xSdl::eReader& reader);
    // 2 without fatherland, 3 when the kingdom cannot pay (both only when
    // paying), 4 when a hearer of 7000334 refused (only when paying), else 0.
    int CheckConditions(xEntity::eEntity* owner, bool pay, bool flag) const;
    // The price from the kingdom's treasury, when paying with a fatherland.
    void Pay(xEntity::eEntity* owner, bool pay) const;
    // Per-day money and the unit actions gained and lost.
    void ApplyEffects(xEntity::eEntity* owner) const;
};

// 7000333: the upgraded building stands again at the level.
struct GAME_API UpgradeBuilt : eEventData {
    UpgradeBuilt(Building* building, int32_t level) : building(building), level(level) {}
    Building* building;
    int32_t level;
};

// 7000334: may the level start; a hearer clears ok to refuse.
struct GAME_API UpgradeAllowed : eEventData {
    UpgradeAllowed(xEntity::eEntity* owner, bool flag) : owner(owner), flag(flag) {}
    xEntity::eEntity* owner;
    mutable bool ok = true;
    bool flag;
};

// 7000339: the prerequisites of the level index, copied into the object by
// whoever sells the building.
struct GAME_API LevelPrerequisitesAsked : eEventData {
    LevelPrerequisitesAsked(xEntity::eEntity* owner, int32_t level, UpgradePrerequsities* prerequisites)
        : owner(owner), level(level), prerequisites(prerequisites)
    {
    }
    xEntity::eEntity* owner;
    int32_t level;
    UpgradePrerequsities* prerequisites;
};

enum : uint32_t {
    EVENT_UPGRADE_BUILT = 7000333,
    EVENT_UPGRADE_ALLOWED = 7000334,
    EVENT_LEVEL_PREREQUISITES = 7000339,
};

class GAME_API Upgrades : public xEntity::eExtender, public InfrequentQuantSubscriber {
public:
    static constexpr uint32_t kMaxLevels = 5;
    // The statuses of CheckNextUpgrade.
    enum Status : int {
        kMayStart = 0,
        kNoFurtherLevel = 1,
        kNoFatherland = 2,
        kCannotPay = 3,
        kRefused = 4,
        kNotBuilt = 5,
    };
    static constexpr xDebug::eWhere kPanelWhere{"Buildings/Upgrades", 0};
    static constexpr xDebug::eWhere kLevelWhere{"Buildings/Upgrades", 1};
    static constexpr const char* kAtMaximum = "Can't be upgraded: current upgrade is maximum for this building";
    static constexpr const char* kUnknownReason = "Can't be upgraded: unknown reason";

    Upgrades() = default;
    Upgrades(const Upgrades&) = delete;
    Upgrades& operator=(const Upgrades&) = delete;
    ~Upgrades() override;

    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "upgrades"; }
    const char* FullName() const override { return "upgrades"; }
    eResource* NewObject(unsigned long) const override { return new Upgrades; }
    void OnNotify(xEntity::eNotify& notify) override;
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    void RIX_Handle() override;
    // Every 0.5 s after an upgrade starts: 7000333 once the building is
    // built again, then no more.
    void OnInfrequentQuant() override;

    // The levels the building may reach: the cap, else the mission's
    // limitation less one, else the level count; always within 0 and the
    // level count.
    int GetMaxLevel() const;
    // A Status; the flag goes with 7000334.
    int CheckNextUpgrade(bool flag) const;
    // Starts the next level when its status is 0; false, nothing changed,
    // otherwise.
    bool GotoNextUpgrade();
    // The same steps for any status but 1.
    void ForceNextUpgrade();
    // Steps up to the level, paying or not; false at the first refusal.
    bool UpgradeTo(int level, bool pay);
    static bool UpgradeEntityTo(xEntity::eEntity* entity, int level, bool pay);
    // The level record the next step takes; null at the maximum.
    const UpgradeLevel* GetNextLevel() const;
    // The effects of the level just completed (from level 1 on).
    void ApplyCurrentLevel();
    // Zones flagged kLevelZone are enabled up to the current level.
    void UpdateLevelZones();

    // The next level's prerequisites (nothing, false, past the records).
    void CollectNextLevelPrerequisites(bool flag, PrerequsityDataArray& array);
    bool AreNextLevelPrerequisitesMet(bool flag);
    bool IsNextLevelAchievable();
    bool IsLevelAchievable(int level, bool flag);
    // 7000339 for the level index into the object.
    void RequestLevelPrerequisites(int level, UpgradePrerequsities& prerequisites);

    // The level the building reached (0 before any upgrade).
    int CurrentLevel() const { return currentupgrade; }
    // The record at the index, null past the records.
    const UpgradeLevel* Level(int index) const;

    // The zone flag that makes a zone follow the level in its name.
    static constexpr uint32_t kLevelZone = 64;

    uint32_t levelCount = 0;
    std::array<UpgradeLevel, kMaxLevels> levels{};
    bool finishedNotified = true;
    int32_t currentupgrade = 0;
    bool payFlag = true;
    int32_t max_upgrade = -1;

private:
    // The steps of GotoNextUpgrade after its check.
    void Step();
    // The owner's raw limitation from the scene, or none.
    bool Limitation(int& maxLevel) const;
    // Fills the object with the level's prerequisites; false, the object
    // untouched, when no next level is on record or the level is none.
    bool Prerequisites(int level, UpgradePrerequsities& prerequisites);
};

// The entity's upgrade level; 0 without an entity or upgrades.
GAME_API int UpgradeLevelOf(const xEntity::eEntity* entity);

}  // namespace Game
