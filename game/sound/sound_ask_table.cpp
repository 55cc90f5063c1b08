// The asks' table and its file.
#include "game/sound/sound_ask_table.h"

#include <algorithm>
#include <exception>

#include "base/text.h"
#include "game/stdlib/stdlib_report.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_node.h"
#include "game/xml/xml_resource_document.h"
#include "io/repository.h"

namespace Game::Sound {
namespace {

// Fills a flat array with one record per class and ask, stored at class index times kAsks plus ask
// index. MakeTags has to run before Load, because Read places a node by comparing its lowercased
// name with the tag lists, and with empty lists every name is unknown. Load resets the records,
// checks that the file exists and hands its root to Read; an exception thrown there ends in a
// report, not in the caller.
constexpr xDebug::eWhere kTable{"Sound/AskManager", 0};
constexpr float kEpsilon = 1.1920929e-7f;

// The position here is the ask index that selects a record, so reordering the names moves the
// records. "fight" is 1 and "peasant_male" is class 2, which gives record 2 * 19 + 1 = 39.
constexpr const char* kAskNames[AskTable::kAsks] = {"hero",
                                                    "fight",
                                                    "level_up",
                                                    "pay_duty",
                                                    "collect_duty",
                                                    "help",
                                                    "theft",
                                                    "repair",
                                                    "buying",
                                                    "purchase",
                                                    "go_safety_building_fear",
                                                    "go_safety_building_lazy",
                                                    "assign_leader",
                                                    "collect_loot",
                                                    "search_adventure",
                                                    "attack_quest",
                                                    "protect_quest",
                                                    "explore_quest",
                                                    "undergo_treatment"};
// Twenty names against room for kClasses = 28, so ClassIndex answers at most 19 and Read leaves
// the rows of classes 20 to 27 at their defaults.
constexpr const char* kClassNames[] = {"taxer",   "guard",    "peasant_male", "peasant_female", "caravan",
                                       "mage",    "ice_mage", "rogue",        "hunter",         "warrior",
                                       "elf",     "dwarf",    "cleric",       "priest",         "darkpriest",
                                       "paladin", "marksman", "blademaster",  "beastmaster",    "death_knight"};

eTag LowerTag(string text)
{
    AsciiLower(&text);
    return eTag(text);
}

// The record's present values serve as defaults for most fields, so a later node for the same
// class and ask replaces what it states and keeps, for example, the earlier probability.
void ReadRecord(const DXML::Node& node, AskRecord& record)
{
    record.useSkipCounter = node.GetBool("use_skip_counter", record.useSkipCounter);
    // A probability outside 0..1 is held to it; NaN counts as never.
    const float prob = node.GetFloat("prob", record.prob);
    record.prob = prob >= 0.0f ? std::min(prob, 1.0f) : 0.0f;
    record.minPause = node.GetFloat("min_pause", record.minPause);
    // The file gives a longest pause but the record keeps the width above the shortest: 0.5 and
    // 2.0 are stored as 0.5 and 1.5. A longest pause at or below the shortest gives a width of 0,
    // never a negative one.
    const float range = node.GetFloat("max_pause", record.pauseRange) - record.minPause;
    record.pauseRange = range > kEpsilon ? range : 0.0f;
    static const char* const kValues[] = {"val0", "val1", "val2", "val3"};
    // The default must outlive the text answered.
    static const string kNone;
    // A missing or empty variant leaves its slot as it was, and the other variants keep their own
    // positions.
    for (size_t i = 0; i < record.sounds.size(); ++i)
        if (const string& text = node.GetString(kValues[i], kNone); !text.empty())
            record.sounds[i] = LowerTag(text);
}

// The bounds keep the counts within a byte, the size of a unit's skip counter.
int32_t SkipCount(const DXML::Node& root, const char* name) { return std::clamp(root.GetInt(name, 0), 0, 255); }

}  // namespace

void AskTable::MakeTags()
{
    // Clearing first lets the call be repeated without the names piling up behind the old ones.
    askTags_.clear();
    for (const char* name : kAskNames)
        askTags_.TryPushBack(eTag(name), kTable);
    classTags_.clear();
    for (const char* name : kClassNames)
        classTags_.TryPushBack(eTag(name), kTable);
}

void AskTable::Reset()
{
    // Only records from the count on are reset. The first call covers all of them; after that the
    // count is already kRecords, so a second Load reads over the values of the first.
    for (size_t i = count_; i < kRecords; ++i)
        records_[i] = AskRecord{};
    count_ = kRecords;
}

float AskTable::Load(float range)
{
    Reset();
    // No table: every record keeps its defaults, and nobody speaks.
    if (!xIo::xRepository::Exist(xIo::eName<xIo::eResourceNameTag>(kFile)))
        return range;
    DXML::Document document;
    if (!DXML::LoadResourceDocument(document, kFile, kTable))
        return range;
    try {
        return Read(document.GetRoot(), range);
    } catch (const std::exception& error) {
        // Records filled before the exception stay filled. The caller gets the range it passed in,
        // even if "rangeMax" had been read, since Read changes only its own copy.
        ReportError(kTable, string(kFile) + ": " + error.what());
    }
    return range;
}

float AskTable::Read(const DXML::Node& root, float range)
{
    range = root.GetFloat("rangeMax", range);
    const int32_t low = SkipCount(root, "askRndMinCount");
    const int32_t high = SkipCount(root, "askRndMaxCount");
    rndMin_ = uint32_t(low);
    // Counts of 2 and 5 give a minimum of 2 and a range of 3; a maximum not above the minimum
    // gives a range of 0.
    rndRange_ = high - low >= 1 ? uint32_t(high - low) : 0;
    const DXML::Node* list = root.FindNode("UnitsAskList");
    for (int c = 0; list != nullptr && c < list->GetNodeCount(); ++c) {
        const DXML::Node& kind = list->GetNode(c);
        const int classIndex = ClassIndex(LowerTag(kind.GetName()));
        if (classIndex < 0)
            continue;
        for (int a = 0; a < kind.GetNodeCount(); ++a) {
            const DXML::Node& node = kind.GetNode(a);
            const int askIndex = node.ValueCount() > 0 ? AskIndex(LowerTag(node.GetName())) : -1;
            // The count is 0 until Reset has run, so a Read before that stores no records.
            if (askIndex >= 0 && size_t(classIndex) * kAsks + size_t(askIndex) < count_)
                ReadRecord(node, records_[size_t(classIndex) * kAsks + size_t(askIndex)]);
        }
    }
    return range;
}


}  // namespace Game::Sound
