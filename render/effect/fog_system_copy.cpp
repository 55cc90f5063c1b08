// The fog map's copy in system memory, kept over device resets so that
// what was explored survives them and the game can draw into it.
#include "render/effect/fog.h"
#include "render/effect/internal/fog_system_copy.h"
#include "render/internal/render_settings.h"
#include "render/surface/surface.h"

namespace xRender::xFog {
namespace {

// A system texture whose pixels stay open for drawing.
constexpr eSurfaceFormat kSystemCopyFormat{ST_SYSTEM_TEXTURE, 66};

// The library's one copy, hidden here; null while there is none.
eSurface* systemCopy = nullptr;

}  // namespace

eSurface* SystemMemoryFogmap() { return systemCopy; }

namespace xInternal {

void CreateSystemCopy()
{
    using namespace xRender::xInternal;
    if (systemCopy == nullptr && (fogmapNeedSystemCopy.Value() || useAccumulativeFogmap.Value()))
        systemCopy = new eSurface(ePoint2Generic<int>{fogmapSize.Value(), fogmapSize.Value()}, kSystemCopyFormat);
}

void ReleaseSystemCopy(bool final)
{
    if (final && systemCopy != nullptr) {
        systemCopy->Release();
        systemCopy = nullptr;
    }
}

}  // namespace xInternal
}  // namespace xRender::xFog
