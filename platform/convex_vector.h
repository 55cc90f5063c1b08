#pragma once
// The collision layer's vector: three doubles, so that the simplex search
// keeps its accuracy whatever the float data it is fed. Header code: every
// query evaluates these in its inner loop.
//
//     xPlatform::xConvex::eVector v(1, 2, 3);
//     double d = Dot(v, v) - Dot(v, w);
namespace xPlatform::xConvex {

struct eVector {
    double x = 0, y = 0, z = 0;

    constexpr eVector() = default;
    constexpr eVector(double x, double y, double z) : x(x), y(y), z(z) {}

    constexpr eVector operator+(const eVector& v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr eVector operator-(const eVector& v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr eVector operator-() const { return {-x, -y, -z}; }
    constexpr eVector operator*(double k) const { return {x * k, y * k, z * k}; }
    eVector& operator+=(const eVector& v) { return *this = *this + v; }
};

constexpr double Dot(const eVector& a, const eVector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr double Length2(const eVector& v) { return Dot(v, v); }

// A 3×3 basis by rows: Apply gives B·v, ApplyTransposed Bᵀ·v.
struct eBasis {
    eVector row[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

    constexpr eVector Apply(const eVector& v) const { return {Dot(row[0], v), Dot(row[1], v), Dot(row[2], v)}; }
    constexpr eVector ApplyTransposed(const eVector& v) const
    {
        return row[0] * v.x + row[1] * v.y + row[2] * v.z;
    }
};

}  // namespace xPlatform::xConvex
