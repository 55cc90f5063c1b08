#pragma once
// The registries of extender classes: factories by name, and auto-create
// tests that tell which prototypes get an extender of a name. Entries are
// statics that append themselves to their list, in the order static
// initialisers run, libraries in load order:
//
//     static xEntity::eFactoryEntry healthFactory("health", [] () -> xEntity::eExtender* { return new eHealth; });
//     static xEntity::eAutoCreateEntry healthAuto("health", [](xEntity::eEntity* e) { return IsUnit(e); });
#include "base/intrusive_registrator.h"
#include "scene/scene_api.h"

namespace xEntity {

class eEntity;
class eExtender;

// One entry: a name and a function.
template <class F>
class eEntry : public eIntrusiveRegistrator<eEntry<F>> {
public:
    using eFunction = F;

    eEntry(const char* name, F function) : name(name ? name : ""), function(function) {}

    const char* name;
    F function;
};

// A factory: a new extender of the class.
using eFactoryEntry = eEntry<eExtender* (*)()>;
// An auto-create test: whether the entity should get the extender.
using eAutoCreateEntry = eEntry<bool (*)(eEntity*)>;

}  // namespace xEntity

INTRUSIVE_REGISTRY_DECLARE(SCENE_API, xEntity::eFactoryEntry);
INTRUSIVE_REGISTRY_DECLARE(SCENE_API, xEntity::eAutoCreateEntry);
