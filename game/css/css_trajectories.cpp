// The camera trajectories' file and the choices of a trajectory parameter.
#include "game/css/css_trajectories.h"

#include "base/console.h"
#include "game/gamestates/gamestates_application.h"
#include "game/stdlib/stdlib_report.h"
#include "game/utility/utility_settings_file.h"
#include "io/name.h"
#include "io/repository.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/service.h"

namespace Game {
namespace {

constexpr xDebug::eWhere kTrajectories{"CSS/Trajectories", 0};

}  // namespace

// The file is looked for before anything is read, so when it is missing the trajectories already
// in memory are untouched.
void Trajectories::Load()
{
    // Set from the file's existence alone; how the reading below goes does not change it.
    loaded_ = xIo::xRepository::Exist(xIo::eResourceName(kFile));
    if (!loaded_) {
        const string text = string("Can not find camera trajectoriesDB . File ") + kFile + " not exist.";
        xConsole::eWriter(0) << text << xConsole::endl;
        ReportError(kTrajectories, text);
        return;
    }
    Utility::ReadSettingsFile(kTrajectories, kFile,
                              [this](xIo::xSdl::eReader& reader) { xRix::xService::Load(this, reader); });
}

// The failure is reported here and also returned, so a caller such as HandleEvent may ignore the
// result without losing the message.
bool Trajectories::Save() const
{
    const bool written = Utility::WriteSettingsFile(
        kFile, [this](xIo::xSdl::eWriter& writer) { xRix::xService::Store(this, writer); });
    if (!written)
        ReportError(kTrajectories, string("Can not store camera trajectoriesDB . File ") + kFile);
    return written;
}

// Appends to the list without clearing it. The selector and the reason are not used, and without a
// data base no choices are added.
void GetAllCameraTrajectories(xRix::eBrowseItems& items, const void*, xRix::eGetItemsReason)
{
    const Trajectories* flights = Application::Instance().GetTrajectoriesDB();
    if (!flights)
        return;
    for (const xRix::eServer* item : flights->Items())
        items.items.push_back(static_cast<const NamedTrajectory*>(item)->name);
}

}  // namespace Game
