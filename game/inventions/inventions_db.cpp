// The inventions base: its records, matrix and queries.
#include "game/inventions/inventions_db.h"

#include <algorithm>

#include "base/console.h"
#include "game/gamestates/gamestates_application.h"
#include "game/utility/utility_text.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_extender.h"

namespace Game {
namespace {

constexpr xDebug::eWhere kOverflow{"Inventions/InventionsDB", 110};

// The raw id of the building's kind: its owner's name, lower-cased.
xEntity::xRaw::eId BuildingKind(const xEntity::eExtender* building)
{
    // The loader lower-cases building names, and the queries compare the texts exactly, so the
    // owner's name has to be lower-cased too.
    const xEntity::eEntity* owner = building ? building->Owner() : nullptr;
    return owner ? xEntity::xRaw::eId(Utility::ToLower(xEntity::Name(owner))) : xEntity::xRaw::eId();
}

}  // namespace

InventionsDB::InventionsDB() = default;

InventionsDB::~InventionsDB()
{
    Clear();
}

bool InventionsDB::Initialize(uint32_t count)
{
    if (count_ != 0 || !inventions_.empty())
        Clear();
    // Tested before anything is allocated, so a refused count leaves count_ at 0 and no rows
    // behind. 96 passes, 97 does not.
    if (count > MAX_INVENTIONS_COUNT) {
        ReportStackArrayOverflow(kOverflow, MAX_INVENTIONS_COUNT, count);
        return false;
    }
    count_ = count;
    for (uint32_t j = 0; j < count; ++j) {
        // make_unique zeroes the bytes, so a new base starts without prerequisites.
        adjacency_[j] = std::make_unique<uint8_t[]>(count);
        // The list's capacity is MAX_INVENTIONS_COUNT, so after the check above there is room for
        // each record.
        inventions_.TryPushBack(pool_.Create());
    }
    return true;
}

// The list holds plain pointers, so the records go back to the pool before the list is emptied;
// count_ is reset last because it bounds the row loop. On an empty base both loops do nothing.
// Record pointers handed out earlier are invalid afterwards.
void InventionsDB::Clear()
{
    for (uint32_t j = 0; j < count_; ++j)
        adjacency_[j].reset();
    for (InventionInfo* record : inventions_)
        pool_.Delete(record);
    inventions_.clear();
    count_ = 0;
}

float InventionsDB::GetTime(const eTag& name) const
{
    const InventionInfo* record = FindRecordByTag(*this, name);
    return record ? record->time : 0.0f;
}

void InventionsDB::GetAllNames(std::vector<eTag>& names) const
{
    // Replaces what the caller's vector held, unlike the queries below, which append.
    names.resize(inventions_.size());
    for (size_t i = 0; i < inventions_.size(); ++i)
        names[i] = inventions_[i]->name;
}

void InventionsDB::GetForBuilding(const xEntity::eExtender* building, std::vector<eTag>& names) const
{
    if (!building)
        return;
    const xEntity::xRaw::eId kind = BuildingKind(building);
    for (const InventionInfo* record : inventions_)
        if (record->building.Text() == kind.Text())
            names.push_back(record->name);
}

// The level must match exactly: asking for 3 leaves out inventions of levels 1 and 2.
void InventionsDB::GetForBuildingLevel(const xEntity::eExtender* building, uint8_t level,
                                       std::vector<eTag>& names) const
{
    if (!building)
        return;
    const xEntity::xRaw::eId kind = BuildingKind(building);
    for (const InventionInfo* record : inventions_)
        if (record->building.Text() == kind.Text() && record->buildingLevel == level)
            names.push_back(record->name);
}

void InventionsDB::GetParents(const eTag& name, std::vector<eTag>& names) const
{
    const int i = IndexOf(name);
    if (i < 0)
        return;
    // Reads down column i: if the invention is at position 5 and adjacency_[2][5] is 1, the name
    // at position 2 is appended. An edge from an invention to itself is passed over.
    for (uint32_t j = 0; j < count_; ++j)
        if (j != uint32_t(i) && adjacency_[j][i])
            names.push_back(inventions_[j]->name);
}

// A linear search in which the first of equal names wins. The position is also the record's row
// and column in the matrix, and holds until the list is sorted or loaded again.
int InventionsDB::IndexOf(const eTag& name) const
{
    for (size_t i = 0; i < inventions_.size(); ++i)
        if (inventions_[i]->name == name)
            return int(i);
    return -1;
}

// The record stays owned by the base; the pointer is good until the next Clear, Initialize or
// Load.
const InventionInfo* FindRecordByTag(const InventionsDB& inventions, const eTag& name)
{
    const int i = inventions.IndexOf(name);
    return i < 0 ? nullptr : inventions.Inventions()[size_t(i)];
}

const InventionInfo* FindInvention(const eTag& name)
{
    const InventionsDB* inventions = Application::Instance().GetInventionsDB();
    return inventions ? FindRecordByTag(*inventions, name) : nullptr;
}

namespace TriggerSystem {

void GetInventions(xRix::eBrowseItems& list, const void*, xRix::eGetItemsReason)
{
    // Added before the base is looked up, so the empty choice is there even without a base.
    list.items.emplace_back();
    if (const InventionsDB* inventions = Application::Instance().GetInventionsDB())
        for (const InventionInfo* record : inventions->Inventions())
            list.items.push_back(record->name.str());
}

}  // namespace TriggerSystem

}  // namespace Game
