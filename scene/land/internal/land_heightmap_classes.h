#pragma once
// What the heightmap asks of the land types: class values by name for a
// file read, class names for a file written, class colours for drawing.
#include "base/color.h"
#include "loombase/tag.h"
#include "scene/scene_api.h"

namespace xScene::xLand::xInternal {

// The PP and II class of a name (0, with the land types' warning, for a
// name they do not know).
SCENE_LOCAL int PPClassByName(const eTag& name);
SCENE_LOCAL int IIClassByName(const eTag& name);
// The name of a class value; the empty tag for a value with no class.
SCENE_LOCAL eTag PPClassName(int value);
SCENE_LOCAL eTag IIClassName(int value);
// The class's "color" parameter; (96, 96, 96, 255) for a class without one.
SCENE_LOCAL eRGBAColor PPClassColor(int value);
SCENE_LOCAL eRGBAColor IIClassColor(int value);

}  // namespace xScene::xLand::xInternal
