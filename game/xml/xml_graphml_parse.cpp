// The graph's elements read out of the parsed GraphML document.
#include <tinyxml.h>

#include <cstring>
#include <stdexcept>
#include <utility>
#include <vector>

#include "game/stdlib/stdlib_debug.h"
#include "game/stdlib/stdlib_str_utils.h"
#include "game/xml/xml_graphml_graph.h"
#include "game/xml/xml_id_index.h"

// A failed expectation of the document's structure: asserted with the
// expression text, then the element in question is skipped.
#define GRAPHML_EXPECT(condition, text)                                              \
    if (!(condition)) {                                                              \
        ::Debug::AssertFailed(text, __FILE__, __PRETTY_FUNCTION__, __LINE__);        \
        return {};                                                                   \
    }

namespace XMLUtils {
namespace {

bool IsElement(const TiXmlNode* node)
{
    return node && node->Type() == TiXmlNode::TINYXML_ELEMENT;
}

bool Named(const TiXmlNode* node, const char* name)
{
    return std::strcmp(node->Value(), name) == 0;
}

string Attribute(const TiXmlNode* node, const char* name)
{
    const TiXmlElement* element = node ? node->ToElement() : nullptr;
    const char* value = element ? element->Attribute(name) : nullptr;
    return value ? value : "";
}

// The element siblings of that name from the node on, up to the first other.
size_t RunLength(const TiXmlNode* node, const char* name)
{
    size_t length = 0;
    for (; IsElement(node) && Named(node, name); node = node->NextSibling())
        ++length;
    return length;
}

// "#RRGGBB" with hex digits of either case; a pair that does not read counts 0.
uint32_t Colour(const string& text)
{
    uint32_t colour = 0xFF000000u;
    for (size_t channel = 0; channel < 3; ++channel) {
        const size_t at = 1 + channel * 2;
        int value = 0;
        if (text.size() >= at + 2 && StrUtils::StrToInt(text.c_str() + at, 2, value, 16))
            colour |= uint32_t(value & 0xFF) << (16 - 8 * channel);
    }
    return colour;
}

}  // namespace

void GraphmlGraph::ParseDocument(const TiXmlDocument& document)
{
    const TiXmlNode* root = document.FirstChild();
    if (!root)
        throw std::runtime_error(StrUtils::Format("Can not load file '%s'", fileName.c_str()));
    const TiXmlNode* graphml = root->NextSibling();
    const TiXmlNode* first = graphml ? graphml->FirstChild() : nullptr;
    const TiXmlNode* graph = first ? first->NextSibling("graph") : nullptr;
    const TiXmlNode* child = graph ? graph->FirstChild() : nullptr;
    if (!IsElement(child)) {
        Debug::AssertFailed("root->FirstChild()->Type() == TiXmlNode::ELEMENT", __FILE__, __PRETTY_FUNCTION__,
                            __LINE__);
        Debug::AssertFailed("node", __FILE__, __PRETTY_FUNCTION__, __LINE__);
        return;
    }
    nodes.clear();
    // Edges follow a run of nodes only.
    if (!Named(child, "node"))
        return;
    nodes.reserve(RunLength(child, "node"));
    for (; IsElement(child) && Named(child, "node"); child = child->NextSibling()) {
        ReadNode(*child);
        if (!IsElement(child->NextSibling()))
            return;
    }
    edges.clear();
    edges.reserve(RunLength(child, "edge"));
    // The last node of each id, as FindNode answers, found once per end.
    const IdIndex lastNode(nodes);
    const auto find = [&](const string& id) -> long {
        const long found = lastNode.Find(id);
        if (found < 0)
            Debug::AssertFailed("node", __FILE__, __PRETTY_FUNCTION__, __LINE__);
        return found;
    };
    // The edges first, with their ends; then each node's lists, each grown
    // once to its length.
    std::vector<std::pair<long, long>> ends;
    ends.reserve(edges.capacity());
    for (; IsElement(child) && Named(child, "edge"); child = child->NextSibling()) {
        GraphmlEdge edge;
        if (!ReadEdge(*child, edge))
            continue;
        const long source = find(edge.source);
        const long target = find(edge.target);
        ends.emplace_back(source, target);
        edges.push_back(std::move(edge));
    }
    std::vector<std::pair<size_t, size_t>> counts(nodes.size());
    for (const auto& [source, target] : ends) {
        if (source >= 0)
            ++counts[size_t(source)].first;
        if (target >= 0)
            ++counts[size_t(target)].second;
    }
    for (size_t i = 0; i < nodes.size(); ++i) {
        nodes[i].outEdges.reserve(counts[i].first);
        nodes[i].inEdges.reserve(counts[i].second);
    }
    for (size_t i = 0; i < edges.size(); ++i) {
        if (ends[i].first >= 0)
            nodes[size_t(ends[i].first)].outEdges.push_back(edges[i].id);
        if (ends[i].second >= 0)
            nodes[size_t(ends[i].second)].inEdges.push_back(edges[i].id);
    }
}

void GraphmlGraph::ReadNode(const TiXmlNode& element)
{
    const TiXmlNode* data = element.FirstChild();
    if (!data)
        return Debug::AssertFailed("tnode", __FILE__, __PRETTY_FUNCTION__, __LINE__);
    const TiXmlNode* graphics = data->FirstChild();
    if (!graphics)
        return Debug::AssertFailed("tnode", __FILE__, __PRETTY_FUNCTION__, __LINE__);
    if (Named(graphics, "y:ShapeNode"))
        LoadShapeNode(element);
    else if (Named(graphics, "y:UMLClassNode"))
        LoadUMLClass(element);
}

void GraphmlGraph::LoadShapeNode(const TiXmlNode& element)
{
    GraphmlNode node;
    if (!LoadCommonNodeAttributes(&element, &node.id, &node.label, &node.colour, &node.shapeType))
        return;
    node.kind = 0;
    nodes.push_back(std::move(node));
}

void GraphmlGraph::LoadUMLClass(const TiXmlNode& element)
{
    GraphmlNode node;
    if (!LoadCommonNodeAttributes(&element, &node.id, &node.label, &node.colour, nullptr))
        return;
    const TiXmlNode* tnode = element.FirstChild()->FirstChild()->FirstChild();
    if (!tnode)
        return Debug::AssertFailed("tnode", __FILE__, __PRETTY_FUNCTION__, __LINE__);
    tnode = tnode->NextSibling("y:UML");
    if (!tnode)
        return Debug::AssertFailed("tnode", __FILE__, __PRETTY_FUNCTION__, __LINE__);
    tnode = tnode->FirstChild();
    if (!tnode)
        return Debug::AssertFailed("tnode", __FILE__, __PRETTY_FUNCTION__, __LINE__);
    if (!tnode->FirstChild())
        return Debug::AssertFailed("tnode->FirstChild()", __FILE__, __PRETTY_FUNCTION__, __LINE__);
    if (tnode->FirstChild()->Type() != TiXmlNode::TINYXML_TEXT)
        return Debug::AssertFailed("tnode->FirstChild()->Type() == TiXmlNode::TEXT", __FILE__, __PRETTY_FUNCTION__,
                                   __LINE__);
    node.attributes = tnode->FirstChild()->Value();
    node.kind = 1;
    nodes.push_back(std::move(node));
}

bool GraphmlGraph::LoadCommonNodeAttributes(const TiXmlNode* element, string* id, string* label, uint32_t* colour,
                                            string* type)
{
    GRAPHML_EXPECT(element, "node");
    const TiXmlNode* tnode = element;
    for (int level = 0; level < 3; ++level) {
        tnode = tnode->FirstChild();
        GRAPHML_EXPECT(tnode, "tnode");
    }
    const TiXmlNode* fill = tnode->NextSibling("y:Fill");
    GRAPHML_EXPECT(fill, "tnode");
    if (colour)
        *colour = Colour(Attribute(fill, "color"));
    const TiXmlNode* labelElement = fill->NextSibling("y:NodeLabel");
    GRAPHML_EXPECT(labelElement, "tnode");
    if (id)
        *id = Attribute(element, "id");
    tnode = labelElement;
    GRAPHML_EXPECT(tnode->FirstChild(), "tnode->FirstChild()");
    GRAPHML_EXPECT(tnode->FirstChild()->Type() == TiXmlNode::TINYXML_TEXT,
                   "tnode->FirstChild()->Type() == TiXmlNode::TEXT");
    if (label)
        *label = tnode->FirstChild()->Value();
    const TiXmlNode* after = labelElement->NextSibling();
    GRAPHML_EXPECT(after, "tnode");
    if (type)
        *type = Attribute(after, "type");
    return true;
}

bool GraphmlGraph::ReadEdge(const TiXmlNode& element, GraphmlEdge& edge)
{
    const TiXmlNode* tnode = &element;
    for (int level = 0; level < 3; ++level) {
        tnode = tnode->FirstChild();
        if (!tnode) {
            Debug::AssertFailed("tnode", __FILE__, __PRETTY_FUNCTION__, __LINE__);
            return false;
        }
    }
    edge.id = Attribute(&element, "id");
    edge.source = Attribute(&element, "source");
    edge.target = Attribute(&element, "target");
    edge.label = "0";
    const TiXmlNode* labelElement = tnode->NextSibling("y:EdgeLabel");
    if (labelElement && labelElement->FirstChild()) {
        if (labelElement->FirstChild()->Type() == TiXmlNode::TINYXML_TEXT)
            edge.label = labelElement->FirstChild()->Value();
        else
            Debug::AssertFailed("tnode->FirstChild()->Type() == TiXmlNode::TEXT", __FILE__, __PRETTY_FUNCTION__,
                                __LINE__);
    }
    return true;
}

}  // namespace XMLUtils
