// The unit actions database from its two files: both documents first, then
// the rules of every action, sorted by name, then their presentation, all
// read aside and taken in only when nothing failed.
#include <algorithm>
#include <exception>

#include "base/format.h"
#include "game/inventoryitems/inventoryitems_actions_db.h"
#include "game/inventoryitems/internal/inventoryitems_action_readers.h"
#include "game/stdlib/stdlib_report.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_node.h"
#include "game/xml/xml_resource_document.h"

namespace Game::UnitActions {
namespace {

constexpr xDebug::eWhere kActions{"UnitActions/ActionsDB", 0};
constexpr xDebug::eWhere kBadEntry{"UnitActions/ActionsDB", 2};

string EntryText(const char* file, int entry, const string& what, const char* outcome)
{
    return (format("\"%1%\", entry %2%: %3%; %4%") % file % entry % what % outcome).str();
}

// The first staged description of the name, or null.
ActionStaticData* StagedNamed(std::vector<ActionStaticData>& staged, const eTag& name)
{
    // The pointer stays good only while the staged list neither grows nor is sorted again, which
    // holds during the presentation pass. Of descriptions sharing a name only the first is found,
    // the same one that Find answers later.
    for (ActionStaticData& data : staged)
        if (data.name == name)
            return &data;
    return nullptr;
}

}  // namespace

bool ActionsDB::Load()
{
    DXML::Document rules;
    DXML::Document presentation;
    // The second document is not tried once the first has failed, and the held descriptions are
    // not touched before both are loaded.
    if (!DXML::LoadResourceDocument(rules, kActionsFile, kActions) ||
        !DXML::LoadResourceDocument(presentation, kEffectsFile, kActions))
        return false;
    return Read(rules.GetRoot(), presentation.GetRoot());
}

bool ActionsDB::Read(const DXML::Node& rulesRoot, const DXML::Node& presentationRoot)
{
    std::vector<ActionStaticData> staged;
    // Skipped entries use up this limit too: of 620 nodes the first 500 are looked at, and if two
    // of those are skipped, 498 remain.
    const int described = std::min(rulesRoot.GetNodeCount(), int(kCapacity));
    staged.reserve(size_t(described));
    // File and entry live outside the try block so that the catch below can name the place where
    // reading stopped.
    const char* file = kActionsFile;
    int entry = 0;
    try {
        for (; entry < described; ++entry) {
            ActionStaticData data;
            // False means only too many logic effects, and costs just this entry; a wrong node
            // name throws and ends the whole read.
            if (xInternal::ReadActionRules(rulesRoot.GetNode(entry), data))
                staged.push_back(std::move(data));
            else
                ReportError(kBadEntry, EntryText(file, entry,
                                                 StackArrayOverflowText(ActionStaticData::kMaxLogicEffects,
                                                                        ActionStaticData::kMaxLogicEffects + 1),
                                                 "skipped."));
        }
        // Names compare as plain bytes, the way std::string orders them.
        std::stable_sort(staged.begin(), staged.end(), [](const ActionStaticData& a, const ActionStaticData& b) {
            // Upper case sorts before lower case, so "Zap" comes before "arrow". The sort is
            // stable: equal names keep their order in the file.
            return a.name.str() < b.name.str();
        });

        // Switched before the loop, so that reports from here on name the presentation file.
        file = kEffectsFile;
        for (entry = 0; entry < presentationRoot.GetNodeCount(); ++entry) {
            const DXML::Node& node = presentationRoot.GetNode(entry);
            // Checked before the name is read, so a node of another kind ends the read instead of
            // being skipped as an unknown action.
            xInternal::CheckActionEntry(node);
            const eTag name = xInternal::ActionTag(node.GetString("name"));
            if (ActionStaticData* data = StagedNamed(staged, name))
                xInternal::ReadActionPresentation(node, *data);
            else
                ReportError(kBadEntry, EntryText(file, entry,
                                                 (format("Action \"%1%\" not found!") % name.str()).str(),
                                                 "skipped."));
        }
    } catch (const std::exception& error) {
        // The staged list is dropped on return; the held descriptions and their count were not
        // touched yet.
        ReportError(kBadEntry, EntryText(file, entry, error.what(), "the actions are left as they were."));
        return false;
    }

    // The descriptions stay where they are; only their contents change.
    descriptions_->clear();
    // Every push fits: the staged list holds at most kCapacity entries and the array was just
    // emptied.
    for (ActionStaticData& data : staged)
        descriptions_->TryPushBack(std::move(data));
    count_ = uint32_t(descriptions_->size());
    return true;
}

}  // namespace Game::UnitActions
