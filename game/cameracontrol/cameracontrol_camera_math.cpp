// The camera maths and input look-ups of the camera controls.
#include "game/cameracontrol/cameracontrol_camera_math.h"

#include <cmath>

#include "app/hid_devices.h"
#include "app/hid_keyboard.h"
#include "app/scene_control.h"
#include "game/guikit/binding/guikit_loom_mouse.h"
#include "render/context/camera.h"

namespace Game {
namespace {

// Converts between the render camera's space and the world for the camera controls.
// CameraWorldMatrix inverts the view matrix, and the pick functions cast a ray through a
// camera-space point and cut it with a horizontal plane. The camera functions read
// xRender::cameraPerspective directly, so it must be set before they are called.
constexpr float kEpsilon = 0.00001f;

}  // namespace

xHid::eKeyboard* FindKeyboardDevice() { return xHid::FindDevice<xHid::eKeyboard>(); }

bool InvertMatrix33(Matrix33& m)
{
    const float* a = m.e;
    // Cofactors of the first row; they give the determinant and, transposed, the first column of
    // the inverse.
    const float c00 = a[4] * a[8] - a[5] * a[7];
    const float c01 = a[5] * a[6] - a[3] * a[8];
    const float c02 = a[3] * a[7] - a[4] * a[6];
    const float det = a[0] * c00 + a[1] * c01 + a[2] * c02;
    if (std::fabs(det) <= kEpsilon)
        return false;
    const float k = 1.0f / det;
    Matrix33 r;
    r.e[0] = c00 * k;
    r.e[1] = (a[2] * a[7] - a[1] * a[8]) * k;
    r.e[2] = (a[1] * a[5] - a[2] * a[4]) * k;
    r.e[3] = c01 * k;
    r.e[4] = (a[0] * a[8] - a[2] * a[6]) * k;
    r.e[5] = (a[2] * a[3] - a[0] * a[5]) * k;
    r.e[6] = c02 * k;
    r.e[7] = (a[1] * a[6] - a[0] * a[7]) * k;
    r.e[8] = (a[0] * a[4] - a[1] * a[3]) * k;
    // Copied only at the end, because a points into m and writing in place would spoil elements
    // still to be read.
    m = r;
    return true;
}

Matrix34 CameraWorldMatrix()
{
    const Matrix34& view = xRender::cameraPerspective->ViewMatrix();
    Matrix33 inverse = view.Rotation();
    if (!InvertMatrix33(inverse))
        return view;
    const Vec3& t = view.Position();
    const float* r = inverse.e;
    // The eye is the point the view maps to zero: p * R + t = 0 gives p = -t * inverse(R). Without
    // rotation, t = (1, 2, 3) puts the eye at (-1, -2, -3).
    const Vec3 position(-(t.x * r[0] + t.y * r[3] + t.z * r[6]), -(t.x * r[1] + t.y * r[4] + t.z * r[7]),
                        -(t.x * r[2] + t.y * r[5] + t.z * r[8]));
    return Matrix34(inverse, position);
}

bool PickGroundPoint(const Vec3& point, Vec3& out, float height)
{
    const xRender::eCamera& camera = *xRender::cameraPerspective;
    const Vec3 near = camera.UnXform(Vec3(point.x, point.y, 0));
    const Vec3 far = camera.UnXform(Vec3(point.x, point.y, 1));
    Vec3 dir = far - near;
    if (std::fabs(dir.z) < kEpsilon)
        return false;
    const float length2 = dir.Norm2();
    dir = length2 > 1e-10f ? dir / std::sqrt(length2) : Vec3(0, 0, 1);
    // Tested again on the unit direction: (100, 0, 0.0005) passes the first test, but its z
    // shrinks to 0.000005 here and counts as parallel.
    if (std::fabs(dir.z) < kEpsilon)
        return false;
    // From near.z 50 down to height 0 with dir.z -0.5, t is 100.
    const float t = (height - near.z) / dir.z;
    out = near;
    out.DisplaceU(dir, t);
    return true;
}

void PickGroundPointOrFar(Vec3& out, const Vec3& point, float height)
{
    if (!PickGroundPoint(point, out, height))
        out = xRender::cameraPerspective->UnXform(Vec3(point.x, point.y, 1));
}

bool PickCursorGroundPoint(Vec3& out, float height)
{
    // PickGroundPoint expects camera-space x and y, so the cursor's screen position is converted
    // first.
    const Vec3 at = xSceneControl::ScreenToCamera(GUI_LOOM_Mouse::Instance().GetEnginePosition());
    return PickGroundPoint(at, out, height);
}

}  // namespace Game
