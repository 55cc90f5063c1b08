#pragma once
// Mesh kinds by their four-character type id: one record per kind,
// registered at load; a stored mesh names its kind by the id and is made
// through the record that has it.
//
//     xRender::xMesh::eMesh* mesh = xRender::xMesh::CreateMesh(xRender::xMesh::ChunkId("PM01"));
//     if (mesh) mesh->Load(body);
#include <cstdint>

#include "render/mesh/mesh.h"
#include "render/render_api.h"

namespace xRender::xMesh {

// A new mesh of the first kind registered with the id; null when none has it.
RENDER_API eMesh* CreateMesh(uint32_t id);

// The records of the render library's kinds ("MESH" and "PM01"),
// registered in the library's load order.
RENDER_API extern const eMeshKind plainKind;
RENDER_API extern const eMeshKind polyKind;

}  // namespace xRender::xMesh
