// The campaign graph's dump layout, written field by field.
#include "game/campaigns/internal/campaigns_dump_layout.h"

#include <cstring>

#include "game/campaigns/campaigns_record_parts.h"

namespace Campaigns::Dump {

namespace {

// Lays the campaign graph out as one flat little-endian block: a tag, then the graph record with
// every field at a fixed offset. Write sizes and zeroes the buffer through Writer, then goes from
// graph to campaign to level, each step passing its own start offset down, so the numbers in the
// Write functions are relative to the record they write. Pointers become offsets from the graph
// record's start, found by asking which pool or level array of the same graph holds the address.
// The graph must therefore stay in place while it is written.
class Writer {
public:
    Writer(const GraphView& graph, std::vector<uint8_t>& bytes) : graph_(graph), bytes_(bytes)
    {
        // Zeroes the whole buffer even when it is reused, so unused list slots, gaps and padding
        // come out as 0 and nothing of an earlier dump remains.
        bytes_.assign(kGraphSize + 4, 0);
        U32(0, kTag);
    }

    // Offsets below are from the graph record's start; the file has the tag first.
    void U32(size_t at, uint32_t value)
    {
        // Low byte first whatever the machine's order: 0x01020304 is stored as 04 03 02 01. Here
        // the offset counts from the file's start; the other writers add 4 to step over the tag.
        for (int i = 0; i < 4; ++i)
            bytes_[at + size_t(i)] = uint8_t(value >> (8 * i));
    }
    void I32(size_t at, int32_t value) { U32(at + 4, uint32_t(value)); }
    void Word(size_t at, uint32_t value) { U32(at + 4, value); }
    void Byte(size_t at, uint8_t value) { bytes_[at + 4] = value; }
    void Float(size_t at, float value)
    {
        // The float's bits are copied unchanged and then stored in the same byte order as an
        // integer.
        uint32_t bits;
        std::memcpy(&bits, &value, 4);
        Word(at, bits);
    }
    void Label(size_t at, const char* label)
    {
        const Campaigns::Marker marker(label);
        std::memcpy(&bytes_[at + 4], marker.bytes, Campaigns::Marker::kSize);
    }
    void Pool(size_t at, const CharPool& pool)
    {
        // The count takes the first four bytes and the characters follow. The 8 below is therefore
        // 4 for the tag and 4 for the count.
        Word(at, pool.GetCount());
        std::memcpy(&bytes_[at + 8], PoolStart(pool), CharPool::kSize);
    }
    void Ref(size_t at, const StdLib::RefString& ref)
    {
        // A text takes eight bytes, offset then length. Offset 0 stands for an empty text, and the
        // length is written in either case.
        Word(at, ref.IsEmpty() ? 0 : TextOffset(ref.str));
        Word(at + 4, uint32_t(ref.len));
    }
    void LevelPtr(size_t at, const Level* level) { Word(at, LevelOffset(level)); }
    template <class T, size_t N, class Each>
    void List(size_t at, const Game::StackArray<T, N>& list, size_t stride, Each each)
    {
        // The count comes first and element i starts at 4 + i * stride. With a stride of 12, a
        // list at 368 has its elements at 372, 384 and so on. Slots past the count are left as
        // they are, and the stride must match what the callback writes.
        Word(at, uint32_t(list.size()));
        for (size_t i = 0; i < list.size(); ++i)
            each(at + 4 + i * stride, list[i]);
    }
    template <size_t N>
    void Refs(size_t at, const Game::StackArray<StdLib::RefString, N>& list)
    {
        List(at, list, 8, [&](size_t to, const StdLib::RefString& ref) { Ref(to, ref); });
    }
    template <size_t N>
    void Levels(size_t at, const Game::StackArray<Level*, N>& list)
    {
        List(at, list, 4, [&](size_t to, const Level* level) { LevelPtr(to, level); });
    }
    uint32_t CheckerOffset(const void* checker) const
    {
        // The checkers lie outside the graph record, so a checker is written as a position past
        // its end: the one at index 2 gives kGraphSize + 4 + 16. A null checker or one outside the
        // view's array gives 0. Only the position is written, no checker bytes.
        const auto* first = static_cast<const char*>(graph_.checkers);
        const auto* at = static_cast<const char*>(checker);
        if (!checker || !first || at < first || at >= first + graph_.checkerSize * graph_.checkerCount)
            return 0;
        // Behind the graph: the checker list's count, then 8 bytes a checker.
        return uint32_t(kGraphSize + 4 + size_t(at - first) / graph_.checkerSize * 8);
    }

private:
    static const char* PoolStart(const CharPool& pool) { return pool.Chars(); }
    static bool Inside(const char* at, const CharPool& pool)
    {
        // Half-open range over the pool's full storage, not just its used part.
        const char* start = PoolStart(pool);
        return at >= start && at < start + CharPool::kSize;
    }
    uint32_t TextOffset(const char* at) const
    {
        // The graph's own pool is tried first, then each campaign's. The 4 added skips the pool's
        // count, so the result points at the character itself, counted from the graph record and
        // not from the file's start.
        if (Inside(at, *graph_.graphCharPool))
            return uint32_t(kGraphPoolAt + 4 + size_t(at - PoolStart(*graph_.graphCharPool)));
        for (size_t c = 0; c < graph_.campaigns->size(); ++c) {
            const CharPool& pool = (*graph_.campaigns)[c].charPool;
            if (Inside(at, pool))
                return uint32_t(kSlotsAt + c * kSlotSize + kCampaignPoolAt + 4 + size_t(at - PoolStart(pool)));
        }
        return 0;  // a text outside every pool, which validation reports
    }
    uint32_t LevelOffset(const Level* level) const
    {
        // A null level skips the loop and gives 0, as does a level that belongs to no campaign of
        // the graph.
        for (size_t c = 0; level && c < graph_.campaigns->size(); ++c) {
            const auto& levels = (*graph_.campaigns)[c].levels;
            // The range covers the array's whole capacity, not its current size, so a pointer to
            // any of the kMaxLevels slots gets an offset.
            if (level >= levels.begin() && level < levels.begin() + kMaxLevels)
                return uint32_t(kSlotsAt + c * kSlotSize + kCampaignLevelsAt + 4 +
                                size_t(level - levels.begin()) * kLevelSize);
        }
        return 0;
    }

