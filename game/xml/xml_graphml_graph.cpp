// The graph's loads and look-ups.
#include "game/xml/xml_graphml_graph.h"

#include <tinyxml.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "game/stdlib/stdlib_debug.h"
#include "game/stdlib/stdlib_str_utils.h"
#include "game/stdlib/stdlib_stream.h"
#include "game/xml/internal/xml_tiny_document.h"

namespace XMLUtils {
namespace {

constexpr int kNestingMax = 256;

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
        file && !file.bad() ? XMLNotes::Internal::ParseTinyDocument(text, kNestingMax) : nullptr;
    if (!document)
        throw std::runtime_error(StrUtils::Format("Can not load file '%s'", name.c_str()));
    ParseDocument(*document);
}

void GraphmlGraph::Load(StdLib::IStreamIn& in)
{
    string text(size_t(std::max(in.GetSize(), 0)), '\0');
    text.resize(size_t(std::max(in.Read(text.data(), int(text.size())), 0)));
    fileName = in.GetName();
    const std::unique_ptr<TiXmlDocument> document = XMLNotes::Internal::ParseTinyDocument(text, kNestingMax);
    if (!document)
        throw std::runtime_error(
            StrUtils::Format("Can not parse graphml document from file stream '%s'", fileName.c_str()));
    ParseDocument(*document);
}

GraphmlNode* GraphmlGraph::FindNode(const string& id)
{
    const auto found = std::find_if(nodes.rbegin(), nodes.rend(), [&](const GraphmlNode& n) { return n.id == id; });
    if (found != nodes.rend())
        return &*found;
    Debug::AssertFailed("node", __FILE__, __PRETTY_FUNCTION__, __LINE__);
    return nullptr;
}

GraphmlEdge* GraphmlGraph::FindEdge(const string& id)
{
    const auto found = std::find_if(edges.rbegin(), edges.rend(), [&](const GraphmlEdge& e) { return e.id == id; });
    if (found != edges.rend())
        return &*found;
    Debug::AssertFailed("edge", __FILE__, __PRETTY_FUNCTION__, __LINE__);
    return nullptr;
}

}  // namespace XMLUtils
