// The user properties' registry, their page types, commands and walks.
#include "app/user_property.h"

#include <algorithm>
#include <cstring>

#include "base/intrusive_registrator_head.h"
#include "rix/param.h"
#include "ui/dialog.h"

// Keeps one process-wide registry of properties and the counters they share: page types, command
// ids and the change frame. Walk passes each matching property to a function object, whose true
// answer ends the walk only when the caller asked to stop. Command ids tie the steps together:
// AddCommand hands them out, ePBind sends them with a base added, and ePCommand compares them
// without it.
INTRUSIVE_REGISTRY(APP_API, xUserProperty::eUserProperty, xUserProperty::eUserProperty);
EXTENSIBLE_ENUM(APP_API, xUserProperty::eUserProperty, 0);

// Links nothing: the destructor's walk then finds nothing to unlink.
template <>
eIntrusiveRegistrator<xUserProperty::eUserProperty, xUserProperty::eUserProperty>::eIntrusiveRegistrator(
    const eIntrusiveRegistrator&)
{
}

namespace xUserProperty {

namespace {

int NextType() { return eEnum<eUserProperty, 0>::eDef::Get()++; }

// The ids of keyed commands, shared by every property.
int commandCounter = 0;
uint16_t syncFrame = 0;

}  // namespace

eUserProperty::eUserProperty(int type, const char* path, uint32_t place)
    : type_(type), path_(path != nullptr ? path : ""), place_(place)
{
}

eUserProperty::~eUserProperty() = default;

void eUserProperty::AddCommand(std::function<void()> function, uint32_t key)
{
    // A keyless command uses up no id: keys 0x13, 0 and 0x14, added first in the process, get ids
    // 0, -1 and 1.
    const int id = key != 0 ? commandCounter++ : -1;
    commands_.push_back({id, std::move(function), key});
}

int UPT_SCENE()
{
    // The number depends on which page type is asked for first, so it may differ between runs.
    static const int type = NextType();
    return type;
}

int UPT_SELECTION()
{
    static const int type = NextType();
    return type;
}

int UPT_SETTINGS()
{
    static const int type = NextType();
    return type;
}

uint16_t SyncFrame() { return syncFrame; }

void Changed() { ++syncFrame; }

const char* GetName(const char* path)
{
    const char* slash = std::strrchr(path, '/');
    return slash != nullptr ? slash + 1 : path;
}

bool ePBind::operator()(eUserProperty& property) const
{
    for (const eUserProperty::eCommand& command : property.Commands())
        if (command.id >= 0 && command.key != 0)
            dialog_->Bind(command.key, base_ + command.id, nullptr);
    // False lets even a stopping walk go on to bind the remaining properties.
    return false;
}

bool ePCommand::operator()(eUserProperty& property) const
{
    for (const eUserProperty::eCommand& command : property.Commands()) {
        if (command.id != id_)
            continue;
        if (command.function)
            command.function();
        property.Process(id_);
        return true;
    }
    return false;
}

bool ePFind::operator()(eUserProperty& property)
{
    const xRix::eName& other = property.Name();
    // Only the shared length is compared, so "a" matches "a/b" and an empty path matches every
    // property.
    const size_t n = std::min(path_.Size(), other.Size());
    for (size_t i = 0; i < n; ++i)
        if (xRix::Compare(path_[i], other[i]) != 0)
            return false;
    result = &property;
    return true;
}

bool ePRIXHandle::operator()(eUserProperty& property) const
{
    Process(property, property.Name());
    return false;
}

void ePRIXHandle::Process(eUserProperty& property, const xRix::eName& path)
{
    // Each call strips one leading node: "a/b" declares inside level a, "a/b/" inside a and then
    // b, where the rest is empty.
    if (path.Empty() || (path.Size() == 1 && !path.IsOpen())) {
        property.RIX_Handle();
        return;
    }
    // A refused level was not begun, so this leaves without SublevelEnd and the property is not
    // asked.
    if (!xRix::SublevelBegin(path[0].name.c_str()))
        return;
    xRix::eName rest = path;
    rest.elements.erase(rest.elements.begin());
    Process(property, rest);
    xRix::SublevelEnd();
}

eUserProperties::eUserProperties()
{
    for (eUserProperty& property : eUserProperty::Instances())
        property.Create();
}

eUserProperties::~eUserProperties()
{
    for (eUserProperty& property : eUserProperty::Instances())
        property.Destroy();
}

int eUserProperties::id = -1;

}  // namespace xUserProperty
