// The order to build.
#include "game/gui/gui_building_user_action.h"

#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_extender.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_spawn.h"
#include "scene/scene/scene_state.h"

namespace Game::Ui {

// Looks up nothing beforehand: kind, place and kingdom all come from the members, whether set by
// the constructor or by Load.
void BuildingUserAction::Execute()
{
    // A default-made action whose id was never loaded can end here, before anything is spawned.
    if (!raw.Valid())
        return;
    xEntity::eEntity* building = xEntity::eSpawn(raw).Position(position).Manager(xScene::MT_GAME);
    // Both the spawned entity and its nationality may be null; the kingdom is set only when both
    // exist.
    if (EntityNationality* nationality = building ? Extender<EntityNationality>(building) : nullptr)
        nationality->SetKingdom(kingdom);
}

void BuildingUserAction::Store(xIo::xSdl::eWriter& writer) const
{
    // The id travels as its text, from which Load builds it again.
    writer["raw"] << raw.Text();
    kingdom.Store(writer, "kingdom");
    writer["x"] << position.x;
    writer["y"] << position.y;
    writer["z"] << position.z;
}

void BuildingUserAction::Load(xIo::xSdl::eReader& reader)
{
    // Items are matched by key, so their order is free, and a missing one leaves its member
    // unchanged.
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("raw")) {
            string text;
            item >> text;
            raw = xEntity::xRaw::eId(text);
        } else if (item.IsKey("kingdom")) {
            kingdom.Load(item.Reader());
        } else if (item.IsKey("x")) {
            item >> position.x;
        } else if (item.IsKey("y")) {
            item >> position.y;
        } else if (item.IsKey("z")) {
            item >> position.z;
        } else {
            SkipItem(item);
        }
    }
}

}  // namespace Game::Ui
