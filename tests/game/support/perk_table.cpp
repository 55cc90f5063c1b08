// The application's perks for one test.
#include "perk_table.h"

#include <memory>
#include <vector>

#include "game/gamestates/gamestates_application.h"
#include "game/magic/magic_perks_database.h"
#include "game/magic/magic_rpg_module.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_node.h"

namespace {

// The added root makes even empty text a complete document: "" becomes <root></root>, which builds
// a database without perks.
void BuildFrom(const std::string& text)
{
    const std::string xml = "<root>" + text + "</root>";
    std::unique_ptr<DXML::Node> root(
        DXML::Node::LoadFromXML(std::vector<uint8_t>(xml.begin(), xml.end()), DXML::LOAD_TEXT));
    Game::Application::Instance().GetPerksDB()->Build(std::move(root));
}

}  // namespace

std::string Effect(const std::string& type, const std::string& values)
{
    return "<e><s_type>" + type + "</s_type>" + values + "</e>";
}

// The values precede the effect nodes, which keep the list's order. Nothing is escaped, so a name
// holding "<" or "&" would break the XML.
std::string Perk(const std::string& name, const std::string& values, std::initializer_list<std::string> effects)
{
    std::string node = "<perk><s_name>" + name + "</s_name>" + values;
    for (const std::string& effect : effects)
        node += effect;
    return node + "</perk>";
}

PerkTable::PerkTable(const std::string& perks) { BuildFrom(perks); }

// The database belongs to the application and outlives the table, so it is rebuilt from no nodes;
// perks present before the table are not brought back.
PerkTable::~PerkTable() { BuildFrom(""); }

// A unit without an RPG module gives an empty list, just like one without perks.
std::vector<eTag> HeldPerks(const xEntity::eEntity* unit)
{
    std::vector<eTag> names;
    if (const Game::RPGModule* rpg = Game::RPGModule::Get(unit))
        for (const auto& instance : rpg->perks)
            names.push_back(instance->Description().name);
    return names;
}
