#pragma once
// What the saved state keeps of each entity's placement beside the map and
// the mission: the files of those places round positions and angles, and
// the entities spawn anew when a game is restored. The state place, read
// after the spawn, puts every entity back where it stood, to the bit, with
// its placement frame, so that a restored game goes on as it would have.
//
//     {placement 0x0012 1 0 0 0 1 0 0 0 1 10.5 3.25 0 17}
//     (the id, the orientation's nine numbers, the position, the frame)
#include "io/sdl_fwd.h"
#include "scene/scene_api.h"

namespace xScene {
class eScene;
}

namespace xScene::xInternal {

// One "placement" item for every entity the map and the mission keep.
SCENE_LOCAL void StorePlacements(xIo::xSdl::eWriter& writer, const eScene& scene);
// Reads one "placement" item into the entity it names; an entity the scene
// lacks is warned about, a malformed item is an error naming the file.
SCENE_LOCAL void LoadPlacement(xIo::xSdl::eReader& reader, const eScene& scene);

}  // namespace xScene::xInternal
