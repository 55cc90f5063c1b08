#pragma once
// The minimap and the screenshots: the scene rendered into the common
// target, from straight above over the whole map (the minimap saved beside
// a map the editor stores) or from the current camera (a screenshot), then
// scaled to minimapSize x minimapSize and written as a "DXT1" ".dds" file,
// beside the old one and renamed over it.
//
//     Game::SaveLoad::RenderScreenshot("@/sshot.dds", false);   // the current view
//     Game::SaveLoad::MakeMinimap();                            // "minimap.dds" beside the map
#include <cstdint>
#include <vector>

#include "base/debug.h"
#include "base/string.h"
#include "game/game_api.h"
#include "geometry/vec4.h"

namespace xRender {
class eCamera;
}

namespace Game::SaveLoad {

// The edge in pixels of every saved image ("vhMinimapSize"), 256 at start.
GAME_API extern int32_t minimapSize;
// "vhMinimapSaveDisable": no minimap is saved.
GAME_API extern bool minimapSaveDisable;

constexpr xDebug::eWhere kSaveWhere{"SaveLoad/SaveMiniMap", 54};
constexpr const char* kCannotConvert = "Cannot convert minimap image!";
constexpr const char* kSaveDisabled = "MakeMinimap has disabled save!!!";
// The screenshot file of the console's "vhMakeScreenshot".
constexpr const char* kScreenshotFile = "sshot.dds";

// Aims the camera straight down at the centre of the rectangle {x0, y0,
// x1, y1}: a square viewport of the larger side S, the eye at the height
// that shows S through the camera's field of view (S for a parallel camera,
// which has none), its top height 10 above that.
GAME_API void AimTopDown(xRender::eCamera& camera, const Vec4& rect);

// The whole ".dds" file of texels (width x height, 0xAARRGGBB, top row
// first) scaled to size x size; empty when they cannot be scaled.
GAME_API std::vector<uint8_t> MinimapImage(const uint32_t* texels, uint32_t width, uint32_t height, uint32_t size);
// Writes the texels as the file (a resource name); false, with "Cannot
// convert minimap image!" or "Cannot save minimap to '<file>'" (error
// level 3), when that fails.
GAME_API bool SaveScreenshot(const string& file, const uint32_t* texels, uint32_t width, uint32_t height);
// The same of the common target's surface, after the trace line.
GAME_API bool SaveScreenshot(const string& file);

// Renders the scene into the common target, from above the map when
// topDown, with the pass's switches put back afterwards, then saves it.
GAME_API void RenderScreenshot(const string& file, bool topDown);

// The minimap of the map being stored in the editor; "" when none is due
// (a game, a mission being stored, no map name).
GAME_API string MinimapFile();
// Renders and saves it, and mounts it when the repository does not know
// it yet; told on the console while "vhMinimapSaveDisable" holds.
GAME_API void MakeMinimap();

}  // namespace Game::SaveLoad
