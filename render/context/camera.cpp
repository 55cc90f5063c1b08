// The camera's setters, rebuild and projections of points.
#include "render/context/camera.h"

#include <algorithm>
#include <cmath>

#include "base/event.h"
#include "render/internal/vector_math.h"

namespace xRender {

namespace {

// Sent through the global router after the scene camera is rebuilt.
constexpr uint32_t kCameraChanged = 11021;
constexpr float kHalfPi = 1.5707964f;

// |a| − 1 within 1e-7: a direction pointing straight up or down.
bool IsVertical(float dz) { return std::fabs(std::fabs(dz) - 1) <= 1e-7f; }

}  // namespace

eCamera::eCamera() : frustum_(&xformMatrix_, &unxformMatrix_) {}

// The frustum is first tied to this object's own matrices; the assignment then fills in the
// values.
eCamera::eCamera(const eCamera& other) : frustum_(&xformMatrix_, &unxformMatrix_) { *this = other; }

// Members are copied one by one, so a new field has to be added here too or copies will lack it.
// No rebuild runs and no event is sent.
eCamera& eCamera::operator=(const eCamera& other)
{
    if (this == &other)
        return *this;
    sine_ = other.sine_;
    cosine_ = other.cosine_;
    tangent_ = other.tangent_;
    viewAngle_ = other.viewAngle_;
    yawAngle_ = other.yawAngle_;
    fov_ = other.fov_;
    distance_ = other.distance_;
    maxHeight_ = other.maxHeight_;
    minHeight_ = other.minHeight_;
    viewPortSize_ = other.viewPortSize_;
    position_ = other.position_;
    centreOnViewPort_ = other.centreOnViewPort_;
    disableUpdate_ = other.disableUpdate_;
    wideScreenCorrect_ = other.wideScreenCorrect_;
    parameters_ = other.parameters_;
    farZ_ = other.farZ_;
    farOverride_ = other.farOverride_;
    nearZ_ = other.nearZ_;
    nearOverride_ = other.nearOverride_;
    depthBias_ = other.depthBias_;
    basisView_ = other.basisView_;
    constantZRange_ = other.constantZRange_;
    unpitchSyncFrame_ = other.unpitchSyncFrame_;
    syncFrame_ = other.syncFrame_;
    unpitchMatrix_ = other.unpitchMatrix_;
    viewMatrix_ = other.viewMatrix_;
    viewMatrix44_ = other.viewMatrix44_;
    projMatrix_ = other.projMatrix_;
    xformMatrix_ = other.xformMatrix_;
    unxformMatrix_ = other.unxformMatrix_;
    // The copied frustum would point at the other camera's matrices.
    frustum_ = xGeometry::eFrustum(&xformMatrix_, &unxformMatrix_);
    return *this;
}

void eCamera::FOV(float radians)
{
    fov_ = radians;
    Update(nullptr);
}

void eCamera::Distance(float distance)
{
    distance_ = distance;
    Update("Distance");
}

void eCamera::MaxHeight(float height)
{
    maxHeight_ = height;
    Update(nullptr);
}

void eCamera::MinHeight(float height)
{
    minHeight_ = height;
    Update(nullptr);
}

void eCamera::ViewAngle(float radians)
{
    viewAngle_ = radians;
    // This counter rises only when the view may turn, here, in YawAngle and in SetView. Moving or
    // zooming the camera raises syncFrame_ alone.
    ++unpitchSyncFrame_;
    Update("ViewAngle");
}

void eCamera::YawAngle(float radians)
{
    yawAngle_ = radians;
    ++unpitchSyncFrame_;
    Update("YawAngle");
}

void eCamera::ViewPortSize(const Vec2& size)
{
    if (size.x == viewPortSize_.x && size.y == viewPortSize_.y)
        return;
    viewPortSize_ = size;
    // The position is set directly rather than through Position, so that one resize causes one
    // rebuild. A 1024 x 768 viewport centres the camera on (512, 384, 0).
    if (centreOnViewPort_)
        position_ = Vec3(size.x / 2, size.y / 2, 0);
    Update(nullptr);
}

void eCamera::Position(const Vec3& lookAt)
{
    if (lookAt == position_)
        return;
    position_ = lookAt;
    Update(nullptr);
}

void eCamera::Update(const char*)
{
    // Setters still store their values while updates are disabled. Nothing is rebuilt for them
    // until an update runs with the flag off.
    if (disableUpdate_)
        return;
    ++syncFrame_;
    sine_ = std::sin(viewAngle_);
    cosine_ = std::cos(viewAngle_);
    tangent_ = std::tan(viewAngle_);
    Vec3 eye = position_;
    // The eye sits distance_ away from the looked-at point. With both angles 0 it lies along +Y; a
    // view angle of a quarter turn puts it straight above.
    eye.DisplaceU(Vec3(std::sin(yawAngle_) * cosine_, std::cos(yawAngle_) * cosine_, sine_), distance_);
    Vec3 towards = position_ - eye;
    const float length = towards.Unify();
    const bool vertical = length == 0 || IsVertical(towards.z);
    // Looking straight up or down, the direction says nothing about yaw and BuildView falls back
    // to a fixed right axis, so the yaw is passed as roll. In other views the direction already
    // carries it.
    BuildView(eye, position_, vertical ? -yawAngle_ : 0);
    Rebuild();
}

void eCamera::SetView(const Vec3& eye, const Vec3& target, float roll, bool fitZRange)
{
    // Unlike the setters, this ignores disableUpdate_ and always rebuilds.
    ++syncFrame_;
    ++unpitchSyncFrame_;
    const Vec3 towards = target - eye;
    position_ = target;
    distance_ = std::sqrt(towards.Norm2());
    // An eye on the target has no direction: the angles stay as they were.
    if (towards.Norm2() > 1e-10f) {
        // These two lines invert the eye formula of Update: an eye straight above gives a quarter
        // turn, and an eye on the +Y side gives yaw 0. The clamp keeps rounding from pushing the
        // quotient outside the domain of acos, which would yield NaN.
        viewAngle_ = kHalfPi - std::acos(std::clamp(-towards.z / distance_, -1.f, 1.f));
        yawAngle_ = -kHalfPi - std::atan2(towards.y, towards.x);
    }
    sine_ = std::sin(viewAngle_);
    cosine_ = std::cos(viewAngle_);
    tangent_ = std::tan(viewAngle_);
    BuildView(eye, target, roll);
    // With a constant range the present near and far distances stay. Otherwise they are fitted or
    // set to fixed values, in either case before the projection is built.
    if (!constantZRange_) {
        if (fitZRange) {
            BuildDepthRange();
        } else {
            nearZ_ = 0.1f;
            farZ_ = 250;
        }
    }
    BuildProjection();
    BuildCombined();
    // Sent last, so receivers find the matrices already rebuilt. Other cameras change silently.
    if (this == cameraPerspective)
        eEvent(kCameraChanged).Send();
}

void eCamera::Rebuild()
{
    BuildDepthRange();
    BuildProjection();
    BuildCombined();
    if (this == cameraPerspective)
        eEvent(kCameraChanged).Send();
}

void eCamera::BuildView(const Vec3& eye, const Vec3& target, float roll)
{
    using xInternal::Cross;
    using xInternal::Dot;
    Vec3 d = target - eye;
    // Eye and target practically coincide, so there is no direction to normalise and +Z stands in.
    if (d.Norm2() <= 1e-10f)
        d = Vec3::K;
    else
        d.Unify();
    // The cross product with the vertical vanishes for a vertical direction, hence the fixed X
    // axis there. For d = (0, 1, 0) the result is r = (-1, 0, 0), which makes u = (0, 0, 1).
    Vec3 r = IsVertical(d.z) ? Vec3::I : xInternal::Normalised(Cross(Vec3::K, d));
    if (roll != 0) {
        // About d: r stays perpendicular to d, so the turn keeps it unit.
        Vec3 turned = r;
        turned.Scale(std::cos(roll));
        turned.DisplaceU(Cross(d, r), std::sin(roll));
        r = turned;
    }
    const Vec3 u = xInternal::Normalised(Cross(d, r));
    basisView_ = true;
    parameters_.Origin = eye;
    parameters_.Target = target;
    parameters_.Direction = d;
    parameters_.Right = r;
    parameters_.Up = u;
    // Minus the eye's own coordinates along the three axes, so that the view matrix takes the eye
    // to the origin.
    parameters_.Translation = Vec3(-Dot(r, eye), -Dot(u, eye), -Dot(d, eye));
    // The camera's axes are laid across the matrix axes, that is transposed, which inverts the
    // rotation: a world point's view x is its dot product with r plus the translation.
    viewMatrix_.AxisX() = Vec3(r.x, u.x, d.x);
    viewMatrix_.AxisY() = Vec3(r.y, u.y, d.y);
    viewMatrix_.AxisZ() = Vec3(r.z, u.z, d.z);
    viewMatrix_.Position() = parameters_.Translation;
    // Here the axes are stored untransposed, so this matrix turns camera-aligned vectors into
    // world ones. It has no translation, and its Y axis points down the view.
    unpitchMatrix_.AxisX() = r;
    unpitchMatrix_.AxisY() = -u;
    unpitchMatrix_.AxisZ() = d;
    unpitchMatrix_.Position() = Vec3(ZERO_VALUE);
}

float eCamera::GetDepth(const Vec3& point) const
{
    if (fov_ == 0)
        return xformMatrix_.Xform(point).z;
    // The plane's distance grows towards the eye, so it is negated to count depth away from it.
    // With near 1 and far 101, a point 50 beyond the near plane has depth 0.5.
    return PerDepthRange(-frustum_.planes[xGeometry::eFrustum::eNear].Distance(point));
}

float eCamera::PerDepthRange(float depth) const
{
    // A camera never built has no depth range yet.
    const float range = farZ_ - nearZ_;
    return range > 0 ? depth / range : depth;
}

float eCamera::GetDepth(const xGeometry::eBoxGeneric<Vec3>& box, const Matrix34* placement) const
{
    using xInternal::Dot;
    const xGeometry::ePlaneGeneric<Vec3>& near = frustum_.planes[xGeometry::eFrustum::eNear];
    Vec3 centre = box.Center();
    const Vec3 half((box.max.x - box.min.x) / 2, (box.max.y - box.min.y) / 2, (box.max.z - box.min.z) / 2);
    Vec3 axes[3] = {Vec3::I, Vec3::J, Vec3::K};
    if (placement != nullptr) {
        centre = placement->Xform(centre);
        // The axes are used at their own length, so a scaling placement enlarges the reach below
        // accordingly.
        axes[0] = placement->AxisX();
        axes[1] = placement->AxisY();
        axes[2] = placement->AxisZ();
    }
    // The box's reach towards the eye along the plane's normal.
    const float reach = std::fabs(Dot(near.normal, axes[0])) * half.x + std::fabs(Dot(near.normal, axes[1])) * half.y +
                        std::fabs(Dot(near.normal, axes[2])) * half.z;
    // Adding the reach gives the depth of the box's nearest point rather than its centre. A box
    // with half sides 2, 3, 4 seen along Z counts as 4 nearer than its centre.
    const float depth = -(near.Distance(centre) + reach);
    return fov_ == 0 ? depth : PerDepthRange(depth);
}

Vec3 eCamera::Xform(const Vec3& world) const { return xformMatrix_.Xform(world); }

Vec3 eCamera::UnXform(const Vec3& screen) const { return unxformMatrix_.Xform(screen); }

xGeometry::eBoxGeneric<Vec3> eCamera::Xform(const xGeometry::eBoxGeneric<Vec3>& box) const
{
    return {Xform(box.min), Xform(box.max)};
}

xGeometry::eBoxGeneric<Vec3> eCamera::UnXform(const xGeometry::eBoxGeneric<Vec3>& box) const
{
    return {UnXform(box.min), UnXform(box.max)};
}

xGeometry::eBoxGeneric<Vec3> eCamera::UnXform(const xGeometry::eBoxGeneric<Vec3>& box, float height) const
{
    xGeometry::eBoxGeneric<Vec3> out = box;
    // Only x and y of each corner matter as input; the z is replaced by the one that lands on the
    // given height.
    UnXform(out.min, height);
    UnXform(out.max, height);
    return out;
}

// The point goes to the first camera's screen space and from there back to the world through the
// second camera.
Vec3 eCamera::Xform(const Vec3& point, const eCamera& from, const eCamera& to) { return to.UnXform(from.Xform(point)); }

Vec3& eCamera::UnXform(Vec3& p, float height) const
{
    const float* m = unxformMatrix_.e;
    // Unprojecting divides a world z linear in p by a w linear in p; setting that quotient to
    // height and solving for p.z gives this fraction. With x = y = 0, m[10] = -2, m[14] = 10,
    // m[11] = 0, m[15] = 1 and height 4 it is 6 / 2 = 3, and back again -2 * 3 + 10 = 4.
    float denominator = m[11] * height - m[10];
    // Near zero the line of sight runs almost parallel to the height plane. The denominator keeps
    // its sign but not its tiny size, so the division stays finite.
    if (std::fabs(denominator) <= 1e-5f)
        denominator = denominator < 0 ? -1e-5f : 1e-5f;
    p.z = (m[2] * p.x + m[6] * p.y + m[14] - height * (m[3] * p.x + m[7] * p.y + m[15])) / denominator;
    // Needs the z found above together with the screen x and y, which this line overwrites.
    p = unxformMatrix_.Xform(p);
    return p;
}

}  // namespace xRender
