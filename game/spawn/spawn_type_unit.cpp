// The unit spawner type.
#include "game/spawn/spawn_type_unit.h"

#include "base/console.h"
#include "game/ai/ai_placement.h"
#include "game/buildings/buildings_door_point.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_level.h"
#include "game/spawn/internal/spawn_rix_pass.h"
#include "game/spawn/spawn_program_executor.h"
#include "game/spawn/spawn_default_ai_task.h"
#include "game/utility/utility_browse.h"
#include "rix/param.h"
#include "rix/serve_param.h"
#include "scene/bone/bone.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_spawn.h"

namespace Game {

SpawnerTypeUnit::SpawnerTypeUnit() = default;

SpawnerTypeUnit::~SpawnerTypeUnit() = default;

// The order matters in two places: a task must exist before its own settings are handled, and
// "postspawn_i" comes after "postspawn" so that it has the last word.
void SpawnerTypeUnit::HandleProperties()
{
    prerequisites.HandleProperties();
    HandleName();
    HandleTag();
    HandleRaw(&Utility::GetRawUnits);
    HandleNationality();
    xRix::Param("level", level);
    if (xRix::SublevelBegin("AI task")) {
        static const xRix::eValueInfo taskInfo = xRix::MakeSelectInfoEx(&BrowseDefaultAITaskTypes, nullptr);
        // The choice is edited in a copy, so that taskType changes only through SetTask, which
        // keeps the task object in step with it.
        int32_t type = taskType;
        // On a load pass SetTask runs even when no change is reported, so that the task object is
        // there to handle its own settings below.
        if ((xRix::Param("task", type, &taskInfo) & xRix::eServeChanged) || Internal::LoadPass())
            SetTask(type);
        if (task_)
            task_->HandleProperties();
        xRix::SublevelEnd();
    }
    xRix::Param("postspawn", postSpawn);
    if (Internal::LoadPass() || Internal::StorePass()) {
        // The integer starts from the flag just handled and then decides it: 0 gives false, any
        // other value true.
        int32_t flag = postSpawn ? 1 : 0;
        xRix::Param("postspawn_i", flag);
        postSpawn = flag != 0;
    }
}

// A change of type destroys the held task together with its settings. When Create gives nothing,
// taskType still keeps the number asked for.
void SpawnerTypeUnit::SetTask(int32_t type)
{
    taskType = type;
    // The held object is asked for its type rather than taskType, so a type that was stored
    // without an object still gets one made.
    if (task_ && task_->IR_Id() == type)
        return;
    task_ = DefaultAITask::Create(type);
}

xEntity::eEntity* SpawnerTypeUnit::Spawn(xEntity::eEntity* owner, const Vec3& position)
{
    if (!owner)
        return nullptr;
    // The kingdom is settled before anything is created, so a failure here leaves no unit to
    // remove.
    const KingdomDescriptor kingdom = SelectKingdom(owner, raw.Text());
    if (kingdom.tag.empty())
        return nullptr;
    xEntity::eEntity* unit = xEntity::eSpawn(raw).Position(position).DoSpawn();
    if (!unit)
        return nullptr;
    EntityNationality* nationality = Extender<EntityNationality>(unit);
    // A unit without the nationality extender gets one now; if that fails too, it goes on without
    // the selected kingdom.
    if (!nationality)
        nationality = dynamic_cast<EntityNationality*>(unit->ExtenderCreate("entitynationality"));
    if (nationality)
        nationality->SetKingdom(kingdom);
    // A unit whose name another entity bears is gone.
    unit = ApplyName(unit);
    // The old pointer must not be used after ApplyName, which may have deleted the unit; only its
    // answer counts.
    if (!unit)
        return nullptr;
    ApplyTag(unit);
    if (Level* unitLevel = Extender<Level>(unit))
        unitLevel->SetLevel(level);
    AI::PlaceEntityFacing(unit, position, owner->Position());
    // The order comes last, when the unit already has its kingdom, name, tag, level and place.
    // Each unit is a group of its own here.
    if (task_)
        task_->ApplyGroup({unit});
    return unit;
}

xEntity::eEntity* SpawnerTypeUnit::SpawnAtDoor(xEntity::eEntity* owner)
{
    if (!owner)
        return nullptr;
    const xBone::eBone* door = GetDoorPoint(owner);
    // A missing door costs only a console line; the spawn goes on at the owner's position.
    if (!door)
        xConsole::eWriter(3) << "Can not find door_p in logovo <" << xEntity::Name(owner) << ">" << xConsole::endl;
    return Spawn(owner, door ? door->Position() : owner->Position());
}

std::unique_ptr<SpawnProgramExecutor> SpawnerTypeUnit::CreateExecutor(const eTag&, xEntity::eEntity*,
                                                                      SpawnProgramCollectionBase*)
{
    // The lair executor comes with the spawner extender.
    return nullptr;
}

void SpawnerTypeUnit::PostSpawnAll(xEntity::eEntity* owner, int n)
{
    if (!postSpawn || !owner)
        return;
    // The answers are dropped: a spawn that fails is not tried again and does not stop the rest,
    // and n of zero or less makes nothing.
    for (int i = 0; i < n; ++i)
        Spawn(owner, owner->Position());
}

}  // namespace Game
