// The sky: its mesh, its set-up from the sky parameter and its placement.
#include "scene/env/env_sky.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "base/debug.h"
#include "base/format.h"
#include "io/repository.h"
#include "render/bitmap/bitmap.h"
#include "render/context/camera.h"
#include "render/light/light.h"
#include "render/material/material_registry.h"
#include "render/mesh/mesh.h"
#include "render/mesh/mesh_container.h"
#include "render/mesh/mesh_vertices.h"
#include "render/context/paint_targets.h"
#include "render/mesh/poly_mesh.h"
#include "render/context/primitive.h"
#include "render/surface/texture.h"
#include "scene/env/env_parameter_sky.h"
#include "scene/env/env_sky_material.h"
#include "scene/land/land_queries.h"

namespace xScene::xEnvironment {
namespace {

constexpr xDebug::eWhere kNoMesh{"env_sky", 109};
constexpr xDebug::eWhere kNoBitmap{"env_sky", 133};

// The dome's reach: its half height is scaled to this, times 0.9.
constexpr float kReach = 3000;

uint8_t Luminous(float luminosity) { return uint8_t(std::clamp(255.0f * luminosity, 0.0f, 255.0f)); }

// A poly mesh's pieces are drawn with the sky's material: the names they
// carry stand for materials of the base class.
void TakeMaterial(xRender::xMesh::eMesh* mesh, xRender::eMaterialSky* material)
{
    auto* poly = dynamic_cast<xRender::xPolyMesh::ePolyMesh*>(mesh);
    if (!poly || !material)
        return;
    for (xRender::xPolyMesh::eSubMesh& sub : poly->SubMeshes()) {
        material->AddReference();
        ReleaseReference(sub.material);
        sub.material = material;
    }
}

}  // namespace

eSky::eSky()
{
    // The mesh first. Any kind the container names loads; names inside it
    // are the folder's. A container that is damaged or holds no sky is
    // reported, and the sky goes without a mesh, as without its folder: a
    // bad file of a mod must not end the game.
    if (xIo::xRepository::Exist(xIo::eResourceName(string(kFolder) + ".mesh"))) {
        mesh_ = xRender::xMesh::Load(xIo::eResourceName(string(kFolder) + "sky"));
        if (!mesh_)
            xDebug::Warning(0, kNoMesh, format("Can't load sky mesh from %1%") % kFolder);
    }
    // New objects: the sky is their one holder.
    material_ = static_cast<xRender::eMaterialSky*>(xRender::xMaterial::Create("sky"));
    TakeMaterial(mesh_, material_);
}

eSky::~eSky()
{
    ReleaseReference(mesh_);
    ReleaseReference(material_);
}

void eSky::Mesh(xRender::xMesh::eMesh* mesh)
{
    if (mesh)
        mesh->AddReference();
    ReleaseReference(mesh_);
    mesh_ = mesh;
    TakeMaterial(mesh_, material_);
}

void eSky::Setup(const eParameterSky& parameter)
{
    enabled_ = false;
    space_ = parameter.space;
    xRender::global_env_map.Release();
    if (!parameter.globalEnvironment.empty()) {
        const xIo::eResourceName* found = xRender::xBitmap::Find(parameter.globalEnvironment);
        if (!found) {
            xDebug::Warning(0, kNoBitmap, format("Environment bitmap \"%1%\" not found") % parameter.globalEnvironment);
            return;
        }
        auto* bitmap = new xRender::xBitmap::eBitmap(*found);
        xRender::global_env_map = xRender::eTexture(bitmap);
        ReleaseReference(bitmap);  // the map holds it now
        xRender::global_env_map.LoadBitmapA();
    }
    const bool mapSet = xRender::global_env_map.Bitmap() || xRender::global_env_map.Valid();
    if (!parameter.enable || !mapSet || !mesh_)
        return;
    enabled_ = true;
    material_->Texture(xRender::global_env_map, 0);
    const uint8_t channel = Luminous(parameter.luminosity);
    material_->Color(eRGBAColor(channel, channel, channel, 255));
    material_->LuminosityGlow(parameter.luminosity > 0);
    material_->Space(space_);
}

float SkyHalfHeight(const xRender::xMesh::eMesh& mesh)
{
    // A poly mesh carries its box.
    if (const auto* poly = dynamic_cast<const xRender::xPolyMesh::ePolyMesh*>(&mesh))
        return (poly->Bound().max.z - poly->Bound().min.z) * 0.5f;
    if (mesh.VertexCount() == 0 || !mesh.VertexBuffer())
        return 0;
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
    auto& readable = const_cast<xRender::xMesh::eMesh&>(mesh);
    const xRender::xMesh::eVertices vertices = readable.Vertices(0);
    for (int i = 0; i < mesh.VertexCount(); ++i) {
        const float z = vertices[i].Position().z;
        low = std::min(low, z);
        high = std::max(high, z);
    }
    return (high - low) * 0.5f;
}

Matrix34 SkyPlacement(const Vec3& sun, const Vec3& origin, float waterAltitude, float halfHeight, bool space)
{
    const float turn = std::atan2(sun.y, sun.x) + float(M_PI);
    const float scale = kReach / halfHeight * 0.9f;
    const float c = std::cos(turn) * scale;
    const float s = std::sin(turn) * scale;
    Matrix34 placement;
    placement.AxisX() = Vec3(c, s, 0);
    placement.AxisY() = Vec3(s, -c, 0);
    placement.AxisZ() = Vec3(0, 0, scale);
    placement.Position() = space ? origin : Vec3(origin.x, origin.y, waterAltitude);
    return placement;
}

void eSky::Paint()
{
    if (!enabled_ || !mesh_)
        return;
    const float halfHeight = SkyHalfHeight(*mesh_);
    // A flat dome has nothing to scale.
    if (!(halfHeight > 0))
        return;
    const Vec3 origin = xRender::cameraPerspective ? xRender::cameraPerspective->Origin() : Vec3(ZERO_VALUE);
    xRender::paintTargets = xRender::PT_SCENE | (space_ ? 0u : uint32_t(xRender::PT_REFLECTION));
    targets_ = xRender::paintTargets;
    const Matrix34 placement = SkyPlacement(xRender::xLight::Direction(), origin, WaterAltitude(), halfHeight, space_);
    if (auto* poly = dynamic_cast<xRender::xPolyMesh::ePolyMesh*>(mesh_)) {
        // Its pieces, each with the sky's material.
        if (xRender::cameraPerspective) {
            xRender::xPolyMesh::eRenderParameters parameters;
            parameters.layer = xRender::L_BACKGROUND;
            parameters.transform = &placement;
            poly->Render(parameters);
        }
        xRender::paintTargets = 0;
        return;
    }
    auto* primitive = new xRender::ePrimitive;
    primitive->layer = xRender::L_BACKGROUND;
    primitive->Mesh(mesh_);
    primitive->Material(material_, false);
    primitive->transform = placement;
    primitive->vertexFormat = mesh_->VertexFormat();
    primitive->faceCount = mesh_->IndexCount() / 3;
    material_->SetupPrimitive(*primitive);
    primitive->Insert();
    xRender::paintTargets = 0;
}

}  // namespace xScene::xEnvironment
