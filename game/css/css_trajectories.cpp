// The camera trajectories' file.
#include "game/css/css_trajectories.h"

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

}  // namespace Game
