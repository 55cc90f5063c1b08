// The least-squares plane of a stream of points.
#include "scene/land/land_integrator.h"

#include <cmath>

namespace xScene::xLand {

void eHeightIntegrator::Reset() { *this = eHeightIntegrator(); }

void eHeightIntegrator::Integrate(const Vec3& p)
{
    sumX_ += p.x;
    sumY_ += p.y;
    sumXX_ += p.x * p.x;
    sumYY_ += p.y * p.y;
    sumXY_ += p.x * p.y;
    sumZ_ += p.z;
    sumZX_ += p.z * p.x;
    sumZY_ += p.z * p.y;
    ++count_;
}

bool eHeightIntegrator::EvaluatePlane()
{
    // The normal equations
    //   sumXX·a + sumXY·b + sumX·c = sumZX
    //   sumXY·a + sumYY·b + sumY·c = sumZY
    //   sumX·a  + sumY·b  + n·c    = sumZ
    // by Cramer's rule, in single precision.
    const float n = float(count_);
    const float d = n * sumXX_ * sumYY_ - n * sumXY_ * sumXY_ + 2.0f * sumX_ * sumY_ * sumXY_ -
                    sumYY_ * sumX_ * sumX_ - sumXX_ * sumY_ * sumY_;
    if (std::fabs(d) < 0.00001f)
        return false;
    // Each determinant by the rule of Sarrus, the right-hand side in its column.
    const auto det = [](float m00, float m01, float m02, float m10, float m11, float m12, float m20, float m21,
                        float m22) {
        return m00 * (m11 * m22 - m12 * m21) - m01 * (m10 * m22 - m12 * m20) + m02 * (m10 * m21 - m11 * m20);
    };
    const float da = det(sumZX_, sumXY_, sumX_, sumZY_, sumYY_, sumY_, sumZ_, sumY_, n);
    const float db = det(sumXX_, sumZX_, sumX_, sumXY_, sumZY_, sumY_, sumX_, sumZ_, n);
    const float dc = det(sumXX_, sumXY_, sumZX_, sumXY_, sumYY_, sumZY_, sumX_, sumY_, sumZ_);
    a_ = da / d;
    b_ = db / d;
    c_ = dc / d;
    return true;
}

void eHeightIntegrator::GetHeight(float* out, const Vec2& p) const { *out = a_ * p.x + b_ * p.y + c_; }

void eHeightIntegrator::GetNormal(Vec3* out) const
{
    const float l2 = a_ * a_ + b_ * b_ + 1.0f;
    if (l2 <= 1e-10f) {
        *out = Vec3::K;
        return;
    }
    const float l = std::sqrt(l2);
    *out = Vec3(-a_ / l, -b_ / l, 1.0f / l);
}

}  // namespace xScene::xLand
