// The building piece's part in its building: ownership, attaching, showing
// and hiding, appearing, vanishing, breaking and rebuilding, overlaps and
// animation ends (its other notices are beside its quant).
#include "game/buildings/buildings_building_section.h"

#include <algorithm>

#include "game/buildings/buildings_building.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/extenders/extenders_visial_state_manager.h"
#include "game/units/units_entity_classes.h"
#include "game/utility/utility_text.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_api_bones.h"
#include "scene/entity/entity_api_physics.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_linker.h"
#include "scene/entity/entity_ns_classes.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_physics_simulator_rigid.h"
#include "scene/bone/bone_animation.h"
#include "scene/entity/entity_volume.h"
#include "scene/scene/scene_manager.h"

namespace Game {
namespace {

// Handles what a building piece does outside its quant: joining its building, coming into and out
// of view, and starting fades and breaks. Appear, StartVanishing and Break mostly set flags, an
// alpha or a deadline, and leave the gradual part to the quant. Show and HideQuietly also tell the
// building's VisialStateManager that its pieces changed. Attach sets the ownerbuilding link that
// StartVanishing, Rebuild and the destroyer test read directly, so without it they find no
// building to act on.
const eTag& SmokeTag()
{
    static const eTag tag("smoke");
    return tag;
}

// The root bone's tag for the view calls.
const eTag& RootBoneTag()
{
    static const eTag tag;
    return tag;
}

const eTag& DestroyerTag()
{
    static const eTag tag("destroyer");
    return tag;
}

}  // namespace

// Room for 24 ids up front, so OnOverlap need not allocate until a piece has touched more.
BuildingPiece::BuildingPiece() { touching.reserve(24); }

BuildingPiece::~BuildingPiece() = default;

int BuildingPiece::FastId()
{
    // Drawn once, at the first call, and then shared by all pieces as the id of the extender
    // class.
    static const int id = xEntity::NextFastId();
    return id;
}

xEntity::eEntity* BuildingPiece::BuildingEntity() const
{
    if (xEntity::eEntity* linked = ownerbuilding.Get())
        return linked;
    return Owner() ? xEntity::Linker(Owner())->Uplink() : nullptr;
}

void BuildingPiece::RequestOpacity()
{
    // Alpha can be set before the piece has an owner. The request then holds the value without an
    // entity, and OnOwnerSet attaches it later.
    if (Owner())
        opacity_.Attach(Owner());
    opacity_.value = alpha_;
    opacity_.Apply();
}

bool BuildingPiece::Shown() const { return Owner() && Owner()->Visible(); }

void BuildingPiece::Smoke(int code) const
{
    if (Owner())
        xEntity::ProcessViews(Owner(), xEntity::ePVCode(code), RootBoneTag(), SmokeTag());
}

void BuildingPiece::OnOwnerSet()
{
    xEntity::eEntity* owner = Owner();
    owner->Flag(xEntity::xFlags::dont_store_skeleton_state, true);
    NotifyScript(xEntity::NS_AnimationEnd::ir_info.key, -1);
    // A level of -1 means none was set, and only then is the entity's name read. A level already
    // present leaves the scaffold flag as it is too.
    if (level == -1) {
        const string name = xEntity::Name(owner);
        level = GetLevelFromName(name);
        scaffold = name.find("scaffold") != string::npos;
        if (scaffold) {
            built = true;
            QuantUse(true);
        }
    }
    owner->ConstrainMode(xEntity::eEntity::eCM_None);
    // An alpha taken before the owner (a prototype's) reaches it now.
    if (opacity_.entity != owner && (opacity_.entity || alpha_ != 1.0f)) {
        opacity_.value = alpha_;
        opacity_.Attach(owner);
    }
}

void BuildingPiece::OnNotifyScript(xEntity::eNotifyScript& notify, int parameter)
{
    eExtender::OnNotifyScript(notify, parameter);
    // Other script notices end here; only an animation's end is passed on, with its event data, to
    // the building's visual states.
    const auto* end = dynamic_cast<const xEntity::NS_AnimationEnd*>(&notify);
    if (!end)
        return;
    if (VisialStateManager* states = Extender<VisialStateManager>(BuildingEntity()))
        states->OnPieceAnimationEnd(end->event.data, Owner());
}

void BuildingPiece::OnOverlap(xEntity::eEntity* other)
{
    // A broken piece neither records touches nor lets a destroyer harm the building.
    if (!other || other == Owner() || broken)
        return;
    if (const BuildingPiece* piece = Extender<BuildingPiece>(other); piece && !piece->broken) {
        const uint16_t id = other->Id().Get();
        // Ids stay unique, and the slot of a vanished entity is reused so the list does not grow
        // with dead ids. With 5 and 9 held, 9 gone and 12 arriving, the list becomes 5 and 12.
        if (std::find(touching.begin(), touching.end(), id) == touching.end()) {
            // The entry of a piece that is gone is taken first.
            const auto gone = std::find_if(touching.begin(), touching.end(),
                                           [](uint16_t each) { return !xEntity::Find(xEntity::eEntityId(each)); });
            if (gone != touching.end())
                *gone = id;
            else
                touching.push_back(id);
        }
    }
    // An enemy "destroyer" that touches a piece tears the building down.
    xEntity::eEntity* building = ownerbuilding.Get();
    if (!building || !other->IsActor() || !EntityClasses::Has(other, DestroyerTag()))
        return;
    if (!Diplomacy::EntitiesHaveRelation(other, building, Diplomacy::enemy))
        return;
    // Health is set to zero instead of deleting the building, so a building without a Health
    // extender is left alone.
    if (Health* health = Extender<Health>(building))
        health->SetHealth(0.0f, false);
}

const xEntity::xRaw::eId& BuildingPiece::SmokeOf(const xEntity::eEntity* building)
{
    // Function statics, so the returned reference stays valid while a building attaches many
    // pieces with it.
    static const xEntity::xRaw::eId plain("building_smoke");
    static const xEntity::xRaw::eId magic("building_smoke_magic");
    return EntityClasses::Has(building, Building::MagicConstructionTag()) ? magic : plain;
}

void BuildingPiece::Attach(xEntity::eEntity* building, const string& place) { Attach(building, place, SmokeOf(building)); }

void BuildingPiece::Attach(xEntity::eEntity* building, const string& place, const xEntity::xRaw::eId& smoke)
{
    xEntity::eEntity* owner = Owner();
    if (!owner)
        return;
    if (ownerbuilding.Get() != building)
        ownerbuilding = building;
    if (placename != place)
        placename = place;
    // The link, the place name and this flag are set before AddPiece, which receives the piece and
    // may read them.
    attached = true;
    if (Building* extender = Extender<Building>(building))
        extender->AddPiece(owner, *this);
    owner->Visible(true);
    // The smoke view has to exist before the start code below is sent, as that code is addressed
    // to views by the same tag.
    xEntity::AddView(owner, smoke, SmokeTag(), RootBoneTag(), false);
    Smoke(xEntity::PVC_START);
}

void BuildingPiece::HideQuietly()
{
    xEntity::eEntity* owner = Owner();
    // A piece already out of view returns here, so its countdown is not restarted and the visual
    // states are not told again.
    if (!owner || !owner->Visible())
        return;
    owner->Visible(false);
    quietCountdown = kQuietQuants;
    QuantUse(true);
    if (VisialStateManager* states = Extender<VisialStateManager>(BuildingEntity()))
        states->PiecesChanged();
}

void BuildingPiece::Show()
{
    xEntity::eEntity* owner = Owner();
    if (!owner)
        return;
    owner->Visible(true);
    if (scaffold)
        QuantUse(true);
    Smoke(xEntity::PVC_STOP);
    if (VisialStateManager* states = Extender<VisialStateManager>(BuildingEntity()))
        states->PiecesChanged();
}

void BuildingPiece::Hide()
{
    Smoke(xEntity::PVC_STOP);
    // Ends a fade-in under way, which would otherwise still be marked as running on a hidden
    // piece.
    appearing = false;
    HideQuietly();
}

void BuildingPiece::Appear()
{
    if (is_static)
        return;
    built = true;
    SetAlpha(0.05f);
    HideQuietly();
    appearing = true;
    // Must follow HideQuietly, which sets the countdown to kQuietQuants for a visible piece. At
    // kAppearRate, going from 0.05 to 1 takes 0.95 / 0.25 = 3.8 seconds.
    quietCountdown = 0;
    QuantUse(true);
}

bool BuildingPiece::StartVanishing(bool immediately)
{
    const Building* building = Extender<Building>(ownerbuilding.Get());
    // A scaffold of level 2 stays while CurrentUpgrade() is 0 or 1 and may go from 2 on.
    if (!scaffold || !building || building->CurrentUpgrade() < level)
        return false;
    wanishing = true;
    forceVanishing = immediately;
    // Quant time is in milliseconds: the usual wait adds 8.0 * 1000 = 8000, an immediate one adds
    // nothing.
    timer = eQuantImpl::current + (immediately ? 0u : uint32_t(kVanishDelay * 1000.0f));
    return true;
}

void BuildingPiece::Break(const Vec3& hit, float force)
{
    xEntity::eEntity* owner = Owner();
    if (!owner)
        return;
    QuantUse(true);
    // Tested before the broken flag, so a piece that is already broken but has faded to nothing is
    // deleted by a further blow.
    if (!breakable || !owner->Visible() || alpha_ < 1e-6f) {
        DeleteSelf();
        return;
    }
    // A second blow neither pushes the piece again nor puts off its deadline.
    if (broken)
        return;
    // An inactive simulator is started before the impulse below, which needs a simulated body to
    // move.
    if (const auto* simulator = xEntity::xPhysics::RigidSimulator(owner); simulator && !simulator->Active())
        xEntity::xPhysics::SimulationTry(owner, xEntity::SR_FORCED, "BuildingPiece::Break");
    // Toward the hit point, or straight up when it lies on the piece.
    Vec3 direction = hit - owner->Position();
    direction.Unify();
    if (const xEntity::eEntity* building = ownerbuilding.Get())
        owner->Scale(building->Scale());
    Vec3 impulse;
    // The direction has unit length, so the impulse is as long as the force: 300 gives a length of
    // 300. It is applied one unit from the piece's position, not at its centre.
    impulse.SetScale(direction, force);
    xEntity::ImpulsiveForce(owner, owner->Position() + direction, impulse);
    if (xEntity::xPhysics::eRigidBody* body = xEntity::xPhysics::RigidBody(owner))
        body->SetLinearDamping(0.0f);
    timer = eQuantImpl::current + uint32_t(kVanishDelay * 1000.0f);
    broken = true;
}

void BuildingPiece::Rebuild()
{
    built = true;
    broken = false;
    // The building is given the place name and the kind's text to put a piece back there; this
    // entity is then marked to vanish.
    if (Building* building = Extender<Building>(ownerbuilding.Get()))
        building->AddStructurePiece(placename, Owner() ? Owner()->RawId().Text() : string(), Owner());
    wanishing = true;
}

bool BuildingPiece::IsAnimating() const
{
    const xEntity::eEntity* owner = Owner();
    if (!owner)
        return false;
    if (!xEntity::Animations(owner).Animators().empty() || !xEntity::Linker(owner)->Downlinks().empty())
        return true;
    // Reached only when the entity itself is at rest: no animators and nothing linked below it.
    const VisialStateManager* states = Extender<VisialStateManager>(ownerbuilding.Get());
    return states && states->IsManagedPiece(owner);
}

void BuildingPiece::DeleteSelf()
{
    xEntity::eEntity* owner = Owner();
    // The Deleting() test keeps a piece already on its way out from being deleted twice.
    if (owner && !owner->Deleting())
        xEntity::Delete(owner, xEntity::DM_PLAIN);
}

}  // namespace Game
