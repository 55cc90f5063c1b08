// The spawn program's data: its properties, the count range and the spawns
// it asks of its spawner type.
#include "game/spawn/spawn_program_data.h"

#include <charconv>
#include <stdexcept>

#include "base/console.h"
#include "game/extenders/extenders_extender.h"
#include "game/spawn/internal/spawn_rix_pass.h"
#include "game/spawn/spawn_program_executor.h"
#include "game/spawn/spawn_type_city_building.h"
#include "game/spawn/spawn_type_unit.h"
#include "game/units/units_treasure_keeper_extender.h"
#include "game/units/units_unit.h"
#include "loombase/randomizer.h"
#include "rix/param.h"
#include "rix/serve_param.h"

namespace Game {
namespace {

// Serves a spawn program's properties for editing, loading and storing, and passes the actual
// spawning to the spawner type chosen by the spawn type index. The count is kept as text;
// ParseCount turns it into two bounds, from which GetCount draws the size of a wave. Methods that
// need a type go through CurrentType and give null, false or an empty id when there is none. Gold
// is handed over after the spawn, by different rules for lairs and cities.
constexpr const char* kTypeNames[] = {"units", "buildings"};
constexpr int32_t kTypeNameCount = int32_t(sizeof(kTypeNames) / sizeof(kTypeNames[0]));

void BrowseTypes(xRix::eBrowseItems& list, const void*, xRix::eGetItemsReason)
{
    for (const char* name : kTypeNames)
        list.items.emplace_back(name);
}

// One int, with blanks around it and nothing else.
int32_t ReadInt(const string& text)
{
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (begin != end && (*begin == ' ' || *begin == '\t'))
        ++begin;
    while (end != begin && (end[-1] == ' ' || end[-1] == '\t'))
        --end;
    int32_t value = 0;
    const std::from_chars_result read = std::from_chars(begin, end, value);
    // from_chars stops at the first character it can't use, so the end is compared too: " 5 "
    // gives 5, while "5x", "+5", blank text and a number too big for 32 bits throw.
    if (begin == end || read.ec != std::errc() || read.ptr != end)
        throw std::invalid_argument("'" + text + "' is not an int");
    return value;
}

}  // namespace

SpawnProgramData::SpawnProgramData()
{
    // The slots follow the order of kTypeNames, because the index found for a name is used
    // directly as the slot.
    types_[kUnits] = std::make_unique<SpawnerTypeUnit>();
    types_[kBuildings] = std::make_unique<SpawnerTypeCityBuilding>();
}

SpawnProgramData::~SpawnProgramData() = default;

int32_t SpawnProgramData::TypeIndexOf(const string& name)
{
    for (int32_t index = 0; index < kTypeNameCount; ++index)
        if (name == kTypeNames[index])
            return index;
    return -1;
}

const char* SpawnProgramData::TypeName(int32_t index)
{
    return index >= 0 && index < kTypeNameCount ? kTypeNames[index] : "";
}

SpawnTypeImp* SpawnProgramData::CurrentType() const
{
    // The last of the three slots is not filled, so index 2 passes the range check and still
    // yields null.
    return spawnType_ >= 0 && spawnType_ < kTypes ? types_[size_t(spawnType_)].get() : nullptr;
}

SpawnerTypeUnit* SpawnProgramData::UnitType() const { return static_cast<SpawnerTypeUnit*>(types_[kUnits].get()); }

SpawnerTypeCityBuilding* SpawnProgramData::BuildingType() const
{
    return static_cast<SpawnerTypeCityBuilding*>(types_[kBuildings].get());
}

void SpawnProgramData::RIX_Handle() { HandleProperties(); }

void SpawnProgramData::HandleProperties()
{
    static const xRix::eValueInfo typeInfo = xRix::MakeSelectInfo(&BrowseTypes, nullptr);
    string typeName = TypeName(spawnType_);
    // In a load pass the name is applied even if no change is reported. An unknown name gives -1,
    // which leaves the program without a current type.
    if ((xRix::Param("spawn type", typeName, &typeInfo) & xRix::eServeChanged) || Internal::LoadPass())
        spawnType_ = TypeIndexOf(typeName);
    // Comes after the spawn type, so that the properties that follow go to the type just chosen.
    if (SpawnTypeImp* type = CurrentType())
        type->HandleProperties();
    xRix::Param("gold", gold);
    string count = countText_;
    const xRix::eValueInfo countInfo(xRix::eValueInfo::eStored, !count.empty());
    const bool changed = (xRix::Param("count", count, &countInfo) & xRix::eServeChanged) != 0;
    // Load and store passes parse the text even when it is unchanged, which keeps the bounds in
    // step with it.
    if (changed || Internal::LoadPass() || Internal::StorePass()) {
        countText_ = count;
        ParseCount();
    }
    xRix::Param("spawn time", spawnTime);
    xRix::Param("max count", maxCount);
    xRix::Param("First wave", firstWave);
}

void SpawnProgramData::SetCountText(const string& text)
{
    countText_ = text;
    ParseCount();
}

void SpawnProgramData::ParseCount()
{
    if (countText_.empty())
        return;
    // Both start from 0, so a single number leaves the upper bound at 0: "4" gives 4 and 0, from
    // which GetCount draws 1 to 4.
    countMin_ = 0;
    countMax_ = 0;
    try {
        // Split at the first space: "2 5" becomes "2" and " 5", and ReadInt drops the blank. "2 5
        // 7" fails on its second part, and a leading space fails because the first part is then
        // empty.
        const size_t space = countText_.find(' ');
        countMin_ = ReadInt(countText_.substr(0, space));
        if (space != string::npos)
            countMax_ = ReadInt(countText_.substr(space));
    } catch (const std::exception& error) {
        xConsole::eWriter(3) << "Error while setting spawn program <count> param. Error message = " << error.what()
                             << xConsole::endl;
        // The first number may have been stored before the second one failed. With both at 0 a bad
        // text yields a count of 0.
        countMin_ = 0;
        countMax_ = 0;
    }
}

void SpawnProgramData::GetCount(int& outMin, int& outMax, int& outRandom) const
{
    outMin = countMin_;
    outMax = countMax_;
    // Equal bounds must return here, since the width below would be 0 and the remainder a division
    // by zero.
    if (countMin_ == countMax_) {
        outRandom = countMin_;
        return;
    }
    // The span may exceed an int; the result lies within the bounds.
    const int64_t low = countMin_ < countMax_ ? countMin_ : countMax_;
    const int64_t span = int64_t(countMax_) - int64_t(countMin_);
    const int64_t width = span < 0 ? -span : span;
    // For 2 and 5 the width is 3, the remainder 0 to 2 and the result 3 to 5. The bounds may come
    // in either order, as low is the smaller one and the width has no sign.
    outRandom = int(low + int64_t(xRnd::randomizer->Next()) % width + 1);
}

std::unique_ptr<SpawnProgramExecutor> SpawnProgramData::CreateExecutor(const eTag& programId, xEntity::eEntity* owner,
                                                                       SpawnProgramCollectionBase* collection)
{
    SpawnTypeImp* type = CurrentType();
    if (!type)
        return nullptr;
    return type->CreateExecutor(programId, owner, collection);
}

bool SpawnProgramData::CanSpawn(const xEntity::eEntity* owner) const
{
    const SpawnTypeImp* type = CurrentType();
    return type && type->CanSpawn(owner);
}

xEntity::xRaw::eId SpawnProgramData::SpawnedRawId() const
{
    const SpawnTypeImp* type = CurrentType();
    return type ? type->raw : xEntity::xRaw::eId();
}

bool SpawnProgramData::HasPostSpawn() const
{
    const SpawnTypeImp* type = CurrentType();
    return type && type->HasPostSpawn();
}

void SpawnProgramData::PostSpawnAll(xEntity::eEntity* owner)
{
    // The program's max count is passed as the number to spawn; without a type nothing happens.
    if (SpawnTypeImp* type = CurrentType())
        type->PostSpawnAll(owner, maxCount);
}

xEntity::eEntity* SpawnProgramData::SpawnForLair(xEntity::eEntity* owner)
{
    SpawnTypeImp* type = CurrentType();
    xEntity::eEntity* spawned = type ? type->SpawnAtDoor(owner) : nullptr;
    if (Unit* unit = spawned ? Extender<Unit>(spawned) : nullptr) {
        unit->purse.SetUsed(0, true);
        // Gold is only ever raised: with a program gold of 25 a purse of 10 becomes 25 and a purse
        // of 40 stays.
        if (gold > unit->purse.Get(0))
            unit->purse.Set(0, gold);
    }
    return spawned;
}

xEntity::eEntity* SpawnProgramData::SpawnForCity(xEntity::eEntity* owner, const Vec3& place)
{
    SpawnTypeImp* type = CurrentType();
    xEntity::eEntity* spawned = type ? type->Spawn(owner, place) : nullptr;
    if (TreasureKeeperExtender* treasures = TreasureKeeperExtender::FindOrCreate(spawned)) {
        TreasureKeeper money;
        money.SetUsed(0, true);
        money.Set(0, gold);
        // Replaces the treasures as a whole instead of raising them as SpawnForLair does. The cast
        // limits the assignment to the TreasureKeeper part and leaves the rest of the extender
        // alone.
        static_cast<TreasureKeeper&>(*treasures) = money;
    }
    return spawned;
}

}  // namespace Game
