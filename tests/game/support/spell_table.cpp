// The game's spells for one test.
#include "spell_table.h"

#include <memory>
#include <vector>

#include "game/magic/magic_cost_cache.h"
#include "game/magic/magic_spell_table.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_node.h"

namespace {

// Both lists go under one root, so a single parse serves the spell table and the cost cache. Empty
// strings still give the "spells" and "ranges" elements, only without children.
void BuildFrom(const std::string& spells, const std::string& ranges)
{
    const std::string xml = "<root><spells>" + spells + "</spells><ranges>" + ranges + "</ranges></root>";
    std::unique_ptr<DXML::Node> root(
        DXML::Node::LoadFromXML(std::vector<uint8_t>(xml.begin(), xml.end()), DXML::LOAD_TEXT));
    Game::Magic::BuildSpells(*root);
    Game::Magic::CostCache::Instance().ReadRanges(*root);
}

}  // namespace

std::string SpellNode(const std::string& name, const std::string& attributes, const std::string& inner)
{
    return "<spell name=\"" + name + "\" " + attributes + ">" + inner + "</spell>";
}

std::string RangeNode(float min, float max, float multi)
{
    // std::to_string writes six decimals: 0.5f becomes "0.500000", and a value below 0.0000005
    // comes out as zero.
    return "<r><f_min>" + std::to_string(min) + "</f_min><f_max>" + std::to_string(max) + "</f_max><f_multi>" +
           std::to_string(multi) + "</f_multi></r>";
}

SpellTable::SpellTable(const std::string& spells, const std::string& ranges) { BuildFrom(spells, ranges); }

SpellTable::~SpellTable()
{
    // The cache is a single shared instance that outlives this object, so its state must be
    // cleared here before the empty lists are read in.
    Game::Magic::CostCache::Instance().Reset();
    BuildFrom("", "");
}
