// The global spawn programs and their file.
#include "game/spawn/spawn_global_programs_db.h"

#include "base/console.h"
#include "game/stdlib/stdlib_report.h"
#include "game/utility/utility_settings_file.h"
#include "io/name.h"
#include "io/repository.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/service.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_manager.h"

namespace Game {
namespace {

constexpr xDebug::eWhere kWhere{"Game/Spawn/GlobalSpawnProgramsDB", 0};

}  // namespace

// Subscribes to the mission store event, which is how HandleEvent comes to run.
GlobalSpawnProgramsDB::GlobalSpawnProgramsDB() { SetHandler(xScene::EVENT_MISSION_STORE_BEGIN); }

GlobalSpawnProgramsDB::~GlobalSpawnProgramsDB() = default;

void GlobalSpawnProgramsDB::Load()
{
    if (!xIo::xRepository::Exist(xIo::eResourceName(kFile))) {
        xConsole::eWriter(0) << "Can not find gloabla spawn settings. File " << kFile
                             << " not exist. Global spawnSettings is NULL" << xConsole::endl;
        return;
    }
    // The same rix service reads here and writes in Store, so both sides go through one
    // description of the programs.
    Utility::ReadSettingsFile(kWhere, kFile, [this](xIo::xSdl::eReader& reader) { xRix::xService::Load(this, reader); });
}

bool GlobalSpawnProgramsDB::Store() const
{
    // The lambda only writes the content; the helper deals with the file and tells whether that
    // worked. HandleEvent drops the result, so on that path the error report is the only sign of a
    // failure.
    if (!Utility::StoreSettingsFile(kFile, [this](xIo::xSdl::eWriter& writer) { xRix::xService::Store(this, writer); })) {
        ReportError(kWhere, string("Can not store global spawn settings. File ") + kFile);
        return false;
    }
    return true;
}

void GlobalSpawnProgramsDB::HandleEvent(eEvent& event)
{
    if (event != xScene::EVENT_MISSION_STORE_BEGIN)
        return;
    // Without a scene the mode is unknown, and nothing is written.
    const xScene::eScene* scene = xScene::eScene::the;
    if (scene && !scene->GameMode())
        Store();
}

}  // namespace Game
