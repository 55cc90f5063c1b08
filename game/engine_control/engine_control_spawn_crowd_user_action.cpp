// The crowd spawn of the console, as a command every machine carries out.
#include "game/engine_control/engine_control_spawn_crowd_user_action.h"

#include "app/scene_control.h"
#include "base/console.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/engine_control/internal/engine_control_raw_id.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "game/guikit/binding/guikit_loom_mouse.h"
#include "game/utility/utility_random.h"
#include "geometry/vec2.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_spawn.h"
#include "scene/land/land_queries.h"

namespace xConsole {
namespace {

// One offset of a crowd member: -12.5 ... 12.49 in steps of 0.01.
float Offset() { return float(Game::RandomIntInclusive(0, 2499)) * 0.01f - 12.5f; }

}  // namespace

// The cursor is read once, here, on the machine that gives the command. The resulting point
// travels with the action, so a machine that loads it doesn't consult its own mouse.
SpawnCrowdUserAction::SpawnCrowdUserAction(const string& raw, const string& kingdom, int32_t count)
    : raw(raw), kingdom(kingdom),
      position(xSceneControl::ScreenToWorld(Game::GUI_LOOM_Mouse::Instance().GetEnginePosition())), count(count)
{
}

void SpawnCrowdUserAction::Execute()
{
    const xEntity::xRaw::eId rawId = Game::EngineControl::RawIdOf(raw);
    const Game::Kingdoms* kingdoms = Game::Kingdoms::SE_Find();
    // A scene without the Kingdoms extender gets the same message as an unknown name.
    if (kingdoms == nullptr || kingdoms->FindByName(kingdom) == nullptr) {
        eWriter(3) << "Kingdom " << kingdom << " not exist." << endl;
        return;
    }
    if (count <= 0) {
        eWriter(3) << "Count value must be positive." << endl;
        return;
    }
    for (int32_t i = 0; i < count; ++i) {
        Vec3 at(position.x, position.y, 0.0f);
        // A lone entity stands exactly on the chosen point and uses no random numbers, while a
        // crowd of 5 uses ten. A draw of 0 shifts by -12.5, 1250 by 0 and 2499 by 12.49.
        if (count > 1) {
            // x before y: every peer draws in this order.
            at.x += Offset();
            at.y += Offset();
        }
        // Taken after the offset, because the land's height can differ from one member to the
        // next.
        at.z = xScene::LandAltitude(Vec2(at.x, at.y));
        xEntity::eEntity* member = xEntity::eSpawn(rawId).Position(at).Manager(xScene::MT_GAME);
        // Only this member is skipped. Its two draws are already used, so a failed spawn does not
        // shift the offsets of those after it.
        if (member == nullptr)
            continue;
        if (auto* nationality = Game::Extender<Game::EntityNationality>(member))
            nationality->SetKingdom(Game::KingdomDescriptor(eTag(kingdom)));
    }
}

void SpawnCrowdUserAction::Store(xIo::xSdl::eWriter& writer) const
{
    // The height is left out because Execute takes it from the land.
    writer << raw << kingdom << int(count) << position.x << position.y;
}

void SpawnCrowdUserAction::Load(xIo::xSdl::eReader& reader)
{
    int stored = 0;
    // Read into an int, the type Store writes, and only then put into count.
    reader >> raw >> kingdom >> stored >> position.x >> position.y;
    count = stored;
}

}  // namespace xConsole
