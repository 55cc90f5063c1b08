// The inventions base read from its graph.
#include <algorithm>
#include <exception>
#include <string_view>
#include <vector>

#include "base/console.h"
#include "base/convert.h"
#include "base/text.h"
#include "game/inventions/inventions_db.h"
#include "game/stdlib/stdlib_str_tokenizer.h"
#include "game/utility/utility_engine_file_stream.h"
#include "game/utility/utility_string_to_tag.h"
#include "game/xml/xml_graphml_graph.h"
#include "game/xml/xml_id_index.h"

namespace Game {
namespace {

constexpr xConsole::eMode kError = 3;
constexpr uint32_t kGlobalColour = 0xFFFF0000u;
constexpr uint32_t kOrdinaryColour = 0xFF008000u;

// Lower-cased, without the spaces at both ends (other blanks stay).
string Stripped(std::string_view text)
{
    // Text that is empty or all spaces gives an empty string. Past this test a last non-space is
    // sure to exist, so the length below cannot wrap: "  Cost Money " has its first at 2 and its
    // last at 11, giving the 10 characters of "cost money".
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    string stripped(text.substr(first, text.find_last_not_of(' ') - first + 1));
    AsciiLower(&stripped);
    return stripped;
}

}  // namespace

void InventionsDB::Load()
{
    // Done before the file is opened, so a file that cannot be read leaves an empty base and not
    // the previous inventions.
    Clear();
    // Covers opening, parsing and filling alike. An exception thrown halfway, say by a number in
    // ReadAttributes, may leave some records filled, which is why the handler clears again.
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
    // The clamp keeps a huge node count from wrapping in the cast: 2^32 + 5 would become 5 and
    // pass, whereas 0xFFFFFFFF is refused by Initialize as too many.
    if (!Initialize(uint32_t(std::min<size_t>(graph.nodes.size(), 0xFFFFFFFFu))))
        return;
    StrUtils::Tokenizer items;
    items.separators = ";";
    for (size_t i = 0; i < graph.nodes.size(); ++i) {
        const XMLUtils::GraphmlNode& node = graph.nodes[i];
        // Record i belongs to node i just during this loop; the sort below ends that match, and
        // AddEdges has to find the places by name.
        InventionInfo& record = *inventions_[i];
        ReadAttributes(node.attributes, items, record);
        record.name = Utility::StringToTag(node.label);
        if (node.colour == kGlobalColour || node.colour == kOrdinaryColour) {
            record.global = node.colour == kGlobalColour;
            continue;
        }
        // The message comes before Clear because record refers to an object that Clear gives back
        // to the pool.
        xConsole::eWriter(kError) << "Unknown color for invention " << record.name.str()
                                  << ". Can't set global attribute. Inventions validation failed. "
                                     "Inventions list cleared "
                                  << xConsole::endl;
        Clear();
        return;
    }
    // Must come before AddEdges: matrix rows and columns are list positions, and sorting
    // afterwards would leave the prerequisites with the wrong inventions.
    std::sort(inventions_.begin(), inventions_.end(),
              [](const InventionInfo* a, const InventionInfo* b) { return a->name.str() < b->name.str(); });
    AddEdges(graph);
}

void InventionsDB::ReadAttributes(const string& text, StrUtils::Tokenizer& items, InventionInfo& record) const
{
    // The tokenizer is shared by all nodes, and empty text skips Tokenize, so without this a node
    // with no attributes would take those of the node before.
    items.tokens.clear();
    if (!text.empty())
        items.Tokenize(text.c_str(), int(text.size()));
    for (const StdLib::RefString& token : items.tokens) {
        const std::string_view item(token.str, size_t(token.len));
        const size_t equals = item.find('=');
        const string key = Stripped(item.substr(0, equals));
        // "Cost Money = 150" gives the key "cost money" and the value "150". An item without an
        // equals sign serves as both, so a lone "tag" sets the tag to "tag".
        const string value = equals == string::npos ? key : Stripped(item.substr(equals + 1));
        if (key == "cost money") {
            // An exception over the price is logged here and the remaining items are still read.
            // One from the level or the time leaves this function and ends the load.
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
    const XMLUtils::IdIndex edges(graph.edges);
    const XMLUtils::IdIndex nodes(graph.nodes);
    // Each node's place in the base, found once by its stripped label.
    constexpr int kUnknown = -2;
    // kUnknown is -2 because IndexOf answers -1 for a missing name; a failed search is thus
    // remembered too and not repeated for each edge.
    std::vector<int> places(graph.nodes.size(), kUnknown);
    const auto placeOf = [&](size_t node) {
        if (places[node] == kUnknown)
            places[node] = IndexOf(Utility::StringToTag(Stripped(graph.nodes[node].label)));
        return places[node];
    };
    for (size_t target = 0; target < graph.nodes.size(); ++target) {
        for (const string& edgeId : graph.nodes[target].inEdges) {
            // An edge id that the graph does not list is skipped without a message.
            const long edge = edges.Find(edgeId);
            if (edge < 0)
                continue;
            const string& sourceId = graph.edges[size_t(edge)].source;
            const long source = nodes.Find(sourceId);
            // A source that is no node id is tried as an invention's label before the edge is
            // given up.
            const int from = source < 0 ? IndexOf(Utility::StringToTag(Stripped(sourceId))) : placeOf(size_t(source));
            if (from < 0) {
                const string& sourceLabel = source < 0 ? sourceId : graph.nodes[size_t(source)].label;
                // The line's second letter is a Cyrillic "а" (D0 B0): logs are matched byte for byte.
                xConsole::eWriter(kError) << "Inv\xD0\xB0lid inventions graph edge. Source node " << sourceLabel
                                          << " not found. Edge ignored " << xConsole::endl;
                continue;
            }
            const int to = placeOf(target);
            if (to < 0)
                continue;
            // The row is the prerequisite and the column what it leads to: an edge from position 3
            // to position 7 sets [3][7], which GetParents finds in column 7. A repeated edge sets
            // the same byte again.
            adjacency_[size_t(from)][size_t(to)] = 1;
        }
    }
}

}  // namespace Game
