// The camera trajectories' file.
#include "game/css/css_trajectories.h"

#include "game/gamestates/gamestates_application.h"
#include "game/stdlib/stdlib_outside_data.h"
#include "game/stdlib/stdlib_report.h"
#include "io/repository.h"

namespace Game {
namespace {

constexpr xDebug::eWhere kTrajectories{"CSS/Trajectories", 0};

}  // namespace

void Trajectories::Load()
{
    loaded_ = false;
    OutsideData::Run(kTrajectories, kFile, [&] {
        loaded_ = xIo::xRepository::Exist(xIo::eName<xIo::eResourceNameTag>(kFile));
    });
    if (!loaded_)
        ReportError(kTrajectories, string("can not load \"") + kFile + "\"");
}

void GetAllCameraTrajectories(xRix::eBrowseItems& items, const void*, xRix::eGetItemsReason)
{
    const Trajectories* flights = Application::Instance().GetTrajectoriesDB();
    if (!flights)
        return;
    for (const xRix::eServer* item : flights->Items())
        items.items.push_back(static_cast<const NamedTrajectory*>(item)->name);
}

}  // namespace Game
