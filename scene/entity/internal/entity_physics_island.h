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

    // The score of contact i from its closing velocity v_n.
    void Update(int i, float closing) { score_[i] = factor_[i] * closing; }
    float operator[](int i) const { return score_[i]; }
    // The first contact with the smallest score below limit; -1 for none
    // (a score of no number is never below).
    int Pick(float limit) const;

private:
    // Small islands keep their scores here; the array runs on to a whole
    // number of groups of four, the rest no number.
    static constexpr int kLocal = 64;
    float local_[kLocal];
    // 1 + e of each contact.
    float factorLocal_[kLocal];
    std::vector<float> heap_;
    float* score_;
    float* factor_;
    int groups_;
};

// The contacts of each body grouped by the body on their other side (each
// group in island order), each with the side the body takes in it; the
// bodies numbered in the order they first come (-1 for the static world).
class SCENE_LOCAL eNeighbours {
public:
    // One contact of a body.
    struct eLink {
        int contact;
        // The body's side in the contact, 0 or 1.
        int side;
    };
    // The contacts of a body with one other.
    struct eGroup {
        // The number of the other body; -1 for the static world, -2 for
        // contacts that have the body on both sides.
        int other;
        int begin, end;
    };

    eNeighbours(const xEntity::xPhysics::eContact* contacts, int count);

    // The number of the body on that side of contact i.
    int Body(int i, int side) const { return body_[2 * std::size_t(i) + std::size_t(side)]; }
    // The groups of body b (a number, not -1).
    const eGroup* Begin(int b) const { return groups_.data() + start_[std::size_t(b)]; }
    const eGroup* End(int b) const { return groups_.data() + start_[std::size_t(b) + 1]; }
    const eLink& Link(int i) const { return list_[std::size_t(i)]; }


private:
    std::vector<int> body_, start_;
    std::vector<eGroup> groups_;
    std::vector<eLink> list_;
};

}  // namespace Physics::xInternal
