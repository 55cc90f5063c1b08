#pragma once
// The building extender ("building"): makes an entity a building of a
// kingdom. Its state follows its health, its construction flag and its
// upgrade level, and each change is told to the building and the units in
// it (notification 92); it keeps the guild members, the cash machine and
// the brownie (Game::BuildingLogic), hands out force points to attackers
// and workers, and tells the scene when it spawns (7000319, 7000320), is
// complete (7000329) and goes (7000325, once).
//
//     Game::Building* building = Game::CheckedExtender<Game::Building>(castle);
//     if (building && building->GetState() == Game::Building::kBroken) ...
//     building->AddGuildEntity(peasant);   // once; notification 94 each time
//     int level = 0, index = -1;
//     building->AcquireForcePoint(attacker, level, index);
#include <cstdint>
#include <memory>
#include <vector>

#include "base/debug.h"
#include "base/event.h"
#include "game/buildings/buildings_building_logic.h"
#include "game/buildings/buildings_entity_smart_vector.h"
#include "game/buildings/buildings_force_points.h"
#include "game/buildings/buildings_section_set.h"
#include "game/extenders/extenders_extender.h"
#include "game/game_api.h"
#include "geometry/vec3.h"
#include "loombase/soft_link.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_extenders.h"
#include "scene/entity/entity_notify.h"
#include "scene/entity/entity_raw_id.h"
#include "game/utility/utility_entity_link.h"

namespace Game {

class BuildingPiece;
class EntityClasses;
class Health;
class Upgrades;

// 92: the building's state changed.
struct NC_BuildingStateChanged : xEntity::eNotifyCode<NC_BuildingStateChanged, 92> {
    NC_BuildingStateChanged(int32_t oldState, int32_t newState) : oldState(oldState), newState(newState) {}
    int32_t oldState;
    int32_t newState;
};

// 94: a member joined the building's guild.
struct NC_GuildMemberAdded : xEntity::eNotifyCode<NC_GuildMemberAdded, 94> {
    explicit NC_GuildMemberAdded(xEntity::eEntity* member) : member(member) {}
    xEntity::eEntity* member;
};

// 95: a member leaves the building's guild (its nationality changed).
struct NC_MemberNationalityChanged : xEntity::eNotifyCode<NC_MemberNationalityChanged, 95> {
    explicit NC_MemberNationalityChanged(xEntity::eEntity* member) : member(member) {}
    xEntity::eEntity* member;
};

class Building;

// 7000319, 7000320, 7000325 and 7000329: the building's entity and its
// building extender.
struct GAME_API BuildingEvent : xEntity::eEntityEventData {
    BuildingEvent(xEntity::eEntity* entity, Building* building) : eEntityEventData(entity), building(building) {}
    // The building's own entity.
    explicit BuildingEvent(Building* building);
    Building* building;
};

enum : uint32_t {
    EVENT_BUILDING_SPAWNING = 7000319,
    EVENT_BUILDING_SPAWNED = 7000320,
    EVENT_BUILDING_DESTROYED = 7000325,
};

// The logic comes right after the extender, so that the quant's fields lie
// beside the extender's own that the dispatch reads.
class GAME_API Building : public xEntity::eExtender, public BuildingLogic, public eEventable {
public:
    // The state codes.
    enum State : int32_t { kWhole = 0, kBuilding = 1, kBroken = 2, kVeryBroken = 3, kUpgrading = 4, kNone = 5 };

    static constexpr const char* kMissing = "Cannot find 'Building' extender. Check '.def' file for errors";
    // Where the reading form (a const entity) reports a missing building;
    // kMissingForChangeWhere the changing form.
    static constexpr xDebug::eWhere kMissingWhere{"Game/Buildings/Building", 315};
    static constexpr xDebug::eWhere kMissingForChangeWhere{"Game/Buildings/Building", 307};
    static constexpr const char* kNoCashMachine = "Cannot find cash machine. Check '.def' file for errors";
    static constexpr xDebug::eWhere kNoCashMachineWhere{"Buildings/Building", 1942};
    static constexpr xDebug::eWhere kNoCashMachineReadWhere{"Buildings/Building", 1952};

    // "vhRepair_DeltaMood": what a repair adds to the brownie.
    static float repairDeltaMood;
    // "vhBuilding_CanBeAttacked": the health percent above which enemies
    // may attack the building, for good.
    static float canBeAttackedPercent;
    // "vhMagicRepair_Speed": the health a magic construction gains a second.
    static float magicRepairSpeed;

