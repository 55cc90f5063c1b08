// The graph's loads and look-ups.
#include "game/xml/xml_graphml_graph.h"

#include <tinyxml.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "game/stdlib/stdlib_debug.h"
#include "game/stdlib/stdlib_str_utils.h"
#include "game/stdlib/stdlib_stream.h"
#include "game/xml/internal/xml_tiny_document.h"

namespace XMLUtils {
namespace {

constexpr int kNestingMax = 256;

// The last record of that id, or null.
template <typename Record>
Record* LastWithId(std::vector<Record>& records, const string& id)
{
    const auto found = std::find_if(records.rbegin(), records.rend(), [&](const Record& r) { return r.id == id; });
    return found == records.rend() ? nullptr : &*found;
}

// The document, without the nodes' places in the text: the graph copies its
// values out and drops it.
std::unique_ptr<TiXmlDocument> Parse(const XMLNotes::Internal::TinyText& text)
{
    return XMLNotes::Internal::ParseTinyText(text, kNestingMax, XMLNotes::Internal::kNoLocations);
}

}  // namespace

GraphmlNode::~GraphmlNode() = default;
GraphmlEdge::~GraphmlEdge() = default;

GraphmlGraph::GraphmlGraph() = default;

GraphmlGraph::GraphmlGraph(const string& name)
{
    Load(name);
}

GraphmlGraph::GraphmlGraph(StdLib::IStreamIn& in)
{
    Load(in);
}

GraphmlGraph::~GraphmlGraph() = default;

void GraphmlGraph::Load(const string& name)
{
    fileName = name;
    string path = name;
    std::replace(path.begin(), path.end(), '\\', '/');
    std::ifstream file(path, std::ios::binary);
    const string text = file ? string{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()} : "";
    const std::unique_ptr<TiXmlDocument> document =
        file && !file.bad() ? Parse(XMLNotes::Internal::TinyText(text)) : nullptr;
    if (!document)
        throw std::runtime_error(StrUtils::Format("Can not load file '%s'", name.c_str()));
    ParseDocument(*document);
}

void GraphmlGraph::Load(StdLib::IStreamIn& in)
{
    const XMLNotes::Internal::TinyText text(in);
    fileName = in.GetName();
    const std::unique_ptr<TiXmlDocument> document = Parse(text);
    if (!document)
        throw std::runtime_error(
            StrUtils::Format("Can not parse graphml document from file stream '%s'", fileName.c_str()));
    ParseDocument(*document);
}

GraphmlNode* GraphmlGraph::FindNode(const string& id)
{
    GraphmlNode* node = LastWithId(nodes, id);
    if (!node)
        Debug::AssertFailed("node", __FILE__, __PRETTY_FUNCTION__, __LINE__);
    return node;
}

GraphmlEdge* GraphmlGraph::FindEdge(const string& id)
{
    GraphmlEdge* edge = LastWithId(edges, id);
    if (!edge)
        Debug::AssertFailed("edge", __FILE__, __PRETTY_FUNCTION__, __LINE__);
    return edge;
}

}  // namespace XMLUtils
