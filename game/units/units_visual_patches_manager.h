#pragma once
// The visual patches manager (scene extender "visual_patches_manager",
// made with every scene): applies the patches that the kingdoms use to the
// scene's entities and re-skins a living entity in place with another
// prototype's model, rebuilding the extenders that depend on the model.
// It keeps the names of the patches applied in the scene, stored in the
// mission file.
//
//     Game::VisualPatchesManager* patches = Game::VisualPatchesManager::Get();
//     patches->ApplyPatch(eTag("north"), *database.Find("red_roofs"));
//     patches->ReplaceSkeleton(house, xEntity::xRaw::eId("house_red"));
#include <cstdint>
#include <vector>

#include "base/debug.h"
#include "base/event.h"
#include "base/string.h"
#include "game/game_api.h"
#include "loombase/tag.h"
#include "scene/entity/entity_raw_id.h"
#include "scene/scene/scene_extender.h"

namespace xEntity {
class eEntity;
}
namespace xScript {
class eAtom;
}

namespace Game {

struct VisualPatchData;

// 7000549: a building of the raw was bought by the kingdom.
struct GAME_API BuildingBoughtData : eEventData {
    BuildingBoughtData(const xEntity::xRaw::eId& raw, const eTag& kingdom) : raw(raw), kingdom(kingdom) {}
    ~BuildingBoughtData() override;
    xEntity::xRaw::eId raw;
    eTag kingdom;
};

// 7000546 and 7000547: the entity is, and has been, re-skinned with the raw.
struct GAME_API SkeletonReplaceData : eEventData {
    SkeletonReplaceData(xEntity::eEntity* entity, const xEntity::xRaw::eId& raw) : entity(entity), raw(raw) {}
    ~SkeletonReplaceData() override;
    xEntity::eEntity* entity;
    xEntity::xRaw::eId raw;
};

class GAME_API VisualPatchesManager : public xScene::eExtender {
public:
    static constexpr uint32_t kBuildingBought = 7000549;
    // Data: the placed building (xEntity::eEntityEventData).
    static constexpr uint32_t kBuildingPlaced = 7000326;
    // The lobby asks for the patch data to be exchanged.
    static constexpr uint32_t kExchangePatches = 7100032;
    static constexpr uint32_t kSkeletonReplacing = 7000546;
    static constexpr uint32_t kSkeletonReplaced = 7000547;
    // Data: the marker entity (xEntity::eEntityEventData), deleted after.
    static constexpr uint32_t kDummyRemoved = 7000545;
    static constexpr const char* kInsideQuant = "VisualPatchesManager::ReplaceSkeleton inside quant ";

    VisualPatchesManager();
    ~VisualPatchesManager() override;

    void Init() override;
    void Destroy() override;
    eQuantInfo QuantInfo() const override { return {xScene::ESQO_BeforeEntities, 0}; }
    xScene::eExtenderStorePlace StorePlace() const override { return xScene::ESP_Mission; }
    void Quant() override {}
    void HandleEvent(eEvent& event) override;
    // One "applied_patch" key per applied patch, in order.
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;

    // Records the patch's name once, then re-skins the kingdom's entities
    // of each item's raw.
    void ApplyPatch(const eTag& kingdom, const VisualPatchData& patch);
    // Every entity of the raw, in scene order, takes the model of "to";
    // one that wears that model already is left alone.
    void ReplaceRaw(const xEntity::xRaw::eId& from, const xEntity::xRaw::eId& to);
    // The same for one kingdom's entities; the empty tag stands for the
    // current player's kingdom.
    void ReplaceRawInKingdom(const eTag& kingdom, const xEntity::xRaw::eId& from, const xEntity::xRaw::eId& to);
    // Re-skins the entity with the raw's model: skeleton, placer and the
    // model's extenders rebuilt from the raw's prototype; a living entity
    // is spawned again and keeps its building state and damage.
    void ReplaceSkeleton(xEntity::eEntity* entity, const xEntity::xRaw::eId& raw);

    const std::vector<string>& AppliedPatches() const { return appliedPatches_; }

    // "vhShowAllVisualPatches": one console line per patch of the database.
    static xScript::eAtom* MakeShowAllCommand();

    SCENE_EXTENDER_KIND(VisualPatchesManager);

private:
    void OnSceneInitialised();
    void OnBuildingBought(const BuildingBoughtData& data);
    void OnBuildingPlaced(xEntity::eEntity* building);
    void OnExchangePatches();
    // An entity being read wears another prototype's look: the model's
    // extenders are made from that prototype, as the re-skin made them,
    // before the blocks of its stored form are read into them.
    void OnSkeletonLoaded(xEntity::eEntity* entity);
    // Every (kingdom entry, known patch) pair whose kingdom matches (the
    // empty tag of an entry matches all), each item of the raw.
    template <class F>
    void ForEachItem(const eTag& kingdom, const xEntity::xRaw::eId& raw, F&& apply);
    void Follow(bool on);

    std::vector<string> appliedPatches_;
};

}  // namespace Game
