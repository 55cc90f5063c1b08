#pragma once
// Script values of the scene: one that holds an entity and one that holds a
// script notification ("ii"), and the entity a running script works for.
//
//     xRix::eValue value;
//     xEntity::Set(knight, &value);                 // a script value for the knight
//     ...                                           // the knight is destroyed
//     xEntity::eEntityManipulator* m = ...;         // Unpack(&m, value)
//     m->Target();                                  // null, never freed memory
//
//     xEntity::eEntity* me = xEntity::ScriptContextEntity();   // inside an atom
//
// An entity value follows its entity through the entity's delivery signal:
// once the entity is destroyed, every value that held it, stored in a
// script's variables or standing as a stack's context, gives null and
// stores the id 0xFFFF.
#include <cstdint>
#include <memory>

#include "loombase/soft_link.h"
#include "rix/value.h"
#include "scene/entity/entity_delivery.h"
#include "scene/scene_api.h"
#include "script/manipulator.h"

namespace xEntity {

class eEntity;
class eNotifyScript;

// A script value holding a weak link to an entity.
class SCENE_API eEntityManipulator : public xScript::eManipulator, private xDelivery::eReceiver {
public:
    // The registered prototype's index and no entity.
    eEntityManipulator();
    explicit eEntityManipulator(eEntity* entity);
    eEntityManipulator(const eEntityManipulator& other);
    eEntityManipulator& operator=(const eEntityManipulator&) = delete;

    // The entity's reflection server; null without an entity.
    xRix::eServer* Target() override;
    // The entity's 16-bit id in hexadecimal; 0xFFFF without an entity.
    void Store(xIo::xSdl::eWriter& writer) override;
    // An id, validated through the load's remap tables, then the entity of
    // that id; none when no entity has it.
    void Load(xIo::xSdl::eReader& reader) override;
    // The bytes of a value name the entity by a handle that outlives it: a
    // value whose entity is gone gives none.
    void FromValue(const void* bytes) override;
    void ToValue(void* bytes) override;
    // sizeof(void*): the handle's width.
    int DataSize() override;
    // Nothing: the link follows the entity by itself.
    void Suspend() override;
    // A new value for the same entity, with the same index and name.
    eManipulator* Clone() override;

    eEntity* Entity() const;
    // Links the entity (null: none).
    void Link(eEntity* entity);

    // The index of the registered prototype; -1 before the library's load.
    static int RegisteredIndex();

protected:
    // Drops the link.
    ~eEntityManipulator() override;

private:
    // The entity was destroyed: the link is dropped.
    void HandleSignal(const xDelivery::eInfo& info) override;

    eSoftLink<eEntity> entity_;
};

// A script value of the type "ii" holding a script notification, owned or
// not.
class SCENE_API eInteractionManipulator : public xScript::eManipulator {
public:
    // The registered prototype's index and no notification.
    eInteractionManipulator();
    // Holds the notification without owning it.
    explicit eInteractionManipulator(eNotifyScript* notify);
    eInteractionManipulator(const eInteractionManipulator&) = delete;
    eInteractionManipulator& operator=(const eInteractionManipulator&) = delete;

    // The notification's reflection server, unfrozen first (its frozen bit
    // cleared and OnFrozen called); null without one.
    xRix::eServer* Target() override;
    // The notification's own stored form.
    void Store(xIo::xSdl::eWriter& writer) override;
    // An owned notification is deleted; a new one read from the reader is
    // owned. Without a class name ahead (a value stored without one) it
    // holds none.
    void Load(xIo::xSdl::eReader& reader) override;
    // The bytes of a value name the notification by a handle that outlives
    // it: a value whose notification is gone gives none. Taking another
    // notification from bytes holds it unowned, letting an owned one go.
    void FromValue(const void* bytes) override;
    void ToValue(void* bytes) override;
    // sizeof(void*): the handle's width.
    int DataSize() override;
    // A value that does not own its notification switches to an owned copy
    // (the one it held is left alone); then the held notification is frozen
    // unless it is already.
    void Suspend() override;
    // A new value with the same index owning a copy of the notification, or
    // holding none.
    eManipulator* Clone() override;

    eNotifyScript* Notify() const { return notify_; }
    bool Owned() const { return owned_; }

    // The index of the registered prototype; -1 before the library's load.
    static int RegisteredIndex();

protected:
    // Deletes an owned notification.
    ~eInteractionManipulator() override;

private:
    void Release();

    eNotifyScript* notify_ = nullptr;
    bool owned_ = false;
};

// A new entity value for the entity; the caller owns it (Destroy).
SCENE_API eEntityManipulator* ScriptManipulator(eEntity* entity);
// A new interaction value holding the notification, not owning it.
SCENE_API eInteractionManipulator* ScriptManipulator(eNotifyScript& notify);
// Packs the entity into a reflection value as a script value.
SCENE_API void Set(eEntity* entity, xRix::eValue* value);
// The entity the running script works for: the innermost context object
// of the current script stack that is an entity; null when none is.
SCENE_API eEntity* ScriptContextEntity();

namespace xInternal {
// Registers the two value types with the script library, entity first.
SCENE_LOCAL void RegisterScriptValues();
SCENE_LOCAL void RegisterNotifyValue();
}  // namespace xInternal

}  // namespace xEntity
