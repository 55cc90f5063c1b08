#pragma once
// The player of camera trajectories: the scene extender
// "helper/camera_player", made on first use and never stored.
#include "scene/scene/scene_extender.h"

namespace xHelper::xCamera {

class SCENE_API ePlayer : public xScene::eExtender {
public:
    ~ePlayer() override;


    SCENE_EXTENDER_KIND(ePlayer);
};

}  // namespace xHelper::xCamera
