#pragma once
// The regions the fog reveals, and the meshes they are drawn with into the
// fog map. An area's creator adds it to the fog's areas and takes it out
// before destroying it; its mesh is built on the first drawing.
//
//     xScene::xFog::eAreaCircle sight(Vec3(10, 20, 0), 30.f);
//     sight.Inside(Vec2(10, 50));     // false: the rim is outside
//     sight.Render();                 // into the fog map
#include "geometry/box.h"
#include "geometry/matrix34.h"
#include "geometry/sphere.h"
#include "geometry/vec2.h"
#include "scene/scene_api.h"

namespace xGeometry {
struct ePolygon2;
}
namespace xRender::xPolyMesh {
class ePolyMesh;
}

namespace xScene::xFog {

class SCENE_API eArea {
public:
    eArea() = default;
    // The copy shares the mesh, with a reference of its own.
    eArea(const eArea& other);
    eArea& operator=(const eArea& other);
    virtual ~eArea();

    // Whether the ground point lies in the area.
    virtual bool Inside(const Vec2& point) const = 0;
    // The area's ground rectangle.
    virtual void GetBound(xGeometry::eBox2& bound) const = 0;
    // The circle around the bound, its centre at height 0.
    virtual void GetSphere(xGeometry::eSphere3& sphere) const;
    // The transform the mesh is drawn with; the identity.
    virtual void Prepare(Matrix34* transform) const;
    // Draws the mesh (built first when missing) into the fog map, and into
    // the entity layer as well with "dbg_fog".
    virtual void Render();
    // A new mesh of the area, or null.
    virtual xRender::xPolyMesh::ePolyMesh* CreateMesh() const = 0;

    void* Owner() const { return owner_; }
    void Owner(void* owner) { owner_ = owner; }
    const xRender::xPolyMesh::ePolyMesh* Mesh() const { return mesh_; }
    // The area as a circle, or null: the hot tests take circles inline.
    inline const class eAreaCircle* AsCircle() const;

private:
    friend class eAreaCircle;

    xRender::xPolyMesh::ePolyMesh* mesh_ = nullptr;
    void* owner_ = nullptr;
    // Set by eAreaCircle, whose tests no class below changes.
    bool circle_ = false;
};

// A disc on the ground.
class SCENE_API eAreaCircle : public eArea {
public:
    eAreaCircle(const Vec3& center, float radius) : center_(center), radius_(radius) { circle_ = true; }

    // Strictly within the radius of the centre: the rim is outside.
    bool Inside(const Vec2& point) const final
    {
        const float dx = center_.x - point.x, dy = center_.y - point.y;
        return dx * dx + dy * dy < radius_ * radius_;
    }
    void GetBound(xGeometry::eBox2& bound) const override;
    void GetSphere(xGeometry::eSphere3& sphere) const final;
    // The centre as the translation.
    void Prepare(Matrix34* transform) const override;
    // A full sector of the radius.
    xRender::xPolyMesh::ePolyMesh* CreateMesh() const override;

    const Vec3& Center() const { return center_; }
    // Moves the disc: it is drawn and tested about its centre alone.
    void Center(const Vec3& center) { center_ = center; }
    float Radius() const { return radius_; }

private:
    Vec3 center_;
    float radius_;
};

const eAreaCircle* eArea::AsCircle() const { return circle_ ? static_cast<const eAreaCircle*>(this) : nullptr; }

// A sector of angle radians around +x (2π: a disc): rings of the radius,
// the radius - 2, - 4 ... while positive, each of max(1, trunc(R angle / 2))
// segments, down to the centre point; squash scales the y of every point.
SCENE_API xRender::xPolyMesh::ePolyMesh* CreateSectorMesh(float radius, float angle, float squash);
// The polygon's points at height 0 as a fan from the first.
SCENE_API xRender::xPolyMesh::ePolyMesh* CreatePolygonMesh(const xGeometry::ePolygon2& polygon);
// Lifts each vertex to the land (or water) under its place by the
// transform, plus 0.5; x and y stay.
SCENE_API void GroundizeMesh(xRender::xPolyMesh::ePolyMesh& mesh, const Matrix34& transform);

}  // namespace xScene::xFog
