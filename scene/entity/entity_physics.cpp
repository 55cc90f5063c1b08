// The answers of physics while no simulator kind exists: nobody simulates.
#include "scene/entity/entity_physics.h"

namespace xEntity {

bool IsStructure(const eEntity*) { return false; }

namespace xPhysics {

bool SimulationTry(eEntity* entity, eSimulationReason, const char*) { return Simulating(entity); }

bool Simulating(const eEntity*) { return false; }

eRigidBody* RigidBody(eEntity*) { return nullptr; }

}  // namespace xPhysics
}  // namespace xEntity
