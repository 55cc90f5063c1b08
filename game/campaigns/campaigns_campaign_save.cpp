// A campaign written back as its description, and its level states as a
// node of their own.
#include "game/campaigns/campaigns_campaign.h"
#include "game/campaigns/internal/campaigns_record_io.h"
#include "game/xml/xml_exceptions.h"
#include "game/xml/xml_node.h"
#include "game/xml/xml_value.h"

namespace Campaigns {

namespace {

// Writes one value per entry, all under the same name and in list order; an empty list adds
// nothing to the node.
template <size_t N>
void AddStrings(DXML::Node& node, const char* valueName, const Game::StackArray<StdLib::RefString, N>& list)
{
    for (const StdLib::RefString& entry : list)
        node.AddString(valueName, RecordIo::Text(entry));
}

} // namespace

// Writes the whole description but no progress, which SaveState handles. List nodes such as
// "CreateCorpses" and "SplashScreens" are added even when their lists are empty.
void Campaign::Save(DXML::Node& node) const
{
    node.SetOrAddAttr("xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance");
    node.SetOrAddAttr("xsi:noNamespaceSchemaLocation", "../Campaigns.xsd");
    RecordIo::SetString(node, "name", name);
    RecordIo::SetTyped(node, "version", [&](DXML::Value& value) { value.SetInt(version); });
    RecordIo::SetString(node, "locName", locNameKey);
    RecordIo::SetString(node, "locDescription", locDescriptionKey);
    RecordIo::SetTyped(node, "main", [&](DXML::Value& value) { value.SetBool(main); });
    RecordIo::SetString(node, "selectPicture", camaignSelectPicture);
    RecordIo::SetTyped(node, "hasDynamicPicture", [&](DXML::Value& value) { value.SetBool(hasDynamicPicture); });
    DXML::Node& levelsNode = node.AddNode("Levels");
    // Levels are written under the campaign's version, the same number that decides about
    // "SplashTips" below.
    for (const Level& level : levels)
        level.Save(levelsNode.AddNode("Level"), version);
    AddStrings(node.AddNode("CreateCorpses"), "corpse", corpsesToCreate);
    DXML::Node& transfers = node.AddNode("CorpsesTransfer");
    transfers.Clear();
    for (const CorpseTransferDestination& transfer : corpsesTransfer) {
        DXML::Node& entry = transfers.AddNode("Corpse");
        entry.AddString("name", RecordIo::Text(transfer.corpse));
        entry.AddString("campaign", RecordIo::Text(transfer.campaign));
    }
    // Version 1 gets no "SplashTips" node, even if the campaign holds tips; version 2 gets one,
    // even if it holds none.
    if (version > 1)
        AddStrings(node.AddNode("SplashTips"), "tip", splashTips);
    selectionParameters.Store(node.AddNode("CampaignSelection"));
    campaignCompleteInfo.Store(node.AddNode("CampaignCompleteInfo"));
    node.AddNode("GUISkin").SetOrAddAttr("name", RecordIo::Text(guiSkinName));
    DXML::Node& map = node.AddNode("StrategicMapTexture");
    map.SetOrAddAttr("name", RecordIo::Text(strategicMapTexture));
    map.SetOrAddAttr("mini", RecordIo::Text(strategicMapTextureMini));
    RecordIo::SetString(node, "video", video);
    RecordIo::SetString(node, "videoINTRO", videoIntro);
    AddStrings(node.AddNode("SplashScreens"), "image", splashScreens);
}

// The order of the "Level" children carries meaning: GetLevelStates puts completed levels first,
// in completion order, and LoadState relies on that when it replays them.
void Campaign::SaveState(DXML::Node& node) const
{
    // Checked ahead of Clear, so a check that throws leaves the node's contents in place.
    node.CheckName("Campaign");
    node.Clear();
    LevelStateList states;
    GetLevelStates(states);
    for (const LevelStateInfo& state : states) {
        DXML::Node& level = node.AddNode("Level");
        level.AddString("name", state.name);
        level.AddInt("lastCompleteResult", state.lastCompleteResult);
    }
}

// Reads every child as a level, whatever the child's own node name, into a local list. The
// campaign is not touched until the list is complete.
void Campaign::LoadStateFromNode(const DXML::Node& node)
{
    if (!node.IsName("Campaign"))
        throw DXML::ENodeNameCheckFailed(node, "Campaign");
    // Read whole first: a refused node leaves the progress as it was.
    LevelStateList states;
    // The child count is checked against the list before the first child is read.
    LevelStateList::CheckReserve(size_t(node.GetNodeCount()));
    for (int i = 0; i < node.GetNodeCount(); ++i) {
        const DXML::Node& level = node.GetNode(i);
        LevelStateInfo state;
        state.name = level.GetString("name");
        state.lastCompleteResult = level.GetInt("lastCompleteResult");
        RecordIo::Append(states, state);
    }
    // The first step that changes the campaign: LoadState drops the current progress, then replays
    // the list in node order, so the children must not be sorted or regrouped on the way.
    LoadState(states);
}

} // namespace Campaigns
