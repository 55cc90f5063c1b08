#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "geometry/matrix33.h"
#include "geometry/matrix44.h"

namespace {

Matrix44 Rows(std::initializer_list<float> e)
{
    Matrix44 m;
    std::copy(e.begin(), e.end(), m.e);
    return m;
}

Matrix44 Diagonal(float a, float b, float c, float d)
{
    return Rows({a, 0, 0, 0, 0, b, 0, 0, 0, 0, c, 0, 0, 0, 0, d});
}

// The camera's perspective projection (w = z) after a view from eye: the
// product that the frustum inverts.
Matrix44 ViewProjection(const Vec3& eye)
{
    Matrix44 view;
    view.SetRotateZ(2.1f).RotateX(-1.2f).Translate(eye);
    const float nearZ = 0.5f, farZ = 20000;
    Matrix44 projection = Matrix44::ID;
    projection.e[0] = 1.7f;
    projection.e[5] = 2.2f;
    projection.e[10] = farZ / (farZ - nearZ);
    projection.e[11] = 1;
    projection.e[14] = -nearZ * farZ / (farZ - nearZ);
    projection.e[15] = 0;
    Matrix44 product;
    return product.SetMultiply(view, projection);
}

// Gauss-Jordan with partial pivoting in double on the same floats, false
// when a pivot is below 1e-10.
bool ReferenceInverse(const Matrix44& m, double (&r)[4][4])
{
    double a[4][4];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            a[i][j] = m.e[4 * i + j];
            r[i][j] = i == j;
        }
    for (int c = 0; c < 4; ++c) {
        int pivot = c;
        for (int row = c + 1; row < 4; ++row)
            if (std::fabs(a[row][c]) > std::fabs(a[pivot][c]))
                pivot = row;
        std::swap(a[c], a[pivot]);
        std::swap(r[c], r[pivot]);
        const double p = a[c][c];
        if (std::fabs(p) < 1e-10)
            return false;
        for (int j = 0; j < 4; ++j) {
            a[c][j] /= p;
            r[c][j] /= p;
        }
        for (int row = 0; row < 4; ++row) {
            if (row == c)
                continue;
            const double f = a[row][c];
            for (int j = 0; j < 4; ++j) {
                a[row][j] -= f * a[c][j];
                r[row][j] -= f * r[c][j];
            }
        }
    }
    return true;
}

// The largest difference, each element's relative to the largest
// magnitude in its row or column of the reference.
double RelativeError(const Matrix44& m, const double (&r)[4][4])
{
    double worst = 0;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            double scale = 0;
            for (int k = 0; k < 4; ++k)
                scale = std::max({scale, std::fabs(r[i][k]), std::fabs(r[k][j])});
            worst = std::max(worst, std::fabs(m.e[4 * i + j] - r[i][j]) / scale);
        }
    return worst;
}

TEST(Matrix44, InverseMatchesEliminationInDouble)
{
    Matrix44 placement;
    placement.SetRotateZ(0.3f).RotateX(0.7f).Translate(Vec3(1, 2, 3));
    Matrix44 stretched = placement;
    stretched.Scale(Vec3(2, 1, 0.5f));
    Matrix44 thin = placement;
    thin.Scale(Vec3(1, 1e-7f, 1));
    Matrix44 turned;
    turned.SetAxisAngle(Vec3(1, -2, 0.5f), 2.5f).Translate(Vec3(-3e4f, 5e3f, 12));
    Matrix44 permutation = Matrix44::ID;
    permutation.e[0] = permutation.e[5] = 0;
    permutation.e[1] = permutation.e[4] = 1;

    struct eCase {
        const char* name;
        Matrix44 m;
        bool invertible;
        double tolerance;
    } cases[] = {
        {"rotation and position", placement, true, 1e-6},
        {"unequal scales", stretched, true, 1e-6},
        {"one axis nearly flat", thin, true, 1e-6},
        {"far from the origin", turned, true, 1e-6},
        {"view and projection", ViewProjection(Vec3::ZERO), true, 1e-6},
        // Position and projection thousands apart: the floats of the matrix
        // allow no better than about 1.5e-4.
        {"view and projection far out", ViewProjection(Vec3(-1500, 730, -2400)), true, 5e-4},
        {"rows swapped", permutation, true, 0},
        {"dense", Rows({2, -1, 0.5f, 3, 1, 4, -2, 0.25f, -3, 0.5f, 1, 2, 0.75f, 2, -1, -4}), true, 1e-6},
        // Small determinants of sound matrices: the pivots decide, not the
        // determinant.
        {"uniform 1e-3 (determinant 1e-12)", Diagonal(1e-3f, 1e-3f, 1e-3f, 1e-3f), true, 1e-6},
        {"uniform 2e-10", Diagonal(2e-10f, 2e-10f, 2e-10f, 2e-10f), true, 1e-6},
        {"pivot 2e-10", Diagonal(1, 1, 1, 2e-10f), true, 1e-6},
        {"pivot 5e-11", Diagonal(1, 1, 1, 5e-11f), false, 0},
        {"pivot 5e-11 first", Diagonal(5e-11f, 1, 1, 1), false, 0},
        {"a zero on the diagonal", Diagonal(1, 1, 0, 1), false, 0},
        {"a row the sum of two", Rows({1, 2, 3, 4, 5, 6, 7, 8, 6, 8, 10, 12, 0, 0, 0, 1}), false, 0},
        // Its determinant comes out as a rounding residue of 1.5e-8.
        {"a column twice another",
         Rows({0.1f, 0.7f, 0.2f, 0.3f, 0.7f, 0.2f, 1.4f, 0.5f, 0.3f, 0.9f, 0.6f, 0.4f, 0.9f, 0.1f, 1.8f, 0.6f}), false, 0},
        // Rank 2: elimination in floats leaves residues of about 4e-7 as
        // pivots.
        {"rank 2", Rows({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}), false, 0},
        {"zero", Diagonal(0, 0, 0, 0), false, 0},
    };
    for (const eCase& c : cases) {
        double reference[4][4];
        ASSERT_EQ(ReferenceInverse(c.m, reference), c.invertible) << c.name;
        Matrix44 target = Diagonal(9, 8, 7, 6);
        const Matrix44 before = target;
        ASSERT_EQ(target.SetInvert(c.m), c.invertible) << c.name;
        if (c.invertible) {
            EXPECT_LE(RelativeError(target, reference), c.tolerance) << c.name;
        } else {
            EXPECT_EQ(target, before) << c.name;
        }
        // In place, the same.
        Matrix44 same = c.m;
        EXPECT_EQ(same.Invert(), c.invertible) << c.name;
        if (c.invertible) {
            EXPECT_EQ(same, target) << c.name;
        }
    }
}

}  // namespace
