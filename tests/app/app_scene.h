#pragma once
// A scene for the life of the object, standing on the start modules (the
// geometry tables): made empty, destroyed with them at the end.
//
//     xAppTest::eScene scene;
//     scene->RegisterEntity(entity, true);
#include "base/global_module.h"
#include "scene/scene/scene.h"

namespace xAppTest {

class eScene {
public:
    eScene()
    {
        GlobalCreate("app.start");
        scene_.Create();
    }
    ~eScene()
    {
        scene_.Destroy();
        GlobalDestroy("app.start");
    }
    eScene(const eScene&) = delete;
    eScene& operator=(const eScene&) = delete;

    xScene::eScene* operator->() { return &scene_; }
    xScene::eScene& operator*() { return scene_; }

private:
    xScene::eScene scene_;
};

}  // namespace xAppTest
