#pragma once
// The scene extender "contacts": the current scene's contact list. The
// bodies fill it in the entities' pre-quant pass; between that pass and the
// quant pass it groups the contacts into islands of bodies that touch and
// hands each island to the impulse solver, and ends the quant empty. With
// "v_bodyContacts" on, the contacts of the last solve are drawn.
//
//     if (auto* contacts = xEntity::xPhysics::eSceneContacts::Get())
//         contacts->contacts.size();      // gathered so far in this quant
#include <functional>
#include <vector>

#include "geometry/vec3.h"
#include "scene/entity/entity_physics_contact.h"
#include "scene/scene/scene_extender.h"

namespace xEntity::xPhysics {

class SCENE_API eSceneContacts : public xScene::eExtender {
public:
    // One contact of the last solve as it is drawn.
    struct eMark {
        Vec3 normal;
        Vec3 point;
        float depth;
    };

    // The marks, then every island solved.
    void Quant() override;
    // Drops the contacts.
    void Destroy() override;
    // Between the entities, before the others there.
    eQuantInfo QuantInfo() const override { return {xScene::ESQO_BetweenEntities, 1000}; }
    // Three lines a mark along its normal while "v_bodyContacts" is on.
    void Paint() override;

    std::vector<eContact> contacts;
    std::vector<eMark> marks;

    SCENE_EXTENDER_KIND(eSceneContacts);

private:
    // Reused from quant to quant.
    std::vector<eContact> island_;
};

namespace xInternal {

// What takes one island: its contacts and their count.
using eIslandSolver = std::function<void(eContact* contacts, int count)>;

// The penetration time constant for quants of dt seconds: 0.04 up to 0.01
// s, 0.12 from 0.1 s, linear between.
SCENE_API float ContactTimeConstant(float dt);
// Takes the list apart into islands, in the order their first contacts
// come out of it, each handed to solve; the list ends empty.
SCENE_API void SolveIslands(std::vector<eContact>& list, std::vector<eContact>& island, const eIslandSolver& solve);

}  // namespace xInternal
}  // namespace xEntity::xPhysics
