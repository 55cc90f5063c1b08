// The nationality extender's fatherland, its change and its stored form.
#include "game/diplomacy/diplomacy_entity_nationality.h"

#include "base/console.h"
#include "game/buildings/buildings_building.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/diplomacy/internal/diplomacy_fatherland_stamp.h"
#include "game/extenders/extenders_extender.h"
#include "game/stdlib/stdlib_report.h"
#include "game/units/units_units_observer.h"
#include "io/sdl_iterator.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/scene/scene_events.h"
#include "scene/scene/scene_state.h"

namespace Game {

// Holds an entity's kingdom and keeps those who depend on it informed. Writes of the descriptor go
// through StoreFatherLand, which moves the shared stamp and tells the units observer, and the
// callers then report to the nation painters. SetNationality is the announced path, with
// notifications, colour and event; SetKingdomInPlace and loading are the quiet ones. Spawning
// subscribes to the removal of kingdoms and to game mode, which can later clear the fatherland or
// delete the entity.
int EntityNationality::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

void EntityNationality::MakeInstance(const eResource* source, unsigned long key)
{
    eExtender::MakeInstance(source, key);
    const auto* prototype = static_cast<const EntityNationality*>(source);
    StoreFatherLand(prototype->fatherland_);
    hasFatherLand = prototype->hasFatherLand;
    Internal::NationPaintersChanged();
}

void EntityNationality::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    eExtender::Store(writer, prototype);
    fatherland_.Store(writer, "fatherland");
    writer["havefatherland"] << hasFatherLand;
}

void EntityNationality::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (item.IsKey("fatherland")) {
        // Loaded into a copy and stored in one go, so that the stamp moves after the descriptor is
        // complete.
        KingdomDescriptor loaded = fatherland_;
        loaded.Load(item.Reader());
        StoreFatherLand(loaded);
        Internal::NationPaintersChanged();
    } else if (item.IsKey("havefatherland")) {
        item >> hasFatherLand;
        Internal::NationPaintersChanged();
    } else {
        eExtender::LoadIt(item);
    }
}

void EntityNationality::OnNotify(xEntity::eNotify& notify)
{
    eExtender::OnNotify(notify);
    if (Notify<xEntity::NC_Rix>()) {
    } else if (Notify<xEntity::NC_Spawn>()) {
        SetHandler(Kingdoms::kRemoved);
        SetHandler(xScene::EVENT_GAME_MODE_AFTER);
        // A new colour of the kingdom reaches it through the list.
        Internal::JoinNationPainters(*this, painterSlot_);
    } else if (Notify<NC_LookRebuilt>()) {
        ApplyKingdomColour();
    } else if (Notify<xEntity::NC_Quant>()) {
        // The colour once, on the first quant after creation.
        ApplyKingdomColour();
        // The colour is needed once, so the extender gives up its quants, and the owner then works
        // out again whether it still needs them.
        NotifyEnable<xEntity::NC_Quant>(false);
        QuantUse(false);
        if (xEntity::eEntity* owner = Owner())
            owner->UpdateQuantUsage();
    }
}

void EntityNationality::HandleEvent(eEvent& event)
{
    const uint32_t id = event;
    if (id == Kingdoms::kRemoved) {
        // The event concerns some kingdom, not necessarily this one, so the tags are compared
        // before anything is cleared.
        const auto* data = static_cast<const KingdomEvent*>(event.Data());
        if (!hasFatherLand || !data || data->descriptor.tag != fatherland_.tag)
            return;
        // Copied because the field is reset below. The notification goes out before the reset, so
        // its receivers still find the old fatherland in the extender.
        const KingdomDescriptor lost = fatherland_;
        if (xEntity::eEntity* owner = Owner())
            NC_FatherLandLost(lost).Send(owner);
        hasFatherLand = false;
        StoreFatherLand(KingdomDescriptor());
        // An entity whose kingdom was removed earlier counts here too, since the removal cleared
        // the flag.
        Internal::NationPaintersChanged();
    } else if (id == xScene::EVENT_GAME_MODE_AFTER && !hasFatherLand) {
        xEntity::eEntity* owner = Owner();
        if (!owner)
            return;
        xConsole::eWriter(3) << "Entity " << xEntity::Name(owner) << " " << int(owner->Id())
                             << "don't have nationality" << xConsole::endl;
        xEntity::Delete(owner, xEntity::DM_PLAIN);
    }
}

