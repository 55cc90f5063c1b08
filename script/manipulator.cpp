/*
 * Keeps the table of manipulator prototypes and gives eManipulator its default behaviour.
 * ManipulatorMake turns an index back into an object by cloning the prototype at that position, so
 * a stored index keeps its meaning only while prototypes are registered in the same order. The
 * table holds bare pointers and nothing here removes an entry: a registered prototype must outlive
 * every later lookup.
 */
#include "script/manipulator.h"

#include <cstring>
#include <vector>

namespace xScript {

namespace {

struct eEntry {
    string name;
    eManipulator* prototype;
};

std::vector<eEntry>& Registry()
{
    // Built on the first call, so a registration made from another file's static initialiser finds
    // it ready.
    static std::vector<eEntry> registry;
    return registry;
}

}  // namespace

eManipulator::~eManipulator() = default;
void eManipulator::Store(xIo::xSdl::eWriter&) {}
void eManipulator::Load(xIo::xSdl::eReader&) {}
void eManipulator::FromValue(const void*) {}
void eManipulator::ToValue(void*) {}
int eManipulator::DataSize()
{
    return 0;
}
void eManipulator::Suspend() {}
void eManipulator::Destroy()
{
    delete this;
}

eManipulatorDummy::eManipulatorDummy(xRix::eServer* object, const string& contextName) : object_(object)
{
    name = contextName;
}

xRix::eServer* eManipulatorDummy::Target()
{
    return object_;
}

void eManipulatorDummy::FromValue(const void* bytes)
{
    // Copied bytewise because the pointer may lie unaligned: in a packed value it follows a 4-byte
    // index.
    std::memcpy(&object_, bytes, sizeof object_);
}

void eManipulatorDummy::ToValue(void* bytes)
{
    std::memcpy(bytes, &object_, sizeof object_);
}

int eManipulatorDummy::DataSize()
{
    return int(sizeof object_);
}

void eManipulatorDummy::Suspend()
{
    object_ = nullptr;
}

eManipulator* eManipulatorDummy::Clone()
{
    return new eManipulatorDummy(*this);
}

void ManipulatorRegister(eManipulator* prototype, const char* name)
{
    std::vector<eEntry>& registry = Registry();
    prototype->index = int(registry.size());
    registry.push_back({string(name), prototype});
}

eManipulator* ManipulatorFind(const char* name)
{
    const string key(name);
    for (const eEntry& entry : Registry())
        if (entry.name == key)
            return entry.prototype;
    return nullptr;
}

eManipulator* ManipulatorMake(int index)
{
    const std::vector<eEntry>& registry = Registry();
    // This also covers -1, the index stored for no manipulator.
    if (index < 0 || size_t(index) >= registry.size())
        return nullptr;
    return registry[size_t(index)].prototype->Clone();
}

int ManipulatorCount()
{
    return int(Registry().size());
}

}  // namespace xScript
