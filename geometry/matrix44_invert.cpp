// The 4×4 inverse: the adjugate over the determinant, with Gauss-Jordan
// elimination for the matrices whose determinant cannot settle the answer.
//
// The answer is that of Gauss-Jordan elimination with partial pivoting:
// false when a pivot's magnitude is below 1e-10. Each pivot of it is at
// least 1/‖A⁻¹‖∞ (in the block B still to eliminate, the pivot p is the
// largest magnitude of B's first column, and 1 = ‖B⁻¹·B·e₁‖∞ ≤ ‖B⁻¹‖∞·p,
// where the rows of B⁻¹ are parts of rows of A⁻¹), and ‖A⁻¹‖∞ is at most
// Σ|adj A| / |det A|. So the closed form answers when |det| exceeds a few
// times 1e-10 · Σ|adj| and is no rounding residue of its six products. A
// zero determinant answers false; the elimination decides the rest (nearly
// singular matrices, and those that lose the determinant to cancellation).
#include <cmath>
#include <utility>

#include "geometry/internal/float4.h"
#include "geometry/matrix44.h"

using namespace xGeometry::xInternal;

namespace {

constexpr float PIVOT_EPSILON = 1e-10f;
// How far above the pivot bound the closed form starts: room for the
// rounding of the determinant and the adjugate.
constexpr float CLOSED_FORM_MARGIN = 4;
// The least |det| / Σ|its six products| that the closed form takes: below,
// the determinant is mostly cancellation (a singular matrix leaves a residue
// of about 1e-7 of them), and elimination is the more accurate too.
constexpr float CANCELLATION_LIMIT = 1.0f / 1024;

Vec4& Row(Matrix44& m, int i) { return *reinterpret_cast<Vec4*>(m.e + 4 * i); }

// On copies, so that a singular matrix leaves the target as it was.
bool EliminationInverse(Matrix44& target, const Matrix44& m)
{
    Matrix44 a = m;
    Matrix44 r = Matrix44::ID;
    for (int c = 0; c < 4; ++c) {
        int pivot = c;
        for (int row = c + 1; row < 4; ++row)
            if (std::fabs(a.e[4 * row + c]) > std::fabs(a.e[4 * pivot + c]))
                pivot = row;
        if (pivot != c) {
            std::swap(Row(a, c), Row(a, pivot));
            std::swap(Row(r, c), Row(r, pivot));
        }
        const float p = a.e[4 * c + c];
        if (std::fabs(p) < PIVOT_EPSILON)
            return false;
        const float k = 1 / p;
        for (int j = 0; j < 4; ++j) {
            a.e[4 * c + j] *= k;
            r.e[4 * c + j] *= k;
        }
        for (int row = 0; row < 4; ++row) {
            if (row == c)
                continue;
            const float f = a.e[4 * row + c];
            for (int j = 0; j < 4; ++j) {
                a.e[4 * row + j] -= f * a.e[4 * c + j];
                r.e[4 * row + j] -= f * r.e[4 * c + j];
            }
        }
    }
    target = r;
    return true;
}

}  // namespace

bool Matrix44::Invert() { return SetInvert(*this); }

