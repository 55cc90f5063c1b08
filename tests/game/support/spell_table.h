#pragma once
// The game's spells and cost ranges for one test: the table built from the
// nodes given in the XML text form, emptied again when the fixture goes.
//
//     SpellTable spells(SpellNode("fireball", "icon=\"f\"", "<conditions area=\"5\"/>"));
//     Game::Magic::SpellBook::FindSpellDescription(eTag("fireball"));   // the spell
//     SpellTable ranged(SpellNode("fire", "", ""), RangeNode(0, 10, 0.5f));
#include <string>

// One child of "spells": its attributes in text form, then its inner nodes.
std::string SpellNode(const std::string& name, const std::string& attributes, const std::string& inner);
// One child of "ranges".
std::string RangeNode(float min, float max, float multi);

class SpellTable {
public:
    // The table of the spell nodes and the cost cache's ranges of the range
    // nodes.
    explicit SpellTable(const std::string& spells, const std::string& ranges = std::string());
    // Both emptied, the cost cache reset.
    ~SpellTable();
    SpellTable(const SpellTable&) = delete;
    SpellTable& operator=(const SpellTable&) = delete;
};
