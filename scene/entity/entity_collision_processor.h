#pragma once
// The collision processor (the scene extender "collision_processor"): what
// becomes of two entities whose areas touch in the main storage. Each
// quant every entity's zones extender hands it its contacts; for each pair
// it decides from the two collider profiles, volumes and physics states,
// and makes the overlaps, the "contact" notifications, the pushing masses,
// the physical contacts of the bodies and the ram, block and crush calls.
// A host replaces the kind's create function before the first scene to
// bring its own rules; an override of a rule calls the base first.
//
//     class eGameCollisions : public xEntity::eCollisionProcessor {
//         bool IgnoreContact(xEntity::eEntity* a, xEntity::eEntity* b) override
//         {
//             return eCollisionProcessor::IgnoreContact(a, b) || Ghost(a);
//         }
//     };
#include "scene/scene/scene_extender.h"
#include "scene/scene_api.h"

namespace xSpatial {
struct eCollisionPoint;
}

namespace xEntity {

class eEntity;

class SCENE_API eCollisionProcessor : public xScene::eExtender {
public:
    eCollisionProcessor() = default;

    // One contact of entity's area with another entity's. Of a contact
    // both entities hold, a quanted other handles it (side 1 is left).
    virtual void Collide(eEntity* entity, const xSpatial::eCollisionPoint& point);
    // Whether a, moving, may collide with b: b is not being deleted, b's id
    // is in a's collide set, a is simulated unless its profile wants it
    // only then, and b hangs on no bone unless it is open for crushing.
    virtual bool CanCollide(eEntity* a, eEntity* b);
    // Whether a ignores the contact with b: its profile takes no contacts
    // or none with b's id; it may push b's id and b is an actor that is not
    // operatable, or an enemy.
    virtual bool IgnoreContact(eEntity* a, eEntity* b);
    // The game's hooks; nothing in the base.
    virtual bool CantCrush(eEntity* a, eEntity* b) { return false; }
    virtual void ProcessCrush(eEntity* a, eEntity* b) {}
    virtual bool SetBlocked(eEntity* entity) { return false; }
    // Before a contact notification naming the entity as effector.
    virtual void SetupStat(eEntity* entity) {}

    const eStaticInfo& E_StaticInfo() const override { return static_info; }
    // The current scene's processor, made on first use; null outside a
    // scene.
    static eCollisionProcessor* Get() { return static_cast<eCollisionProcessor*>(SE_Get(static_info)); }
    static eCollisionProcessor* SE_Find() { return static_cast<eCollisionProcessor*>(xScene::eExtender::SE_Find(static_info.id)); }
    // Not constant: a host sets its own create function here before the
    // first scene is made.
    static eStaticInfo static_info;
};

}  // namespace xEntity