void EntityNationality::SetNationality(const KingdomDescriptor& to)
{
    // Only the tag is compared, and before the flag is set, so a call with the stored tag leaves
    // hasFatherLand as it was.
    if (to.tag == fatherland_.tag)
        return;
    // Kept by value, since StoreFatherLand overwrites the field and three later messages still
    // need the old kingdom.
    const KingdomDescriptor from = fatherland_;
    hasFatherLand = true;
    StoreFatherLand(to);
    Internal::NationPaintersChanged();
    xEntity::eEntity* owner = Owner();
    if (owner)
        NC_NationalityChanged(from, to).Send(owner);
    ApplyKingdomColour();
    if (owner) {
        NC_FatherLandChanged(from, to).Send(owner);
        // The event's data lives on the stack, so a listener must copy what it wants to keep.
        const NationalityChanged data(owner, from, to);
        eEvent(EVENT_NATIONALITY_CHANGED, &data).Send();
    }
}

void EntityNationality::SetKingdomInPlace(const KingdomDescriptor& to)
{
    StoreFatherLand(to);
    hasFatherLand = true;
    Internal::NationPaintersChanged();
    // Comes last, so that the building reads the new descriptor and the flag together.
    Building::PartChanged(Owner());
}

void EntityNationality::StoreFatherLand(const KingdomDescriptor& land)
{
    // Written before the stamp moves and the observer is told, so that whoever reads again on
    // either sign gets the new land.
    fatherland_ = land;
    FatherLandStamp::Move();
    // The units observer reads a listed unit's fatherland again before its
    // next look-up (whatever else changes with it is set by then).
    if (const xEntity::eEntity* owner = Owner())
        if (UnitsObserver* observer = UnitsObserver::SE_Find())
            observer->UnitChanged(owner);
}

const KingdomDescriptor* EntityNationality::CheckedFatherLand(const xEntity::eEntity* entity)
{
    const EntityNationality* nationality = CheckedExtender<EntityNationality>(entity);
    if (!nationality)
        return nullptr;
    if (!nationality->IsHaveFatherLand()) {
        ReportError(kNoFatherLandWhere, xEntity::Dump(entity) + " - " + kNoFatherLand +
                                            ": expression failed: extender->IsHaveFatherLand()");
        return nullptr;
    }
    // Points into the extender itself: a later change shows through it, and it must not outlive
    // the extender.
    return &nationality->FatherLand();
}

int32_t EntityNationality::RelationWith(const EntityNationality& other) const
{
    const Diplomacy* diplomacy = Diplomacy::Get();
    // There is no code for "no diplomacy", so the caller gets the exception instead of a relation.
    if (!diplomacy)
        throw Diplomacy::EKingdomNotFound(fatherland_.Name());
    return diplomacy->GetRelation(fatherland_, other.fatherland_);
}

const KingdomDescriptor& EntityKingdomDescriptor(const xEntity::eEntity* entity)
{
    // Static, so that the returned reference stays valid after the call.
    static const KingdomDescriptor none;
    if (!entity)
        return none;
    if (const EntityNationality* nationality = Extender<EntityNationality>(entity))
        return nationality->FatherLand();
    xConsole::eWriter(3) << "Entity with name <" << xEntity::Name(entity) << "> and id == "
                         << int(entity->Id()) << " with out nationality " << xConsole::endl;
    return none;
}

}  // namespace Game
