// "Spawn": the command object, its kind by "spawn type" and its call.
#include "game/triggerssystem/commands/commands_spawn.h"

#include "game/triggerssystem/triggerssystem_named_choice.h"
#include "rix/param.h"
#include "scene/helper/helper_compiler.h"

namespace Game::TriggerSystem {
namespace {

// The editor flag "spawn type" carries.
constexpr int kSpawnTypeFlag = 4;

}  // namespace

// The row values double as indexes into kinds_, so a new kind needs its row, its SpawnType, its
// place in kinds_ and kCount changed together. The null name ends the table.
const xEnumWithNames::eItem SC_Spawn::kTypes[] = {{"zone spawn", kZone},         {"random zone", kRandomZone},
                                                  {"lair spawn", kLair},         {"building spawn", kBuilding},
                                                  {"fx spawn", kFX},             {nullptr, 0}};

float SC_Spawn::fxFogVisorRadius = 1.0f;

const char* SC_Spawn::EditorHelper::RIX_Name() const { return command_.RIX_Name(); }

void SC_Spawn::EditorHelper::RIX_Handle()
{
    // A name of no row keeps the kind held and is reported.
    ServeNamedChoice("spawn type", command_.type_, kTypes, "Spawn", kSpawnTypeFlag);
    // Looked up only after "spawn type" has been served, so the parameters that follow go to the
    // kind just chosen: with "lair spawn" they reach lair_, not zone_.
    if (SpawnerCommand* kind = command_.Kind(command_.type_))
        kind->RIX_Handle();
}

// kinds_ follows the order of SpawnType, not that of the member declarations, where lair_ comes
// second and randomZone_ fourth.
SC_Spawn::SC_Spawn()
    : helper_(std::make_unique<EditorHelper>(*this)), kinds_{&zone_, &randomZone_, &lair_, &building_, &fx_}
{
}

SC_Spawn::~SC_Spawn() { helper_.reset(); }

const char* SC_Spawn::IR_Id() const { return info.key; }

SpawnerCommand* SC_Spawn::Kind(int32_t type) const
{
    // The range is tested before the cast to size_t: 4 gives the effect kind, -1 and 5 give null,
    // which both callers check.
    return type >= 0 && type < kCount ? kinds_[size_t(type)] : nullptr;
}

void SC_Spawn::RIX_Handle()
{
    if (xRix::SublevelBegin("properties")) {
        helper_->RIX_Handle();
        xRix::SublevelEnd();
    }
}

void SC_Spawn::Store(xHelper::eCompiler& compiler) const
{
    if (Disabled())
        return;
    if (const SpawnerCommand* kind = Kind(type_))
        kind->Store(compiler);
    else
        compiler << "{}";
}

}  // namespace Game::TriggerSystem
