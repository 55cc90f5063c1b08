#pragma once
// The contacts of an island in blocks of up to four that join the same two
// bodies, each side the same, laid out a lane a contact: the lever arms,
// the normal and sliding axes and the closing velocity (v_n, v_t1, v_t2) as
// the solve keeps it. An impulse tells a block of a body's change in a few
// vector operations for all its contacts. Each lane does the operations of
// the scalar form in its order (a cross product, a sum, three dot products
// summed from x to z), so the results have the same bits.
#include <cstddef>
#include <limits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "geometry/vec3.h"
#include "scene/entity/internal/entity_physics_small.h"
#include "scene/scene_api.h"

namespace xEntity::xPhysics {
struct eContact;
}  // namespace xEntity::xPhysics

namespace Physics::xInternal {

using eV4 = float __attribute__((vector_size(16)));

// What one impulse did to one body, each component in every lane.
struct eSplatChange {
    eV4 dv[3];
    eV4 dw[3];
};

inline eSplatChange SplatChange(const Vec3& dv, const Vec3& dw)
{
    return {{eV4{dv.x, dv.x, dv.x, dv.x}, eV4{dv.y, dv.y, dv.y, dv.y}, eV4{dv.z, dv.z, dv.z, dv.z}},
            {eV4{dw.x, dw.x, dw.x, dw.x}, eV4{dw.y, dw.y, dw.y, dw.y}, eV4{dw.z, dw.z, dw.z, dw.z}}};
}

struct eBlock {
    // arm[side][c]: component c of each contact's lever arm on that side
    // (zero without a body there).
    eV4 arm[2][3];
    // axis[a][c]: component c of axis a (n, t1, t2; the sliding axes zero
    // without friction).
    eV4 axis[3][3];
    // closing[a]: the closing velocity along axis a.
    eV4 closing[3];
    // 1 + e, the score factor (zero in a lane without a contact).
    eV4 factor;
    // The numbers of the bodies on sides 0 and 1 (-1 for none).
    int body[2];
    int count;
    // Each lane's contact.
    int contact[4];
};

// The score (1 + e)·v_n of lane k of a block: the smallest closes fastest.
inline float Score(const eBlock& b, int k) { return b.factor[k] * b.closing[0][k]; }

// Adds to the closing velocities of a block what the change d of the body
// on that side does: (n·u, t1·u, t2·u) of u = dv + dw × arm, negated for
// side 1.
template <int side>
inline void AddChange(eBlock& b, const eSplatChange& d)
{
    const eV4* r = b.arm[side];
    eV4 x = d.dv[0] + (d.dw[1] * r[2] - d.dw[2] * r[1]);
    eV4 y = d.dv[1] + (d.dw[2] * r[0] - d.dw[0] * r[2]);
    eV4 z = d.dv[2] + (d.dw[0] * r[1] - d.dw[1] * r[0]);
    if constexpr (side == 1) {
        x = -x;
        y = -y;
        z = -z;
    }
    b.closing[0] += x * b.axis[0][0] + y * b.axis[0][1] + z * b.axis[0][2];
    b.closing[1] += x * b.axis[1][0] + y * b.axis[1][1] + z * b.axis[1][2];
    b.closing[2] += x * b.axis[2][0] + y * b.axis[2][1] + z * b.axis[2][2];
}

// AddChange with the side told at run time, without a branch.
inline void AddChangeOn(eBlock& b, const eSplatChange& d, int side)
{
    using eU4 = unsigned __attribute__((vector_size(16)));
    const eV4* r = b.arm[side];
    const unsigned sign = unsigned(side) << 31;
    const eU4 flip{sign, sign, sign, sign};
    const eV4 x = (eV4)((eU4)(d.dv[0] + (d.dw[1] * r[2] - d.dw[2] * r[1])) ^ flip);
    const eV4 y = (eV4)((eU4)(d.dv[1] + (d.dw[2] * r[0] - d.dw[0] * r[2])) ^ flip);
    const eV4 z = (eV4)((eU4)(d.dv[2] + (d.dw[0] * r[1] - d.dw[1] * r[0])) ^ flip);
    b.closing[0] += x * b.axis[0][0] + y * b.axis[0][1] + z * b.axis[0][2];
    b.closing[1] += x * b.axis[1][0] + y * b.axis[1][1] + z * b.axis[1][2];
    b.closing[2] += x * b.axis[2][0] + y * b.axis[2][1] + z * b.axis[2][2];
}

// The blocks of an island with each body's blocks, the bodies numbered in
// the order they first come; each block's scores, side by side, so that
// the next contact is picked from one small array.
class SCENE_LOCAL eBlocks {
public:
    // One block of a body: the body's side in it and the number of the
    // body on its other side (the body itself where it takes both, -1 for
    // none).
    struct eEntry {
        int block;
        int side;
        int other;
    };

