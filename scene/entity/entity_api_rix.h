#pragma once
// The functions an entity offers to reflection: the collection "entity",
// which the editor lists, the console and scripts call by name on an
// entity, and other libraries extend with functions of their own.
//
//     class eEDF_Heal : public xEntity::eFunctionEntity {
//         void RIX_Params(xEntity::eEntity*) override { xRix::Param("amount", amount); }
//         void RIX_Call(xEntity::eEntity* entity) override { ... }
//         float amount = 1;
//     };
//     const xRix::eFunctionInfo heal(xEntity::eFC_Entity::Collection(), "Heal", "health",
//                                    [] () -> xRix::eFunction* { return new eEDF_Heal; });
//
//     xRix::xService::Call(entity, "view/Opacity", nullptr, &arguments, nullptr);
#include "rix/function.h"
#include "scene/scene_api.h"

namespace xEntity {

class eEntity;

// The collection "entity", made on first use.
struct SCENE_API eFC_Entity {
    static xRix::eFunctionCollection& Collection();
};

// A function of the collection: its arguments and its call for the entity
// the reflected server is (none for any other server).
class SCENE_API eFunctionEntity : public eFC_Entity, public xRix::eFunctionX<eEntity> {
public:
    ~eFunctionEntity() override;
};

// A function of the collection bound to the extender class T: its
// arguments and call see the server as a T (null for any other server).
template <class T>
class eFunctionEntityX : public eFC_Entity, public xRix::eFunctionX<T> {};

}  // namespace xEntity
