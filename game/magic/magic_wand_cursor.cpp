// The wand's cursor and its area marker, a local entity of the scene.
#include "game/magic/magic_wand_cursor.h"

#include <cmath>

#include "game/diplomacy/diplomacy_fog_flags.h"
#include "game/magic/magic_cost_cache.h"
#include "game/magic/magic_cursor.h"
#include "game/magic/magic_spell.h"
#include "loombase/randomizer.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_spawn.h"
#include "scene/scene/scene_local_entities.h"
#include "scene/scene/scene_state.h"

namespace Game::Magic {
namespace {

// The marker's model is made for an area of 10.
constexpr float kMarkerScale = 0.1f;

// The local generator current for a purely local change; the old one back
// when it goes.
class LocalRandom {
public:
    LocalRandom() : saved_(xRnd::randomizer) { xRnd::randomizer = &xRnd::std; }
    ~LocalRandom() { xRnd::randomizer = saved_; }
    LocalRandom(const LocalRandom&) = delete;
    LocalRandom& operator=(const LocalRandom&) = delete;

private:
    xRnd::eRandomizer* saved_;
};

}  // namespace

WandCursor::WandCursor(const Spell& spell, const Vec3* at, const KingdomDescriptor& kingdom)
    : point(at), cost(float(spell.costMoney))
{
    CostCache& costs = CostCache::Instance();
    costs.Setup(spell.costDependees, kingdom);
    MagicCursor& shown = MagicCursor::Instance();
    shown.SetCost(costs.GetMultiplier(*point) * cost);
    shown.SetState(MagicCursor::kCannotCast);
    shown.Redraw();
    if (spell.cursorCastGfx.Valid())
        SpawnMarker(spell);
}

WandCursor::~WandCursor()
{
    CostCache::Instance().Reset();
    if (xEntity::eEntity* entity = marker.Get()) {
        const LocalRandom local;
        // The scene's purge of local entities destroys it.
        xEntity::Delete(entity, xEntity::DM_PLAIN);
    }
    MagicCursor::Instance().Off();
}

void WandCursor::SpawnMarker(const Spell& spell)
{
    const LocalRandom local;
    xEntity::eEntity* entity =
        xScene::SpawnLocal(xEntity::eSpawn(spell.cursorCastGfx).Position(*point).Manager(xScene::MT_NEUTRAL));
    if (!entity)
        return;
    marker = entity;
    entity->Flag(FogFlags::NotFogable(), true);
    const float scale = spell.area * kMarkerScale;
    if (entity->Scale() != scale)
        entity->Scale(scale);
}

}  // namespace Game::Magic
