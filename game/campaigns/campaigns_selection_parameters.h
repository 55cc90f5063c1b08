#pragma once
// How a campaign is staged on the campaign-selection screen: a model with
// its attachments, a camera, a sketch, a scene effect and weighted idle and
// selected animations. A flat record of the campaign: texts are references
// into the campaign's pool.
//
//     Campaigns::CampaignSelectionParameters staging;
//     staging.Load(campaignNode.GetNode("CampaignSelection"), pool);   // an absent node: all empty
//     staging.Store(outNode.AddNode("CampaignSelection"));
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "game/campaigns/campaigns_char_pool.h"
#include "game/game_api.h"
#include "game/stdlib/stdlib_ref_string.h"
#include "game/stdlib/stdlib_stack_array.h"

namespace DXML {
class Node;
}

namespace Campaigns {

struct GAME_API CampaignSelectionParameters {
    static constexpr size_t kMaxAnimations = 8;

    struct AnimationInfo {
        StdLib::RefString name;
        int32_t probability = 0;  // 0 when the file gives none
        bool operator==(const AnimationInfo&) const = default;
    };
    using AnimationList = Game::StackArray<AnimationInfo, kMaxAnimations>;

    AnimationList idleAnimations;
    AnimationList selectedAnimations;
    StdLib::RefString cameraFileName;
    StdLib::RefString sketchFileName;
    StdLib::RefString meshFileName;
    StdLib::RefString mesh_lpalm;
    StdLib::RefString mesh_rpalm;
    StdLib::RefString mesh_lshield;
    StdLib::RefString mesh_rshield;
    StdLib::RefString mesh_head;
    StdLib::RefString mesh_custom0;
    StdLib::RefString mesh_custom1;
    StdLib::RefString mesh_custom2;
    StdLib::RefString mesh_custom3;
    StdLib::RefString sceneEffect;

    // Reads the thirteen attributes (absent: empty) and appends the "Idle"
    // and "Selected" children's animations; throws DXML exceptions, the
    // record then unchanged.
    void Load(const DXML::Node& node, CharPool& pool);
    // Writes the attributes and both lists as "Animation" children.
    void Store(DXML::Node& node) const;
    // Moves every non-empty reference by d bytes.
    void Rebase(ptrdiff_t d);

    bool operator==(const CampaignSelectionParameters&) const = default;
};

static_assert(std::is_trivially_copyable_v<CampaignSelectionParameters>);

} // namespace Campaigns
