// An island's contacts laid out in blocks, each body's blocks, and the
// pick of the contact closing fastest.
#include "scene/entity/internal/entity_physics_blocks.h"

#include <cstdint>
#include <limits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "scene/entity/entity_physics.h"
#include "scene/entity/entity_physics_contact.h"

namespace Physics::xInternal {
namespace {

using xEntity::xPhysics::eContact;
using xEntity::xPhysics::eRigidBody;

eBlock EmptyBlock(int a, int b)
{
    eBlock block;
    const eV4 zero{0, 0, 0, 0};
    for (auto& side : block.arm)
        for (eV4& c : side)
            c = zero;
    for (auto& axis : block.axis)
        for (eV4& c : axis)
            c = zero;
    for (eV4& c : block.closing)
        c = zero;
    block.factor = zero;
    block.body[0] = a;
    block.body[1] = b;
    block.count = 0;
    for (int& c : block.contact)
        c = -1;
    return block;
}

// Contact c into lane k of the block.
void Fill(eBlock& block, int k, const eContact& c, int index)
{
    const bool sliding = c.friction != 0;
    const Vec3 zero(0, 0, 0);
    const Vec3* axes[3] = {&c.normal, sliding ? &c.work.t1 : &zero, sliding ? &c.work.t2 : &zero};
    for (int a = 0; a < 3; ++a) {
        block.axis[a][0][k] = axes[a]->x;
        block.axis[a][1][k] = axes[a]->y;
        block.axis[a][2][k] = axes[a]->z;
    }
    const bool has[2] = {c.a != nullptr, c.b != nullptr};
    for (int side = 0; side < 2; ++side) {
        const Vec3& r = has[side] ? c.work.arm[side] : zero;
        block.arm[side][0][k] = r.x;
        block.arm[side][1][k] = r.y;
        block.arm[side][2][k] = r.z;
    }
    block.closing[0][k] = c.closing.x;
    block.closing[1][k] = c.closing.y;
    block.closing[2][k] = c.closing.z;
    block.factor[k] = 1 + c.restitution;
    block.contact[k] = index;
}

}  // namespace

eBlocks::eBlocks(const eContact* contacts, int count)
{
    place_.resize(std::size_t(count));
    body_.assign(2 * std::size_t(count), -1);
    // Numbers the bodies in the order they first come.
    eSmallList<const eRigidBody*, 2 * kSmall> bodies;
    for (int i = 0; i < count; ++i)
        for (int side = 0; side < 2; ++side) {
            const eRigidBody* body = side == 0 ? contacts[i].a : contacts[i].b;
            if (!body)
                continue;
            std::size_t b = bodies.size();
            while (b > 0 && bodies[b - 1] != body)
                --b;
            if (b == 0) {
                bodies.push_back(body);
                b = bodies.size();
            }
            body_[2 * std::size_t(i) + std::size_t(side)] = int(b - 1);
        }
    // Each contact joins the last block of its two bodies, or a new one when
    // there is none or that one is full: the contacts of a block in island
    // order.
    blocks_.reserve(std::size_t(count + 3) / 4 + 4);
    for (int i = 0; i < count; ++i) {
        const int a = Body(i, 0), b = Body(i, 1);
        std::size_t k = blocks_.size();
        while (k > 0 && !(blocks_[k - 1].body[0] == a && blocks_[k - 1].body[1] == b))
            --k;
        if (k == 0 || blocks_[k - 1].count == 4) {
            blocks_.push_back(EmptyBlock(a, b));
            k = blocks_.size();
        }
        eBlock& block = blocks_[k - 1];
        Fill(block, block.count, contacts[i], i);
        place_[std::size_t(i)] = int(k - 1) << 2 | block.count;
        ++block.count;
    }
    // Each body's blocks in block order.
    start_.assign(bodies.size() + 1, 0);
    for (const eBlock& block : blocks_) {
        const int a = block.body[0], b = block.body[1];
        if (a >= 0)
            ++start_[std::size_t(a) + 1];
        if (b >= 0 && b != a)
            ++start_[std::size_t(b) + 1];
    }
    for (std::size_t b = 1; b < start_.size(); ++b)
        start_[b] += start_[b - 1];
    entries_.resize(std::size_t(start_.back()));
    eSmallList<int, 2 * kSmall> fill;
    fill.resize(start_.size() - 1);
    for (std::size_t b = 0; b < fill.size(); ++b)
        fill[b] = start_[b];
    for (std::size_t k = 0; k < blocks_.size(); ++k) {
        const int a = blocks_[k].body[0], b = blocks_[k].body[1];
        if (a >= 0)
            entries_[std::size_t(fill[std::size_t(a)]++)] = {int(k), 0, b};
        if (b >= 0 && b != a)
            entries_[std::size_t(fill[std::size_t(b)]++)] = {int(k), 1, a};
    }
    // What an impulse on each block's contacts does.
    stepStart_.resize(blocks_.size() + 1);
    bothStart_.resize(blocks_.size() + 1);
    for (std::size_t k = 0; k < blocks_.size(); ++k) {
        stepStart_[k] = int(steps_.size());
        bothStart_[k] = int(both_.size());
        const int a = blocks_[k].body[0], b = blocks_[k].body[1];
        if (a >= 0)
            for (const eEntry* e = Begin(a); e != End(a); ++e) {
                if (e->other == a)
                    both_.push_back({e->block, 0, 0});
                else if (b >= 0 && e->other == b)
                    both_.push_back({e->block, e->side, 1 - e->side});
                else
                    steps_.push_back({e->block, e->side, 0});
            }
        if (b >= 0 && b != a)
            for (const eEntry* e = Begin(b); e != End(b); ++e) {
                if (a >= 0 && e->other == a)
                    continue;
                if (e->other == b)
                    both_.push_back({e->block, 1, 1});
                else
                    steps_.push_back({e->block, e->side, 1});
            }
    }
    stepStart_[blocks_.size()] = int(steps_.size());
    bothStart_[blocks_.size()] = int(both_.size());
    scores_.resize(blocks_.size());
    for (std::size_t k = 0; k < blocks_.size(); ++k)
        Rescore(int(k));
}

int eBlocks::Pick(float limit) const
{
    // The smallest score first, then the first contact that has it: the
    // same as taking each one smaller than the smallest so far.
    const int count = int(scores_.size());
    const eV4* scores = scores_.data();
    float smallest = limit;
#if defined(__SSE2__)
    // Four running minima side by side (no score is of no number), whose
    // least is the least of all whatever the order.
    __m128 m = _mm_set1_ps(limit), m1 = m, m2 = m, m3 = m;
    int k = 0;
    for (; k + 4 <= count; k += 4) {
        m = _mm_min_ps(scores[k], m);
        m1 = _mm_min_ps(scores[k + 1], m1);
        m2 = _mm_min_ps(scores[k + 2], m2);
        m3 = _mm_min_ps(scores[k + 3], m3);
    }
    for (; k < count; ++k)
        m = _mm_min_ps(scores[k], m);
    m = _mm_min_ps(_mm_min_ps(m, m1), _mm_min_ps(m2, m3));
    m = _mm_min_ps(m, _mm_movehl_ps(m, m));
    smallest = _mm_cvtss_f32(_mm_min_ss(m, _mm_shuffle_ps(m, m, 1)));
#else
    for (int k = 0; k < count; ++k)
        for (int lane = 0; lane < 4; ++lane)
            if (scores[k][lane] < smallest)
                smallest = scores[k][lane];
#endif
    if (!(smallest < limit))
        return -1;
    // The first lane that has it where one block alone has it (within a
    // block the contacts are in island order); where several have it, the
    // first contact of all.
    int found = -1;
#if defined(__SSE2__)
    const __m128 wanted = _mm_set1_ps(smallest);
    const auto equal = [&](int at) { return unsigned(_mm_movemask_ps(_mm_cmpeq_ps(scores[at], wanted))); };
#else
    const auto equal = [&](int at) {
        unsigned bits = 0;
        for (int lane = 0; lane < 4; ++lane)
            bits |= unsigned(scores[at][lane] == smallest) << lane;
        return bits;
    };
#endif
    // Four blocks at a time, their lanes joined first, a bit each in a
    // word of 64 such groups; in the one group that has it, four bits a
    // block. No branch but where a block holds a tie.
    for (int word = 0; word < count && found != -2; word += 256) {
        const int end = word + 256 < count ? word + 256 : count;
        uint64_t groups = 0;
        for (int at = word; at < end; at += 4) {
            unsigned any = equal(at);
            for (int k = at + 1; k < at + 4 && k < end; ++k)
                any |= equal(k);
            groups |= uint64_t(any != 0) << ((at - word) / 4);
        }
        if (groups == 0)
            continue;
        if (found != -1 || (groups & (groups - 1)) != 0) {
            found = -2;
            break;
        }
        const int at = word + 4 * __builtin_ctzll(groups);
        unsigned bits = 0;
        for (int k = at; k < at + 4 && k < end; ++k)
            bits |= equal(k) << (4 * (k - at));
        const int first = __builtin_ctz(bits);
        found = (bits & ~(15u << (first & ~3))) != 0 ? -2 : 4 * at + first;
    }
    if (found >= 0)
        return found;
    int pick = -1;
    for (int at = 0; at < count; ++at)
        if (const unsigned bits = equal(at)) {
            const int c = blocks_[std::size_t(at)].contact[__builtin_ctz(bits)];
            if (pick < 0 || c < pick)
                pick = c;
        }
    return place_[std::size_t(pick)];
}

}  // namespace Physics::xInternal
