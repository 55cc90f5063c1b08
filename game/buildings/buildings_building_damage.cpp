// What a building does when its health changes: pieces break as it falls
// and come back as it rises, fires and sounds follow, debris flies from a
// hit, and at no health it collapses, once.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/ai/ai_attacker.h"
#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_building_section.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/extenders/extenders_visial_state_manager.h"
#include "game/stdlib/stdlib_stack_array.h"
#include "game/utility/utility_soft_deleter.h"
#include "loombase/randomizer.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_spawn.h"
#include "scene/entity/entity_structure.h"
#include "scene/entity/entity_zones.h"
#include "scene/scene/scene_state.h"

namespace Game {
namespace {

constexpr float kIntactPercent = 95.0f;
constexpr float kBreakFloor = 10.0f;
constexpr float kBreakSpan = 85.0f;
constexpr float kLeastChange = 1e-6f;
constexpr float kLeastPrice = 1e-7f;
constexpr float kGoneDelay = 6.0f;
constexpr float kImpulse = 256.0f;
constexpr float kHighAbove = 1000.0f;
// A zone marked so loses its enabled bit when the building collapses.
constexpr uint32_t kCollapsingZone = 0x40;

// A piece in a pass with the key it is ordered by.
struct Candidate {
    float key = 0.0f;
    uint16_t id = 0;
    xEntity::eEntity* entity = nullptr;
};
using Candidates = StackArray<Candidate, Building::kPassPieces>;

// Appends the pieces of the set until the pass is full (reported once).
void Gather(Candidates& pass, const SectionSet& set, float (*key)(const xEntity::eEntity*, const Vec3&), const Vec3& from)
{
    for (xEntity::eEntity* entity : set)
        if (!pass.TryPushBack({key(entity, from), entity->Id().Get(), entity}))
            return;
}

void Order(Candidates& pass)
{
    std::sort(pass.begin(), pass.end(), [](const Candidate& a, const Candidate& b) {
        return a.key != b.key ? a.key < b.key : a.id < b.id;
    });
}

float DistanceKey(const xEntity::eEntity* entity, const Vec3& hit) { return (entity->Position() - hit).Norm2(); }
float HeightKey(const xEntity::eEntity* entity, const Vec3&) { return entity->Position().z; }

// Unit length, or straight up when too short to tell.
Vec3 UnitOrUp(Vec3 direction)
{
    if (direction.Norm2() > 1e-10f)
        return direction / direction.Norm();
    return Vec3::K;
}

}  // namespace

float Building::sosPercent = 50.0f;
int32_t Building::sosCounter = 2;
float Building::sosTime = 20.0f;

void Building::UpdateHealthState(bool force) { UpdateHealth(nullptr, force); }

void Building::OnHealthNotify(xEntity::eEntity* attacker, bool damage)
{
    UpdateHealth(attacker, false);
    if (damage && attacker)
        CallForHelp(attacker);
}

void Building::RefreshByHealth() { UpdateHealth(nullptr, true); }

void Building::UpdateHealth(xEntity::eEntity* attacker, bool force)
{
    xEntity::eEntity* owner = Owner();
    if (!owner || (!owner->Spawned() && !force))
        return;
    if (piecesInitPending)
        InitPieces();
    const OwnExtenders& own = Own();
    if (!own.health)
        return;
    // The health tells the building each change (HealthChanged): the kept
    // reading is its own.
    const float percent = own.health_reading.percent;
    const float last = lastupdatedhealthpercent;
    if (!force && std::fabs(last - percent) < kLeastChange)
        return;
    UpdateFireFX(last, percent);
    PlayHealthSounds(last, percent);
    if (percent < kIntactPercent && kIntactPercent <= last && has_static && piecesShownIntact)
        SetPiecesDamaged(false);
    const Vec3 hit = attacker ? attacker->Position() : Vec3::ZERO;
    const Vec3 direction = attacker ? attacker->Orientation().AxisX() : Vec3::ZERO;
    const float delta = last - percent;
    if (VisialStateManager* states = Extender<VisialStateManager>(owner)) {
        if (delta >= 0.0f)
            states->ReportBroking(percent);
        else
            states->ReportBuilding(percent);
    }
    // The impulse (and the draws it may take) only where pieces fly: a
    // health that rises, as the first update after a load may find it,
    // leaves the game's sequence alone.
    if (percent > 0.0f) {
        if (last > percent)
            BreakPieces(percent, HealthImpulse(direction, delta), hit);
        else
            RebuildPieces(percent, false);
        lastupdatedhealthpercent = percent;
    } else {
        Collapse(HealthImpulse(direction, delta), hit);
    }
    if (!attacker)
        return;
    Vec3 debris = owner->Position();
    if (Attacker* weapon = Extender<Attacker>(attacker); weapon && weapon->Target())
        debris = weapon->GetAttackPoint(false);
    xEntity::eSpawn(xEntity::xRaw::eId("broken_building_parts")).Position(debris).Manager(xScene::MT_GAME).DoSpawn();
}

Vec3 Building::HealthImpulse(Vec3 direction, float delta)
{
    if (!(direction.Norm2() > 0.0f)) {
        // Three draws of the game's sequence, one after the other.
        const int a = int(xRnd::randomizer->Next() % 10);
        const int b = int(xRnd::randomizer->Next() % 10);
        const int c = int(xRnd::randomizer->Next() % 10);
        direction = Vec3(float(5 - a), float(5 - b), float(-5 - c % 5));
    }
    const float strength = delta > 0.0f ? kImpulse * (1.0f + std::pow(delta, 0.33f)) : kImpulse;
    Vec3 impulse;
    impulse.SetScale(UnitOrUp(direction), strength);
    return impulse;
}

void Building::BreakPieces(float percent, const Vec3& impulse, const Vec3& hitPoint)
{
    onepiecebuildhealthpercentprice = -1.0f;
    const float step = kBreakSpan / float(brokenPieces.size() + intactPieces.size());
    const float last = lastupdatedhealthpercent;
    // No pieces make the step infinite, and both counts 0.
    int64_t wholeBefore = int64_t(std::max(last - kBreakFloor, 0.0f) / step);
    const int64_t wholeAfter = int64_t(std::max(percent - kBreakFloor, 0.0f) / step);
    Vec3 hit = hitPoint;
    if (hit == Vec3::ZERO)
        hit = Owner() ? Owner()->Position() + Vec3(0.0f, 0.0f, kHighAbove) : Vec3(0.0f, 0.0f, kHighAbove);
    Candidates pass;
    Gather(pass, intactPieces, &DistanceKey, hit);
    Order(pass);
    const float force = impulse.Norm();
    for (const Candidate& candidate : pass) {
        if (wholeBefore == wholeAfter)
            break;
        BuildingPiece* piece = Extender<BuildingPiece>(candidate.entity);
        if (piece)
            piece->Break(hit, force);
        intactPieces.Erase(candidate.entity);
        // A piece that could not break went at once and left every set.
        if (piece && !candidate.entity->Deleting())
            brokenPieces.Insert(candidate.entity);
        --wholeBefore;
    }
}

void Building::RebuildPieces(float percent, bool force)
{
    const float last = lastupdatedhealthpercent;
    const size_t waiting = toBuildPieces.size() + brokenPieces.size();
    // Nothing to rebuild leaves the price unknown, never a division by 0.
    if (onepiecebuildhealthpercentprice < 0.0f && waiting > 0)
        onepiecebuildhealthpercentprice = std::max((kIntactPercent - last) / float(waiting), kLeastPrice);
    const float price = onepiecebuildhealthpercentprice;
    if (price > 0.0f && waiting > 0) {
        const float per = 1.0f / price;
        int64_t leftBefore = int64_t(std::max((kIntactPercent - last + price - 0.001f) * per, 0.0f));
        const int64_t leftAfter = int64_t(std::max((kIntactPercent - percent + price - 0.001f) * per, 0.0f));
        Candidates pass;
        Gather(pass, brokenPieces, &HeightKey, Vec3::ZERO);
        Gather(pass, toBuildPieces, &HeightKey, Vec3::ZERO);
        Order(pass);
        for (const Candidate& candidate : pass) {
            if ((brokenPieces.empty() && toBuildPieces.empty()) || (!force && leftAfter == leftBefore))
                break;
            if (BuildingPiece* piece = Extender<BuildingPiece>(candidate.entity))
                piece->Rebuild();
            brokenPieces.Erase(candidate.entity);
            toBuildPieces.Erase(candidate.entity);
            --leftBefore;
        }
    }
    if (in_build && percent >= 100.0f)
        CompleteConstruction();
}

void Building::Collapse(const Vec3& impulse, const Vec3& hit)
{
    if (destroyedEventSent)
        return;
    xEntity::eEntity* owner = Owner();
    const float force = impulse.Norm();
    // A piece that goes leaves the set: a copy is walked.
    const std::vector<xEntity::eEntity*> pieces = currentPieces.entities;
    for (xEntity::eEntity* entity : pieces)
        if (BuildingPiece* piece = Extender<BuildingPiece>(entity))
            piece->Break(hit, force);
    if (xEntity::eEntity* stampNow = stampEntity.Get()) {
        SoftDeleter::DeleteLater(stampNow, kGoneDelay);
        stampEntity = nullptr;
    }
    if (xEntity::eZones* zones = owner ? xEntity::Zones(owner) : nullptr) {
        for (xEntity::eZone* zone : *zones)
            if (zone->Has(kCollapsingZone))
                zone->Set(xEntity::eZone::ZF_Enabled, false);
        zones->UpdateAreas();
        zones->UpdatePnet();
    }
    UpdateFireFX(100.0f, 0.0f);
    destroyed = true;
    // The last piece may have taken the building with it, and told.
    if (!destroyedEventSent) {
        destroyedEventSent = true;
        const BuildingEvent data(owner, this);
        eEvent(EVENT_BUILDING_DESTROYED, &data).Send();
    }
    if (!owner || owner->Deleting())
        return;
    if (!xEntity::IsStructure(owner))
        SoftDeleter::DeleteLater(owner, kGoneDelay);
    else if (currentPieces.empty())
        xEntity::Delete(owner, xEntity::DM_PLAIN);
}

}  // namespace Game
