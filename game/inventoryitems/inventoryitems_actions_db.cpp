// The unit actions database's look-ups by name, the records of the unit
// action code and the editor's list of names.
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
    static const ActionStaticData defaults;
    return defaults;
}

const ActionRecord* ActionsDB::FindRecord(const eTag& name) const
{
    for (const auto& record : records_)
        if (record->name == name)
            return record.get();
    return nullptr;
}

const ActionRecord* ActionsDB::Add(const ActionRecord& record)
{
    for (auto& held : records_)
        if (held->name == record.name) {
            *held = record;
            return held.get();
        }
    records_.push_back(std::make_unique<ActionRecord>(record));
    return records_.back().get();
}

void ActionsDB::Clear()
{
    records_.clear();
    descriptions_->clear();
    count_ = 0;
}

void GetAllUnitActions(xRix::eBrowseItems& list, const void*, xRix::eGetItemsReason)
{
    for (const ActionStaticData& data : Application::Instance().GetUnitActionsDB().All())
        list.items.push_back(data.name.str());
}

}  // namespace Game::UnitActions
