#pragma once
// The building constructor (scene extender "BuildingConstructor", made with
// the scene): the player's placing of a new building. It holds a hidden
// build-area copy of the chosen kind (the pattern), puts it under the mouse
// cursor each quant, asks the construction conditions there and tints the
// copy white where they agree and red where they refuse. Spawners and
// place finders use only its check. Nothing of it is stored.
//
//     Game::BuildingConstructor* constructor = Game::BuildingConstructor::Get();
//     constructor->SetPattern(xEntity::xRaw::eId("farm"), price, north);
//     if (constructor->IsPatternPlaceable()) ...   // after a quant
//     constructor->CheckConditions(copy, north, Game::BuildingCondition::kIgnoreFog);
#include <cstdint>
#include <memory>
#include <vector>

#include "game/buildings/buildings_conditions.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/entitytrading/entitytrading_treasure_keeper.h"
#include "game/game_api.h"
#include "geometry/vec3.h"
#include "scene/entity/entity_raw_id.h"
#include "scene/scene/scene_extender.h"

namespace xEntity::xLinkage {
class ePlacer;
}
namespace xScript {
class eAtom;
}

namespace Game {

class GAME_API BuildingConstructor : public xScene::eExtender {
public:
    // The control state event whose kind 3 releases the pattern.
    static constexpr uint32_t kControlState = 7200030;
    static constexpr float kPatternOpacity = 0.625f;
    static constexpr uint32_t kPlaceable = 0xFFFFFFFF;
    static constexpr uint32_t kRefused = 0xFFFF0000;

    BuildingConstructor();
    ~BuildingConstructor() override;

    // Makes one condition of every record, in list order, and follows
    // 7200030.
    void Init() override;
    // Deletes the conditions.
    void Destroy() override;
    void Quant() override;
    eQuantInfo QuantInfo() const override { return {xScene::ESQO_AfterEntities, 0}; }
    void HandleEvent(eEvent& event) override;

    // Releases the pattern, then makes the build-area copy of the raw; when
    // that fails nothing else changes.
    void SetPattern(const xEntity::xRaw::eId& raw, const TreasureKeeper& cost, const KingdomDescriptor& kingdom);
    void ReleasePattern();
    // Every condition in order until the first that refuses.
    bool CheckConditions(const xEntity::eEntity* entity, const KingdomDescriptor& kingdom, uint32_t flags) const;
    bool IsPatternPlaceable() const { return conditionsMet_; }

    xEntity::eEntity* Pattern() const { return pattern_; }
    const xEntity::xRaw::eId& PatternRaw() const { return patternRaw_; }
    const TreasureKeeper& Cost() const { return cost_; }
    const KingdomDescriptor& Kingdom() const { return kingdom_; }
    const std::vector<std::unique_ptr<BuildingCondition>>& Conditions() const { return conditions_; }

    // "vhBuildingConstructorSetBuildingPattern" and
    // "vhBuildingConstructorReleaseBuildingPattern".
    static xScript::eAtom* MakeSetPatternCommand();
    static xScript::eAtom* MakeReleasePatternCommand();

    SCENE_EXTENDER_KIND(BuildingConstructor);

private:
    void Tint() const;

    xEntity::eEntity* pattern_ = nullptr;
    xEntity::xRaw::eId patternRaw_;
    std::vector<std::unique_ptr<BuildingCondition>> conditions_;
    bool conditionsMet_ = false;
    bool lastShownMet_ = true;
    bool tintDirty_ = true;
    KingdomDescriptor kingdom_;
    TreasureKeeper cost_;
};

// 7200030: a control's state changed; kind 3 releases the building pattern.
struct GAME_API ControlStateEvent : eEventData {
    explicit ControlStateEvent(int32_t kind) : kind(kind) {}
    int32_t kind;
};

// Deletes a build-area copy at once; nothing for null.
GAME_API void DeleteBuildArea(xEntity::eEntity* entity);
// The point of the scene under the game's mouse cursor.
GAME_API Vec3 GetCursorWorldPosition();
// The entity's placer, or null.
GAME_API xEntity::xLinkage::ePlacer* GetPlacer(const xEntity::eEntity* entity);

}  // namespace Game
