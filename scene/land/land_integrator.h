#pragma once
// Fits a plane z = a·x + b·y + c to points by least squares in one pass,
// without keeping the points.
//
//     xScene::xLand::eHeightIntegrator fit;
//     for (const Vec3& p : samples) fit.Integrate(p);
//     Vec3 up;
//     if (fit.EvaluatePlane()) fit.GetNormal(&up);
#include <cstdint>

#include "geometry/vec2.h"
#include "geometry/vec3.h"
#include "scene/scene_api.h"

namespace xScene::xLand {

class SCENE_API eHeightIntegrator {
public:
    // The count, every sum and the plane to 0.
    void Reset();
    // Adds the point to the running sums.
    void Integrate(const Vec3& p);
    // Solves for the plane; false, the plane unchanged, when the points do
    // not determine one (|D| < 0.00001).
    bool EvaluatePlane();
    // *out = a·p.x + b·p.y + c.
    void GetHeight(float* out, const Vec2& p) const;
    // The plane's unit normal, pointing up.
    void GetNormal(Vec3* out) const;

    int32_t Count() const { return count_; }
    float A() const { return a_; }
    float B() const { return b_; }
    float C() const { return c_; }

private:
    int32_t count_ = 0;
    float sumX_ = 0, sumY_ = 0;
    float sumXX_ = 0, sumYY_ = 0;
    float sumXY_ = 0;
    float sumZX_ = 0, sumZY_ = 0;
    float sumZ_ = 0;
    float a_ = 0, b_ = 0, c_ = 0;
};

}  // namespace xScene::xLand
