#pragma once
// A screen frame seen from the world: which balls lie wholly outside what
// the camera's projection maps into the frame. A point whose projection
// (x, y, z) / w lies in the frame with w > 0 meets six linear bounds of its
// world position (x - min.x w >= 0 and so on), so a ball that fails one of
// them by more than the rounding of either side holds no such point.
// A point is tested with one division for its three coordinates; about an
// edge of the frame, where that rounding might tell otherwise, the point is
// projected as the camera projects it.
//
//     const xSceneControl::xInternal::eFrameBounds bounds(camera.XFormMatrix(), frame);
//     if (!bounds.Outside(ball)) ...   // some of its points may project into the frame
//     if (bounds.Holds(point)) ...     // the point projects into the frame
#include <cmath>

#include "geometry/box.h"
#include "geometry/matrix44.h"
#include "geometry/sphere.h"
#include "geometry/vec3.h"

namespace xSceneControl::xInternal {

class eFrameBounds {
public:
    eFrameBounds(const Matrix44& m, const xGeometry::eBoxGeneric<Vec3>& frame) : xform_(m), frame_(frame)
    {
        const float* e = m.e;
        // Row i of the projection: the coefficients of x, y, z and the constant.
        const auto row = [e](int i) {
            const Vec3 normal(e[i], e[4 + i], e[8 + i]);
            return eForm{normal, e[12 + i], normal.Norm(), std::fabs(e[12 + i]), normal.Norm()};
        };
        w_ = row(3);
        const float low[] = {frame.min.x, frame.min.y, frame.min.z};
        const float high[] = {frame.max.x, frame.max.y, frame.max.z};
        for (int i = 0; i < 3; ++i) {
            const eForm r = row(i);
            bounds_[2 * i] = Minus(r, w_, low[i]);
            bounds_[2 * i + 1] = Minus(eForm{-r.normal, -r.offset, r.normScale, r.offsetScale, r.length}, w_, -high[i]);
        }
    }

    // Whether no point of the ball can project into the frame. False when
    // the ball reaches near the camera's plane, where w is small.
    bool Outside(const xGeometry::eSphere3& ball) const
    {
        if (ball.radius < 0)
            return true;
        const float size = std::fabs(ball.center.x) + std::fabs(ball.center.y) + std::fabs(ball.center.z);
        if (Lowest(w_, ball, size) <= kNearW)
            return false;
        for (const eForm& bound : bounds_)
            if (Highest(bound, ball, size) < 0)
                return true;
        return false;
    }

    // Whether m.Xform(point) lies in the frame (each bound included), with
    // the very same answer.
    bool Holds(const Vec3& p) const
    {
        const float* e = xform_.e;
        // Summed in the projection's order, so that w is its very w.
        const float w = p.x * e[3] + p.y * e[7] + p.z * e[11] + e[15];
        // Far from the projection's own guard against a small w, and from
        // reciprocals too small to hold their digits.
        if (!(w >= kNearW && w <= kFarW))
            return Exact(p);
        const float r = 1 / w;
        const float q[3] = {(p.x * e[0] + p.y * e[4] + p.z * e[8] + e[12]) * r,
                            (p.x * e[1] + p.y * e[5] + p.z * e[9] + e[13]) * r,
                            (p.x * e[2] + p.y * e[6] + p.z * e[10] + e[14]) * r};
        const float low[] = {frame_.min.x, frame_.min.y, frame_.min.z};
        const float high[] = {frame_.max.x, frame_.max.y, frame_.max.z};
        bool inside = true;
        for (int i = 0; i < 3; ++i) {
            // q[i] lies within two roundings of the quotient the projection
            // divides out; beyond this distance of a bound both fall on the
            // same side of it. Near 0 the distance keeps the quotient from
            // rounding to a zero of either sign.
            const float doubt = kEdge * std::fabs(q[i]) + kTiny;
            if (!(std::fabs(q[i] - low[i]) > doubt && std::fabs(q[i] - high[i]) > doubt))
                return Exact(p);
            inside = inside && q[i] >= low[i] && q[i] <= high[i];
        }
        return inside;
    }

private:
    // normal · p + offset, with what the rounding of the projection's own
    // sums scales with: the lengths of the rows and constants it is made of.
    struct eForm {
        Vec3 normal;
        float offset;
        float normScale;
        float offsetScale;
        // The normal's own length.
        float length;
    };
    // Well above the projection's own guard against a vanishing w.
    static constexpr float kNearW = 1e-3f;
    // Rounding allowance, relative to the size of the terms.
    static constexpr float kSlack = 1e-4f;
    // The greatest w tested through its reciprocal (2^60), which then
    // stays far above the least normal number.
    static constexpr float kFarW = 1.1529215e18f;
    // How near a bound a point's quotient is projected exactly: relative to
    // the quotient (eight times what its two roundings may move it), and at
    // least 2^-100.
    static constexpr float kEdge = 9.5367432e-7f;
    static constexpr float kTiny = 7.8886091e-31f;

    bool Exact(const Vec3& p) const
    {
        const Vec3 q = xform_.Xform(p);
        return q.x >= frame_.min.x && q.x <= frame_.max.x && q.y >= frame_.min.y && q.y <= frame_.max.y &&
               q.z >= frame_.min.z && q.z <= frame_.max.z;
    }

    // a - k b.
    static eForm Minus(const eForm& a, const eForm& b, float k)
    {
        const Vec3 normal(a.normal.x - k * b.normal.x, a.normal.y - k * b.normal.y, a.normal.z - k * b.normal.z);
        return eForm{normal, a.offset - k * b.offset, a.normScale + std::fabs(k) * b.normScale,
                     a.offsetScale + std::fabs(k) * b.offsetScale, normal.Norm()};
    }
    static float Value(const eForm& form, const Vec3& p)
    {
        return form.normal.x * p.x + form.normal.y * p.y + form.normal.z * p.z + form.offset;
    }
    // The form's least and greatest over the ball, each moved by the
    // rounding allowance towards "cannot tell".
    static float Slack(const eForm& form, const xGeometry::eSphere3& ball, float size)
    {
        return kSlack * (form.normScale * (size + ball.radius) + form.offsetScale);
    }
    static float Lowest(const eForm& form, const xGeometry::eSphere3& ball, float size)
    {
        return Value(form, ball.center) - form.length * ball.radius - Slack(form, ball, size);
    }
    static float Highest(const eForm& form, const xGeometry::eSphere3& ball, float size)
    {
        return Value(form, ball.center) + form.length * ball.radius + Slack(form, ball, size);
    }

    Matrix44 xform_;
    xGeometry::eBoxGeneric<Vec3> frame_;
    eForm w_;
    eForm bounds_[6];
};

}  // namespace xSceneControl::xInternal
