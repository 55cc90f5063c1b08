#pragma once
// A stand-in for the scene around the code under test: a collection of
// scene extenders and an event router made current, with the kinds that
// start with a scene made. Entity code that asks for scene extenders (the
// alive list of script notifications, the land) finds them here.
//
//     xTest::eSceneFixture scene;
//     xEntity::eEntity entity;        // SE_Get finds its scene extenders
#include "base/event.h"
#include "scene/scene/scene_extenders.h"

namespace xTest {

class eSceneFixture {
public:
    eSceneFixture();
    eSceneFixture(const eSceneFixture&) = delete;
    eSceneFixture& operator=(const eSceneFixture&) = delete;
    ~eSceneFixture();

    xScene::eExtenders extenders;
    eEventRouter router;
};

}  // namespace xTest
