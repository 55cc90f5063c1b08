// A walking unit's splashes: its squared steps and the request on water.
#include "game/ai/ai_foot_fx.h"

#include "game/ai/ai_foot_fx_render.h"
#include "game/extenders/extenders_extender.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "scene/entity/entity.h"

namespace Game::AI {

void FootFX::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("dist")) {
            float dist = 0.0f;
            item >> dist;
            spacing = dist * dist;
        } else {
            // "name" and anything else, nested blocks and all.
            SkipItem(item);
        }
    }
}

// The functions marked hot run in every walking unit's quant: the program
// keeps them side by side, so that a quant of many units stays in the
// instruction cache.
[[gnu::hot]] bool FootFX::Walk(const Vec3& before, const Vec3& after, bool moving)
{
    if (!(spacing >= kMinSpacing))
        return false;
    if (moving) {
        const float dx = before.x - after.x;
        const float dy = before.y - after.y;
        walked += dx * dx + dy * dy;
    }
    if (!(walked > spacing))
        return false;
    walked = 0.0f;
    return true;
}

[[gnu::hot]] void FootFX::Step(const xEntity::eEntity* entity, const Vec3& before, const Vec3& after, bool moving)
{
    if (!Walk(before, after, moving) || !moving || !entity || !entity->TerrainType().Water())
        return;
    if (FootFXRender* render = FootFXRender::Get())
        render->Request(after);
}

}  // namespace Game::AI
