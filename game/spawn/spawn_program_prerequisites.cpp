// The spawn-program prerequisites and their collection.
#include "game/spawn/spawn_program_prerequisites.h"

#include <sstream>

#include "game/buildings/buildings_observer.h"
#include "game/buildings/buildings_upgrades.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_extender.h"
#include "game/spawn/internal/spawn_rix_pass.h"
#include "game/units/units_grave_manager.h"
#include "game/utility/utility_browse.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/context.h"
#include "rix/param.h"
#include "rix/request.h"
#include "rix/serve_param.h"

namespace Game {
namespace {

// Decides whether a spawner's owner meets the conditions its program names. A table indexed by
// kind id gives each condition its name and its maker. A collection makes one object per id at
// construction, and its list text only switches these objects on or off, so the values entered for
// a condition survive while it is off. CheckAll asks the enabled ones in id order; each reads its
// number from the owner's kingdom or building at that moment and keeps no result for the next
// check.
struct Kind {
    const char* name;
    SpawnProgramPrerequsityBase::Creator create;
};

template <class T>
SpawnProgramPrerequsityBase* Make()
{
    return new T;
}

// The kinds by id.
constexpr Kind kTable[SpawnProgramPrerequsityBase::kKinds] = {
    {"city_value", &Make<CityValueSpawnProgramPrerequsity>},
    {"dead_heroes", &Make<DeadHeroesPrerequsity>},
    {"building_level", &Make<BuildingLevelSpawnProgramPrerequsity>},
};

void BrowseKinds(xRix::eBrowseItems& list, const void*, xRix::eGetItemsReason)
{
    for (const Kind& kind : kTable)
        list.items.emplace_back(kind.name);
}

void ReadRange(xIo::xSdl::eReader& reader, int32_t& min, int32_t& max)
{
    // A key absent from the data leaves its bound as it was, so a new object keeps 0 and 999.
    // Other keys are skipped.
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("min"))
            item >> min;
        else if (item.IsKey("max"))
            item >> max;
        else
            SkipItem(item);
    }
}

}  // namespace

SpawnProgramPrerequsityBase::~SpawnProgramPrerequsityBase() = default;

std::unique_ptr<SpawnProgramPrerequsityBase> SpawnProgramPrerequsityBase::Create(int id)
{
    // The id is tested before it indexes the table, so -1, which KindId gives for an unknown name,
    // ends here with null.
    if (id < 0 || id >= kKinds || !kTable[id].create)
        return nullptr;
    return std::unique_ptr<SpawnProgramPrerequsityBase>(kTable[id].create());
}

const char* SpawnProgramPrerequsityBase::KindName(int id) { return id >= 0 && id < kKinds ? kTable[id].name : nullptr; }

int SpawnProgramPrerequsityBase::KindId(const string& name)
{
    for (int id = 0; id < kKinds; ++id)
        if (name == kTable[id].name)
            return id;
    return -1;
}

void RangeSpawnProgramPrerequsity::Load(xIo::xSdl::eReader& reader) { ReadRange(reader, min, max); }

void RangeSpawnProgramPrerequsity::Store(xIo::xSdl::eWriter& writer) const
{
    writer["min"] << min;
    writer["max"] << max;
}

void RangeSpawnProgramPrerequsity::HandleRange(const char* minName, const char* maxName)
{
    xRix::Param(minName, min);
    xRix::Param(maxName, max);
    // Entering 50 and 10 leaves min at 10 and max at 50. Equal bounds stay equal and let no value
    // through, because max itself is outside the range.
    if (min > max)
        std::swap(min, max);
}

bool CityValueSpawnProgramPrerequsity::Check(const xEntity::eEntity* owner) const
{
    const BuildingObserver* observer = BuildingObserver::SE_Find();
    // Without an observer the value counts as 0, which still passes the default range of 0 to 999.
    // The bounds are converted to float rather than the value to int, so with max 100 a value of
    // 99.5 passes and 100 does not.
    const float value = observer ? observer->GetCityValue(EntityKingdomDescriptor(owner)) : 0.0f;
    return float(min) <= value && value < float(max);
}

void CityValueSpawnProgramPrerequsity::HandleProperties() { HandleRange("Min_city_summ", "Max_city_summ"); }

bool DeadHeroesPrerequsity::Check(const xEntity::eEntity* owner) const
{
    // An owner without a kingdom fails here even when 0 lies in the range. A missing grave manager
    // is treated differently: it counts as 0 dead, and the range decides.
    const KingdomDescriptor* kingdom = EntityNationality::CheckedFatherLand(owner);
    if (!kingdom)
        return false;
    const GraveManager* graves = GraveManager::SE_Find();
    return InRange(graves ? graves->GetDeadUnitsCount(*kingdom) : 0);
}

