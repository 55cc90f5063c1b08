#pragma once
// Mesh kinds by their four-character type id: one record per kind,
// registered at load; a stored mesh names its kind by the id and is made
// through the record that has it.
//
//     xRender::xMesh::eMesh* mesh = xRender::xMesh::CreateMesh(xRender::xMesh::ChunkId("PM01"));
//     if (mesh) mesh->Load(body);
#include <cstdint>

#include "base/intrusive_registrator.h"
#include "render/render_api.h"

namespace xRender::xMesh {

class eMesh;
class eMeshKind;

}  // namespace xRender::xMesh

INTRUSIVE_REGISTRY_DECLARE(RENDER_API, xRender::xMesh::eMeshKind, xRender::xMesh::eMeshKind);

namespace xRender::xMesh {

class RENDER_API eMeshKind : public eIntrusiveRegistrator<eMeshKind> {
public:
    using eCreator = eMesh* (*)();

    // Appends the record to the kinds.
    eMeshKind(uint32_t id, eCreator creator) : id(id), creator(creator) {}
    eMeshKind(const eMeshKind&) = delete;
    eMeshKind& operator=(const eMeshKind&) = delete;

    uint32_t id;
    eCreator creator;
};

// A new mesh of the first kind registered with the id; null when none has it.
RENDER_API eMesh* CreateMesh(uint32_t id);

}  // namespace xRender::xMesh
