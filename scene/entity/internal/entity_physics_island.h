#pragma once
// What the contact solver keeps of an island for one solve: each contact's
// closing score side by side, so that the next contact is picked from one
// small array, and for large islands each body's contacts, so that an
// impulse updates those only.
#include <cstddef>
#include <vector>

#include "scene/scene_api.h"

namespace xEntity::xPhysics {
class eRigidBody;
struct eContact;
}  // namespace xEntity::xPhysics

namespace Physics::xInternal {

// (1 + e)·v_n of a contact: the smallest closes fastest.
inline float Score(float restitution, float closing) { return (1 + restitution) * closing; }

// The score of every contact, kept in step with the contacts.
class SCENE_LOCAL eScores {
public:
    eScores(const xEntity::xPhysics::eContact* contacts, int count);
    eScores(const eScores&) = delete;
    eScores& operator=(const eScores&) = delete;

    void Set(int i, float score) { score_[i] = score; }
    float operator[](int i) const { return score_[i]; }
    // The first contact with the smallest score below limit; -1 for none
    // (a score of no number is never below).
    int Pick(float limit) const;

private:
    // Small islands keep their scores here; the array runs on to a whole
    // number of groups of four, the rest no number.
    static constexpr int kLocal = 64;
    float local_[kLocal];
    std::vector<float> heap_;
    float* score_;
    int groups_;
};

// The contacts of each body, in island order, and the bodies of each
// contact as numbers in the order they first come (-1 for the static
// world).
class SCENE_LOCAL eNeighbours {
public:
    eNeighbours(const xEntity::xPhysics::eContact* contacts, int count);

    // The contacts of the body on that side of contact i; none for the
    // static world.
    const int* Begin(int i, int side) const { return Range(i, side, 0); }
    const int* End(int i, int side) const { return Range(i, side, 1); }
    // Whether contact j touches the body on that side of contact i.
    bool Shares(int j, int i, int side) const
    {
        const int body = body_[2 * std::size_t(i) + std::size_t(side)];
        return body >= 0 && (body_[2 * std::size_t(j)] == body || body_[2 * std::size_t(j) + 1] == body);
    }

private:
    const int* Range(int i, int side, int end) const
    {
        const int body = body_[2 * std::size_t(i) + std::size_t(side)];
        if (body < 0)
            return list_.data();
        return list_.data() + start_[std::size_t(body) + std::size_t(end)];
    }

    std::vector<int> body_, start_, list_;
};

}  // namespace Physics::xInternal
