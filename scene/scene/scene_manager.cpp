// The scene manager's answers about the current scene.
#include "scene/scene/scene_manager.h"

#include "scene/scene/scene.h"

namespace xEntity {

eEntity* Find(eEntityId id)
{
    xScene::eScene* scene = xScene::eScene::the;
    if (!scene)
        return nullptr;
    // An id read from a file while the load runs may stand for a remapped one.
    if (xScene::state.Loading())
        scene->Validate(id);
    return scene->FindEntity(id);
}

}  // namespace xEntity
