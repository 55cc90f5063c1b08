// The campaign graph's dump into the profile folder.
#include <filesystem>
#include <fstream>

#include "base/console.h"
#include "game/campaigns/campaigns_campaign.h"
#include "game/campaigns/campaigns_current_campaign.h"
#include "game/campaigns/internal/campaigns_record_io.h"
#include "io/folders.h"

namespace Game {

void CampaignsManager::SaveGraph(const string& fileName) const
{
    const string path = string(xIo::ProfilePath()) + fileName;
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path.c_str()).parent_path(), error);
    std::ofstream out(path.c_str(), std::ios::binary | std::ios::trunc);
    if (!out) {
        xConsole::eWriter(3) << "Cannot write dump: '" << path << "'" << xConsole::endl;
        return;
    }
    out << "# Campaign graph\n\ncurrent: " << currentIndex_ << "\n";
    for (const Campaigns::Campaign& campaign : graph_) {
        out << "\n## " << campaign.GetName().c_str() << (campaign.completed ? " (completed)" : "") << "\n";
        for (const Campaigns::Level& level : campaign.levels)
            out << "- " << Campaigns::RecordIo::Text(level.levelName).c_str() << " state " << level.state << " result "
                << level.lastCompleteResult << "\n";
    }
    xConsole::eWriter(1) << "Write dump: '" << path << "'" << xConsole::endl;
}

}  // namespace Game
