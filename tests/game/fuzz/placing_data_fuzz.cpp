// Fuzz target for a mission's placing data: the input is cut at its first
// two bytes 0xFF (or in thirds). The first part is a
// "prohibited_entities_nations" block, the second a spawn-program
// prerequisite list, the third a set of mission zone names, one a line.
// Then one construction check of a pattern among those zones. Any input
// must end read or in an error on the error channel, never in a crash, a
// hang or a leak; the nations never hold more than their sixteen records,
// each kingdom once, and a prerequisite list enables only known kinds.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/buildings/buildings_build_area_storage.h"
#include "game/buildings/buildings_conditions.h"
#include "game/buildings/buildings_prohibited_nations.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/extenders/extenders_extender.h"
#include "game/spawn/spawn_program_prerequisites.h"
#include "loombase/tag.h"
#include "scene/entity/entity.h"
#include "scene/helper/helper_zones.h"
#include "scene/scene/scene.h"
#include "tests/game/support/fuzz_blocks.h"

using gameFuzz::Check;

namespace {

// The input's three parts.
std::vector<std::string> Parts(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> parts;
    size_t from = 0;
    for (int k = 0; k < 2; ++k) {
        const size_t cut = bytes.find('\xFF', from);
        if (cut == std::string::npos)
            break;
        parts.push_back(bytes.substr(from, cut - from));
        from = cut + 1;
    }
    if (parts.empty()) {
        const size_t third = size / 3;
        return {bytes.substr(0, third), bytes.substr(third, third), bytes.substr(2 * third)};
    }
    parts.push_back(bytes.substr(from));
    parts.resize(3);
    return parts;
}

void CheckNations(const Game::ProhibitedBuildingsNations& nations)
{
    Check(nations.Records().size() <= Game::ProhibitedBuildingsNations::kRoom);
    std::set<eTag> kingdoms;
    for (const auto& record : nations.Records()) {
        Check(kingdoms.insert(record.descriptor.tag).second);
        nations.IsBuildingProhibited(record.descriptor, "farm");
        nations.IsUnitProhibited(record.descriptor, record.units);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!gameFuzz::Begin(data, size))
        return -1;
    xScene::eScene scene;
    scene.Create();
    const std::vector<std::string> parts = Parts(data, size);

    Game::ProhibitedBuildingsNations* nations = Game::ProhibitedBuildingsNations::Get();
    const auto* block = reinterpret_cast<const uint8_t*>(parts[0].data());
    gameFuzz::Reads(block, parts[0].size(), [&](xIo::xSdl::eReader& reader) { nations->Load(reader); });
    CheckNations(*nations);

    Game::SpawnProgramPrerequsityCollection gate;
    gate.SetList(parts[1]);
    for (int id = 0; id < Game::SpawnProgramPrerequsityBase::kKinds; ++id)
        Check(!gate.Enabled(id) || parts[1].find(Game::SpawnProgramPrerequsityBase::KindName(id)) != std::string::npos);
    gate.CheckAll(nullptr);

    std::istringstream names(parts[2]);
    int count = 0;
    for (std::string name; std::getline(names, name) && count < 64; ++count) {
        auto* zone = static_cast<xHelper::eZone*>(xHelper::eMissionZones::Get()->Item_Create(count % 2 ? "circle" : "poly"));
        if (!zone)
            continue;
        zone->Id(xHelper::eRemapableId(name));
        zone->Position(Vec3(float(count), 0, 0));
        if (auto* circle = dynamic_cast<xHelper::eZoneCircle*>(zone))
            circle->Radius(float(count % 7));
    }

    auto* pattern = new xEntity::eEntity;
    scene.RegisterEntity(pattern, true);
    pattern->ExtenderCreate("buildareastorage");
    pattern->RawId(xEntity::xRaw::eId(parts[2].substr(0, 16)));
    Game::Extender<Game::BuildAreaStorage>(pattern)->SetBox({Vec2(0, 0), Vec2(1, 0), Vec2(3, 3)});
    pattern->Spawn();
    const Game::KingdomDescriptor kingdom(eTag(parts[1].substr(0, 16).c_str()));
    for (const Game::BuildingConditionRecord* record = Game::BuildingConditions(); record; record = record->next)
        if (const std::unique_ptr<Game::BuildingCondition> condition = Game::CreateBuildingCondition(record->name))
            if (!condition->Check(pattern, kingdom, 0))
                break;
    scene.Destroy();
    eTagCache::The().Optimize();
    return 0;
}

#endif
