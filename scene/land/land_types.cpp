// The land-type tables: built-in classes, the settings files, look-ups by
// value and by name, parameters, thresholds and the water type by depth.
#include "scene/land/land_types.h"

#include "base/debug.h"
#include "base/format.h"
#include "io/name.h"
#include "io/repository.h"
#include "io/sdl_reader.h"
#include "rix/value_pack.h"
#include "scene/land/land_queries.h"

namespace xScene::xLand {
namespace {

constexpr xDebug::eWhere kUnknownPP{"land_types", 258};
constexpr xDebug::eWhere kUnknownII{"land_types", 269};

const char* const kBuiltInPP[] = {"undef", "ground", "no_pass", "shallow_water", "water", "deep_water"};
const char* const kBuiltInII[] = {"undef",      "ground",        "air",   "underwater",
                                  "shallow_water", "water", "deep_water"};

template <size_t N>
void EnterBuiltIn(eTypes::eTable& table, const char* const (&names)[N])
{
    for (const char* name : names) {
        eTypeRecord record;
        record.value = uint8_t(table.size());
        record.name = eTag(name);
        table.push_back(std::move(record));
    }
}

// The settings file of the group, when there is one.
void LoadFile(eTypes::eTable& table, const char* group, int limit)
{
    const xIo::eResourceName name(string("/set/land_") + group + ".set");
    if (!xIo::xRepository::Exist(name))
        return;
    xIo::xSdl::eReader reader(name, xIo::xSdl::eReader::optional);
    eTypes::Load(reader, table, group, limit);
}

const eTypeRecord* ByValue(const eTypes::eTable& table, int value)
{
    return value >= 0 && size_t(value) < table.size() ? &table[size_t(value)] : nullptr;
}

const eTypeRecord* ByName(const eTypes::eTable& table, const eTag& name)
{
    for (const eTypeRecord& record : table)
        if (record.name == name)
            return &record;
    return nullptr;
}

const xRix::eValue* Param(const eTypes::eTable& table, int value, const eParamId& id)
{
    const eTypeRecord* record = ByValue(table, value);
    // The id is unsigned: no id (-1) lies beyond every record's parameters.
    if (!record || !id.Valid() || id.GetId() >= record->parameters.size())
        return nullptr;
    const xRix::eValue& entry = record->parameters[id.GetId()];
    return entry.Empty() ? nullptr : &entry;
}

// A threshold given as a whole number counts as well as a real one.
float ThresholdOf(const xRix::eValue* value)
{
    float threshold = 0.0f;
    if (!value)
        return threshold;
    if (value->Type() && *value->Type() == typeid(float)) {
        xRix::Unpack(&threshold, *value);
    } else if (value->Type() && *value->Type() == typeid(int)) {
        int whole = 0;
        xRix::Unpack(&whole, *value);
        threshold = float(whole);
    }
    return threshold;
}

}  // namespace

// Registered with the "scene" group in scene/library.cpp.
int eTypes::static_id = -1;

eTypes::~eTypes() = default;

eTypes& eTypes::Get() { return *static_cast<eTypes*>(GM_Get(static_id)); }

eTypes* eTypes::GM_Find() { return static_cast<eTypes*>(eGlobalModule::GM_Find(static_id)); }

void eTypes::GM_Create()
{
    EnterBuiltIn(pp_, kBuiltInPP);
    LoadFile(pp_, "pp_types", kPPLimit);
    EnterBuiltIn(ii_, kBuiltInII);
    LoadFile(ii_, "ii_types", kIILimit);
    const eParamId threshold("threshold");
    for (int ii = 0; ii < kThresholds; ++ii)
        thresholds_[ii] = ThresholdOf(Param(ii_, ii, threshold));
}

const xRix::eValue* TypeParam(ePPEnum value, const eParamId& id) { return Param(eTypes::Get().PP(), value, id); }

const xRix::eValue* TypeParam(eIIEnum value, const eParamId& id) { return Param(eTypes::Get().II(), value, id); }

ePPEnum EnumPP(const eTag& name)
{
    if (const eTypeRecord* record = ByName(eTypes::Get().PP(), name))
        return ePPEnum(record->value);
    xDebug::Warning(0, kUnknownPP, format("unknown terrain_pp type - %1%") % name.str());
    return PP_Undef;
}

eIIEnum EnumII(const eTag& name)
{
    if (const eTypeRecord* record = ByName(eTypes::Get().II(), name))
        return eIIEnum(record->value);
    xDebug::Warning(0, kUnknownII, format("unknown terrain_fx type - %1%") % name.str());
    return II_Undef;
}

eType WaterType(float altitude)
{
    const eTypes& types = eTypes::Get();
    const float depth = WaterAltitude() - altitude;
    if (depth > types.Threshold(II_DeepWater))
        return eType(PP_DeepWater, II_DeepWater);
    if (depth > types.Threshold(II_Water))
        return eType(PP_Water, II_Water);
    if (depth > 0.0f)
        return eType(PP_ShallowWater, II_ShallowWater);
    return eType();
}

const eTag& eType::PP() const
{
    const eTypeRecord* record = ByValue(eTypes::Get().PP(), pp);
    return record ? record->name : eTag::ZERO;
}

const eTag& eType::II() const
{
    const eTypeRecord* record = ByValue(eTypes::Get().II(), ii);
    return record ? record->name : eTag::ZERO;
}

// Each reads the table its name says: the callers ask the path-planning
// class for what passing costs and the interaction class for its effects
// (the footstep "effect" of a milieu type is the interaction class's).
const xRix::eValue* eType::ParamPP(const eParamId& id) const { return TypeParam(pp, id); }

const xRix::eValue* eType::ParamII(const eParamId& id) const { return TypeParam(ii, id); }

}  // namespace xScene::xLand

NAMED_ID_LIST(SCENE_API, xScene::xLand::eType, uint32_t, -1);
