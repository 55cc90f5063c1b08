// Resetting a row of RPG values and reading it from a data node.
#include "game/magic/magic_effector_values.h"

#include "game/xml/xml_node.h"

namespace Game {
namespace {

// Fills rows of unit values whose angles are kept in radians. A row starts from the reset
// defaults, and ReadXml then overwrites what a node names. Its plain values fall back to what the
// row already holds, so several nodes can be layered on one row. Degrees are converted where they
// enter: Reset turns the declared angles once, and ReadReach turns each flagged block it has just
// read.
void ToRadians(ReachValues& block)
{
    for (float* value : {&block.h2hDa, &block.h2hDe, &block.dstDa, &block.dstDe})
        *value *= kDegreesToRadians;
}

// All four values are required; a block of angles reads degrees.
void ReadReach(const DXML::Node& node, ReachValues& block)
{
    block.h2hDa = node.GetFloat("h2hDa");
    block.h2hDe = node.GetFloat("h2hDe");
    block.dstDa = node.GetFloat("dstDa");
    block.dstDe = node.GetFloat("dstDe");
    if (block.isAngle)
        ToRadians(block);
}

}  // namespace

const EffectorValues& EffectorValues::Constructed()
{
    // Built through the Declared constructor because the default one copies this very row and
    // would re-enter the static while it is being made.
    static const EffectorValues row = [] {
        EffectorValues declared{Declared{}};
        declared.Reset();
        return declared;
    }();
    return row;
}

void EffectorValues::Reset()
{
    strength = agility = intellect = stamina = maxhealth = maxmana = 0.0f;
    dps = {};
    defence = {};
    movement = frequencyfactor = 1.0f;
    // Converting a block twice would shrink every angle by π/180 per reset.
    if (!Angle.isAngle) {
        // The declared dstDa of 10 becomes about 0.1745. The flag set next also tells ReadReach
        // that this block's file values are degrees.
        ToRadians(Angle);
        Angle.isAngle = 1;
    }
}

void EffectorValues::ReadXml(const DXML::Node& node)
{
    float* const fields[] = {&strength,   &agility,    &intellect,  &stamina,    &maxhealth,
                             &maxmana,    &movement,   &dps[0],     &dps[1],     &dps[2],
                             &defence[0], &defence[1], &defence[2], &frequencyfactor};
    static const char* const names[] = {"strength",      "agility",      "intellect",   "stamina",
                                        "maxHealth",     "maxMana",      "movement",    "dps_hth",
                                        "dps_range",     "dps_magic",    "defence_hth", "defence_range",
                                        "defence_magic", "frequencyFactor"};
    // Fields and names pair up by position, so a new value needs the same place in both arrays.
    for (size_t i = 0; i < std::size(fields); ++i)
        *fields[i] = node.GetFloat(names[i], *fields[i]);
    if (const DXML::Node* distance = node.FindNode("Distance"))
        ReadReach(*distance, Distance);
    // ReadReach replaces all four values before converting, so radians already in the block are
    // not converted again.
    if (const DXML::Node* angle = node.FindNode("Angle"))
        ReadReach(*angle, Angle);
    if (const DXML::Node* ai = node.FindNode("AIParams")) {
        const DXML::Node& search = ai->GetExistingNode("SearchAdventureTask");
        minDistance = search.GetFloat("minDistance");
        maxDistance = search.GetFloat("maxDistance");
    }
}

}  // namespace Game
