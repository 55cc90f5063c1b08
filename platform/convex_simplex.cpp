// Johnson's sub-algorithm. For a set X of simplex points and a point j not
// in it, the cofactors are
//     Δj(X ∪ {j}) = Σ_{i ∈ X} Δi(X) · (yk·yi − yj·yi),  k the first point of X,
// with Δi({i}) = 1. The closest point of the simplex is Σ Δi(X)·yi / ΣΔi(X)
// for the one subset X whose own cofactors are all positive and whose
// extensions by any other point have that point's cofactor at or below 0.
#include <cassert>
#include <cmath>

#include "platform/internal/convex_simplex.h"

namespace xPlatform::xConvex {

namespace {

inline int FirstIndex(unsigned s) { return __builtin_ctz(s); }

}  // namespace

void eSimplex::Add(const eVector& w, const eVector& p, const eVector& q)
{
    assert(!Full());
    const int last = FirstIndex(~bits_ & 0xF);
    lastBit_ = 1u << last;
    y_[last] = w;
    p_[last] = p;
    q_[last] = q;
    all_ = bits_ | lastBit_;
    for (int i = 0; i < 4; ++i)
        if (bits_ & (1u << i))
            dp_[i][last] = dp_[last][i] = Dot(y_[i], w);
    dp_[last][last] = Dot(w, w);

    // Every subset that holds the new point, smaller sets first: a set's
    // cofactors need those of the set without each of its points, which
    // are either older (without the new point) or come earlier here.
    for (unsigned s = lastBit_; s <= all_; ++s) {
        if ((s & lastBit_) == 0 || (s & ~all_) != 0)
            continue;
        for (int j = 0; j < 4; ++j) {
            const unsigned sj = 1u << j;
            if ((s & sj) == 0)
                continue;
            const unsigned x = s & ~sj;
            if (x == 0) {
                det_[s][j] = 1;
                continue;
            }
            const int k = FirstIndex(x);
            double d = 0;
            for (int i = 0; i < 4; ++i)
                if (x & (1u << i))
                    d += det_[x][i] * (dp_[k][i] - dp_[j][i]);
            det_[s][j] = d;
        }
    }
}

bool eSimplex::Valid(unsigned s) const
{
    for (int i = 0; i < 4; ++i) {
        const unsigned si = 1u << i;
        if (all_ & si) {
            if (s & si) {
                if (det_[s][i] <= 0)
                    return false;
            } else if (det_[s | si][i] > 0) {
                return false;
            }
        }
    }
    return true;
}

eVector eSimplex::Point(unsigned s, double& sum) const
{
    eVector v;
    sum = 0;
    for (int i = 0; i < 4; ++i)
        if (s & (1u << i)) {
            sum += det_[s][i];
            v += y_[i] * det_[s][i];
        }
    return v * (1 / sum);
}

bool eSimplex::Closest(eVector& v)
{
    // The new point is part of the answer (it lies furthest towards the
    // origin), so only subsets that hold it are tried.
    const unsigned old = all_ & ~lastBit_;
    for (unsigned s = old;; s = (s - 1) & old) {
        const unsigned candidate = s | lastBit_;
        if (Valid(candidate)) {
            double sum;
            v = Point(candidate, sum);
            Reduce(candidate);
            return true;
        }
        if (s == 0)
            break;
    }
    // Rounding: fall back on the nearest sub-simplex with positive
    // cofactors.
    bool found = false;
    double best = 0;
    for (unsigned s = 1; s <= all_; ++s) {
        if ((s & ~all_) != 0)
            continue;
        bool positive = true;
        for (int i = 0; i < 4; ++i)
            if ((s & (1u << i)) && det_[s][i] <= 0)
                positive = false;
        if (!positive)
            continue;
        double sum;
        const eVector point = Point(s, sum);
        if (!found || Length2(point) < best) {
            found = true;
            best = Length2(point);
            v = point;
            Reduce(s);
        }
    }
    return found;
}

bool eSimplex::Holds(const eVector& w) const
{
    for (int i = 0; i < 4; ++i)
        if ((all_ & (1u << i)) && y_[i].x == w.x && y_[i].y == w.y && y_[i].z == w.z)
            return true;
    return false;
}

double eSimplex::MaxVertex() const
{
    double m = 0;
    for (int i = 0; i < 4; ++i)
        if ((bits_ & (1u << i)) && dp_[i][i] > m)
            m = dp_[i][i];
    return m;
}

void eSimplex::Witnesses(eVector& pa, eVector& pb) const
{
    pa = pb = eVector();
    double sum = 0;
    for (int i = 0; i < 4; ++i)
        if (bits_ & (1u << i)) {
            sum += det_[bits_][i];
            pa += p_[i] * det_[bits_][i];
            pb += q_[i] * det_[bits_][i];
        }
    if (sum > 0) {
        pa = pa * (1 / sum);
        pb = pb * (1 / sum);
    }
}

}  // namespace xPlatform::xConvex
