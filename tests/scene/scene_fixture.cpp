/*
 * Makes its own extenders and router current before Init, and clears them after Delete.
 */
#include "scene_fixture.h"

#include "scene/scene/scene_current.h"

namespace xTest {

eSceneFixture::eSceneFixture()
{
    xScene::SetCurrent(&extenders, &router);
    extenders.Init();
}

eSceneFixture::~eSceneFixture()
{
    extenders.Delete();
    xScene::SetCurrent(nullptr, nullptr);
}

}  // namespace xTest
