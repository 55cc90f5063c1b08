// The application's perks for a game benchmark.
#include "bench/game_perks.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "game/gamestates/gamestates_application.h"
#include "game/magic/magic_perks_database.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_node.h"

// Joins the nodes into one XML document, parses it and hands the tree to the application's perks
// database to build from.
void Perks(const std::string& nodes)
{
    // XML allows one top-level element; the wrapper keeps several nodes, or none, well-formed.
    const std::string xml = "<root>" + nodes + "</root>";
    std::unique_ptr<DXML::Node> root(
        DXML::Node::LoadFromXML(std::vector<uint8_t>(xml.begin(), xml.end()), DXML::LOAD_TEXT));
    Game::Application::Instance().GetPerksDB()->Build(std::move(root));
}
