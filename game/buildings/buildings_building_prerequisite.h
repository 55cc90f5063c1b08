#pragma once
// Building prerequisites: buildings of given kinds at given levels that a
// kingdom must own. The text form is a list of words "<raw>_<level>":
// level 1 means the building stands built, level n that its upgrade level
// n-1 was reached. UpgradePrerequsities holds the one building prerequisite
// of an upgrade level ("building_prerequsity").
//
//     Game::BuildingPrerequsity needs;
//     needs.SetText("mill_2 barracks_1");
//     if (needs.IsSatisfied(false, castle)) ...   // the castle's kingdom has both
#include <cstdint>
#include <vector>

#include "base/debug.h"
#include "game/buildings/buildings_prerequisite.h"
#include "scene/entity/entity_raw_id.h"

namespace Game {

class GAME_API BuildingPrerequsity : public Prerequesity {
public:
    struct Requirement {
        xEntity::xRaw::eId raw;
        uint32_t level = 1;
    };
    static constexpr const char* kInvalid = "Building prerequisite error. Building ";
    static constexpr const char* kInvalidEnd = " not valid ";

    // Stores the text and rebuilds the requirements: a word without "_",
    // with a level that is no whole number from 1 on, or naming no kind is
    // said on the console and dropped.
    void SetText(const string& text);
    const string& Text() const { return buildings; }

    // "buildings"; other keys skipped.
    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer) const override;
    // "buildings" with the words of every kind with upgrades at each level.
    void RIX_Handle() override;
    // The kingdom (the entity's, or with the flag the current player's)
    // owns, for each requirement, a finished living building of the kind
    // at the level (reached, or standing at it while not upgrading).
    bool IsSatisfied(bool flag, const xEntity::eEntity* entity) const override;
    // A building record per requirement while there is room.
    void CollectData(bool flag, PrerequsityDataArray& array, const xEntity::eEntity* entity) const override;
    // False when a requirement's kind cannot reach its level in this
    // mission (its shop, its limitation, its own prerequisites).
    bool IsAchievable(bool flag) const override;

    std::vector<Requirement> requirements;
    string buildings;

private:
    bool Achievable(const Requirement& requirement, bool flag) const;
};

class GAME_API UpgradePrerequsities : public Prerequesity {
public:
    // The block "building_prerequsity".
    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer) const override;
    void RIX_Handle() override { buildings.RIX_Handle(); }
    bool IsSatisfied(bool flag, const xEntity::eEntity* entity) const override
    {
        return buildings.IsSatisfied(flag, entity);
    }
    void CollectData(bool flag, PrerequsityDataArray& array, const xEntity::eEntity* entity) const override
    {
        buildings.CollectData(flag, array, entity);
    }
    bool IsAchievable(bool flag) const override { return buildings.IsAchievable(flag); }

    BuildingPrerequsity buildings;
};

}  // namespace Game
