#pragma once
// A special spawner takes over the spawning of the entities whose manager
// type is its own: the scene hands it their prototypes instead of spawning
// them (eScene::SpecialSpawn). Each spawner takes the next free type of the
// current scene (4 to 255, in construction order; 3 is MT_NEUTRAL), so
// every scene hands the same types out afresh, however many scenes came
// before.
//
//     class eSprites : public xScene::eSpecialSpawner {
//         void Spawn(const xEntity::eEntity* prototype, const Matrix34& placement,
//                    xEntity::eEntity* parent, bool flag) override { ... }
//     };
#include "scene/scene/scene.h"

namespace xScene {

class SCENE_API eSpecialSpawner {
public:
    // Takes the current scene's next type and registers with it; an error
    // without a scene.
    eSpecialSpawner();
    eSpecialSpawner(const eSpecialSpawner&) = delete;
    eSpecialSpawner& operator=(const eSpecialSpawner&) = delete;
    // Leaves its scene's table when that scene is still the current one.
    virtual ~eSpecialSpawner();

    virtual void Spawn(const xEntity::eEntity* prototype, const Matrix34& placement, xEntity::eEntity* parent,
                       bool flag) = 0;

    eManagerType Type() const { return type_; }

private:
    eScene* scene_;
    eManagerType type_;
};

}  // namespace xScene
