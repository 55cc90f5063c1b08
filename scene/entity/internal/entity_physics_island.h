#pragma once
// What the contact solver keeps of an island for one solve: each contact's
// closing score side by side, so that the next contact is picked from one
// small array.
#include <vector>

#include "scene/scene_api.h"

namespace xEntity::xPhysics {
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
    // A place after the scores that Set may write and Pick never reads.
    int Spare() const { return 4 * groups_; }
    // The first contact with the smallest score below limit; -1 for none
    // (a score of no number is never below).
    int Pick(float limit) const;

private:
    // Small islands keep their scores here; the array runs on to a whole
    // number of groups of four, the rest no number, and a spare group.
    static constexpr int kLocal = 64;
    float local_[kLocal + 4];
    std::vector<float> heap_;
    float* score_;
    int groups_;
};

}  // namespace Physics::xInternal
