// The campaign graph's dump into the profile folder: the tag and the graph
// in its file layout, for diagnostics; the graph itself is not changed.
#include <filesystem>
#include <fstream>

#include "game/campaigns/campaigns_campaign.h"
#include "game/campaigns/campaigns_current_campaign.h"
#include "game/campaigns/internal/campaigns_dump_layout.h"
#include "game/stdlib/stdlib_log.h"
#include "io/folders.h"

namespace Game {

void CampaignsManager::SaveGraph(const string& fileName) const
{
    const string path = string(xIo::ProfilePath()) + fileName;
    // The profile folder may not be made yet on a first start.
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(string(xIo::ProfilePath()).c_str()), error);
    std::ofstream out(path.c_str(), std::ios::binary | std::ios::trunc);
    if (!out) {
        DEBUG_LOG(StdLib::LogManager::StdErr(), "Debug", "Cannot write dump: '" << path << "'");
        return;
    }
    DEBUG_LOG(StdLib::LogManager::StdLog(), "Debug", "Write dump: '" << path << "'");
    Campaigns::Dump::GraphView view;
    view.campaigns = &graph_;
    view.graphCharPool = &graphCharPool_;
    view.splashScreens = splashScreens_.begin();
    view.splashCount = splashScreens_.size();
    view.textInfo = textInfo_.begin();
    view.textCount = textInfo_.size();
    view.currentCampaign = currentIndex_;
    // The mission's name as the first campaign holding such a level pools it.
    for (const Campaigns::Campaign& campaign : graph_)
        if (const Campaigns::Level* level = campaign.FindLevel(levelName_.c_str()); level && view.currentMission.IsEmpty())
            view.currentMission = level->levelName;
    view.checkers = checkers_.begin();
    view.checkerSize = sizeof(LevelConditionsChecker);
    view.checkerCount = checkers_.size();
    const std::vector<uint8_t> bytes = Campaigns::Dump::Write(view);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    out.close();
    Validate();
}

}  // namespace Game
