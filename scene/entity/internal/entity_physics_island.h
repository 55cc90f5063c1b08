#pragma once
// What the contact solver keeps of an island for one solve: each contact's
// closing velocity, its axes and lever arms laid out four floats a row and
// its bodies as numbers side by side, each contact's closing score in one
// small array, so that the next contact is picked four at a time, and for
// large islands each body's contacts, so that an impulse updates those
// only. The arrays are kept from solve to solve.
#include <cstddef>
#include <vector>

#include "scene/entity/internal/entity_physics_lanes.h"
#include "scene/scene_api.h"

namespace xEntity::xPhysics {
class eRigidBody;
struct eContact;
}  // namespace xEntity::xPhysics

namespace Physics::xInternal {

// (1 + e)·v_n of a contact: the smallest closes fastest.
inline float Score(float restitution, float closing) { return (1 + restitution) * closing; }

// One contact as the impulses on its bodies change it.
struct eRow {
    // (v_n, v_t1, v_t2, 0), and the lanes an impulse changes: v_n alone
    // without friction.
    eV4 closing;
    eI4 changes;
    eLanes lanes;
    // The bodies' numbers in the order they first come in the island; -1
    // for the static world.
    int body[2];
    // 1 + e.
    float bounce;
};

class SCENE_LOCAL eIsland {
public:
    // The island of count contacts set up for a solve (their closing
    // velocities and sliding axes made); with listed, each body's contacts
    // listed too.
    void Begin(const xEntity::xPhysics::eContact* contacts, int count, bool listed);

    eRow& operator[](int i) { return rows_[std::size_t(i)]; }
    float Score(int i) const { return score_[std::size_t(i)]; }
    void SetScore(int i) { score_[std::size_t(i)] = rows_[std::size_t(i)].bounce * rows_[std::size_t(i)].closing[0]; }
    // The first contact with the smallest score below limit; -1 for none
    // (a score of no number is never below).
    int Pick(float limit) const;

    // The contacts of body number b (none for -1), in island order.
    const int* Begin(int b) const { return list_.data() + (b < 0 ? 0 : start_[std::size_t(b)]); }
    const int* End(int b) const { return list_.data() + (b < 0 ? 0 : start_[std::size_t(b) + 1]); }
    // Whether contact j touches body number b.
    bool Touches(int j, int b) const
    {
        const eRow& r = rows_[std::size_t(j)];
        return b >= 0 && (r.body[0] == b || r.body[1] == b);
    }

private:
    std::vector<eRow> rows_;
    // Runs on to a whole number of groups of four, the rest no number.
    std::vector<float> score_;
    std::vector<const xEntity::xPhysics::eRigidBody*> bodies_;
    std::vector<int> start_, fill_, list_;
};

}  // namespace Physics::xInternal