void DeadHeroesPrerequsity::HandleProperties() { HandleRange("Min_dead_heroes", "Max_dead_heroes"); }

bool BuildingLevelSpawnProgramPrerequsity::Check(const xEntity::eEntity* owner) const
{
    const Upgrades* upgrades = owner ? Extender<Upgrades>(owner) : nullptr;
    // The level is one above the stored upgrade number: with currentupgrade 1, the operation "=="
    // holds for level 2. The null test comes first because upgrades is read in the comparison.
    return upgrades && CompareValues(operation, upgrades->currentupgrade + 1, level);
}

void BuildingLevelSpawnProgramPrerequsity::HandleProperties()
{
    const xRix::eValueInfo info = xRix::MakeSelectInfo(&Utility::GetBoolOperations, nullptr);
    xRix::Param("Operation", operation, &info);
    xRix::Param("Level", level);
    if (level < 1)
        level = 1;
}

void BuildingLevelSpawnProgramPrerequsity::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("level"))
            item >> level;
        else if (item.IsKey("operation"))
            item >> operation;
        else
            SkipItem(item);
    }
}

void BuildingLevelSpawnProgramPrerequsity::Store(xIo::xSdl::eWriter& writer) const
{
    writer["level"] << level;
    writer["operation"] << operation;
}

SpawnProgramPrerequsityCollection::SpawnProgramPrerequsityCollection()
{
    for (int id = 0; id < kKinds; ++id)
        prerequisites_[size_t(id)] = SpawnProgramPrerequsityBase::Create(id);
}

SpawnProgramPrerequsityCollection::~SpawnProgramPrerequsityCollection() = default;

void SpawnProgramPrerequsityCollection::RIX_Handle() { HandleProperties(); }

void SpawnProgramPrerequsityCollection::HandleProperties()
{
    const xRix::eValueInfo info = xRix::MakeSelectInfo(&BrowseKinds, nullptr);
    // The property works on a copy, so list_ and the flags change together in SetList. A load pass
    // rebuilds the flags even when no change is reported.
    string text = list_;
    const bool changed = (xRix::Param("Prerequsities_list", text, &info) & xRix::eServeChanged) != 0;
    if (changed || Internal::LoadPass())
        SetList(text);
    if (!xRix::SublevelBegin("Prerequsities"))
        return;
    for (int id = 0; id < kKinds; ++id) {
        SpawnProgramPrerequsityBase* prerequisite = prerequisites_[size_t(id)].get();
        // SublevelBegin stands last in the test, so a level is opened only for an enabled kind and
        // each one opened reaches the SublevelEnd below.
        if (!enabled_[size_t(id)] || !prerequisite || !xRix::SublevelBegin(SpawnProgramPrerequsityBase::KindName(id)))
            continue;
        prerequisite->HandleProperties();
        xRix::SublevelEnd();
    }
    xRix::SublevelEnd();
}

void SpawnProgramPrerequsityCollection::SetList(const string& text)
{
    list_ = text;
    // All flags are cleared first, so a name dropped from the text switches its kind off. Unknown
    // words are ignored and repeated ones change nothing: "dead_heroes foo dead_heroes" leaves
    // only id 1 enabled.
    enabled_.fill(false);
    std::istringstream words(text);
    for (string word; words >> word;)
        if (const int id = SpawnProgramPrerequsityBase::KindId(word); id >= 0)
            enabled_[size_t(id)] = true;
}

bool SpawnProgramPrerequsityCollection::CheckAll(const xEntity::eEntity* owner) const
{
    for (int id = 0; id < kKinds; ++id) {
        const SpawnProgramPrerequsityBase* prerequisite = prerequisites_[size_t(id)].get();
        // The first failure ends the check, so kinds with higher ids are not asked.
        if (enabled_[size_t(id)] && prerequisite && !prerequisite->Check(owner))
            return false;
    }
    return true;
}

namespace {

// One body serves both value types, so integers are compared as integers and lose no precision
// through a conversion to float.
template <class T>
bool Compare(const string& operation, T a, T b)
{
    if (operation == "==")
        return a == b;
    if (operation == "!=")
        return a != b;
    if (operation == ">")
        return a > b;
    if (operation == "<<")
        return a < b;
    if (operation == ">=")
        return a >= b;
    if (operation == "<<=")
        return a <= b;
    return false;
}

}  // namespace

bool CompareValues(const string& operation, int32_t a, int32_t b) { return Compare(operation, a, b); }

// Equality is exact here, with no tolerance: a computed value that is one rounding step away
// counts as different.
bool CompareFloatValues(const string& operation, float a, float b) { return Compare(operation, a, b); }

}  // namespace Game
