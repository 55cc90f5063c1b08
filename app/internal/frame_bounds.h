#pragma once
// A screen frame seen from the world: which balls lie wholly outside what
// the camera's projection maps into the frame. A point whose projection
// (x, y, z) / w lies in the frame with w > 0 meets six linear bounds of its
// world position (x - min.x w >= 0 and so on), so a ball that fails one of
// them by more than the rounding of either side holds no such point.
//
//     const xSceneControl::xInternal::eFrameBounds bounds(camera.XFormMatrix(), frame);
//     if (!bounds.Outside(ball)) ...   // some of its points may project into the frame
#include <cmath>

#include "geometry/box.h"
#include "geometry/matrix44.h"
#include "geometry/sphere.h"
#include "geometry/vec3.h"

namespace xSceneControl::xInternal {

class eFrameBounds {
public:
    eFrameBounds(const Matrix44& m, const xGeometry::eBoxGeneric<Vec3>& frame)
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

    eForm w_;
    eForm bounds_[6];
};

}  // namespace xSceneControl::xInternal
