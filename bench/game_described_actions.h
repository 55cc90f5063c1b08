#pragma once
// The unit actions database of a benchmark, read from rules and
// presentation entries as the game reads its two files.
//
//     RulesEntry blow("bench_blow");
//     DescribeActions({blow.Xml()}, {PresentationEntry("bench_blow")});
#include <memory>
#include <string>
#include <vector>

#include "game/gamestates/gamestates_application.h"
#include "game/inventoryitems/inventoryitems_actions_db.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_node.h"
#include "tests/game/support/action_files.h"

// Whether the database took the entries; it holds them alone afterwards.
inline bool DescribeActions(const std::vector<std::string>& rules, const std::vector<std::string>& presentation)
{
    const auto root = [](const std::vector<std::string>& entries) {
        std::string text = "<root>";
        for (const std::string& entry : entries)
            text += entry;
        text += "</root>";
        return std::unique_ptr<DXML::Node>(
            DXML::Node::LoadFromXML(std::vector<uint8_t>(text.begin(), text.end()), DXML::LOAD_TEXT));
    };
    const std::unique_ptr<DXML::Node> rulesRoot = root(rules);
    const std::unique_ptr<DXML::Node> presentationRoot = root(presentation);
    return rulesRoot && presentationRoot &&
           Game::Application::Instance().GetUnitActionsDB().Read(*rulesRoot, *presentationRoot);
}
