#pragma once
// The material classes whose own behaviour is not written yet (the shadow
// renderer, water): a material of the class's id with the base behaviour.
// The library registers one record a class, in library.cpp.
#include "render/material/material.h"
#include "render/material/material_registry.h"
#include "render/material/render_flags.h"
#include "render/render_api.h"

namespace xRender::xInternal::xMaterialKinds {

class RENDER_LOCAL eKindMaterial : public xMaterial::eMaterial {
public:
    explicit eKindMaterial(const xMaterial::eStaticInfo& info) : eMaterial(info) {}
};

// The factory of a class record registered as a static object.
template <class Material, xMaterial::eStaticInfo& Info>
xMaterial::eMaterial* Make()
{
    return new Material(Info);
}

}  // namespace xRender::xInternal::xMaterialKinds
