// The list of building conditions.
#include "game/buildings/buildings_conditions.h"

namespace Game {
namespace {

// Keeps an append-only linked list of condition records: each record's constructor links the
// object itself in at the tail, and lookup by name walks from the head.
struct List {
    BuildingConditionRecord* head = nullptr;
    BuildingConditionRecord* tail = nullptr;
};

List& Records()
{
    // A function-local static is ready before the first append, even when static initializers in
    // other source files build the records.
    static List list;
    return list;
}

}  // namespace

BuildingCondition::~BuildingCondition() = default;

BuildingConditionRecord::BuildingConditionRecord(const char* name, Creator create) : name(name), create(create)
{
    List& list = Records();
    if (list.tail)
        list.tail->next = this;
    else
        list.head = this;
    list.tail = this;
}

const BuildingConditionRecord* BuildingConditions() { return Records().head; }

std::unique_ptr<BuildingCondition> CreateBuildingCondition(const string& name)
{
    // With duplicate names the earliest record wins, even if its creator is null.
    for (const BuildingConditionRecord* record = Records().head; record; record = record->next)
        if (name == record->name)
            return std::unique_ptr<BuildingCondition>(record->create ? record->create() : nullptr);
    return nullptr;
}

}  // namespace Game
