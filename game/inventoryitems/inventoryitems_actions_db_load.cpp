// The unit actions database from its two files.
#include "base/format.h"
#include "game/inventoryitems/inventoryitems_actions_db.h"
#include "game/stdlib/stdlib_report.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_name_list.h"
#include "game/xml/xml_resource_document.h"

namespace Game::UnitActions {
namespace {

constexpr xDebug::eWhere kActions{"UnitActions/ActionsDB", 0};

}  // namespace

bool ActionsDB::LoadDB()
{
    DXML::Document actions;
    DXML::Document effects;
    // Both are opened first: a half loaded base is worse than none.
    const bool actionsLoaded = DXML::LoadResourceDocument(actions, kActionsFile, kActions);
    const bool effectsLoaded = DXML::LoadResourceDocument(effects, kEffectsFile, kActions);
    if (!actionsLoaded || !effectsLoaded)
        return false;
    DXML::NameList names(kCapacity);
    names.Read(actions.GetRoot(), kActions, kActionsFile);
    for (const string& name : names.Names()) {
        const eTag tag(name.c_str());
        if (!Find(tag) && records_.size() >= kCapacity) {
            ReportError(kActions, format("\"%1%\": room for %2% actions, action \"%3%\" skipped.") % kActionsFile %
                                      int(kCapacity) % name);
            continue;
        }
        ActionRecord record;
        record.name = tag;
        Add(record);
    }
    return true;
}

}  // namespace Game::UnitActions
