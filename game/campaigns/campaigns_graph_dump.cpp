// The campaign graph's dump into the profile folder: the tag and the graph
// in its file layout, for diagnostics; the graph itself is not changed.
// The profile folder's path and the dump's bytes are kept between dumps.
#include <filesystem>
#include <fstream>

#include "game/campaigns/campaigns_campaign.h"
#include "game/campaigns/campaigns_current_campaign.h"
#include "game/campaigns/internal/campaigns_dump_layout.h"
#include "game/stdlib/stdlib_log.h"
#include "io/folders.h"

namespace Game {

namespace {

// Opens the file unbuffered: the dump goes out in one write.
void OpenDump(std::ofstream& out, const string& path)
{
    out.close();
    out.clear();
    out.rdbuf()->pubsetbuf(nullptr, 0);
    out.open(path.c_str(), std::ios::binary | std::ios::trunc);
}

} // namespace

void CampaignsManager::SaveGraph(const string& fileName) const
{
    // The profile folder, taken once for its name.
    const string& profile = xIo::ProfileName();
    if (dumpFolder_.empty() || dumpProfile_ != profile) {
        dumpProfile_ = profile;
        dumpFolder_ = xIo::ProfilePath();
    }
    dumpPath_.assign(dumpFolder_).append(fileName);
    std::ofstream out;
    OpenDump(out, dumpPath_);
    if (!out) {
        // The folder may not be made yet on a first start, or have gone
        // since it was taken: taken again and made.
        dumpFolder_ = xIo::ProfilePath();
        std::error_code error;
        std::filesystem::create_directories(std::filesystem::path(dumpFolder_.c_str()), error);
        dumpPath_.assign(dumpFolder_).append(fileName);
        OpenDump(out, dumpPath_);
    }
    const string& path = dumpPath_;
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
    Campaigns::Dump::Write(view, dumpBytes_);
    out.write(reinterpret_cast<const char*>(dumpBytes_.data()), std::streamsize(dumpBytes_.size()));
    out.close();
    Validate();
}

}  // namespace Game
