#pragma once
// What a spell costs at a point: ranges of distance from the casting
// kingdom's dependee buildings (read from the spells' file), each with a
// cost factor and the colour the HUD shows it in. One global cache, set up
// while a spell with dependees is aimed; it follows the buildings that
// appear or go (7000320, 7000325) until it is reset.
//
//     Game::Magic::CostCache& cache = Game::Magic::CostCache::Instance();
//     cache.Setup(spell->costDependees, north);
//     float factor = cache.GetMultiplier(point);      // 1 with no dependee building
//     cache.Reset();
#include <cstdint>

#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/game_api.h"
#include "game/magic/magic_spell.h"
#include "game/stdlib/stdlib_stack_array.h"
#include "geometry/vec3.h"
#include "scene/scene/scene_extender.h"

namespace DXML {
class Node;
}

namespace Game::Magic {

class GAME_API CostCache : public xScene::eEventable {
public:
    static constexpr size_t kRanges = 10;
    static constexpr size_t kBuildings = 100;
    static constexpr uint32_t kBuildingAppeared = 7000320;
    static constexpr uint32_t kBuildingDestroyed = 7000325;

    struct Range {
        float minSq = 0.0f;
        float maxSq = 100000000.0f;
        float multi = 1.0f;
        uint32_t color = 0xFFFFFFFFu;
    };

    static CostCache& Instance();

    // The ranges of the file's "ranges" (a file that does not load is
    // reported and leaves none).
    void Load(const char* path);
    // The first ten children of the root's "ranges": "min", "max", "multi",
    // "color"; a mistyped value throws the XML library's error.
    void ReadRanges(const DXML::Node& root);
    // Takes the dependees and the kingdom and finds the kingdom's ready
    // buildings of those classes (at most 100); follows the two building
    // events while it has dependees.
    void Setup(const StackArray<eTag, Spell::kClasses>& classes, const KingdomDescriptor& kingdom);
    // No dependees, no buildings, no kingdom; the events no longer followed.
    void Reset();
    // The factor of the first range holding the squared ground distance of
    // the nearest building (bounds included), which moves to the front; 1
    // without buildings or a range.
    float GetMultiplier(const Vec3& point);
    // The range index of the front building's distance to the last point
    // (-1 for none) and that building's position (left without buildings).
    int GetRangeIndex(Vec3& building, Vec3& point) const;
    void HandleEvent(eEvent& event) override;

    StackArray<Range, kRanges> ranges;
    Vec3 lastPoint{0.0f, 0.0f, 0.0f};
    StackArray<eTag, Spell::kClasses> dependees;
    KingdomDescriptor kingdom;
    StackArray<xEntity::eEntity*, kBuildings> buildings;

private:
    int RangeOf(float squared) const;
    void Refresh();
};

}  // namespace Game::Magic
