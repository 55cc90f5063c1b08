// The global trading file: the catalogue read and written through the
// reflection's stored form.
#include "game/entitytrading/entitytrading_shops_global.h"

#include <exception>

#include "base/console.h"
#include "game/entitytrading/entitytrading_shops_vector.h"
#include "game/stdlib/stdlib_report.h"
#include "game/stdlib/stdlib_startup_log.h"
#include "game/utility/utility_settings_file.h"
#include "io/name.h"
#include "io/repository.h"
#include "rix/service.h"
#include "scene/scene/scene.h"

namespace Game::Trading {
namespace {

// Moves the catalogue between a ShopsVector and a settings file. Loading empties the vector and
// lets the reflection service fill it again from the file; saving hands the same service a writer,
// unless the scene is in game mode. Neither function returns a result, so a missing file or a
// failed save shows only as a console line.
constexpr xDebug::eWhere kFileWhere{"EntityTrading/Shops", 0};
constexpr xDebug::eWhere kGameModeWhere{"EntityTrading/Shops", 282};

}  // namespace

const char* const GlobalTradingSettingsPath = "/set/trading/shops.set";

void LoadGlobalTradingSettings(ShopsVector& shops, const char* path)
{
    StdLib::StartupLog log("Game::Trading::LoadGlobalTradingSettings");
    if (xIo::xRepository::Exist(xIo::eResourceName(path))) {
        shops.Clear();
        // Announced once the old shops are gone and again after the read, so that a commodity
        // looked up in between does not pass as current once the new shops are in.
        CatalogueChanged();
        Utility::ReadSettingsFile(kFileWhere, path, [&](xIo::xSdl::eReader& reader) {
            xRix::xService::Load(&shops, reader);
        });
        CatalogueChanged();
    } else {
        xConsole::eWriter(3) << "Can't access file " << path << " while loading trading manager!" << xConsole::endl;
    }
    log.End("LoadGlobalTradingSettings");
}

void SaveGlobalTradingSettings(ShopsVector& shops, const char* path)
{
    // With no scene at all the test fails and the save goes ahead.
    if (xScene::eScene::the && xScene::eScene::the->GameMode()) {
        ReportError(kGameModeWhere, "Can't save trading editor in game mode. Please turn on editor mode and try again.");
        return;
    }
    try {
        if (!Utility::WriteSettingsFile(path, [&](xIo::xSdl::eWriter& writer) { xRix::xService::Store(&shops, writer); }))
            xConsole::eWriter(3) << "Can't save trading settings to " << path << xConsole::endl;
    } catch (const std::exception& error) {
        xConsole::eWriter(3) << error.what() << xConsole::endl;
    }
}

}  // namespace Game::Trading