    Building();
    ~Building() override;

    static int FastId();
    int GetFastId() const override { return FastId(); }
    uint32_t Options() const override { return eO_Fixed | eO_SecondGroup; }
    const char* Name() const override { return "building"; }
    const char* FullName() const override { return "building"; }
    eResource* NewObject(unsigned long) const override { return new Building; }
    void OnNotify(xEntity::eNotify& notify) override;
    void HandleEvent(eEvent& event) override;
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    void RIX_Handle() override;

    // Guild: the building's own entity.
    void AddGuildEntity(xEntity::eEntity* entity) override;
    xEntity::eEntity* GetGuildEntity() override { return Owner(); }
    const xEntity::eEntity* GetGuildEntity() const override { return Owner(); }

    // Sends 7000329 with the building's event record: the entity's building
    // extender (nothing without one) and its entity.
    static void Announce(xEntity::eEntity* building);
    void Announce();

    // The owner's health over its maximum; 1 (whole) for a maximum of 0 or
    // less, and without an entity or health extender.
    static float HealthShare(const xEntity::eEntity* entity);

    // What the state queries read of an entity's health (HealthReading).
    static HealthReading ReadHealth(const xEntity::eEntity* entity);
    // The same of a health extender; null for none.
    static HealthReading ReadHealth(const Health* health);
    // The state for that reading of the owner's health.
    int StateFor(const HealthReading& health) const;
    // The owner's health and classes extenders tell the building each
    // change, so that its quant reads them here.
    void HealthChanged(const Health& health);
    void ClassesChanged(const EntityClasses& classes);
    // What a change of the owner's health shows (fire, sounds, pieces,
    // states), brought up to date at once; run before and after a health
    // set from outside the quant.
    void RefreshByHealth();

    // The state queries; neutral (false) without an owner or health.
    int CurrentUpgrade() const;
    bool IsBuilding() const { return in_build && CurrentUpgrade() == 0; }
    bool IsUpgrading() const { return in_build && CurrentUpgrade() > 0; }
    bool IsBuilt() const;
    bool IsBroken() const;
    bool IsNearlyDestroyed() const;
    int GetState() const;
    // The owner's extenders as the look-ups by class would find them now,
    // and the health reading the state queries read.
    const OwnExtenders& Parts() const { return Own(); }
    // Extender<T>(entity) for the entity the building was found on: the
    // kept part when the building is its owner's, looked up otherwise.
    //     building->PartOf(entity, &Game::Building::OwnExtenders::seller)
    template <class T>
    T* PartOf(const xEntity::eEntity* entity, T* OwnExtenders::*part) const
    {
        const OwnExtenders& parts = Own();
        return parts.owner == entity ? parts.*part : Extender<T>(entity);
    }
    // What the building tasks' scans ask of the building, current: gathered
    // again when a part told of a change or the parts were found again.
    const BuildingUseRecord& Use() const
    {
        Own();
        if (use_.stale)
            GatherUse();
        return use_;
    }
    using BuildingLogic::PartChanged;
    // Whether a unit may use a building in the state: neither under its
    // first construction nor nearly destroyed.
    static bool UsableIn(int state) { return state != kBuilding && state != kVeryBroken; }
    // The part's owner's building is told of its change; nothing happens
    // for an owner without one.
    static void PartChanged(const xEntity::eEntity* owner);
    // The quant's work at once: brownie, state announcement, magic repair,
    // health update, members' nulls.
    void Update();

    // Guild.
    // Removes the first entry of the entity; false when it was none.
    bool RemoveGuildEntity(xEntity::eEntity* entity);
    // The members, in the order they joined; a deleted one leaves a null
    // until the next quant.
    const std::vector<xEntity::eEntity*>& Members() const { return members.entities; }
    // The non-null members of class "hero".
    int CountHeroMembers() const;
    // The owner guild of the building entity; null for null or none.
    static xEntity::eEntity* GetOwnerGuild(const xEntity::eEntity* building);
    // Links the guild and makes the building its member; for a null guild
    // or one without a building extender the link is cleared (or set) and
    // the console says so.
    static void SetOwnerGuild(xEntity::eEntity* building, xEntity::eEntity* guild);
    // building_value and the values of the level records of the steps made
    // (records 0 to the current level - 1).
    float GetBuildingValue() const;
    // The class "magic_construction".
    static const eTag& MagicConstructionTag();
    // The building's machine; a missing building or machine is reported and
    // gives null.
    static Utils::CashMachine* GetCashMachine(xEntity::eEntity* building);
    static const Utils::CashMachine* GetCashMachine(const xEntity::eEntity* building);
    // The brownie's mood rises by "vhRepair_DeltaMood".
    static void AddRepairMood(xEntity::eEntity* building);
    // The same rise, then the repair factor times factor.
    static void OnRepaired(xEntity::eEntity* building, float factor);

