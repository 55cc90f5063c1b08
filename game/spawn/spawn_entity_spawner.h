#pragma once
// The entity spawner ("entityspawner"): a building that sends crowds of its
// own kingdom's units out of its door. At random intervals a wave draws a
// number of crowd members and schedules them one after another; each
// scheduled spawn, when due, comes out of the door, joins the alive set and
// is told so (74), as is the owner (75). No wave starts while the alive set
// holds the spawn limit. It works only in game mode.
//
//     Game::EntitySpawner* spawner = Game::Extender<Game::EntitySpawner>(house);
//     spawner->ScheduleSpawn(xEntity::xRaw::eId("peasant"), 15.0f, eTag());
//     int waiting = spawner->CountScheduled(xEntity::xRaw::eId("peasant"));
//     spawner->enabled = false;                   // nothing starts or comes out
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/debug.h"
#include "base/event.h"
#include "game/game_api.h"
#include "loombase/quant_timer.h"
#include "loombase/tag.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_notify.h"
#include "scene/entity/entity_raw_id.h"
#include "scene/scene/scene_state.h"

namespace xEntity {
class eEntity;
}

namespace Game {

struct KingdomDescriptor;

// 75: the owner's spawner sent out the entity.
struct NC_EntitySpawned : xEntity::eNotifyCode<NC_EntitySpawned, 75> {
    explicit NC_EntitySpawned(xEntity::eEntity* entity) : entity(entity) {}
    xEntity::eEntity* entity;
};

class GAME_API EntitySpawner : public xEntity::eExtender, public eEventable {
public:
    // One spawn waiting for its time; a due time of 0 is handled.
    struct ScheduledSpawn {
        eQuantTimer due;
        xEntity::xRaw::eId raw;
        eTag tag;
    };

    static constexpr xDebug::eWhere kWhere{"Spawn/EntitySpawner", 0};
    static constexpr const char* kNoNationality =
        "Entity spawner can't find nationality extender in entity <name \"%1%\", id %2%>.";
    static constexpr const char* kNoFatherland = "Entity spawner can't find fatherland in entity <name \"%1%\", id %2%>.";
    static constexpr const char* kNoDoor = "Entity spawner can't find door point <name \"%1%\", id %2%>.";
    static constexpr const char* kCantSpawn = "Can't spawn entity \"%1%\"";
    static constexpr const char* kNotFound = "EntitySpawner::AddCrowdMember: Entity \"%1%\" not found";
    static constexpr const char* kNotMember = "EntitySpawner::RemoveCrowdMember: Entity \"%1%\" is not member of crowd";
    // Room kept for the schedule and the alive set, so that quants do not
    // allocate for the usual wave.
    static constexpr size_t kRoom = 20;

    EntitySpawner();
    EntitySpawner(const EntitySpawner&) = delete;
    EntitySpawner& operator=(const EntitySpawner&) = delete;
    ~EntitySpawner() override;

    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "entityspawner"; }
    eResource* NewObject(unsigned long) const override { return new EntitySpawner; }
    void OnNotify(xEntity::eNotify& notify) override;
    // 13031: a spawned entity leaves the alive set; when the set held the
    // spawn limit, the crowd timer is armed anew.
    void HandleEvent(eEvent& event) override;

    void MakeInstance(const eResource* prototype, unsigned long key) override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // The editor table, the membership and the two crowd functions.
    void RIX_Handle() override;

    // Appends a spawn due at now + trunc(delay x 1000) ms.
    void ScheduleSpawn(const xEntity::xRaw::eId& raw, float delaySeconds, const eTag& tag);
    // Schedule entries of the raw.
    int CountScheduled(const xEntity::xRaw::eId& raw) const;
    // The crowd timer: now + a crowd period drawn from [min, max).
    void ArmCrowdTimer();
    // One quant in game mode.
    void Quant();
    // The timer is armed and nothing falls due now: a quant would change
    // nothing.
    bool Idle() const;
    // Schedules a wave of crowd members, unless there are none or the
    // alive set holds the limit.
    void SpawnWave();
    // Sends the entry's raw out of the door; the new entity or null.
    xEntity::eEntity* SpawnScheduled(const ScheduledSpawn& entry);

    // The editor table's checks: a value rejected keeps the old one, with
    // the table's warning; true when taken.
    bool SetCountMin(int32_t value);
    bool SetCountMax(int32_t value);
    bool SetCrowdPeriodMin(float value);
    bool SetCrowdPeriodMax(float value);
    bool SetInCrowdPeriodMin(float value);
    bool SetInCrowdPeriodMax(float value);
    bool SetSpawnLimit(int32_t value);
    // A pair as a file gives it: the lower checked against the new upper,
    // then the upper against the lower kept.
    void SetCount(int32_t min, int32_t max);
    void SetCrowdPeriod(float min, float max);
    void SetInCrowdPeriod(float min, float max);

    // "AddCrowdMember": appended when the raw has a prototype; "RemoveCrowdMember":
    // its first entry removed. Warned otherwise; true when done.
    bool AddCrowdMember(const xEntity::xRaw::eId& raw);
    bool RemoveCrowdMember(const xEntity::xRaw::eId& raw);

    int32_t CountMin() const { return countMin_; }
    int32_t CountMax() const { return countMax_; }
    float CrowdPeriodMin() const { return crowdPeriodMin_; }
    float CrowdPeriodMax() const { return crowdPeriodMax_; }
    float InCrowdPeriodMin() const { return inCrowdPeriodMin_; }
    float InCrowdPeriodMax() const { return inCrowdPeriodMax_; }
    int32_t SpawnLimit() const { return spawnLimit_; }
    const std::vector<ScheduledSpawn>& Schedule() const { return schedule_; }
    // Ordered by entity id.
    const std::vector<xEntity::eEntity*>& Alive() const { return alive_; }

    // What an idle quant reads lies together: the crowd timer and the
    // earliest due time.
    eQuantTimer crowdTimer;

private:
    // The earliest due time in the schedule; the largest value when empty.
    uint64_t nextDue_ = UINT64_MAX;

public:
    // Read by the production panel; the mission scripts switch it.
    std::vector<xEntity::xRaw::eId> crowdMembers;
    bool enabled = true;

private:
    void AddAlive(xEntity::eEntity* entity);
    // The earliest due time of the schedule, found again.
    void FindNextDue();
    void LoadSchedule(xIo::xSdl::eReader& reader);
    void LoadAlive(xIo::xSdl::eReader& reader);

    int32_t countMin_ = 1;
    int32_t countMax_ = 1;
    float crowdPeriodMin_ = 10.0f;
    float crowdPeriodMax_ = 10.0f;
    float inCrowdPeriodMin_ = 1.0f;
    float inCrowdPeriodMax_ = 1.0f;
    int32_t spawnLimit_ = 20;
    std::vector<ScheduledSpawn> schedule_;
    std::vector<xEntity::eEntity*> alive_;
};

// Spawns the raw into the manager, tagged, at the building's door point
// facing away from the building, of the kingdom; the new entity, or null
// (no door point, nothing spawned, or deleted while it spawned).
GAME_API xEntity::eEntity* SpawnAtDoor(const xEntity::xRaw::eId& raw, xEntity::eEntity* building,
                                       const KingdomDescriptor& kingdom, xScene::eManagerType manager,
                                       const eTag& tag);

}  // namespace Game
