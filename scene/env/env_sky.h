#pragma once
// The scene extender "env.sky": the sky dome drawn around the camera with
// the global environment texture, turned towards the sun. Its mesh is the
// entry "sky", of any mesh kind, of the mesh container in
// "/interface/scene/sky/"; a poly mesh draws its pieces with the sky's
// material. Without that folder the sky never draws.
//
//     eSky* sky = eSky::Get();
//     sky->Setup(parameter);       // from the preset's "sky" parameter
//     sky->Paint();                // in the background layer
#include <cstdint>

#include "base/string.h"
#include "geometry/matrix34.h"
#include "scene/scene/scene_extender.h"

namespace xRender {
class eMaterialSky;
namespace xMesh {
class eMesh;
}
}  // namespace xRender

namespace xScene::xEnvironment {

class eParameterSky;

class SCENE_API eSky : public eExtender {
public:
    // The folder of the sky's mesh container.
    static constexpr const char* kFolder = "/interface/scene/sky/";

    // Loads the mesh when the folder's container exists: "Can't load sky
    // mesh from <folder>" reported when it holds none, the sky left without.
    eSky();
    ~eSky() override;

    // Enabled when the parameter is, the environment map is set and the
    // mesh exists; the map is the parameter's bitmap ("Environment bitmap
    // "<name>" not found" when there is none).
    void Setup(const eParameterSky& parameter);
    // The dome placed at the camera, in the main view and, unless in space,
    // in the water reflection.
    void Paint() override;

    bool Enabled() const { return enabled_; }
    bool Space() const { return space_; }
    xRender::xMesh::eMesh* Mesh() const { return mesh_; }
    // Holds the mesh (one more reference) instead of the current one; a
    // poly mesh's pieces take the sky's material.
    void Mesh(xRender::xMesh::eMesh* mesh);
    xRender::eMaterialSky* Material() const { return material_; }
    // The paint targets the dome was last drawn for; 0 before.
    uint32_t Targets() const { return targets_; }

    SCENE_EXTENDER_KIND(eSky);

private:
    xRender::xMesh::eMesh* mesh_ = nullptr;
    xRender::eMaterialSky* material_ = nullptr;
    uint32_t targets_ = 0;
    bool enabled_ = false;
    bool space_ = false;
};

// The dome's placement: turned about z by the sun's heading plus a half
// turn, scaled so that its half height reaches 3000 × 0.9, its second row
// negated, at the camera's origin in space and at the water's height
// otherwise.
SCENE_API Matrix34 SkyPlacement(const Vec3& sun, const Vec3& origin, float waterAltitude, float halfHeight,
                                bool space);
// Half the height of the box around the mesh's vertices; 0 without any.
SCENE_API float SkyHalfHeight(const xRender::xMesh::eMesh& mesh);

}  // namespace xScene::xEnvironment
