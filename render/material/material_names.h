#pragma once
// The name tables of the materials' enumerations, read and written by
// name without regard to case: blend modes ("NONE" ... "MOD2X") and
// geometry types ("SIMPLE" ... "DECAL").
//
//     const xEnumWithNames::eItem* item = xEnumWithNames::Find(
//         xEnumWithNames::eDef<xRender::xMaterial::eBlendMode>::Get(), "blend");   // BLEND
#include "base/named_enum.h"
#include "render/material/material.h"
#include "render/material/render_flags.h"
#include "render/render_api.h"

template <>
RENDER_API const xEnumWithNames::eItem* xEnumWithNames::eDef<xRender::xMaterial::eBlendMode>::Get();
template <>
RENDER_API const xEnumWithNames::eItem* xEnumWithNames::eDef<xRender::eGeometryType>::Get();
