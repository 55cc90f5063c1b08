// The script value "ii" holding a script notification.
#include <cstring>
#include <memory>

#include "io/sdl_reader.h"
#include "scene/entity/entity_ns.h"
#include "scene/entity/entity_script_values.h"
#include "scene/entity/internal/entity_script_handles.h"

namespace xEntity {

namespace {

int notifyIndex = -1;
// The registered prototype, for the life of the library.
std::unique_ptr<eInteractionManipulator, xScript::eManipulatorDeleter> notifyPrototype;

// A new notification of the same class with the other's contents.
eNotifyScript* CopyOf(const eNotifyScript& notify)
{
    eNotifyScript* copy = notify.NewObject();
    notify.CopyTo(*copy);
    return copy;
}

}  // namespace

eInteractionManipulator::eInteractionManipulator() { index = notifyIndex; }

eInteractionManipulator::eInteractionManipulator(eNotifyScript* notify) : eInteractionManipulator()
{
    notify_ = notify;
}

eInteractionManipulator::~eInteractionManipulator() { Release(); }

int eInteractionManipulator::RegisteredIndex() { return notifyIndex; }

void eInteractionManipulator::Release()
{
    if (owned_)
        delete notify_;
    notify_ = nullptr;
    owned_ = false;
}

xRix::eServer* eInteractionManipulator::Target()
{
    if (notify_ && notify_->Frozen())
        notify_->Frozen(false);
    return notify_;
}

void eInteractionManipulator::Store(xIo::xSdl::eWriter& writer)
{
    if (notify_)
        notify_->Store(writer);
}

void eInteractionManipulator::Load(xIo::xSdl::eReader& reader)
{
    Release();
    // A value stored without a notification (its notification was gone)
    // wrote nothing: a notification begins with its class name.
    if (!reader.Test(xIo::xSdl::lexIdent) && !reader.Test(xIo::xSdl::lexString))
        return;
    notify_ = eNotifyScript::Create(reader).release();
    owned_ = notify_ != nullptr;
}

void eInteractionManipulator::FromValue(const void* bytes)
{
    uint64_t handle = 0;
    std::memcpy(&handle, bytes, sizeof handle);
    eNotifyScript* notify = xInternal::ScriptNotifyHandleTarget(handle);
    if (notify == notify_)
        return;
    // A notification this value owned would be lost, or deleted later as
    // the new one's: the value lets it go and holds the new one unowned.
    Release();
    notify_ = notify;
}

void eInteractionManipulator::ToValue(void* bytes)
{
    const uint64_t handle = xInternal::ScriptNotifyHandle(notify_);
    std::memcpy(bytes, &handle, sizeof handle);
}

int eInteractionManipulator::DataSize() { return int(sizeof(void*)); }

void eInteractionManipulator::Suspend()
{
    if (!notify_)
        return;
    if (!owned_) {
        notify_ = CopyOf(*notify_);
        owned_ = true;
    }
    if (!notify_->Frozen())
        notify_->Frozen(true);
}

xScript::eManipulator* eInteractionManipulator::Clone()
{
    auto* clone = new eInteractionManipulator;
    clone->index = index;
    if (notify_) {
        clone->notify_ = CopyOf(*notify_);
        clone->owned_ = true;
    }
    return clone;
}

eInteractionManipulator* ScriptManipulator(eNotifyScript& notify) { return new eInteractionManipulator(&notify); }

void xInternal::RegisterNotifyValue()
{
    notifyPrototype.reset(new eInteractionManipulator);
    xScript::ManipulatorRegister(notifyPrototype.get(), "ii");
    notifyIndex = notifyPrototype->index;
}

}  // namespace xEntity
