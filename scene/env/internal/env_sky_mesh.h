#pragma once
// The sky dome's mesh: the entry "sky" of the mesh container ".mesh" in
// the sky's folder, made through the mesh base class.
#include "base/string.h"
#include "scene/scene_api.h"

namespace xIo {
class eStream;
}
namespace xRender::xMesh {
class eMesh;
}

namespace xScene::xEnvironment::xInternal {

// The mesh, owned by the caller; null when the container is not one, holds
// no entry "sky" (names compared without case), its record is damaged or
// of a kind the base class does not read. Names inside the body resolve
// against the folder.
SCENE_API xRender::xMesh::eMesh* LoadSkyMesh(const string& folder);
// The same from the container's bytes in the stream.
SCENE_API xRender::xMesh::eMesh* ReadSkyMesh(xIo::eStream& file, const string& folder);

}  // namespace xScene::xEnvironment::xInternal
