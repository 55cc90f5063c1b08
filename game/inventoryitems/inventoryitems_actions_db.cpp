// The unit actions database's look-ups by name and the editor's list of
// names.
#include "game/inventoryitems/inventoryitems_actions_db.h"

#include "base/format.h"
#include "game/gamestates/gamestates_application.h"
#include "game/stdlib/stdlib_report.h"

namespace Game::UnitActions {
namespace {

constexpr xDebug::eWhere kNotFound{"UnitActions/ActionsDB", 1};

}  // namespace

ActionsDB::ActionsDB() : descriptions_(std::make_unique<Descriptions>()) {}

ActionsDB::~ActionsDB() = default;

// Linear scan that stops at the first match, so of two descriptions with one name only the earlier
// is ever answered. The pointer aims into the held array: a later Clear or Read changes what it
// points at.
const ActionStaticData* ActionsDB::Find(const eTag& name) const
{
    for (const ActionStaticData& data : *descriptions_)
        if (data.name == name)
            return &data;
    return nullptr;
}

const ActionStaticData& ActionsDB::Get(const eTag& name) const
{
    if (const ActionStaticData* data = Find(name))
        return *data;
    ReportError(kNotFound, (format("Action \"%1%\" not found!") % name.str()).str());
    // One constant shared by every failed look-up, so the reference stays valid after the call.
    static const ActionStaticData defaults;
    return defaults;
}

void ActionsDB::Clear()
{
    descriptions_->clear();
    // Count() answers from this number and not from the array, so both must be reset together.
    count_ = 0;
}

void GetAllUnitActions(xRix::eBrowseItems& list, const void*, xRix::eGetItemsReason)
{
    for (const ActionStaticData& data : Application::Instance().GetUnitActionsDB().All())
        list.items.push_back(data.name.str());
}

}  // namespace Game::UnitActions
