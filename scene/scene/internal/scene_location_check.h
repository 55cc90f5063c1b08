#pragma once
// Whether a location names files the scene manager may read and write:
// both its files lie under "/map/" or "/save/", and neither climbs with
// "..", names a disk path ("//") or a drive (":").
#include "scene/scene/scene_location.h"
#include "scene/scene_api.h"

namespace xScene::xInternal {

SCENE_LOCAL bool Confined(const eLocation& location);

}  // namespace xScene::xInternal
