// The base of bounding objects and the registry of kinds by name.
#include <cstring>

#include "base/intrusive_registrator_head.h"
#include "geometry/bounding_object.h"

INTRUSIVE_REGISTRY(GEOMETRY_API, xGeometry::eBoundingRegister, xGeometry::eBoundingRegister);

namespace xGeometry {

namespace {

using eRegistry = eIntrusiveRegistrator<eBoundingRegister, eBoundingRegister>;

}  // namespace

eBoundingObject::~eBoundingObject() = default;

eBoundingObject::eShape eBoundingObject::Shape() { return eShape(nullptr, nullptr); }

const char* eBoundingObject::ClassName() const { return "eBoundingObject"; }

const char* eBoundingObject::Name(const eObjectType& type)
{
    for (const eBoundingRegister& entry : eRegistry::Instances())
        if (entry.type->type == type.type)
            return entry.name;
    return "<Unregistered>";
}

eBoundingObject* eBoundingObject::Create(const char* name)
{
    for (const eBoundingRegister& entry : eRegistry::Instances())
        if (name && std::strcmp(entry.name, name) == 0)
            return entry.create();
    return nullptr;
}

}  // namespace xGeometry