bool Matrix44::SetInvert(const Matrix44& m)
{
    // Rows a0…a3; aij is row i, column j.
    const eFloat4 a0 = Load4(m.e), a1 = Load4(m.e + 4), a2 = Load4(m.e + 8), a3 = Load4(m.e + 12);

    // The 2×2 minors of rows 0, 1 (s) and of rows 2, 3 (c) over the column
    // pairs 01, 02, 03, 12, 13, 23 (index 0…5): s0 = a00·a11 − a10·a01, …
    const eFloat4 s0123 = __builtin_shufflevector(a0, a0, 0, 0, 0, 1) * __builtin_shufflevector(a1, a1, 1, 2, 3, 2) -
                          __builtin_shufflevector(a1, a1, 0, 0, 0, 1) * __builtin_shufflevector(a0, a0, 1, 2, 3, 2);
    const eFloat4 c0123 = __builtin_shufflevector(a2, a2, 0, 0, 0, 1) * __builtin_shufflevector(a3, a3, 1, 2, 3, 2) -
                          __builtin_shufflevector(a3, a3, 0, 0, 0, 1) * __builtin_shufflevector(a2, a2, 1, 2, 3, 2);
    // (s4, s5, c4, c5).
    const eFloat4 sc45 = __builtin_shufflevector(a0, a2, 1, 2, 5, 6) * __builtin_shufflevector(a1, a3, 3, 3, 7, 7) -
                         __builtin_shufflevector(a1, a3, 1, 2, 5, 6) * __builtin_shufflevector(a0, a2, 3, 3, 7, 7);

    // det = s0·c5 − s1·c4 + s2·c3 + s3·c2 − s4·c1 + s5·c0.
    const eFloat4 d0123 = s0123 * __builtin_shufflevector(sc45, c0123, 3, 2, 7, 6);
    const eFloat4 d45 = sc45 * __builtin_shufflevector(c0123, c0123, 1, 0, 1, 0);
    const float det = ((d0123[0] - d0123[1]) + (d0123[2] + d0123[3])) + (d45[1] - d45[0]);

    // mk = (ck, ck, sk, sk); pj = (a1j, a0j, a3j, a2j).
    const eFloat4 m0 = __builtin_shufflevector(c0123, s0123, 0, 0, 4, 4);
    const eFloat4 m1 = __builtin_shufflevector(c0123, s0123, 1, 1, 5, 5);
    const eFloat4 m2 = __builtin_shufflevector(c0123, s0123, 2, 2, 6, 6);
    const eFloat4 m3 = __builtin_shufflevector(c0123, s0123, 3, 3, 7, 7);
    const eFloat4 m4 = __builtin_shufflevector(sc45, sc45, 2, 2, 0, 0);
    const eFloat4 m5 = __builtin_shufflevector(sc45, sc45, 3, 3, 1, 1);
    const eFloat4 low10 = __builtin_shufflevector(a1, a0, 0, 4, 1, 5), low32 = __builtin_shufflevector(a3, a2, 0, 4, 1, 5);
    const eFloat4 high10 = __builtin_shufflevector(a1, a0, 2, 6, 3, 7), high32 = __builtin_shufflevector(a3, a2, 2, 6, 3, 7);
    const eFloat4 p0 = __builtin_shufflevector(low10, low32, 0, 1, 4, 5);
    const eFloat4 p1 = __builtin_shufflevector(low10, low32, 2, 3, 6, 7);
    const eFloat4 p2 = __builtin_shufflevector(high10, high32, 0, 1, 4, 5);
    const eFloat4 p3 = __builtin_shufflevector(high10, high32, 2, 3, 6, 7);

    // The rows of the adjugate with the signs of elements 1, 3 (rows 0, 2)
    // or 0, 2 (rows 1, 3) still to flip: adj00 = a11·c5 − a12·c4 + a13·c3, …
    const eFloat4 u0 = (p1 * m5 - p2 * m4) + p3 * m3;
    const eFloat4 u1 = (p0 * m5 - p2 * m2) + p3 * m1;
    const eFloat4 u2 = (p0 * m4 - p1 * m2) + p3 * m0;
    const eFloat4 u3 = (p0 * m3 - p1 * m1) + p2 * m0;

    const float adjugateSize = Sum4((Abs4(u0) + Abs4(u1)) + (Abs4(u2) + Abs4(u3)));
    const eFloat4 products = Abs4(d0123) + __builtin_shufflevector(Abs4(d45), eFloat4{}, 0, 1, 4, 4);
    // Not taken for NaN either: the elimination answers as it always did.
    if (!(std::fabs(det) > CLOSED_FORM_MARGIN * PIVOT_EPSILON * adjugateSize &&
          std::fabs(det) > CANCELLATION_LIMIT * Sum4(products))) {
        // A zero determinant is a singular matrix, where the elimination in
        // floats can leave a rounding residue above the tolerance as a pivot
        // and answer true with an inverse of noise.
        if (det == 0)
            return false;
        return EliminationInverse(*this, m);
    }

    const float k = 1 / det;
    const eFloat4 flipOdd = {k, -k, k, -k}, flipEven = {-k, k, -k, k};
    Store4(e, u0 * flipOdd);
    Store4(e + 4, u1 * flipEven);
    Store4(e + 8, u2 * flipOdd);
    Store4(e + 12, u3 * flipEven);
    return true;
}
