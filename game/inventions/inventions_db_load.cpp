// The inventions base read from its graph.
#include <algorithm>
#include <exception>

#include "base/console.h"
#include "base/convert.h"
#include "game/inventions/inventions_db.h"
#include "game/stdlib/stdlib_str_utils.h"
#include "game/utility/utility_engine_file_stream.h"
#include "game/utility/utility_string_to_tag.h"
#include "game/utility/utility_string_tokenizer.h"
#include "game/utility/utility_text.h"
#include "game/xml/xml_graphml_graph.h"

namespace Game {
namespace {

constexpr xConsole::eMode kError = 3;
constexpr uint32_t kGlobalColour = 0xFFFF0000u;
constexpr uint32_t kOrdinaryColour = 0xFF008000u;

// Lower-cased, without the spaces at both ends (other blanks stay).
string Stripped(const string& text)
{
    string stripped = Utility::ToLower(text);
    StrUtils::Trim(stripped, " ");
    return stripped;
}

// The node of that id, or null; the reader has already asserted a missing one.
const XMLUtils::GraphmlNode* NodeOf(const XMLUtils::GraphmlGraph& graph, const string& id)
{
    const auto found = std::find_if(graph.nodes.rbegin(), graph.nodes.rend(),
                                    [&](const XMLUtils::GraphmlNode& node) { return node.id == id; });
    return found == graph.nodes.rend() ? nullptr : &*found;
}

const XMLUtils::GraphmlEdge* EdgeOf(const XMLUtils::GraphmlGraph& graph, const string& id)
{
    const auto found = std::find_if(graph.edges.rbegin(), graph.edges.rend(),
                                    [&](const XMLUtils::GraphmlEdge& edge) { return edge.id == id; });
    return found == graph.edges.rend() ? nullptr : &*found;
}

}  // namespace

void InventionsDB::Load()
{
    Clear();
    try {
        Utility::EngineFileStreamIn in(kFile);
        const XMLUtils::GraphmlGraph graph(in);
        Load(graph);
    } catch (const std::exception& error) {
        xConsole::eWriter(kError) << error.what() << xConsole::endl;
        Clear();
    }
}

void InventionsDB::Load(const XMLUtils::GraphmlGraph& graph)
{
    Clear();
    if (!Initialize(uint32_t(std::min<size_t>(graph.nodes.size(), 0xFFFFFFFFu))))
        return;
    for (size_t i = 0; i < graph.nodes.size(); ++i) {
        const XMLUtils::GraphmlNode& node = graph.nodes[i];
        InventionInfo& record = *inventions_[i];
        ReadAttributes(node.attributes, record);
        record.name = Utility::StringToTag(node.label);
        if (node.colour == kGlobalColour || node.colour == kOrdinaryColour) {
            record.global = node.colour == kGlobalColour;
            continue;
        }
        xConsole::eWriter(kError) << "Unknown color for invention " << record.name.str()
                                  << ". Can't set global attribute. Inventions validation failed. "
                                     "Inventions list cleared "
                                  << xConsole::endl;
        Clear();
        return;
    }
    std::sort(inventions_.begin(), inventions_.end(),
              [](const InventionInfo* a, const InventionInfo* b) { return a->name.str() < b->name.str(); });
    AddEdges(graph);
}

void InventionsDB::ReadAttributes(const string& text, InventionInfo& record) const
{
    Utility::StringTokenizer items(";");
    items.Tokenize(text.c_str(), int(text.size()));
    for (const string& item : items.Tokens()) {
        const size_t equals = item.find('=');
        const string key = Stripped(item.substr(0, equals));
        const string value = equals == string::npos ? key : Stripped(item.substr(equals + 1));
        if (key == "cost money") {
            try {
                record.cost.Set(0, FromString<float>(value));
            } catch (const std::exception& error) {
                // The amount stays stored; the price is the designer's to mend.
                xConsole::eWriter(kError) << error.what() << xConsole::endl;
            }
        } else if (key == "building") {
            record.building = xEntity::xRaw::eId(value);
        } else if (key == "building level") {
            record.buildingLevel = uint8_t(FromString<int>(value));
        } else if (key == "tag") {
            record.tag = Utility::StringToTag(value);
        } else if (key == "time") {
            record.time = FromString<float>(value);
        } else {
            xConsole::eWriter(kError) << "Unknown invention attribute " << key << " with value == " << value
                                      << xConsole::endl;
        }
    }
}

void InventionsDB::AddEdges(const XMLUtils::GraphmlGraph& graph)
{
    for (const XMLUtils::GraphmlNode& node : graph.nodes) {
        for (const string& edgeId : node.inEdges) {
            const XMLUtils::GraphmlEdge* edge = EdgeOf(graph, edgeId);
            if (!edge)
                continue;
            const XMLUtils::GraphmlNode* source = NodeOf(graph, edge->source);
            const string sourceLabel = source ? source->label : edge->source;
            const int from = IndexOf(Utility::StringToTag(Stripped(sourceLabel)));
            if (from < 0) {
                // The line's second letter is a Cyrillic "а" (D0 B0): logs are matched byte for byte.
                xConsole::eWriter(kError) << "Inv\xD0\xB0lid inventions graph edge. Source node " << sourceLabel
                                          << " not found. Edge ignored " << xConsole::endl;
                continue;
            }
            const int to = IndexOf(Utility::StringToTag(Stripped(node.label)));
            if (to < 0)
                continue;
            adjacency_[size_t(from)][size_t(to)] = 1;
        }
    }
}

}  // namespace Game
