// The engine console commands' one ordered registration table.
#include "game/engine_control/engine_control_engine_commands.h"

#include <algorithm>

#include "game/engine_control/engine_control_spawn_crowd_user_action.h"
#include "game/engine_control/internal/engine_control_command.h"
#include "game/engine_control/internal/engine_control_commands.h"

namespace Game {
namespace {

using namespace EngineControl;

// The order of the rows is the order of registration, and the row with a null make is a divider as
// well as an entry: RegisterEngineCommands splits the table there. Only one such row may stand
// here, since rows after the first null one go to the console as ordinary commands.
constexpr EngineCommandRow kRows[] = {
    {"vhSaveGame", &MakeCommand<&EngineControl::SaveGame>},
    {"vhDeleteSave", &MakeCommand<&EngineControl::DeleteSave>},
    {"vhLoadGame", &MakeCommand<&EngineControl::LoadGame>},
    {"vhDumpSavesList", &MakeCommand<&EngineControl::DumpSavesList>},
    {"vhShowAllSaves", &MakeCommand<&EngineControl::ShowAllSaves>},
    {"vhSetHpBarsMode", &MakeCommand<&EngineControl::SetHpBarsMode>},
    {"SpawnCrowdUserAction", nullptr},
    {"vhSpawnCrowd", &MakeCommand<&EngineControl::SpawnCrowd>},
    {"vhTestMatrix34", &MakeCommand<&EngineControl::TestMatrix34>},
    {"vhScanRepository", &MakeCommand<&EngineControl::ScanRepository>},
    {"vhDumpRepository", &MakeCommand<&EngineControl::DumpRepository>},
    {"vhDeleteAllTree", &MakeCommand<&EngineControl::DeleteAllTree>},
    {"vhDeleteAllEntities", &MakeCommand<&EngineControl::DeleteAllEntities>},
    {"vhEntitesCount", &MakeCommand<&EngineControl::EntitesCount>},
    {"vhDumpEntitiesStatistics", &MakeCommand<&EngineControl::DumpEntitiesStatistics>},
    {"vhDumpBuildingObserver", &MakeCommand<&EngineControl::DumpBuildingObserver>},
    {"vhDumpCommoditySize", &MakeCommand<&EngineControl::DumpCommoditySize>},
    {"vhDumpGameObjectsSizes", &MakeCommand<&EngineControl::DumpGameObjectsSizes>},
    {"vhSpawnCss", &MakeCommand<&EngineControl::SpawnCss>},
    {"vhRespawnEntity", &MakeCommand<&EngineControl::RespawnEntity>},
    {"vhMoveCamera", &MakeCommand<&EngineControl::MoveCamera>},
    {"vhDumpCameraAngles", &MakeCommand<&EngineControl::DumpCameraAngles>},
    {"vhGetMyStats", &MakeCommand<&EngineControl::GetMyStats>},
    {"vhEnumAllExtenders", &MakeCommand<&EngineControl::EnumAllExtenders>},
    {"vhReplaceSkeleton", &MakeCommand<&EngineControl::ReplaceSkeleton>},
    {"vhDumpFileSystem", &MakeCommand<&EngineControl::DumpFileSystem>},
    {"vhTestCharPool", &MakeCommand<&EngineControl::TestCharPool>},
};

}  // namespace

// The span covers the whole table, the null row included, so a caller that walks it has to test
// make before calling it. The array is static, so the span stays valid.
std::span<const EngineCommandRow> EngineCommandRows() { return kRows; }

// The work sits in the initializer of a function-local static, which the language runs once even
// when several threads arrive together; the returned true is there just to give the static a
// value.
void RegisterEngineCommands()
{
    // Once, whoever calls again.
    static const bool registered = [] {
        const std::span<const EngineCommandRow> rows(kRows);
        // Finds the divider by its null make and not by a fixed index, so rows can be added on
        // either side of it. It now stands at index 6, so the call below enters the six rows from
        // "vhSaveGame" to "vhSetHpBarsMode". The table has to keep such a row, as factory is
        // dereferenced further down.
        const auto factory =
            std::find_if(rows.begin(), rows.end(), [](const EngineCommandRow& row) { return row.make == nullptr; });
        Utility::RegisterConsoleCommands({rows.begin(), factory});
        // The one factory row: a peer rebuilds the crowd by this name; it
        // leaves the factory at exit.
        static const UserActionRegistrator<xConsole::SpawnCrowdUserAction> crowd(factory->name);
        // Starting at factory + 1 steps over the null row, so the console gets "vhSpawnCrowd"
        // next, after the crowd action is in the factory.
        Utility::RegisterConsoleCommands({factory + 1, rows.end()});
        return true;
    }();
    (void)registered;
}

}  // namespace Game
