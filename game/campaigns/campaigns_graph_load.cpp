// The campaign graph read at start: the graph's lists, then every campaign
// file under "/map/", the corpse checks and the checkers, step by step with
// their times in the start-up log.
#include <chrono>
#include <cstdio>
#include <memory>

#include "base/color.h"
#include "base/console.h"
#include "game/campaigns/campaigns_campaign.h"
#include "game/campaigns/campaigns_corpse_using_error.h"
#include "game/campaigns/campaigns_current_campaign.h"
#include "game/campaigns/internal/campaigns_record_io.h"
#include "game/gui/gui_localizer.h"
#include "game/stdlib/stdlib_log.h"
#include "game/stdlib/stdlib_outside_data.h"
#include "game/stdlib/stdlib_report.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_exceptions.h"
#include "game/xml/xml_node.h"
#include "game/xml/xml_resource_document.h"
#include "io/repository.h"

namespace Game {
namespace {

// Builds the graph in a fixed order: tips and splash screens, the search for campaign files, each
// campaign read on its own, corpse checks across all of them, then the checkers and a dump. Broken
// lists end the load, while a broken campaign is only reported and left out. The corpse checks
// need every campaign present, and the checkers need the final slots, so neither step can move
// earlier. StepLog times each stage.
constexpr xDebug::eWhere kGraph{"Campaigns/CampaignsManager", 0};
constexpr const char* kOperation = "CampaignsManager::LoadFromNode";
constexpr const char* kCampaignFile = "campaign.xml";

// Times the steps of the load into the start-up log.
class StepLog {
public:
    StepLog() { DEBUG_LOG(StdLib::LogManager::StdLog(), "Startup", ">>>> " << kOperation << " starting..."); }
    void Step(const char* name)
    {
        // Logs the time since the previous step, so it is called after the work it names.
        Line(">> ", name, step_);
        step_ = Clock::now();
    }
    // The whole load's time.
    void Finish() const { Line(">>>> ", kOperation, start_); }

private:
    using Clock = std::chrono::steady_clock;
    static void Line(const char* head, const char* name, Clock::time_point since)
    {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.4f",
                      std::chrono::duration<double>(Clock::now() - since).count());
        DEBUG_LOG(StdLib::LogManager::StdLog(), "Startup", head << name << " started in " << seconds << " s");
    }
    // Declared before step_, which is initialised from it; swapping the two would read an unset
    // time.
    Clock::time_point start_ = Clock::now();
    Clock::time_point step_ = start_;
};

void ReportFailure(const char* message)
{
    ReportError(kGraph, string("Campaign graph loading failed:\n") + message);
}

template <size_t N>
void ReadList(const DXML::Node& node, Campaigns::CharPool& pool, Game::StackArray<StdLib::RefString, N>& list)
{
    // Cleared first, so a repeated read replaces the entries and does not add to them.
    list.clear();
    Campaigns::RecordIo::AppendStrings(node, pool, list);
}

}  // namespace

void CampaignsManager::Load()
{
    // Stays false unless the repository confirms the file, and then the load ends without a
    // report.
    bool exists = false;
    OutsideData::Run(kGraph, kGraphFile, [&] {
        exists = xIo::xRepository::Exist(xIo::eName<xIo::eResourceNameTag>(kGraphFile));
    });
    if (!exists)
        return;
    DXML::Document document;
    if (DXML::LoadResourceDocument(document, kGraphFile, kGraph))
        LoadFromNode(document.GetRoot());
}

void CampaignsManager::LoadFromNode(const DXML::Node& root)
{
    StepLog log;
    try {
        // A missing node throws and ends the load before any campaign is read. If only the second
        // list is missing, the tips are already in place.
        ReadList(root.GetExistingNode("TextInfo"), graphCharPool_, textInfo_);
        ReadList(root.GetExistingNode("SplashScreens"), graphCharPool_, splashScreens_);
    } catch (const DXML::DXMLException& e) {
        ReportFailure(e.what());
        log.Finish();
        return;
    }
    log.Step("Load splashes and tips");

    std::vector<string> files;
    OutsideData::Run(kGraph, "/map/", [&] {
        for (xIo::xRepository::eSelect select(xIo::eResourceName("/map/"), xIo::eResourceName(""));
             select.Valid() && files.size() < size_t(kMaxCampaigns); select.Next()) {
            const string name(select.Name());
            // Only the last part of the path counts, and it must match exactly:
            // "/map/a/campaign.xml" is taken, "/map/a/mycampaign.xml" is not. A name without a
            // slash is compared whole.
            const size_t slash = name.rfind('/');
            if (name.compare(slash == string::npos ? 0 : slash + 1, string::npos, kCampaignFile) == 0)
                files.push_back(name);
        }
    });
    xConsole::eWriter(1) << xColors::YELLOW << files.size() << " campaigns found" << xConsole::endl;
    log.Step("campaign files search");

    for (const string& file : files) {
        DXML::Document document;
        if (!DXML::LoadResourceDocument(document, file.c_str(), kGraph))
            continue;
        // Read apart from the graph: a refused campaign leaves no slot behind.
        const auto campaign = std::make_unique<Campaigns::Campaign>(GetLocalizer());
        try {
            campaign->Load(document.GetRoot());
        } catch (const DXML::DXMLException& e) {
            ReportFailure(e.what());
            continue;
        }
        // Levels start from their reset state before the record is copied into the graph.
        campaign->ResetLevelStates();
        // Starting from an empty graph, the limit of four files keeps this within the space
        // reserved by the constructor, so earlier campaigns are not moved.
        graph_.push_back(*campaign);
    }
    xConsole::eWriter(1) << xColors::YELLOW << "All campaigns loaded" << xConsole::endl;
    log.Step("campaigns xml load");

    // Refusals are only marked during the checks. Erasing at once would shift the indexes, and
    // would drop transfers that later targets still count on.
    std::vector<bool> refused(graph_.size(), false);
    for (size_t target = 0; target < graph_.size(); ++target) {
        // Gathers the corpses that campaigns hand over to this one, matched by campaign name,
        // since its levels may use corpses it does not create itself.
        Campaigns::CampaignRecord::CorpseList transferred;
        for (const Campaigns::Campaign& source : graph_)
            for (const Campaigns::CorpseTransferDestination& transfer : source.corpsesTransfer)
                if (transfer.campaign == graph_[target].name)
                    transferred.TryPushBack(transfer.corpse, kGraph);
        try {
            graph_[target].ValidateCorpses(transferred);
        } catch (const Campaigns::CorpseUsingError& e) {
            ReportFailure(e.what());
            refused[target] = true;
        }
    }
    // Back to front, so an erase moves only slots already handled: with 1 and 3 refused, 3 goes
    // first and 1 is still the right index.
    for (size_t i = graph_.size(); i-- > 0;)
        if (refused[i])
            graph_.erase(graph_.begin() + ptrdiff_t(i));
    log.Step("validate");
    // After the erasing, because checkers belong to slots and a removed campaign moves the later
    // ones down.
    SetLevelConditionsCheckers();
    log.Step("checkers set");
    log.Step("detect available");
    log.Finish();
    // Last, so the dump shows the remaining campaigns with their checkers set.
    SaveGraph("0_LoadFromNode.md");
}

}  // namespace Game
