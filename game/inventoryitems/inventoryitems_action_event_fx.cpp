// Collecting and attaching the visual effects of an action's events.
#include "game/inventoryitems/inventoryitems_action_event_fx.h"

#include "game/utility/utility_entity.h"
#include "scene/bone/bone.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_raw_id.h"

namespace Game::UnitActions {
namespace {

// Room for the requests of one event, made once per list.
constexpr size_t kRequestsRoom = 10;

void Request(FxAttachRequests& requests, const ActionEventFx& fx, xEntity::eEntity* entity, const string& bone)
{
    // Null is filtered here, so CollectEventFx can pass its actor, target and missiles untested.
    if (!entity)
        return;
    FxAttachRequest request;
    request.effect = fx.effect.str();
    request.entity = entity;
    request.bone = bone;
    requests.push_back(std::move(request));
}

}  // namespace

void CollectEventFx(ActionEvent event, xEntity::eEntity* actor, xEntity::eEntity* target,
                    const ActionStaticData& data, const std::vector<xEntity::eEntity*>& missiles,
                    FxAttachRequests& requests)
{
    // Clearing keeps the vector's storage, so a list used again need not allocate. The reserved
    // room is no limit: more requests than that make it grow.
    requests.clear();
    requests.reserve(kRequestsRoom);
    // The index is itself the ActionFxPlace value, so requests come in the order of that
    // enumeration, not in the order of any file.
    for (int place = 0; place < kActionFxPlaces; ++place) {
        const ActionEventFx& fx = data.eventFx[place];
        if (fx.event != event)
            continue;
        const string& bone = fx.bone.str();
        switch (ActionFxPlace(place)) {
        case ActionFxPlace::Self:
            Request(requests, fx, actor, bone);
            break;
        case ActionFxPlace::Weapon:
            // The weapon hangs at its own point of the actor.
            Request(requests, fx, actor, fx.bone == eTag("root") ? string("p_weapon") : bone);
            break;
        case ActionFxPlace::Target:
            Request(requests, fx, target, bone);
            break;
        case ActionFxPlace::Arrow:
            // Three missiles give three requests for the one record; an empty list gives none,
            // which is how an event without missiles passes {}.
            for (xEntity::eEntity* missile : missiles)
                Request(requests, fx, missile, bone);
            break;
        }
    }
}

void AttachEventFx(const FxAttachRequests& requests)
{
    for (const FxAttachRequest& request : requests) {
        // The link is resolved only now, since a list may be held for a while between collecting
        // and attaching; an entity gone by then yields null.
        xEntity::eEntity* entity = request.entity.Get();
        if (!entity || request.effect.empty())
            continue;
        // The root is needed even when a bone is named, because its name stands in for "root" or
        // an empty text.
        xBone::eBone* root = entity->RootBone();
        if (!root)
            continue;
        // The root bone matches its own name before any bone below it.
        const eTag bone = request.bone.empty() || request.bone == "root" ? root->Name() : eTag(request.bone);
        Utility::SpawnAttachedEntity(entity, bone, xEntity::xRaw::eId(request.effect.c_str()), true, false);
    }
}

void FireEvent(ActionEvent event, xEntity::eEntity* actor, xEntity::eEntity* target, const ActionStaticData& data,
               const std::vector<xEntity::eEntity*>& missiles)
{
    // A list of its own for each call, so firing one event leaves alone the requests a caller has
    // collected for another, such as those waiting for missiles to land.
    FxAttachRequests requests;
    CollectEventFx(event, actor, target, data, missiles, requests);
    AttachEventFx(requests);
}

}  // namespace Game::UnitActions
