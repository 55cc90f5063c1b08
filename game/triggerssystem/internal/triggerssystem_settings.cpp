// The start-up's console values without a reader's table, in start-up
// order.
#include "game/triggerssystem/internal/triggerssystem_settings.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "base/set.h"

namespace Game::TriggerSystem {
namespace {

enum class Kind { kBool, kInt };

// One integer column serves both kinds; for a switch, zero means off and any other number on.
struct SettingRow {
    const char* name;
    Kind kind;
    int32_t value;
};

constexpr Kind B = Kind::kBool;
constexpr Kind I = Kind::kInt;

// The order of the rows is the order of registration within each kind and across both, so a new
// row's place matters.
constexpr SettingRow kSettings[] = {
    {"vhRecordVideoFPS", I, 0},
    {"vhPathShowStruck", B, 0},
    {"vhPTest", I, 0},
    {"vhShowInfo_Parts", B, 0},
    {"vhHeroMonsterTargetManager_DumpInfo", B, 0},
    {"vhDebugInfoAIFunctors", B, 0},
    {"vhShowBuildingValue", B, 0},
    {"vhShowLogicalFogMap", B, 0},
    {"vhDebugInfoDistributeEntities", B, 0},
    {"vhPathShowAll", B, 0},
    {"vhUnit_ViewRadius", B, 0},
    {"vhShowImpassableAreas", B, 0},
    {"vhPursueTask_DumpInfo", I, -1},
    {"vhPursueTask_DumpInfoAll", B, 0},
    {"vhSensor_ViewSosRadius", B, 0},
    {"vhAnimSubset", B, 0},
    {"vhFsmWorkLog", B, 0},
    {"vhBuildingShowVisState", B, 0},
    {"vhBlend", B, 0},
    {"vhUISelectionSize", I, 7},
    {"vhShowInfo_OrderFlags", B, 0},
    {"vhExploreFlag_ShowInfo", B, 0},
    {"eBoolSet", B, 0},
    {"vhHpBarScaleEnable", B, 1},
    {"AutoUpdateChecker", B, 1},
    {"vhShowGameStatisticDebugInfo", B, 0},
    {"vhDebugMessageBox", B, 0},
};

}  // namespace

// Only the first call enters anything; a later one finds the vectors filled and returns, so no
// name is registered twice.
void RegisterStartUpSettings()
{
    // Made in table order; they leave the list of sets at exit.
    static std::vector<std::unique_ptr<xSet::eSet<bool>>> switches;
    // Two vectors, because the sets differ in type. Each set is held by pointer, so it keeps its
    // address while the vector grows.
    static std::vector<std::unique_ptr<xSet::eSet<int32_t>>> counts;
    if (!switches.empty() || !counts.empty())
        return;
    for (const SettingRow& row : kSettings) {
        // The kind picks the type a value is later found under: "vhUISelectionSize" becomes an
        // int32_t set holding 7, while the 1 of "vhHpBarScaleEnable" becomes a bool set holding
        // true.
        if (row.kind == Kind::kInt)
            counts.push_back(std::make_unique<xSet::eSet<int32_t>>(row.name, row.value));
        else
            switches.push_back(std::make_unique<xSet::eSet<bool>>(row.name, row.value != 0));
    }
}

}  // namespace Game::TriggerSystem
