#pragma once
// The camera: a look-at description (look-at point, distance, view angle,
// yaw) turned into view, projection and combined matrices, the view frustum
// and a depth range fitted to the terrain's height range. z is up, points
// are row vectors, and screen space is x, y in −1..1 and depth 0..1.
//
//     xRender::eCamera& camera = *xRender::cameraPerspective;
//     camera.DisableUpdate(true);
//     camera.Position(Vec3(100, 200, 0));
//     camera.Distance(60);
//     camera.DisableUpdate(false);
//     camera.Update(nullptr);
//     if (xRender::PointInCamera(point, nullptr)) ...
#include <cstdint>

#include "base/point2.h"
#include "geometry/box.h"
#include "geometry/frustum.h"
#include "geometry/matrix34.h"
#include "geometry/matrix44.h"
#include "geometry/plane.h"
#include "geometry/sphere.h"
#include "geometry/vec2.h"
#include "geometry/vec3.h"
#include "render/render_api.h"

namespace xRender {

class RENDER_API eCamera {
public:
    // The view basis of the last rebuild.
    struct eParameters {
        Vec3 Origin{ZERO_VALUE};     // eye point
        Vec3 Target{ZERO_VALUE};     // look-at point seen from the eye
        Vec3 Direction{ZERO_VALUE};  // unit, eye to target
        Vec3 Right{ZERO_VALUE};
        Vec3 Up{ZERO_VALUE};
        Vec3 Translation{ZERO_VALUE};  // (−right·eye, −up·eye, −direction·eye)
        bool HorizonInView = false;
    };

    eCamera();
    eCamera(const eCamera& other);
    // Copies the settings, basis, depth range and matrices; the frustum is
    // rebuilt from the copied matrices.
    eCamera& operator=(const eCamera& other);
    virtual ~eCamera() = default;

    // Setters store and rebuild (unless updates are disabled); the view
    // angle and yaw also count UnpitchSyncFrame.
    float FOV() const { return fov_; }
    void FOV(float radians);
    float Distance() const { return distance_; }
    void Distance(float distance);
    float MaxHeight() const { return maxHeight_; }
    void MaxHeight(float height);
    float MinHeight() const { return minHeight_; }
    void MinHeight(float height);
    float ViewAngle() const { return viewAngle_; }
    void ViewAngle(float radians);
    float YawAngle() const { return yawAngle_; }
    void YawAngle(float radians);
    bool DisableUpdate() const { return disableUpdate_; }
    void DisableUpdate(bool disable) { disableUpdate_ = disable; }
    const Vec2& ViewPortSize() const { return viewPortSize_; }
    // Stores and rebuilds only when the value changed; a camera centred on
    // its viewport also moves its look-at point to the viewport's centre.
    void ViewPortSize(const Vec2& size);
    void ViewPortSize(const ePoint2Generic<int>& size) { ViewPortSize(Vec2(float(size.x), float(size.y))); }
    const Vec3& Position() const { return position_; }
    // Stores and rebuilds only when the value changed.
    void Position(const Vec3& lookAt);
    void CenterOnViewPort(bool centre) { centreOnViewPort_ = centre; }
    void WideScreenCorrect(bool correct) { wideScreenCorrect_ = correct; }
    void ConstantZRange(bool constant) { constantZRange_ = constant; }
    // 0 removes the override; takes effect at the next rebuild.
    void FarZOverride(float far) { farOverride_ = far; }
    void NearZOverride(float near) { nearOverride_ = near; }
    float DepthBias() const { return depthBias_; }

    float FarZ() const { return farZ_; }
    float NearZ() const { return nearZ_; }
    const Vec3& Origin() const { return parameters_.Origin; }
    const eParameters& Parameters() const { return parameters_; }
    const Matrix34& UnpitchMatrix() const { return unpitchMatrix_; }
    const Matrix34& ViewMatrix() const { return viewMatrix_; }
    const Matrix44& ViewMatrix44() const { return viewMatrix44_; }
    const Matrix44& ProjMatrix() const { return projMatrix_; }
    // World to screen (view × projection) and back.
    const Matrix44& XFormMatrix() const { return xformMatrix_; }
    const Matrix44& UnxformMatrix() const { return unxformMatrix_; }
    // Planes near, far, x−, x+, y+, y−, normals pointing out.
    const xGeometry::eFrustum& Frustum() const { return frustum_; }
    // Whether the world point, box or sphere meets the frustum.
    bool InView(const Vec3& point) const;
    bool InView(const xGeometry::eBoxGeneric<Vec3>& box) const;
    bool InView(const xGeometry::eSphereGeneric<Vec3>& sphere) const;
    // Whether the frustum holds the whole sphere.
    bool FullInView(const xGeometry::eSphereGeneric<Vec3>& sphere) const;
    // Counts every rebuild; UnpitchSyncFrame counts orientation changes.
    uint16_t SyncFrame() const { return syncFrame_; }
    uint16_t UnpitchSyncFrame() const { return unpitchSyncFrame_; }

