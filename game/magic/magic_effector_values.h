#pragma once
// One row of a unit's RPG values: four attributes, the maxima of health and
// mana, the movement factor, damage per second and defence for the three
// combat kinds, the attack-frequency factor, the reach angles and distances
// and the two search distances of the adventuring AI.
//
//     Game::EffectorValues row;             // angles already in radians
//     row.ReadXml(node);                    // "strength", ..., "Distance", "Angle", "AIParams"
//     row.dps[Game::kMeleeDamage] += 5.0f;
#include <array>
#include <cstdint>

#include "game/game_api.h"

namespace DXML {
class Node;
}

namespace Game {

// The combat kinds, as every index into dps and defence counts them:
// hand-to-hand, distance (missiles), magic.
enum DamageKind : int32_t { kMeleeDamage = 0, kMissileDamage = 1, kMagicDamage = 2, kDamageKinds = 3 };

// π/180 as the rows convert degrees.
inline constexpr float kDegreesToRadians = 0.017453292f;

// Two hand-to-hand and two distance-combat reach values; isAngle marks a
// block of angles, which a file gives in degrees and the block holds in
// radians.
struct GAME_API ReachValues {
    float h2hDa = 1.0f;
    float h2hDe = 2.0f;
    float dstDa = 10.0f;
    float dstDe = 15.0f;
    uint8_t isAngle = 0;
};

struct GAME_API EffectorValues {
    // The constructed row: attributes 0, factors 1, both reach blocks 1, 2,
    // 10, 15 with the angles in radians, search distances 0. A copy of one
    // made once: every item carries two rows, and a copy is cheaper than a
    // reset.
    EffectorValues() : EffectorValues(Constructed()) {}

    // Attributes, maxima and combat values to 0, the factors to 1; the
    // angle block turns to radians once (a block already in radians stays).
    // Reach distances and search distances stay.
    void Reset();
    // Overwrites the values the node names (attributes); its "Distance",
    // "Angle" and "AIParams" children, when present, must be whole. A value
    // or node that is required and missing throws the XML library's error.
    void ReadXml(const DXML::Node& node);

    float strength = 0.0f;
    float agility = 0.0f;
    float intellect = 0.0f;
    float stamina = 0.0f;
    float maxhealth = 0.0f;
    float maxmana = 0.0f;
    float movement = 1.0f;
    std::array<float, kDamageKinds> dps{};
    std::array<float, kDamageKinds> defence{};
    float frequencyfactor = 1.0f;
    ReachValues Angle;
    ReachValues Distance;
    float minDistance = 0.0f;
    float maxDistance = 0.0f;

private:
    struct Declared {};
    // The members as declared, the angles still in degrees.
    explicit EffectorValues(Declared) {}
    // The declared row reset, made on first use.
    static const EffectorValues& Constructed();
};

}  // namespace Game
