// Building the geodesic sphere: vertices, edge and face points, triangles.
#include "geometry/geosphere.h"

#include <algorithm>
#include <cmath>

#include "geometry/internal/dot.h"

namespace xGeometry {

namespace {

constexpr int kEdges = 30;
constexpr int kFaces = 20;

struct eEdge {
    int from, to;
};

// The order in which edges are split, and so where their points are stored.
constexpr eEdge kEdge[kEdges] = {
    {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5},     // the top cap
    {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 1},     // the upper ring
    {1, 6}, {2, 7}, {3, 8}, {4, 9}, {5, 10},    // upper ring down
    {1, 10}, {2, 6}, {3, 7}, {4, 8}, {5, 9},    // upper ring down, the other way
    {6, 7}, {7, 8}, {8, 9}, {9, 10}, {10, 6},   // the lower ring
    {11, 6}, {11, 7}, {11, 8}, {11, 9}, {11, 10} // the bottom cap
};

// Apex, second corner, third corner.
constexpr int kFace[kFaces][3] = {{0, 1, 2},  {0, 2, 3},  {0, 3, 4},   {0, 4, 5},   {0, 5, 1},
                                  {1, 10, 6}, {2, 6, 7},  {3, 7, 8},   {4, 8, 9},   {5, 9, 10},
                                  {6, 2, 1},  {7, 3, 2},  {8, 4, 3},   {9, 5, 4},   {10, 1, 5},
                                  {11, 7, 6}, {11, 8, 7}, {11, 9, 8},  {11, 10, 9}, {11, 6, 10}};

// The point at step s (0 < s < n) from corner a on the edge a–b.
int EdgePoint(int n, int a, int b, int s)
{
    for (int e = 0; e < kEdges; ++e) {
        if (kEdge[e].from == a && kEdge[e].to == b)
            return 12 + e * (n - 1) + (s - 1);
        if (kEdge[e].from == b && kEdge[e].to == a)
            return 12 + e * (n - 1) + (n - s - 1);
    }
    return -1;  // not reached: every face side is an edge of the table
}

}  // namespace

eGeoSphere::eGeoSphere(int frequency)
{
    const int n = std::max(frequency, 1);
    BuildVertices(n);
    BuildIndices(n);
}

void eGeoSphere::BuildVertices(int n)
{
    const float a = std::sqrt(0.2f);
    const float c = 2 * a;
    vertices.emplace_back(0.f, 0.f, 1.f);
    for (int i = 0; i < 5; ++i)
        vertices.emplace_back(c * std::cos(i * 1.2566371f), c * std::sin(i * 1.2566371f), a);
    for (int i = 1; i < 10; i += 2)
        vertices.emplace_back(c * std::cos(i * 0.62831855f), c * std::sin(i * 0.62831855f), -a);
    vertices.emplace_back(0.f, 0.f, -1.f);

    for (const eEdge& e : kEdge)
        SphericalInterpolate(vertices, e.from, e.to, n);
    for (int f = 0; f < kFaces; ++f)
        for (int j = 2; j < n; ++j)
            SphericalInterpolate(vertices, IcosaFindVertIndex(n, f, j, 0), IcosaFindVertIndex(n, f, j, j), j);
}

void eGeoSphere::BuildIndices(int n)
{
    for (int f = 0; f < kFaces; ++f)
        for (int j = 0; j < n; ++j)
            for (int k = 0; k <= j; ++k) {
                const int top = IcosaFindVertIndex(n, f, j, k);
                const int below = IcosaFindVertIndex(n, f, j + 1, k);
                const int belowNext = IcosaFindVertIndex(n, f, j + 1, k + 1);
                indices.insert(indices.end(), {top, below, belowNext});
                if (k < j)
                    indices.insert(indices.end(), {top, belowNext, IcosaFindVertIndex(n, f, j, k + 1)});
            }
}

void eGeoSphere::SphericalInterpolate(std::vector<Vec3>& v, int i0, int i1, int n)
{
    // Copies: appending may move the vector's storage.
    const Vec3 from = v[i0];
    const Vec3 to = v[i1];
    const float sqr = from.Norm2();
    if (sqr < 1e-5f) {
        for (int i = 1; i < n; ++i)
            v.push_back(from);
        return;
    }
    const float theta = std::acos(std::clamp(xInternal::Dot(from, to) / sqr, -1.f, 1.f));
    const float sinTheta = std::sin(theta);
    for (int i = 1; i < n; ++i) {
        Vec3 p;
        if (std::fabs(sinTheta) <= 1e-6f)  // equal or opposite ends: no great circle to follow
            p.SetDisplaceUVW(from, float(n - i) / n, to, float(i) / n, Vec3::ZERO, 0);
        else
            p.SetDisplaceUVW(from, std::sin((n - i) * theta / n) / sinTheta, to, std::sin(i * theta / n) / sinTheta,
                             Vec3::ZERO, 0);
        v.push_back(p);
    }
}

int eGeoSphere::IcosaFindVertIndex(int n, int face, int row, int column)
{
    const int* corner = kFace[face];
    if (row == 0)
        return corner[0];
    if (row == n) {
        if (column == 0)
            return corner[1];
        if (column == n)
            return corner[2];
        return EdgePoint(n, corner[1], corner[2], column);
    }
    if (column == 0)
        return EdgePoint(n, corner[0], corner[1], row);
    if (column == row)
        return EdgePoint(n, corner[0], corner[2], row);
    return 12 + kEdges * (n - 1) + face * (n - 1) * (n - 2) / 2 + (row - 2) * (row - 1) / 2 + (column - 1);
}

}  // namespace xGeometry
