// The script value holding an entity.
#include <cstring>
#include <memory>

#include "io/sdl_reader.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_script_values.h"
#include "scene/entity/internal/entity_script_handles.h"
#include "scene/scene/scene_manager.h"

namespace xEntity {

namespace {

// Holds an entity in a script value without keeping it alive. Changes of the held entity go
// through Link, which moves the subscription to the entity's destruction signal, and that signal
// sets the value to null. Saved descriptions carry the entity's number, raw script data a 64-bit
// handle. RegisterScriptValues must run before values are made, since the constructor copies the
// index drawn there.
int entityIndex = -1;
// The registered prototype, for the life of the library.
std::unique_ptr<eEntityManipulator, xScript::eManipulatorDeleter> entityPrototype;

}  // namespace

eEntityManipulator::eEntityManipulator() { index = entityIndex; }

eEntityManipulator::eEntityManipulator(eEntity* entity) : eEntityManipulator() { Link(entity); }

eEntityManipulator::eEntityManipulator(const eEntityManipulator& other) : xScript::eManipulator(other)
{
    Link(other.Entity());
}

eEntityManipulator::~eEntityManipulator() { Link(nullptr); }

int eEntityManipulator::RegisteredIndex() { return entityIndex; }

eEntity* eEntityManipulator::Entity() const { return entity_.Get(); }

void eEntityManipulator::Link(eEntity* entity)
{
    eEntity* old = entity_.Get();
    if (old == entity)
        return;
    // Unsubscribes while the old entity is still at hand; otherwise its later destruction would
    // clear a value that by then holds another entity.
    if (old)
        old->Loose(this);
    entity_ = entity;
    if (entity)
        entity->Catch(xDelivery::SIGNAL_DESTROYED, this);
}

// The signal's data is not looked at: Link subscribes to destruction and nothing else.
void eEntityManipulator::HandleSignal(const xDelivery::eInfo&) { Link(nullptr); }

xRix::eServer* eEntityManipulator::Target() { return entity_.Get(); }

void eEntityManipulator::Store(xIo::xSdl::eWriter& writer) { xEntity::Store(entity_.Get(), writer); }

void eEntityManipulator::Load(xIo::xSdl::eReader& reader)
{
    const int number = reader.GetInt();
    eEntity* entity = nullptr;
    // Checked before narrowing to 16 bits: -1 would become 65535. A number out of range loads as
    // null.
    if (number >= 0 && number < eEntityId::None) {
        eEntityId id(static_cast<uint16_t>(number));
        xScene::ObjectIdValidate(id);
        entity = Find(id);
    }
    Link(entity);
}

void eEntityManipulator::FromValue(const void* bytes)
{
    uint64_t handle = 0;
    // Copied bytewise, as the buffer need not be aligned for a 64-bit read.
    std::memcpy(&handle, bytes, sizeof handle);
    Link(xInternal::ScriptHandleEntity(handle));
}

void eEntityManipulator::ToValue(void* bytes)
{
    const uint64_t handle = xInternal::ScriptHandle(entity_.Get());
    std::memcpy(bytes, &handle, sizeof handle);
}

int eEntityManipulator::DataSize() { return int(sizeof(void*)); }

void eEntityManipulator::Suspend() {}

xScript::eManipulator* eEntityManipulator::Clone() { return new eEntityManipulator(*this); }

eEntityManipulator* ScriptManipulator(eEntity* entity) { return new eEntityManipulator(entity); }

void Set(eEntity* entity, xRix::eValue* value)
{
    const std::unique_ptr<eEntityManipulator, xScript::eManipulatorDeleter> temporary(ScriptManipulator(entity));
    xRix::Pack(temporary.get(), value);
}

void xInternal::RegisterScriptValues()
{
    entityPrototype.reset(new eEntityManipulator);
    xScript::ManipulatorRegister(entityPrototype.get(), "entity");
    // The prototype itself was constructed with -1; registration gives it its index, which later
    // values take from here.
    entityIndex = entityPrototype->index;
    xInternal::RegisterNotifyValue();
}

}  // namespace xEntity
