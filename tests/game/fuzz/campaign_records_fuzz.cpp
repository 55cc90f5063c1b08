// Fuzz target for the campaign records read from campaign files: the input
// is a document, text or binary, whose root's children go by name to the
// level-complete rules ("OnLevelComplete"), the completion record
// ("CampaignCompleteInfo") and the selection staging ("CampaignSelection"),
// all into one pool. Any input must load or throw the reader's exception,
// never crash, hang, leak or write past a list or the pool; a refused node
// leaves its record as it was; every reference lies in the pool; a record
// loaded is stored and read back, into a fresh pool, equal. A root named
// "Campaign" is a whole campaign file: read, written, read again to the
// same text, and every nested "Campaign" node replayed as its level states.
// A root named "Graph" is a campaign graph's file, read by a manager.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/campaigns/campaigns_assign_rules.h"
#include "game/campaigns/campaigns_campaign.h"
#include "game/campaigns/campaigns_current_campaign.h"
#include "game/campaigns/campaigns_complete_info.h"
#include "game/campaigns/campaigns_selection_parameters.h"
#include "game/stdlib/stdlib_debug.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_exceptions.h"
#include "game/xml/xml_node.h"
#include "tests/game/support/fuzz_blocks.h"
#include "tests/game/support/fuzz_checks.h"

using gameFuzz::Check;

namespace {

bool AllIn(const Campaigns::CharPool& pool, const Campaigns::CampaignCompleteInfo& info)
{
    bool in = pool.IsIn(info.locDlgTitleKey) && pool.IsIn(info.locDlgTextKey) && pool.IsIn(info.guiImageName);
    for (const auto& movie : info.movies) {
        in = in && pool.IsIn(movie.name);
        for (const StdLib::RefString& quest : movie.completedQuests)
            in = in && pool.IsIn(quest);
    }
    return in;
}

bool AllIn(const Campaigns::CharPool& pool, const Campaigns::CampaignSelectionParameters& staging)
{
    bool in = pool.IsIn(staging.cameraFileName) && pool.IsIn(staging.sceneEffect) && pool.IsIn(staging.mesh_head);
    for (const auto& animation : staging.idleAnimations)
        in = in && pool.IsIn(animation.name);
    for (const auto& animation : staging.selectedAnimations)
        in = in && pool.IsIn(animation.name);
    return in;
}

bool AllIn(const Campaigns::CharPool& pool, const Campaigns::OnCompleteAssignRules& rules)
{
    bool in = pool.IsIn(rules.assignAllUnitsCorpse) && pool.IsIn(rules.assignAllMoneyCorpse) &&
              pool.IsIn(rules.assignAllArtefactsCorpse) && pool.IsIn(rules.openCrown);
    for (const auto& rule : rules.assignUnits)
        in = in && pool.IsIn(rule.name) && pool.IsIn(rule.corpse) && !rule.name.IsEmpty();
    for (const StdLib::RefString& level : rules.showLevels)
        in = in && pool.IsIn(level);
    return in && !rules.assignAllMoneyCorpse.IsEmpty();
}

// Loads the record from the node; when it loads, its references lie in the
// pool, and it is stored and read back, into a fresh pool, equal.
template <class Record>
void Read(const DXML::Node& node, Campaigns::CharPool& pool, const char* nodeName)
{
    Record record;
    try {
        record.Load(node, pool);
    } catch (const DXML::DXMLException&) {
        Check(record == Record());
        return;
    }
    Check(AllIn(pool, record));
    DXML::Node stored(nodeName);
    record.Store(stored);
    Campaigns::CharPool again;
    Record back;
    back.Load(stored, again);
    Check(back == record);
}

std::vector<uint8_t> Written(const Campaigns::Campaign& campaign)
{
    DXML::Node node("Campaign");
    campaign.Save(node);
    std::vector<uint8_t> text;
    DXML::Node::SaveToXML(&node, text, DXML::SAVE_TEXT_UTF8);
    return text;
}

void ReadCampaign(const DXML::Node& root)
{
    const auto campaign = std::make_unique<Campaigns::Campaign>();
    try {
        campaign->Load(root);
    } catch (const DXML::DXMLException&) {
        return;
    }
    Check(campaign->charPool.GetCount() <= Campaigns::CharPool::GetPoolSize());
    const std::vector<uint8_t> first = Written(*campaign);
    const std::unique_ptr<DXML::Node> written(DXML::Node::LoadFromXML(first, DXML::LOAD_TEXT, "written", true));
    Check(written != nullptr);
    const auto again = std::make_unique<Campaigns::Campaign>();
    again->Load(*written);
    Check(Written(*again) == first);
    for (int i = 0; i < root.GetNodeCount(); ++i) {
        if (!root.GetNode(i).IsName("Campaign"))
            continue;
        try {
            again->LoadStateFromNode(root.GetNode(i));
        } catch (const DXML::DXMLException&) {
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!gameFuzz::Begin(data, size))
        return -1;
    // Too many children are asserted; the box answers Cancel and the load goes on.
    Debug::g_DebugOutputFlags = Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG;
    const std::vector<uint8_t> bytes(data, data + size);
    const std::unique_ptr<DXML::Node> root(DXML::Node::LoadFromXML(bytes, DXML::LOAD_DETECT, "fuzz", true));
    if (!root)
        return 0;
    if (root->IsName("Campaign")) {
        ReadCampaign(*root);
        return 0;
    }
    if (root->IsName("Graph")) {
        const auto manager = std::make_unique<Game::CampaignsManager>();
        manager->LoadFromNode(*root);
        return 0;
    }
    Campaigns::CharPool pool;
    for (int i = 0; i < root->GetNodeCount(); ++i) {
        const DXML::Node& child = root->GetNode(i);
        if (child.IsName("OnLevelComplete"))
            Read<Campaigns::OnCompleteAssignRules>(child, pool, "OnLevelComplete");
        else if (child.IsName("CampaignCompleteInfo"))
            Read<Campaigns::CampaignCompleteInfo>(child, pool, "CampaignCompleteInfo");
        else if (child.IsName("CampaignSelection"))
            Read<Campaigns::CampaignSelectionParameters>(child, pool, "CampaignSelection");
        Check(pool.GetCount() <= Campaigns::CharPool::GetPoolSize());
    }
    return 0;
}

#endif
