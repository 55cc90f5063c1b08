// A unit's death: notifications, the phases and what each does, the quant
// that fades the unit and its grave, the grave and its selection volume.
#include "game/death/death_unit_death.h"

#include <algorithm>

#include "base/console.h"
#include "base/event.h"
#include "game/ai/ai_emotions_manager.h"
#include "game/ai/ai_mover.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/extenders/extenders_mana.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_unit.h"
#include "game/utility/utility_entity.h"
#include "geometry/matrix34.h"
#include "loombase/quant.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_opacity.h"
#include "scene/entity/entity_spawn.h"
#include "scene/entity/entity_volume.h"
#include "scene/entity/entity_volume_ables.h"
#include "scene/entity/entity_volume_generic.h"
#include "scene/entity/entity_volumes.h"
#include "scene/scene/scene.h"
#include "traceable/box.h"

namespace Game {
namespace {

// Carries a dead unit through its phases. OnDie() enters the dying phase, an animation
// notification moves it on to the fading corpse, and from there OnQuant() steps to the next phase
// as the phase timer runs out. SetPhase() does the work of entering a phase and turns the quants
// on; OnQuant() moves the two visibilities, which ApplyOpacity() then writes to the unit and its
// grave. Removal has its own timer, and while that is set the phases stand still.
const eTag kDeathRequest("death");
const eTag kIdleRequest("idle");
const eTag kDeathFrame("DEATH");
const eTag kFinalDeath("FINAL_DEATH");
const eTag kHeadFx("head_fx_point");
const eTag kGraveVolume("grave_sel_vol");
// The place of a unit that is gone: far off the map.
const Vec3 kSoulPlace(1000.0f, 0.0f, 0.0f);
constexpr float kLoseTime = 2.0f;
// Visibility lost per second: from 1.0 the unit reaches kLoseEnd (0.1) after 1.8 seconds, inside
// the 2 seconds of kLoseTime.
constexpr float kLoseFade = 0.5f;
constexpr float kLoseEnd = 0.1f;
// A visibility this small is a rounding rest and counts as fully faded.
constexpr float kInvisible = 1.1920929e-07f;

// The data lives on the stack and is passed by pointer, so it is valid only until Send() returns.
void SendEntity(uint32_t id, xEntity::eEntity* entity)
{
    const eEntityNumber data(entity, 0);
    eEvent(id, &data).Send();
}

void SendNumber(uint32_t id, xEntity::eEntity* entity, int value)
{
    const eEntityNumber data(entity, value);
    eEvent(id, &data).Send();
}

// Whether the unit is inside a building, as its unit extender tells.
bool InsideBuilding(const xEntity::eEntity* unit)
{
    const Unit* extender = Extender<Unit>(unit);
    return extender && extender->inBuilding;
}

// A unit without a mover is left alone. Switching off also ends the movement under way; switching
// on gives no order.
void SetMover(xEntity::eEntity* unit, bool active)
{
    if (AI::eIMover* mover = AI::eIMover::Get(unit)) {
        mover->Active(active);
        if (!active)
            mover->IdleAgainStopMoving();
    }
}

}  // namespace

float UnitDeath::resurrectMana = 80.0f;
float UnitDeath::resurrectHealth = 80.0f;

UnitDeath::UnitDeath() = default;
UnitDeath::~UnitDeath() = default;

const char* UnitDeath::FullName() const
{
    // Static, because the caller gets a bare pointer into the string, which must outlive the call.
    static const string name = MakeFullName("unitdeath");
    return name.c_str();
}

const char* UnitDeath::PhaseName(int phase)
{
    // Indexed by DeathPhase, so the order must follow the enum: names[4] is "grave_alive", as
    // DP_GraveAlive is 4. The same names are the keys of "long_phases" and the labels under
    // "Times".
    static const char* const names[kPhases] = {"unit_die",       "unit_alive",         "unit_putrefaction",
                                               "unit_resurrection", "grave_alive",     "grave_putrefaction",
                                               "grave_resurrection", "soul"};
    return phase >= 0 && phase < kPhases ? names[phase] : "";
}

int UnitDeath::PhaseOf(const string& name)
{
    for (int phase = 0; phase < kPhases; ++phase)
        if (name == PhaseName(phase))
            return phase;
    return -1;
}

bool UnitDeath::IsSoul(const xEntity::eEntity* entity)
{
    const auto* death = dynamic_cast<const UnitDeath*>(Extender<Death>(entity));
    return death && death->phase_ == DP_Soul;
}

bool UnitDeath::IsDeadPhase(const xEntity::eEntity* entity)
{
    const auto* death = dynamic_cast<const UnitDeath*>(Extender<Death>(entity));
    if (!death)
        return false;
    // The dying animation and the resurrection both answer false, although the is-alive flag is
    // still clear in them.
    switch (death->phase_) {
    case DP_UnitPutrefaction:
        return true;
    case DP_GraveAlive:
    case DP_GravePutrefaction:
    case DP_GraveResurrection:
        return !death->graveName_.empty();
    default:
        return false;
    }
}

bool UnitDeath::CanResurrect() const
{
    // A corpse that still fades (phase 2) cannot be resurrected yet, and a soul no longer can.
    return !graveName_.empty() &&
           (phase_ == DP_GraveAlive || phase_ == DP_GravePutrefaction || phase_ == DP_GraveResurrection);
}

void UnitDeath::OnNotify(xEntity::eNotify& notify)
{
    Death::OnNotify(notify);
    // The base took the quant; asked first, it spares the tests below.
    if (Notify<xEntity::NC_Quant>() || Notify<xEntity::NC_Rix>()) {
    } else if (Notify<NC_WorkState>()) {
        const auto& work = static_cast<const NC_WorkState&>(notify);
        // The editor shows deaths without playing them on.
        const bool game = xScene::eScene::the && xScene::eScene::the->GameMode();
        // Either of two animation frames ends the dying phase, each with its own kind of work
        // state. Without one of them the unit stays in phase 0, which has no timer to move it on.
        if (game && ((work.name == kDeathFrame && work.kind == 2) || (work.name == kFinalDeath && work.kind == 0)))
            SetPhase(DP_UnitPutrefaction);
    } else if (Notify<NC_Remove>()) {
        Remove();
    } else if (Notify<xEntity::NC_Spawn>()) {
        // A loaded phase was written straight into the field, so no event has told of it yet; a
        // unit stored with a standing grave reports 4 here.
        if (Owner() && !Owner()->Raw())
            SendNumber(EVENT_DEATH_PHASE, Owner(), phase_);
    }
}

void UnitDeath::OnDie()
{
    xEntity::eEntity* unit = Owner();
    // Runs after the base has cleared the flag, so whoever receives the event already finds the
    // unit dead.
    SendEntity(EntityClasses::IsHero(unit) ? EVENT_HERO_DIED : EVENT_UNIT_DIED, unit);
    AI::EmotionsManager::SetEmotion(unit, eTag::ZERO);
    SetPhase(DP_UnitDie);
}

void UnitDeath::Show(bool on)
{
    if (Owner() && Owner()->Visible() != on)
        Owner()->Visible(on);
}

void UnitDeath::SetPhase(int phase)
{
    // Stored before the work below, so anything that is notified from here reads the new phase.
    phase_ = phase;
    // Every phase has work for the quants that follow; alive, the first of
    // them shows the unit and lets the quants go.
    Utility::SetQuantNotify(this, true);
    xEntity::eEntity* unit = Owner();
    switch (phase) {
    case DP_UnitDie:
        SetMover(unit, false);
        if (unit)
            NC_AnimationRequest(kDeathRequest).Send(unit);
        break;
    case DP_UnitAlive:
        SetMover(unit, true);
        // The flag stays clear through the whole resurrection and is set only here. Entering this
        // phase with a living unit revives nothing and sends no alive-again messages.
        if (!IsAlive()) {
            Revive();
            unitVisibility_ = 1.0f;
            if (unit) {
                NC_AliveAgain().Send(unit);
                SendEntity(EVENT_ALIVE_AGAIN, unit);
            }
        }
        break;
    case DP_UnitPutrefaction:
    case DP_GraveAlive:
    case DP_GravePutrefaction:
    case DP_GraveResurrection:
        // The phase's value is the index of its time: DP_GraveAlive starts a timer of times_[4].
        Utility::QuantTimer::Start(phaseTimer_, times_[size_t(phase)]);
        break;
    case DP_UnitResurrection: {
        Utility::QuantTimer::Start(phaseTimer_, times_[DP_UnitResurrection]);
        SetMover(unit, true);
        // Adds a share of the maximum to what is left: mana 20 of 200 is 10 percent, plus 80 is
        // 90, so 180 is set. The test of the maximum keeps the division from a zero.
        if (Mana* mana = Extender<Mana>(unit); mana && mana->Max() > 0.0f)
            mana->SetMana((mana->Current() / mana->Max() * 100.0f + resurrectMana) * mana->Max() * 0.01f);
        if (Health* health = Extender<Health>(unit); health && health->Max() > 0.0f)
            health->SetHealth((health->Current() / health->Max() * 100.0f + resurrectHealth) * health->Max() * 0.01f,
                              false);
        // The end of the corpse's fade made the unit invisible; without this the rising opacity
        // would show nothing.
        Show(true);
        if (unit) {
            NC_AnimationRequest(kIdleRequest).Send(unit);
            Utility::SpawnAttachedEntity(unit, kHeadFx, xEntity::xRaw::eId("ressurect"), false, false);
            SendEntity(EVENT_RESURRECTION, unit);
        }
        break;
    }
    case DP_Soul:
        // A soul keeps no tie to a building: both cards lose their keeper and the owner building
        // is cleared. The entity itself is not deleted, only moved off the map with its
        // orientation kept.
        if (Unit* extender = Extender<Unit>(unit)) {
            extender->taxCard.keeper.Set(0, 0);
            extender->personalCard.keeper.Set(0, 0);
            Unit::SetOwnerBuilding(unit, nullptr);
        }
        if (unit) {
            unit->SetPlacementMatrix(Matrix34(unit->Orientation(), kSoulPlace), nullptr);
            const eEntityNumber data(unit, 0);
            eEvent(EVENT_SOUL_PHASE, &data).Send();
        }
        break;
    default:
        break;
    }
    // Sent last, when the work of the phase is done; in the soul phase it follows the soul's own
    // event.
    SendNumber(EVENT_DEATH_PHASE, unit, phase);
}

void UnitDeath::Resurrect(bool keepOwnerBuilding)
{
    // Neither the phase nor the grave name is tested here; CanResurrect() is the test for both.
    // The building is settled first, so the resurrection event goes out after it.
    if (!keepOwnerBuilding)
        Unit::AssignOwnerBuilding(Extender<Unit>(Owner()));
    SetPhase(DP_UnitResurrection);
}

void UnitDeath::Remove()
{
    xEntity::eEntity* unit = Owner();
    if (!unit)
        return;
    if (InsideBuilding(unit)) {
        DropGrave();
        // The unit goes with the scene's next purge: it is the one being
        // notified, and its extenders are still in use.
        xEntity::Delete(unit, xEntity::DM_PLAIN);
        return;
    }
    xEntity::eSpawn(xEntity::xRaw::eId("lose_fx")).Position(unit->Position());
    // Being set is what makes OnQuant() fade the unit; the deletion follows from the visibility,
    // not from this timer's end.
    Utility::QuantTimer::Start(loseTimer_, kLoseTime);
    Utility::SetQuantNotify(this, true);
}

void UnitDeath::DropGrave()
{
    // Done even without a grave, so the unit's own volumes can be picked again.
    SetGraveSelection(false);
    if (xEntity::eEntity* grave = grave_.Get()) {
        // The link is emptied before the deletion, so code that runs during it finds no grave.
        grave_ = nullptr;
        Utility::DeleteEntityNow(grave);
    }
}

void UnitDeath::SpawnGrave()
{
    // One grave at a time: a second call while the first stands does nothing.
    if (grave_.Get() || !Owner())
        return;
    xEntity::eEntity* unit = Owner();
    xEntity::eEntity* grave = xEntity::eSpawn(xEntity::xRaw::eId(graveName_.c_str()))
                                  .Position(unit->Position())
                                  .Direction(unit->Orientation().AxisX());
    // The phases go on without a grave: ApplyOpacity() and DropGrave() both pass over an empty
    // link.
    if (!grave) {
        xConsole::eWriter(3) << "Cannot spawn grave \"" << graveName_ << "\"." << xConsole::endl;
        return;
    }
    grave_ = grave;
    grave->ConstrainMode(4);
    grave->SetPlacement(nullptr, nullptr);
    *xEntity::xOpacity::Get(this, grave) = 0.0f;
    // Both records are renewed along with the opacity. A new grave may lie at a deleted one's
    // address, and the pointer alone would not tell them apart.
    shownGraveOf_ = grave;
    shownGrave_ = 0.0f;
    SetGraveSelection(true);
}

void UnitDeath::SetGraveSelection(bool on)
{
    xEntity::eEntity* unit = Owner();
    if (!unit)
        return;
    xEntity::eVolumes* volumes = xEntity::Volumes(unit);
    if (!volumes)
        return;
    for (xEntity::eVolume* volume : volumes->List())
        if (volume->Name() != kGraveVolume)
            volume->Able(xEntity::VA_SELECT, !on);
    xEntity::eVolume* grave = xEntity::VolumeFind(unit, kGraveVolume);
    // Added only when switching on. Switching off leaves the volume in place without selection,
    // ready for the next grave.
    if (!grave && on)
        grave = xEntity::VolumeAdd(unit, kGraveVolume);
    if (!grave)
        return;
    grave->Able(xEntity::VA_SELECT, false);
    if (on) {
        grave->Able() = xEntity::eVolumeAbles();
        grave->Able(xEntity::VA_SELECT, true);
        // Built only if the volume has no box yet, so one that brings its own keeps it. The
        // default box is raised 0.5 along z.
        if (!grave->Box() && grave->Generic()) {
            xEntity::eVolumeGeneric& generic = *grave->Generic();
            generic.Shape(new xTraceable::eBox(Vec3(0.8f, 0.3f, 0.8f)));
            if (unit->Skeleton())
                generic.bone = unit->Skeleton()->Name();
            generic.local = Matrix34::ID;
            generic.local.Position() = Vec3(0.0f, 0.0f, 0.5f);
            grave->Box(generic.Shape());
        }
    }
    grave->Update();
}

void UnitDeath::ApplyOpacity()
{
    // An exact comparison is enough, as the shown value is a copy of the one last written.
    if (Owner() && unitVisibility_ != shownUnit_) {
        *xEntity::xOpacity::Get(this, Owner()) = unitVisibility_;
        shownUnit_ = unitVisibility_;
    }
    xEntity::eEntity* grave = grave_.Get();
    if (grave && (grave != shownGraveOf_ || graveVisibility_ != shownGrave_)) {
        *xEntity::xOpacity::Get(this, grave) = graveVisibility_;
        shownGraveOf_ = grave;
        shownGrave_ = graveVisibility_;
    }
}

void UnitDeath::OnQuant()
{
    const float step = eQuantImpl::delta;
    // Comes before the phases and returns, so a unit being removed enters no further phase.
    if (loseTimer_.IsSet()) {
        unitVisibility_ -= kLoseFade * step;
        graveVisibility_ -= kLoseFade * step;
        ApplyOpacity();
        // A corpse already faded to 0.1 or less goes in the first quant.
        if (unitVisibility_ <= kLoseEnd) {
            loseTimer_.Stop();
            DropGrave();
            // The scene's purge takes the unit: its extenders are in use.
            xEntity::Delete(Owner(), xEntity::DM_PLAIN);
        }
        return;
    }
    // The phase is read once: one entered below gets its own case only in the next quant.
    switch (phase_) {
    case DP_UnitPutrefaction:
        if (phaseTimer_.Expired()) {
            // The grave must exist before its rising phase starts, since that phase fades it in.
            // Without a name the unit becomes a soul at once.
            if (!graveName_.empty()) {
                SpawnGrave();
                SetPhase(DP_GraveResurrection);
            } else {
                SetPhase(DP_Soul);
            }
        }
        // Spreads the fade over the phase: with a time of 4 seconds and a step of 0.1, each quant
        // takes 0.025. The step is still taken in the quant that ends the phase.
        unitVisibility_ = std::max(0.0f, unitVisibility_ - step / times_[DP_UnitPutrefaction]);
        if (Owner() && Owner()->Visible() && unitVisibility_ <= kInvisible)
            Owner()->Visible(false);
        break;
    case DP_GraveResurrection:
        if (phaseTimer_.Expired())
            SetPhase(DP_GraveAlive);
        graveVisibility_ = std::min(1.0f, graveVisibility_ + step / times_[DP_GraveResurrection]);
        break;
    case DP_GraveAlive:
        if (phaseTimer_.Expired())
            SetPhase(DP_GravePutrefaction);
        break;
    case DP_UnitResurrection:
        if (phaseTimer_.Expired()) {
            DropGrave();
            SetPhase(DP_UnitAlive);
            // SetPhase() has put the unit's visibility to 1; the next quant writes it and then
            // lets the quants go.
            return;
        }
        unitVisibility_ = std::min(1.0f, unitVisibility_ + step / times_[DP_UnitResurrection]);
        graveVisibility_ = std::max(0.0f, graveVisibility_ - step / times_[DP_UnitResurrection]);
        break;
    case DP_GravePutrefaction:
        if (phaseTimer_.Expired()) {
            DropGrave();
            SetPhase(DP_Soul);
            return;
        }
        graveVisibility_ = std::max(0.0f, graveVisibility_ - step / times_[DP_GravePutrefaction]);
        break;
    default:
        break;
    }
    // One call after the switch writes whatever the phase changed.
    ApplyOpacity();
    // Alive and shown, the unit has nothing to do in a quant.
    if (phase_ == DP_UnitAlive)
        Utility::SetQuantNotify(this, false);
}

template <>
UnitDeath* Extender<UnitDeath>(const xEntity::eEntity* entity)
{
    return dynamic_cast<UnitDeath*>(Extender<Death>(entity));
}

}  // namespace Game