    const GraphView& graph_;
    std::vector<uint8_t>& bytes_;
};

void WriteRules(Writer& out, size_t at, const OnCompleteAssignRules& rules)
{
    out.Ref(at, rules.assignAllUnitsCorpse);
    out.Ref(at + 8, rules.assignAllMoneyCorpse);
    out.Ref(at + 16, rules.assignAllArtefactsCorpse);
    const auto rule = [&](size_t to, const OnCompleteAssignRules::AssignRule& each) {
        out.Ref(to, each.name);
        out.Ref(to + 8, each.corpse);
    };
    // A list's room is fixed by the next field's offset: a count and ten rules of 16 bytes take
    // 164, so the second list starts at 24 + 164 = 188. A change of capacity moves every field
    // after it.
    out.List(at + 24, rules.assignUnits, 16, rule);
    out.List(at + 188, rules.assignArtefacts, 16, rule);
    out.Refs(at + 352, rules.showLevels);
    out.Ref(at + 580, rules.openCrown);
}

void WriteLevel(Writer& out, size_t at, const Level& level)
{
    // Markers split the record into recognisable blocks, so a field in the wrong place shows up in
    // a hex view. They sit between the fields and must not overlap them.
    static const std::pair<size_t, const char*> markers[] = {
        {0, "LevelStart"},  {56, "Level_M1"},  {108, "Level_M11"}, {352, "Level_M12"}, {432, "Level_M13"},
        {1036, "Level_M2"}, {1284, "Level_M3"}, {1308, "Level_M4"}, {1328, "Level_M5"},  {1348, "Level_M6"},
        {1368, "Level_M7"}, {1388, "Level_M8"}, {1412, "Level_M9"}, {1432, "LevelEnd"}};
    for (const auto& [offset, label] : markers)
        out.Label(at + offset, label);
    const StdLib::RefString* texts[] = {&level.levelName, &level.levelPicture, &level.levelButtonActive,
                                        &level.levelButtonPassed, &level.levelTrueFolder};
    // The array's order is the file's order: five texts of eight bytes fill 16 to 56, where the
    // next marker starts.
    for (size_t i = 0; i < 5; ++i)
        out.Ref(at + 16 + i * 8, *texts[i]);
    out.Refs(at + 72, level.corpsesToPlay);
    out.Refs(at + 124, level.levelsToComplete);
    out.List(at + 368, level.questsToComplete, 12, [&](size_t to, const Level::QuestCompleteType& quest) {
        out.Ref(to, quest.questName);
        out.Byte(to + 8, quest.expected ? 1 : 0);
    });
    WriteRules(out, at + 448, level.onCompleteRules);
    // Links to other levels are stored as offsets. A count and 28 four-byte entries take 116
    // bytes, which puts the children at 1052 + 116 = 1168.
    out.Levels(at + 1052, level.parents);
    out.Levels(at + 1168, level.children);
    out.Float(at + 1300, level.location.x);
    out.Float(at + 1304, level.location.y);
    out.I32(at + 1324, level.lastCompleteResult);
    out.I32(at + 1344, level.state);
    out.I32(at + 1364, level.victoryCondition);
    out.I32(at + 1384, level.extraConditionsOperator);
    const bool flags[] = {level.hasAftermath, level.showOnStrategicMap, level.hasStartingShop, level.isMovieOnly,
                          level.root,         level.repeatable,         level.hidden};
    // One byte a flag in the array's order, at 1404 to 1410. Reordering the array changes the
    // meaning of the bytes.
    for (size_t i = 0; i < 7; ++i)
        out.Byte(at + 1404 + i, flags[i] ? 1 : 0);
    out.Word(at + 1428, out.CheckerOffset(level.conditionsChecker));
}

void WritePresentation(Writer& out, size_t at, const CampaignSelectionParameters& selection,
                       const CampaignCompleteInfo& info)
{
    const auto animation = [&](size_t to, const CampaignSelectionParameters::AnimationInfo& each) {
        out.Ref(to, each.name);
        out.I32(to + 8, each.probability);
    };
    out.List(at, selection.idleAnimations, 12, animation);
    out.List(at + 100, selection.selectedAnimations, 12, animation);
    const StdLib::RefString* refs[] = {&selection.cameraFileName, &selection.sketchFileName, &selection.meshFileName,
                                       &selection.mesh_lpalm,     &selection.mesh_rpalm,     &selection.mesh_lshield,
                                       &selection.mesh_rshield,   &selection.mesh_head,      &selection.mesh_custom0,
                                       &selection.mesh_custom1,   &selection.mesh_custom2,   &selection.mesh_custom3,
                                       &selection.sceneEffect};
    for (size_t i = 0; i < 13; ++i)
        out.Ref(at + 200 + i * 8, *refs[i]);
    // The completion info follows the selection parameters directly, so its offsets are counted
    // from a start of its own.
    const size_t infoAt = at + kSelectionSize;
    out.Ref(infoAt, info.locDlgTitleKey);
    out.Ref(infoAt + 8, info.locDlgTextKey);
    out.Ref(infoAt + 16, info.guiImageName);
    out.List(infoAt + 24, info.movies, 176, [&](size_t to, const CampaignCompleteInfo::Movie& movie) {
        out.Ref(to, movie.name);
        // The kind is widened to four bytes, which places the quest list at 12 within the movie's
        // 176 bytes.
        out.Word(to + 8, uint32_t(movie.kind));
        out.Refs(to + 12, movie.completedQuests);
    });
}

void WriteCampaign(Writer& out, size_t at, const Campaign& campaign)
{
    out.Label(at + 4, "CampaignStart");
    out.Pool(at + 20, campaign.charPool);
    out.Ref(at + 1048, campaign.emptyReference);
    out.Label(at + 1056, "LevelsBegin");
    out.List(at + 1072, campaign.levels, kLevelSize, [&](size_t to, const Level& level) { WriteLevel(out, to, level); });
    // Unused slots get a default level rather than zeros, so their markers are present too and
    // each slot looks alike. The list's count still tells how many are real.
    for (size_t i = campaign.levels.size(); i < kMaxLevels; ++i)
        WriteLevel(out, at + 1076 + i * kLevelSize, Level());
    out.Label(at + 41620, "LevelsEnd");
    const StdLib::RefString* names[] = {&campaign.name,          &campaign.locNameKey,         &campaign.locDescriptionKey,
                                        &campaign.guiSkinName,   &campaign.camaignSelectPicture, &campaign.strategicMapTexture,
                                        &campaign.strategicMapTextureMini, &campaign.video,    &campaign.videoIntro};
    // Nine texts of eight bytes take 72, so the presentation begins at 41636 + 72 = 41708.
    for (size_t i = 0; i < 9; ++i)
        out.Ref(at + 41636 + i * 8, *names[i]);
    WritePresentation(out, at + 41708, campaign.selectionParameters, campaign.campaignCompleteInfo);
    out.Refs(at + 42744, campaign.corpsesToCreate);
    out.List(at + 42780, campaign.corpsesTransfer, 16, [&](size_t to, const CorpseTransferDestination& transfer) {
        out.Ref(to, transfer.corpse);
        out.Ref(to + 8, transfer.campaign);
    });
    out.Refs(at + 42848, campaign.splashScreens);
    out.Refs(at + 42884, campaign.splashTips);
    out.Label(at + 42952, "Campaign_M1");
    out.Levels(at + 42968, campaign.rootLevels);
    out.Label(at + 43084, "Campaign_M2");
    out.Levels(at + 43100, campaign.levelCache);
    out.Label(at + 43216, "Campaign_M3");
    out.Refs(at + 43232, campaign.completionOrder);
    out.Label(at + 43460, "Campaign_M4");
    out.I32(at + 43476, campaign.version);
    out.Byte(at + 43480, campaign.main ? 1 : 0);
    out.Byte(at + 43481, campaign.hasDynamicPicture ? 1 : 0);
    out.Byte(at + 43482, campaign.completed ? 1 : 0);
    out.Label(at + 43488, "CampaignEnd");
}

} // namespace

void Write(const GraphView& graph, std::vector<uint8_t>& bytes)
{
    Writer out(graph, bytes);
    out.Label(0, "GraphStart");
    out.Word(16, uint32_t(graph.campaigns->size()));
    // Fills the slots that have no campaign. Its pool is not part of the graph, so a text pointing
    // into it would get offset 0.
    static const Campaign empty;
    for (size_t c = 0; c < 4; ++c) {
        const size_t at = kSlotsAt + c * kSlotSize;
        const bool filled = c < graph.campaigns->size();
        // Both choices are const objects, so this binds a reference and copies nothing. A copy's
        // pool and levels would lie outside the graph, and its texts and level links would be
        // written as 0.
        WriteCampaign(out, at, filled ? (*graph.campaigns)[c] : empty);
        // The byte behind each record tells a loaded campaign from an empty one, which otherwise
        // has the same markers.
        out.Byte(at + kCampaignSize, filled ? 1 : 0);
    }
    out.Label(174052, "Graph_M1");
    out.Pool(kGraphPoolAt, *graph.graphCharPool);
    out.Label(175096, "Graph_M2");
    out.Word(175112, uint32_t(graph.splashCount));
    for (size_t i = 0; i < graph.splashCount; ++i)
        out.Ref(175116 + i * 8, graph.splashScreens[i]);
    out.Label(175148, "Graph_M3");
    out.Word(175164, uint32_t(graph.textCount));
    for (size_t i = 0; i < graph.textCount; ++i)
        out.Ref(175168 + i * 8, graph.textInfo[i]);
    out.Label(175232, "Graph_M4");
    // With no current campaign the index is -1 and the four bytes are all FF.
    out.I32(175248, graph.currentCampaign);
    out.Label(175252, "Graph_M5");
    out.Ref(175268, graph.currentMission);
    out.Label(175276, "GraphEnd");
}

} // namespace Campaigns::Dump