    // Force points.
    // The points of the current level (0 without upgrades).
    void RebuildForcePoints();
    // The least used point, the nearest of equal ones; index -1 when none.
    void AcquireForcePoint(const xEntity::eEntity* unit, int& level, int& index);
    // One use less, only for a point of the current level.
    void ReleaseForcePoint(const xEntity::eEntity* unit, int level, int index);
    // The point's position (index modulo the points); the building's own
    // position without points and for a negative index.
    Vec3 GetForcePointPosition(int index) const;
    const ForcePoints& GetForcePoints() const { return forcePoints; }

    // What a building re-created for a new look takes over from the one it
    // replaces: its guild, mood, construction and money.
    struct GAME_API LogicState {
        std::vector<xEntity::eEntity*> members;
        Utils::Brownie brownie;
        bool in_build = false;
        std::unique_ptr<Utils::CashMachine> cashMachine;
    };
    // Moves the state out; the building is left without money.
    LogicState TakeLogicState();
    void GiveLogicState(LogicState state);
    // Rebuilds the damage the building shows, and its pieces, for the look
    // it wears now and its current health.
    void RebuildDamage();
    // How many times the damage was rebuilt.
    int DamageRebuilds() const { return damageRebuilds_; }

    // Stripped copies of a prototype, far off the map and without the game
    // logic of a building (buildings_building_copies.cpp); made without
    // drawing from the game's generator. Null when the raw id gives none.
    // The scene does not hold a copy: the caller deletes it.
    // The build-area copy keeps its build area and its parts of level 0
    // that are no scaffolds, made visible and never fogged.
    static xEntity::eEntity* CreateBuildArea(const xEntity::xRaw::eId& raw);
    // The preview copy keeps its parts but the static pieces and those of
    // higher levels.
    static xEntity::eEntity* CreateBuildPreview(const xEntity::xRaw::eId& raw);
    // Shows or hides the placed parts, then the entity; nothing for null.
    static void SetVisibleWithParts(xEntity::eEntity* entity, bool visible);
    // Once (stampset): the stamp of the raw id stamp (when set) and an
    // invisible "vhdummy" at the building's placement; the dummy gets a copy
    // of the building's zones, no obstacles, and a build ground applied at
    // once (buildings_building_stamp.cpp).
    void SetupStamp();

    // Pieces (buildings_building_sections.cpp).
    // Sorts the pieces of the owner's structure into the sets; a building
    // that is no structure gets -1 as its last health.
    void InitPieces();
    // The pieces in the intact look (force: also when they show it), in
    // the damaged one, and the intact one from 95 % health on (with
    // has_static, unless shown).
    void SetPiecesIntact(bool force);
    void SetPiecesDamaged(bool force);
    void SetPiecesIntactIfHealthy();
    // Sorts the piece into the sets as the first sort does.
    void AddPiece(xEntity::eEntity* piece);
    // The same for a piece whose extender the caller holds.
    void AddPiece(xEntity::eEntity* entity, const BuildingPiece& piece);
    // Out of every set; the building goes with its last current piece
    // while its health is below 1 % (or it has no health).
    void RemovePiece(xEntity::eEntity* piece);
    // Puts a new piece of the prototype at the place (through the owner's
    // property "structure/<place>") in the old one's stead.
    void AddStructurePiece(const string& place, const string& prototype, xEntity::eEntity* oldPiece);
    // Starts building the level: its pieces come out of the future set.
    void StartUpgrade(int level);
    // Ends a construction or an upgrade: scaffolds vanish, 7000329, the
    // first-construction lock goes, the level's effects apply.
    void CompleteConstruction();
    // Deletes every piece of the broken set.
    void DeleteAllPieces();
    // A piece finished fading in; the damage work hears of it.
    void PieceAppeared(xEntity::eEntity* piece) { (void)piece; }