    // What an impulse on a contact of one block does to another: the
    // change of the contact's first body (0) or second (1) on one side of
    // the other block, or the two changes on its sides 0 and 1.
    struct eStep {
        int block;
        int side;
        int change;
    };
    struct eBoth {
        int block;
        int change0, change1;
    };

    // The contacts' set-up (closing velocities, arms and axes) laid out.
    eBlocks(const xEntity::xPhysics::eContact* contacts, int count);
    eBlocks(const eBlocks&) = delete;
    eBlocks& operator=(const eBlocks&) = delete;

    eBlock& operator[](int i) { return blocks_[std::size_t(i)]; }
    int Count() const { return int(blocks_.size()); }
    // Contact i's block and lane.
    int BlockOf(int i) const { return place_[std::size_t(i)] >> 2; }
    int LaneOf(int i) const { return place_[std::size_t(i)] & 3; }
    // The number of the body on that side of contact i.
    int Body(int i, int side) const { return body_[2 * std::size_t(i) + std::size_t(side)]; }
    // The blocks of body b (a number, not -1).
    const eEntry* Begin(int b) const { return entries_.data() + start_[std::size_t(b)]; }
    const eEntry* End(int b) const { return entries_.data() + start_[std::size_t(b) + 1]; }

    // The blocks that an impulse on a contact of block k changes: those of
    // its first body, then those of its second that do not touch the
    // first; each side that has one of them takes that body's change,
    // side 0 first.
    const eStep* StepsBegin(int k) const { return steps_.data() + stepStart_[std::size_t(k)]; }
    const eStep* StepsEnd(int k) const { return steps_.data() + stepStart_[std::size_t(k) + 1]; }
    const eBoth* BothBegin(int k) const { return both_.data() + bothStart_[std::size_t(k)]; }
    const eBoth* BothEnd(int k) const { return both_.data() + bothStart_[std::size_t(k) + 1]; }

    // Block k's scores again, after its closing velocities changed (a
    // score of no number is never the least).
    void Rescore(int k);
    // Where the first contact in island order with the smallest score
    // below limit is: its block times 4 and its lane; -1 for none.
    int Pick(float limit) const;

    // Islands of up to this many contacts are kept without allocating.
    static constexpr std::size_t kSmall = 64;

private:
    eSmallList<eBlock, kSmall> blocks_;
    eSmallList<int, kSmall> place_;
    eSmallList<int, 2 * kSmall> body_;
    eSmallList<int, 2 * kSmall + 1> start_;
    eSmallList<eEntry, 2 * kSmall> entries_;
    eSmallList<eStep, 4 * kSmall> steps_;
    eSmallList<eBoth, kSmall> both_;
    eSmallList<int, kSmall + 1> stepStart_, bothStart_;
    // Each block's scores, those of no number made +inf.
    eSmallList<eV4, kSmall> scores_;
};

inline void eBlocks::Rescore(int k)
{
    const eBlock& b = blocks_[std::size_t(k)];
    const eV4 s = b.factor * b.closing[0];
    constexpr float kInf = std::numeric_limits<float>::infinity();
#if defined(__SSE2__)
    // s < +inf ? s : +inf in each lane.
    scores_[std::size_t(k)] = _mm_min_ps(s, _mm_set1_ps(kInf));
#else
    eV4 t;
    for (int lane = 0; lane < 4; ++lane)
        t[lane] = s[lane] < kInf ? s[lane] : kInf;
    scores_[std::size_t(k)] = t;
#endif
}

}  // namespace Physics::xInternal
