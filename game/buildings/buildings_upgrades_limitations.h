#pragma once
// The mission's upgrade limitations (scene extender "upgrades_limitations",
// stored with the mission): for a building kind (raw id), the highest level
// the mission allows. The mission's trading editor sets and clears them;
// the upgrades and the building prerequisites read them.
//
//     Game::UpgradesLimitations::Get()->SetLimitation(xEntity::xRaw::eId("mill"), 2);
//     int most = Game::UpgradesLimitations::Get()->LimitationOf(mill);   // 2
#include <cstdint>
#include <map>
#include <stdexcept>

#include "game/game_api.h"
#include "game/utility/utility_sdl_serialized.h"
#include "scene/entity/entity_raw_id.h"
#include "scene/scene/scene_extender.h"

namespace Game {

class GAME_API BuildingUpgradeLimitation : public Utility::ISDLSerialized {
public:
    // "max_up_level"; other keys are skipped.
    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer) const override;

    int32_t max_up_level = 0;
};

class GAME_API UpgradesLimitations : public xScene::eExtender {
public:
    // The raw has no entry.
    class GAME_API ENoLimitation : public std::runtime_error {
    public:
        explicit ENoLimitation(const xEntity::xRaw::eId& raw);
    };

    ~UpgradesLimitations() override;
    xScene::eExtenderStorePlace StorePlace() const override { return xScene::ESP_Mission; }
    // An "upgrade" block per entry, its value the raw id, holding a "lim"
    // block with "max_up_level".
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;

    bool HasLimitation(const xEntity::xRaw::eId& raw) const { return limits_.count(raw) != 0; }
    // False for null.
    bool HasLimitation(const xEntity::eEntity* entity) const;
    // Throws ENoLimitation without an entry.
    const BuildingUpgradeLimitation& GetLimitation(const xEntity::xRaw::eId& raw) const;
    // max_up_level of the entity's raw; the largest int without an entry,
    // 0 for null.
    int32_t LimitationOf(const xEntity::eEntity* entity) const;
    int32_t LimitationOf(const xEntity::xRaw::eId& raw) const;
    void SetLimitation(const xEntity::xRaw::eId& raw, int32_t maxLevel) { limits_[raw].max_up_level = maxLevel; }
    void SetLimitation(const xEntity::eEntity* entity, int32_t maxLevel);
    void Clear() { limits_.clear(); }
    const std::map<xEntity::xRaw::eId, BuildingUpgradeLimitation>& Limits() const { return limits_; }

    // The scene's extender, or null; never made.
    static UpgradesLimitations* Find();

    SCENE_EXTENDER_KIND(UpgradesLimitations);

private:
    std::map<xEntity::xRaw::eId, BuildingUpgradeLimitation> limits_;
};

}  // namespace Game
