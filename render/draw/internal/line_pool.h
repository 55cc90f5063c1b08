#pragma once
// The pool of batched line meshes: every mesh in creation order (one
// reference each), the free ones, and per render operation (by registry
// index) the meshes serving that layer this frame with the index of the
// first that may still have room.
#include <cstdint>
#include <vector>

#include "render/context/operation_id.h"
#include "render/render_api.h"

namespace xRender::xLine {
class eDefferedMesh;
}

namespace xRender::xLine::xInternal {

struct eLayerLines {
    std::vector<eDefferedMesh*> meshes;
    uint32_t cursor = 0;
};

struct RENDER_LOCAL eLinePool {
    ~eLinePool() { Release(); }
    // The layer's record, the records grown to the registry's size when
    // the layer lies beyond them.
    eLayerLines& Of(const eLayerId& layer);
    // Sizes the records to the registered operations.
    void SizeRecords();
    // Every mesh let go, every list empty.
    void Release();

    std::vector<eDefferedMesh*> all;
    std::vector<eDefferedMesh*> free;
    std::vector<eLayerLines> layers;
};

RENDER_LOCAL extern eLinePool linePool;

// A mesh of the layer with room, a free one moved to the layer, a new one
// while fewer than "lineMeshMaxCount" exist, else the first ever made
// (null when none may be made).
RENDER_LOCAL eDefferedMesh* FindLineMesh(const eLayerId& layer);

}  // namespace xRender::xLine::xInternal