    // Damage (buildings_building_damage.cpp and its neighbours).
    // The health update without an attacker; with force it runs for an
    // owner not spawned yet and for an unchanged health too.
    void UpdateHealthState(bool force);
    // Breaks intact pieces down to the share the health above the floor
    // leaves whole, the nearest to the hit point first; a hit point at the
    // origin counts as high above the building.
    void BreakPieces(float percent, const Vec3& impulse, const Vec3& hit);
    // Rebuilds broken and unbuilt pieces, the lowest first, one per price
    // of health gained (every one left with force); completes a
    // construction at 100 %.
    void RebuildPieces(float percent, bool force);
    // At no health, once: every current piece breaks, the stamp and the
    // building go, the kingdom hears of it (7000325).
    void Collapse(const Vec3& impulse, const Vec3& hit);
    // Lights the fire bones of each threshold the health fell below, puts
    // out those it rose above (every fire at no health or while building
    // a level).
    void UpdateFireFX(float oldPercent, float newPercent);
    void PlayHealthSounds(float oldPercent, float newPercent);
    // The largest number of pieces one breaking or rebuilding pass takes.
    static constexpr size_t kPassPieces = 250;

    // "vhBuildingSOS": the health percent below which an attacked building
    // calls for help; "vhBuildingSOSCounter": every how many attacks it
    // calls; "vhBuildingSOSTime": how long the heroes inside protect it.
    static float sosPercent;
    static int32_t sosCounter;
    static float sosTime;

    static constexpr const char* kUpgradingUnbuilt = "Upgrading of non completely build building!\n";
    static constexpr xDebug::eWhere kUpgradingUnbuiltWhere{"Buildings/Building", 1330};
    static constexpr const char* kNoStructureProperty = "Can't set structure piece: no property ";
    static constexpr xDebug::eWhere kNoStructurePropertyWhere{"Buildings/Building", 0};

    // An entity the building keeps beside it (a construction site); it goes
    // with the old look.
    eSoftLink<xEntity::eEntity> extraEntity;
    // Made in place of another for a new look.
    bool recreated = false;
    // The piece sets, each ordered by entity id: built breakable pieces
    // broken and whole, the pieces of every level up to the current one,
    // those of them not built yet, and those of higher levels.
    SectionSet brokenPieces;
    SectionSet intactPieces;
    SectionSet currentPieces;
    SectionSet toBuildPieces;
    SectionSet futurePieces;
    bool piecesShownIntact = false;

    float onepiecebuildhealthpercentprice = -1.0f;
    xEntity::xRaw::eId stamp;
    bool stampset = false;
    Utility::EntityLink stampEntity;
    float sos = 24.0f;
    int32_t sos_counter = 0;
    ForcePoints forcePoints;
    bool destroyed = false;
    bool has_static = false;
    // The places that reported the missing door point, each once: the
    // tasks that ask again are refused without a new report.
    mutable std::vector<xDebug::eWhere> missingDoorReports;

private:
    void OnSpawn();
    void OnDelete();
    void OnMemberLeaves(xEntity::eEntity* member);
    // Notification 92 to the owner, then to the units in its home and those
    // on their way in.
    void AnnounceState(int32_t oldState, int32_t newState);
    void ShowFX(bool show) const;
    void BindCashMachine(const KingdomDescriptor& kingdom);
    // The health update of the quant.
    void UpdateHealth() { UpdateHealth(nullptr, false); }
    void UpdateHealth(xEntity::eEntity* attacker, bool force);
    // A damage (71) or no-health (79) notification: the health update with
    // its attacker, then, for damage, the call for help.
    void OnHealthNotify(xEntity::eEntity* attacker, bool damage);
    // The impulse a fall of health by delta gives the breaking pieces.
    Vec3 HealthImpulse(Vec3 direction, float delta);
    void CallForHelp(xEntity::eEntity* attacker);

    // The owner's extenders, found again when they may have changed.
    const OwnExtenders& Own() const
    {
        if (own_.stamp != xEntity::eExtenders::ChangeStamp() || own_.owner != Owner())
            FindOwn();
        return own_;
    }
    void FindOwn() const;
    void GatherUse() const;

    int damageRebuilds_ = 0;
};

// A unit with money on its personal cash card, or a building whose cash
// machine holds money: something a thief may take.
GAME_API bool HasSomethingToSteal(const xEntity::eEntity* entity);

}  // namespace Game
