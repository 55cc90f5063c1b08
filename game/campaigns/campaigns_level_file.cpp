// A campaign level's node in the campaign file: reading and writing.
#include "base/text.h"
#include "game/campaigns/campaigns_level.h"
#include "game/campaigns/campaigns_record_parts.h"
#include "game/campaigns/internal/campaigns_record_io.h"
#include "game/stdlib/stdlib_debug.h"
#include "game/xml/xml_exceptions.h"
#include "game/xml/xml_node.h"
#include "game/xml/xml_value.h"

namespace Campaigns {

namespace {

using RecordIo::Intern;

// Converts a level between its record and its node in the campaign file. Load interns each text
// into the campaign's pool and fills in fallbacks for absent values, some of which depend on
// fields read earlier, so its order matters. Save writes the same fields back, leaving out default
// button names and, for version 1 and below, the extra conditions. Progress, meaning state and
// lastCompleteResult, is neither read nor written here, and links are stored only as the names of
// the children.
constexpr const char* kButtonNext = "but_battle_next_n";
constexpr const char* kButtonBonusNext = "but_battle_bonus_next_n";

int32_t VictoryFromName(const string& text)
{
    // Compares against the names that Save writes, so both directions share one table. A text
    // equal to VictoryName(2) fails at 3, matches at 2 and returns 2; a text matching none of the
    // three counts as no victory condition.
    for (int32_t condition = 3; condition >= 1; --condition)
        if (text == VictoryName(condition))
            return condition;
    return kNoResult;
}

void LoadQuests(const DXML::Node& list, CharPool& pool, Game::StackArray<Level::QuestCompleteType, Level::kMaxQuests>& quests)
{
    // The node count is checked against the list before the old entries are dropped.
    quests.CheckReserve(size_t(list.GetNodeCount()));
    quests.clear();
    for (int i = 0; i < list.GetNodeCount(); ++i) {
        const DXML::Node& child = list.GetNode(i);
        Level::QuestCompleteType quest;
        quest.questName = Intern(pool, child.GetString("name"));
        quest.expected = child.GetBool("done");
        Assert(!quest.questName.IsEmpty());
        // A quest without a name cannot be asked: the file is refused.
        if (quest.questName.IsEmpty())
            throw DXML::DXMLException("!quest.questName.IsEmpty()");
        RecordIo::Append(quests, quest);
    }
}

bool IsDefaultButton(const StdLib::RefString& button)
{
    // Either default name counts, in any letter case and whatever the level's victory condition
    // is.
    const string text = RecordIo::Text(button);
    return EqualNoCase(text, kButtonNext) || EqualNoCase(text, kButtonBonusNext);
}

} // namespace

void Level::Load(const DXML::Node& node, CharPool& pool)
{
    levelName = Intern(pool, node.GetString("name"));
    const int trueFolder = node.FindValueIndex("trueFolder");
    // Without a folder of its own the level shares the reference to its name, so the name has to
    // be read first.
    levelTrueFolder = trueFolder >= 0 ? Intern(pool, node.GetString(trueFolder)) : levelName;
    root = node.GetBool("root");
    // The fallbacks for the aftermath, the shop and the strategic map are true, although a fresh
    // Level holds false for all three.
    hasAftermath = node.GetBool("hasAftermath", true);
    hasStartingShop = node.GetBool("hasStartingShop", true);
    showOnStrategicMap = node.GetBool("showOnStrategicMap", true);
    isMovieOnly = node.GetBool("isMovieOnly", false);
    hidden = node.GetBool("hidden", false);
    // Save writes this value only for versions above 1, so a level from an older file comes back
    // as repeatable.
    repeatable = node.GetBool("repeatable", true);
    // Must precede the choice of the default button below, which depends on it.
    victoryCondition = node.HasValue("condition") ? VictoryFromName(node.GetString("condition")) : kNoResult;
    // Older files have no such node; a fresh level then keeps empty lists and OPERATOR_NONE, and
    // its extra conditions hold.
    if (node.HasNode("ExtraConditions")) {
        const DXML::Node& extra = node.GetNode("ExtraConditions");
        levelsToComplete.clear();
        RecordIo::AppendStrings(extra.GetExistingNode("LevelsToComplete"), pool, levelsToComplete);
        LoadQuests(extra.GetExistingNode("QuestsToComplete"), pool, questsToComplete);
        extraConditionsOperator = OperatorFromName(extra.GetString("operator"));
    }
    // Without a location a fresh level stays at 0.5, 0.5.
    if (const int at = node.FindValueIndex("location"); at >= 0) {
        const DXML::Point2& point = node.GetPoint2(at);
        location = {point.x, point.y};
    }
    levelPicture = RecordIo::InternUpper(pool, node.GetString("image"));
    const int active = node.FindValueIndex("buttonActive");
    // A level without a condition has victoryCondition -3 and gets but_battle_next_n; one with
    // condition 2 gets but_battle_bonus_next_n.
    levelButtonActive = active >= 0 ? Intern(pool, node.GetString(active))
                                    : Intern(pool, victoryCondition == kNoResult ? kButtonNext : kButtonBonusNext);
    // Without its own text the passed button takes the active one's.
    const int passed = node.FindValueIndex("buttonPassed");
    levelButtonPassed = passed >= 0 ? Intern(pool, node.GetString(passed)) : levelButtonActive;
    const DXML::Node& corpses = node.GetExistingNode("CorpsesToPlay");
    // Checks the number of corpses against the list's room for kMaxCorpses before the first is
    // appended.
    corpsesToPlay.CheckReserve(size_t(corpses.ValueCount()));
    RecordIo::AppendStrings(corpses, pool, corpsesToPlay);
    onCompleteRules.Load(node.GetExistingNode("OnLevelComplete"), pool);
}

void Level::Save(DXML::Node& node, int32_t version) const
{
    node.CheckName("Level");
    RecordIo::SetString(node, "name", levelName);
    RecordIo::SetTyped(node, "root", [&](DXML::Value& value) { value.SetBool(root); });
    RecordIo::SetTyped(node, "condition", [&](DXML::Value& value) { value.SetString(VictoryName(victoryCondition)); });
    RecordIo::SetString(node, "image", levelPicture);
    RecordIo::SetString(node, "trueFolder", levelTrueFolder);
    RecordIo::SetTyped(node, "location", [&](DXML::Value& value) { value.SetPoint2({location.x, location.y}); });
    // A default name is left out, and Load then chooses one from the victory condition.
    if (!IsDefaultButton(levelButtonActive))
        RecordIo::SetString(node, "buttonActive", levelButtonActive);
    if (!IsDefaultButton(levelButtonPassed))
        RecordIo::SetString(node, "buttonPassed", levelButtonPassed);
    const std::pair<const char*, bool> flags[] = {{"hasAftermath", hasAftermath},
                                                  {"showOnStrategicMap", showOnStrategicMap},
                                                  {"hasStartingShop", hasStartingShop},
                                                  {"isMovieOnly", isMovieOnly},
                                                  {"hidden", hidden}};
    for (const auto& flag : flags)
        RecordIo::SetTyped(node, flag.first, [&](DXML::Value& value) { value.SetBool(flag.second); });
    if (version > 1) {
        RecordIo::SetTyped(node, "repeatable", [&](DXML::Value& value) { value.SetBool(repeatable); });
        DXML::Node& extra = node.AddNode("ExtraConditions");
        // Both lists get a node even when empty, because Load asks for each with GetExistingNode.
        DXML::Node& levels = extra.AddNode("LevelsToComplete");
        for (const StdLib::RefString& level : levelsToComplete)
            levels.AddString("level", RecordIo::Text(level));
        DXML::Node& quests = extra.AddNode("QuestsToComplete");
        for (const QuestCompleteType& quest : questsToComplete) {
            DXML::Node& child = quests.AddNode("Quest");
            child.AddString("name", RecordIo::Text(quest.questName));
            child.AddBool("done", quest.expected);
        }
        RecordIo::SetTyped(extra, "operator",
                           [&](DXML::Value& value) { value.SetString(OperatorName(extraConditionsOperator)); });
    }
    DXML::Node& corpses = node.GetOrAddNode("CorpsesToPlay");
    // Emptied first, so that corpses already in the node do not mix with the current ones.
    corpses.Clear();
    for (const StdLib::RefString& corpse : corpsesToPlay)
        corpses.AddString("useCorpse", RecordIo::Text(corpse));
    onCompleteRules.Store(node.GetOrAddNode("OnLevelComplete"));
    DXML::Node& next = node.GetOrAddNode("NextLevelSet");
    // Pointers mean nothing in a file, so the children go out by name. Parents are not written:
    // each link is stored once, on the side of the level that leads to the other.
    for (const Level* child : children)
        next.AddString("nextLevel", RecordIo::Text(child->levelName));
}

} // namespace Campaigns
