// Special spawners and their types.
#include "scene/scene/scene_spawner.h"

#include "base/debug.h"

namespace xScene {
namespace {

// Gives each special spawner a manager type and a table entry in the current scene while it lives.
constexpr xDebug::eWhere kNoScene{"scene_spawner", 14};

eScene* SceneOfSpawner()
{
    if (!eScene::the)
        xDebug::Error(kNoScene, "A special spawner needs a scene");
    return eScene::the;
}

}  // namespace

// scene_ must stay declared before type_, whose initializer calls through it.
eSpecialSpawner::eSpecialSpawner() : scene_(SceneOfSpawner()), type_(scene_->TakeSpawnerType())
{
    scene_->RegisterSpecialSpawner(type_, this);
}

eSpecialSpawner::~eSpecialSpawner()
{
    // The pointer comparison comes first, so a scene that is no longer current is not
    // dereferenced.
    if (eScene::the == scene_ && scene_->SpecialSpawner(type_) == this)
        scene_->RegisterSpecialSpawner(type_, nullptr);
}

}  // namespace xScene
