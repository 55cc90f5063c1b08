// The entity spawner in the editor: its table of values, each checked
// against its neighbour, the crowd's membership and the two functions that
// change it. A loaded file's values pass the same checks.
#include <algorithm>
#include <string>
#include <utility>

#include "base/format.h"
#include "game/spawn/spawn_entity_spawner.h"
#include "game/utility/utility_rix_call.h"
#include "rix/param.h"
#include "rix/serve_param.h"

namespace Game {
namespace {

// The value taken, or the warning and false.
template <class T>
bool Take(T& field, T value, const char* refused)
{
    if (refused) {
        xDebug::Warning(0, EntitySpawner::kWhere, refused);
        return false;
    }
    field = value;
    return true;
}

// Served through the setter; the field keeps its value when it refuses.
template <class T, class Set>
void Serve(const char* name, T value, Set&& set)
{
    if (xRix::Param(name, value) & xRix::eServeChanged)
        set(value);
}

// A pair as a file gives it: the lower is checked against the new upper,
// then the upper against the lower kept, so that a pair in order is taken
// whole and one out of order keeps what the checks refuse.
template <class T, class SetMin, class SetMax>
void SetPair(T& upper, T min, T max, SetMin&& setMin, SetMax&& setMax)
{
    const T kept = upper;
    upper = max;
    setMin(min);
    upper = kept;
    setMax(max);
}

}  // namespace

bool EntitySpawner::SetCountMin(int32_t value)
{
    const char* refused = value < 0 ? "Invalid value: < 0" : value > countMax_ ? "Invalid value: > count max" : nullptr;
    return Take(countMin_, value, refused);
}

bool EntitySpawner::SetCountMax(int32_t value)
{
    return Take(countMax_, value, value < countMin_ ? "Invalid value: < count min" : nullptr);
}

// The float checks are written to refuse NaN as well.
bool EntitySpawner::SetCrowdPeriodMin(float value)
{
    const char* refused = !(value >= 1.0f)            ? "Invalid value: < 1"
                          : !(value <= crowdPeriodMax_) ? "Invalid value: > crowd period max"
                                                        : nullptr;
    return Take(crowdPeriodMin_, value, refused);
}

bool EntitySpawner::SetCrowdPeriodMax(float value)
{
    return Take(crowdPeriodMax_, value, !(value >= crowdPeriodMin_) ? "Invalid value: < crowd period min" : nullptr);
}

bool EntitySpawner::SetInCrowdPeriodMin(float value)
{
    const char* refused = !(value >= 0.0f)              ? "Invalid value: < 0"
                          : !(value <= inCrowdPeriodMax_) ? "Invalid value: > in-crowd period max"
                                                          : nullptr;
    return Take(inCrowdPeriodMin_, value, refused);
}

bool EntitySpawner::SetInCrowdPeriodMax(float value)
{
    return Take(inCrowdPeriodMax_, value,
                !(value >= inCrowdPeriodMin_) ? "Invalid value: < in-crowd period min" : nullptr);
}

bool EntitySpawner::SetSpawnLimit(int32_t value)
{
    return Take(spawnLimit_, value, value < 1 ? "spawn limit must be integer positive value" : nullptr);
}

void EntitySpawner::SetCount(int32_t min, int32_t max)
{
    SetPair(countMax_, min, max, [this](int32_t v) { SetCountMin(v); }, [this](int32_t v) { SetCountMax(v); });
}

void EntitySpawner::SetCrowdPeriod(float min, float max)
{
    SetPair(crowdPeriodMax_, min, max, [this](float v) { SetCrowdPeriodMin(v); },
            [this](float v) { SetCrowdPeriodMax(v); });
}

void EntitySpawner::SetInCrowdPeriod(float min, float max)
{
    SetPair(inCrowdPeriodMax_, min, max, [this](float v) { SetInCrowdPeriodMin(v); },
            [this](float v) { SetInCrowdPeriodMax(v); });
}

bool EntitySpawner::AddCrowdMember(const xEntity::xRaw::eId& raw)
{
    if (!raw.Valid() || !raw.Entity()) {
        xDebug::Warning(0, kWhere, (format(kNotFound) % raw.c_str()).str());
        return false;
    }
    crowdMembers.push_back(raw);
    return true;
}

bool EntitySpawner::RemoveCrowdMember(const xEntity::xRaw::eId& raw)
{
    const auto found = std::find(crowdMembers.begin(), crowdMembers.end(), raw);
    if (found == crowdMembers.end()) {
        xDebug::Warning(0, kWhere, (format(kNotMember) % raw.c_str()).str());
        return false;
    }
    crowdMembers.erase(found);
    return true;
}

void EntitySpawner::RIX_Handle()
{
    eExtender::RIX_Handle();
    Serve("count min", countMin_, [this](int32_t v) { SetCountMin(v); });
    Serve("count max", countMax_, [this](int32_t v) { SetCountMax(v); });
    Serve("crowd period min", crowdPeriodMin_, [this](float v) { SetCrowdPeriodMin(v); });
    Serve("crowd period max", crowdPeriodMax_, [this](float v) { SetCrowdPeriodMax(v); });
    Serve("in-crowd period min", inCrowdPeriodMin_, [this](float v) { SetInCrowdPeriodMin(v); });
    Serve("in-crowd period max", inCrowdPeriodMax_, [this](float v) { SetInCrowdPeriodMax(v); });
    Serve("spawn limit", spawnLimit_, [this](int32_t v) { SetSpawnLimit(v); });
    if (xRix::SublevelBegin("membership")) {
        for (size_t i = 0; i < crowdMembers.size(); ++i) {
            const std::string name = (format("%2%:%1%") % crowdMembers[i].c_str() % i).str();
            xRix::Param(name.c_str(), std::as_const(crowdMembers[i].Text()));
        }
        xRix::SublevelEnd();
    }
    if (!Utility::FunctionsRequested())
        return;
    string added;
    Utility::ServeFunction("AddCrowdMember", &typeid(void), [&added] { xRix::Param("Name", added); },
                           [this, &added] { AddCrowdMember(xEntity::xRaw::eId(added)); });
    string removed;
    Utility::ServeFunction("RemoveCrowdMember", &typeid(void), [&removed] { xRix::Param("name", removed); },
                           [this, &removed] { RemoveCrowdMember(xEntity::xRaw::eId(removed)); });
}

}  // namespace Game