    // Rebuilds everything from the look-at description unless updates are
    // disabled; the reason is not consulted.
    void Update(const char* reason);
    // Places the camera by eye and target (updates disabled or not); the
    // depth range is fitted to the terrain when fitZRange is set, else it
    // is 0.1 to 250 (unless constant).
    void SetView(const Vec3& eye, const Vec3& target, float roll, bool fitZRange);
    // The view becomes the identity and the projection the given matrix.
    void SetXform(const Matrix44& projection);
    // A depth shift in bias units: in the projection, or with
    // "r_useDepthBias" on, on the device.
    void SetDepthBias(float bias);
    // Mirrors the camera in the plane (unit normal).
    void MakeReflective(const xGeometry::ePlaneGeneric<Vec3>& plane);

    // The depth of a world point: past the near plane over the depth range
    // (0 on the near plane, 1 on the far one) for a perspective camera, the
    // screen depth for a parallel one.
    float GetDepth(const Vec3& point) const;
    // The same for the deepest-reaching point of a box, placed by the
    // matrix when one is given.
    float GetDepth(const xGeometry::eBoxGeneric<Vec3>& box, const Matrix34* placement) const;
    // A world point to the screen and back, with the perspective divide.
    Vec3 Xform(const Vec3& world) const;
    Vec3 UnXform(const Vec3& screen) const;
    // Both corners as points; the corners are not sorted again.
    xGeometry::eBoxGeneric<Vec3> Xform(const xGeometry::eBoxGeneric<Vec3>& box) const;
    xGeometry::eBoxGeneric<Vec3> UnXform(const xGeometry::eBoxGeneric<Vec3>& box) const;
    // The world point seen at the screen position (x, y of p) that lies at
    // the given world height; returns p.
    Vec3& UnXform(Vec3& p, float height) const;
    // Both corners at the height.
    xGeometry::eBoxGeneric<Vec3> UnXform(const xGeometry::eBoxGeneric<Vec3>& box, float height) const;
    // The screen point of one camera seen through another: Xform by from,
    // then UnXform by to.
    static Vec3 Xform(const Vec3& point, const eCamera& from, const eCamera& to);

private:
    // Everything after the view: depth range, projection, combined
    // matrices and frustum.
    void Rebuild();
    void BuildView(const Vec3& eye, const Vec3& target, float roll);
    void BuildDepthRange();
    void BuildProjection();
    // Shifts the projection's depth by the bias.
    void ApplyDepthBias();
    void BuildCombined();
    // A depth past the near plane over the depth range.
    float PerDepthRange(float depth) const;
    void BuildFrustum();

    float sine_ = 0, cosine_ = 0, tangent_ = 0;
    float viewAngle_ = 0.6108652f;
    float yawAngle_ = 0;
    float fov_ = 0;
    float distance_ = 100;
    float maxHeight_ = 25.6f;
    float minHeight_ = 0;
    Vec2 viewPortSize_{0, 0};
    Vec3 position_{ZERO_VALUE};
    bool centreOnViewPort_ = false;
    bool disableUpdate_ = false;
    bool wideScreenCorrect_ = false;
    eParameters parameters_;
    float farZ_ = 0, farOverride_ = 0, nearZ_ = 0, nearOverride_ = 0;
    float depthBias_ = 0;
    // The view is the look-at one BuildView made (not mirrored, not given),
    // so the frustum may come from the basis and the depth range.
    bool basisView_ = false;
    bool constantZRange_ = false;
    uint16_t unpitchSyncFrame_ = 0;
    uint16_t syncFrame_ = 0;
    Matrix34 unpitchMatrix_{};
    Matrix34 viewMatrix_{};
    Matrix44 viewMatrix44_{};
    Matrix44 projMatrix_{};
    Matrix44 xformMatrix_{};
    Matrix44 unxformMatrix_{};
    xGeometry::eFrustum frustum_;
};

// The scene camera, through which the world is drawn, picked and culled,
// and the parallel camera of screen-space drawing; both live for the
// process.
RENDER_API extern eCamera* cameraPerspective;
RENDER_API extern eCamera* cameraParallel;

// Whether the world point projects inside the perspective camera's view
// (x, y within ±1.1, depth 0.1..1); the screen point is written to screen
// when given. A point outside may still count when the water reflection
// draws through its own camera and that camera sees it.
RENDER_API bool PointInCamera(const Vec3& point, Vec3* screen = nullptr);

// The four corners of the perspective camera's footprint: each screen
// corner at the look-at point's height, or on the far plane where that is
// nearer to the eye or the horizon is in view.
RENDER_API void GetFrustumProjection(Vec3 corners[4]);

// The placement of a camera-facing strip from one point to another: x
// along the trace (scaled by its length over width x 0.05), y across it
// and the perspective camera's view, z the third axis, at from.
RENDER_API void CalcTraceMatrix(const Vec3& from, const Vec3& to, float width, Matrix34* out);
// The same from the origin along the direction x 0.05 x width.
RENDER_API void CalcTraceMatrix(const Vec3& direction, float width, Matrix34* out);

}  // namespace xRender
