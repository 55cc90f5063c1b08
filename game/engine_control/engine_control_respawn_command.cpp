// The console's respawn: every unit entity of the scene replaced by a fresh
// one of its raw, keeping its health bounds, kingdom, tags, placement and
// manager.
#include <vector>

#include "game/buildings/buildings_building.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/engine_control/internal/engine_control_commands.h"
#include "game/engine_control/internal/engine_control_raw_id.h"
#include "game/entitytrading/entitytrading_value_bounds.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "game/utility/utility_browse.h"
#include "rix/value_info.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_spawn.h"
#include "scene/entity/entity_tags.h"
#include "scene/scene/scene.h"

namespace Game::EngineControl {
namespace {

// What has to outlive the old entity, held by value. The initial values stand for whatever the
// entity does not have: without a Health extender, for example, the bounds remain zero, and
// Restore uses them only if the fresh entity has one.
struct RespawnRecord {
    Utility::ValueBounds<float> bounds{0.0f, 0.0f, 0.0f, true, true};
    KingdomDescriptor kingdom;
    std::vector<eTag> tags;
    Vec3 position{0.0f, 0.0f, 0.0f};
    Vec3 direction{1.0f, 0.0f, 0.0f};
    uint8_t manager = 0;
};

RespawnRecord Recorded(const xEntity::eEntity* entity)
{
    RespawnRecord record;
    if (const Health* health = Extender<Health>(entity))
        record.bounds = health->Value();
    // A kingdom with an empty tag is not taken over; the record then keeps a default descriptor,
    // and that is what Restore sets.
    if (const EntityNationality* nationality = Extender<EntityNationality>(entity))
        if (!nationality->FatherLand().tag.empty())
            record.kingdom = nationality->FatherLand();
    record.tags = xEntity::Tags(entity);
    record.position = entity->Position();
    record.direction = entity->Forward();
    // Kept as a plain byte and cast back to eManagerType at the spawn.
    record.manager = entity->Manager();
    return record;
}

// Puts back what the spawn request cannot carry; position, direction and manager are given to the
// request itself. Each part is applied according to the extenders of the fresh entity, not those
// of the old one.
void Restore(xEntity::eEntity* entity, const RespawnRecord& record)
{
    // A building sets itself up on its first quant; its health comes with
    // its state.
    if (Extender<Building>(entity) != nullptr)
        xEntity::NC_Quant().Send(entity);
    else if (Health* health = Extender<Health>(entity))
        health->SetValue(record.bounds, false);
    // Outside the choice above, so buildings get their kingdom too, and get it after their first
    // quant.
    if (EntityNationality* nationality = Extender<EntityNationality>(entity))
        nationality->SetKingdom(record.kingdom);
    xEntity::Tags(entity, record.tags);
}

}  // namespace

void RespawnEntity()
{
    if (Multiplayer::RefusedInMultiplayer("vhRespawnEntity") || xScene::eScene::the == nullptr)
        return;
    xRix::eBrowseItems units;
    // The outer walk goes over the names of unit raws, so entities whose name is not among them
    // are left alone.
    Utility::GetRawUnits(units, nullptr, xRix::eItemsDefault);
    for (const string& name : units.items) {
        const xEntity::xRaw::eId raw = RawIdOf(name);
        // Fetched anew for each name, because the respawns of the name before have changed the
        // scene, and held in a local while the inner loop deletes and spawns.
        const xScene::eScene::eEntities entities = xScene::eScene::the->Entities();
        for (xEntity::eEntity* entity : entities) {
            if (xEntity::Name(entity) != name)
                continue;
            // Everything is read before Delete, so nothing is asked of the old entity once it has
            // been told to go.
            const RespawnRecord record = Recorded(entity);
            xEntity::Delete(entity, xEntity::DM_PLAIN);
            // The request is a temporary that turns into the entity pointer at the end of the
            // chain, so the manager, position and direction are set before the entity exists.
            xEntity::eEntity* fresh = xEntity::eSpawn(raw)
                                          .Manager(xScene::eManagerType(record.manager))
                                          .Position(record.position)
                                          .Direction(record.direction);
            // When the spawn gives no entity there is nothing to restore to, and the walk goes on
            // with the next one.
            if (fresh != nullptr)
                Restore(fresh, record);
        }
    }
}

}  // namespace Game::EngineControl
