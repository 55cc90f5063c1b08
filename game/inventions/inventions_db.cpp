// The inventions graph from its file.
#include "game/inventions/inventions_db.h"

#include <algorithm>
#include <exception>

#include "base/format.h"
#include "game/stdlib/stdlib_report.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_node.h"
#include "game/xml/xml_resource_document.h"

namespace Game {
namespace {

constexpr xDebug::eWhere kInventions{"Inventions/InventionsDB", 0};

// The graph's node: the root itself, or its "graph" child.
const DXML::Node& GraphOf(const DXML::Node& root)
{
    const DXML::Node* graph = root.FindNode("graph");
    return graph ? *graph : root;
}

}  // namespace

bool InventionsDB::Has(const string& id) const
{
    return std::find(inventions_.begin(), inventions_.end(), id) != inventions_.end();
}

void InventionsDB::Load()
{
    inventions_.clear();
    edges_.clear();
    DXML::Document document;
    if (!DXML::LoadResourceDocument(document, kFile, kInventions))
        return;
    const DXML::Node& graph = GraphOf(document.GetRoot());
    // The nodes first: an edge may come before the nodes it joins.
    for (int i = 0; i < graph.GetNodeCount(); ++i) {
        const DXML::Node& child = graph.GetNode(i);
        if (!child.IsName("node"))
            continue;
        try {
            const string& id = child.GetString("id");
            if (!Has(id))
                inventions_.push_back(id);
        } catch (const std::exception& error) {
            ReportError(kInventions, error.what());
        }
    }
    for (int i = 0; i < graph.GetNodeCount(); ++i) {
        const DXML::Node& child = graph.GetNode(i);
        if (!child.IsName("edge"))
            continue;
        try {
            Edge edge{child.GetString("source"), child.GetString("target")};
            if (!Has(edge.first) || !Has(edge.second)) {
                ReportError(kInventions, format("Invalid edge \"%1%\" -> \"%2%\" ignored.") % edge.first % edge.second);
                continue;
            }
            edges_.push_back(std::move(edge));
        } catch (const std::exception& error) {
            ReportError(kInventions, error.what());
        }
    }
}

}  // namespace Game
