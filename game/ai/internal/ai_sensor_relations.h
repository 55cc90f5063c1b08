#pragma once
// Internal to the game library: the relations of each own kingdom to every
// kingdom, shared by the sensors of one scene (its units observer holds
// the table), so that the sensors of a war read one small table for all of
// them instead of a row of their own each. A row is read again when the kingdoms or the
// diplomacy (or their revisions) are not those it was read at.
//
//     Game::AI::Vision::SensorRelations shared;
//     for (const Sensor::KingdomRelation& other : shared.Of(own).Relations()) ...
#include <cstdint>
#include <memory>
#include <vector>

#include "game/ai/ai_sensor.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"

namespace Game {
class Diplomacy;
class Kingdoms;
}  // namespace Game

namespace Game::AI::Vision {

class SensorRelations {
public:
    using Relations = std::vector<Sensor::KingdomRelation>;

    // The relations of own to every kingdom of kingdoms in its order, -1
    // where the diplomacy does not know one of them; read again only when
    // a kingdom or a relation changed since. The row stays where it is
    // for as long as this table lives.
    const Relations& Of(const KingdomDescriptor& own, const Kingdoms& kingdoms, const Diplomacy& diplomacy);
    // No relations: what a sensor without kingdoms or diplomacy is given.
    const Relations& None() const { return none_; }

private:
    struct Row {
        KingdomDescriptor own;
        // The extenders and their revisions the row was read at.
        const void* kingdomsOf = nullptr;
        const void* diplomacyOf = nullptr;
        uint32_t kingdomsRevision = 0;
        uint32_t diplomacyRevision = 0;
        Relations relations;
    };

    // Each row apart, so that a row handed out stays put as rows are added.
    std::vector<std::unique_ptr<Row>> rows_;
    // The row asked for last.
    Row* last_ = nullptr;
    const Relations none_{};
};

}  // namespace Game::AI::Vision
