// The graph's elements read out of the parsed GraphML document.
#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include "game/stdlib/stdlib_debug.h"
#include "game/stdlib/stdlib_str_utils.h"
#include "game/xml/internal/xml_markup_tree.h"
#include "game/xml/xml_graphml_graph.h"

// A failed expectation of the document's structure: asserted with the
// expression text, then the element in question is skipped.
#define GRAPHML_EXPECT(condition, text)                                              \
    if (!(condition)) {                                                              \
        ::Debug::AssertFailed(text, __FILE__, __PRETTY_FUNCTION__, __LINE__);        \
        return {};                                                                   \
    }

namespace XMLUtils {
namespace {

using XMLNotes::Internal::MarkupNode;
using XMLNotes::Internal::MarkupTree;

// The expression texts keep the names the document's reader had when these
// checks were first written: logs are compared with them.
constexpr const char* kNotText = "tnode->FirstChild()->Type() == TiXmlNode::TEXT";
constexpr const char* kNotElement = "root->FirstChild()->Type() == TiXmlNode::ELEMENT";

bool IsElement(const MarkupNode* node)
{
    return node && node->kind == MarkupNode::kElement;
}

bool Named(const MarkupNode* node, std::string_view name)
{
    return node->value == name;
}

string Attribute(const MarkupTree& tree, const MarkupNode* node, std::string_view name)
{
    const std::string_view* value = IsElement(node) ? tree.Attribute(*node, name) : nullptr;
    return value ? string(*value) : string();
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

void GraphmlGraph::ParseDocument(const MarkupTree& tree)
{
    const MarkupNode* root = tree.First();
    if (!root)
        throw std::runtime_error(StrUtils::Format("Can not load file '%s'", fileName.c_str()));
    const MarkupNode* graphml = tree.NextSibling(*root);
    const MarkupNode* first = graphml ? tree.FirstChild(*graphml) : nullptr;
    const MarkupNode* graph = first ? tree.NextSibling(*first, "graph") : nullptr;
    const MarkupNode* child = graph ? tree.FirstChild(*graph) : nullptr;
    if (!IsElement(child)) {
        Debug::AssertFailed(kNotElement, __FILE__, __PRETTY_FUNCTION__, __LINE__);
        Debug::AssertFailed("node", __FILE__, __PRETTY_FUNCTION__, __LINE__);
        return;
    }
    nodes.clear();
    // Edges follow a run of nodes only.
    if (!Named(child, "node"))
        return;
    for (; IsElement(child) && Named(child, "node"); child = tree.NextSibling(*child)) {
        ReadNode(tree, *child);
        if (!IsElement(tree.NextSibling(*child)))
            return;
    }
    edges.clear();
    // The last node of each id, as FindNode answers, found once per end.
    std::unordered_map<std::string_view, size_t> lastNode;
    lastNode.reserve(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i)
        lastNode[nodes[i].id] = i;
    const auto find = [&](const string& id) -> GraphmlNode* {
        const auto found = lastNode.find(id);
        if (found != lastNode.end())
            return &nodes[found->second];
        Debug::AssertFailed("node", __FILE__, __PRETTY_FUNCTION__, __LINE__);
        return nullptr;
    };
    for (; IsElement(child) && Named(child, "edge"); child = tree.NextSibling(*child)) {
        GraphmlEdge edge;
        if (!ReadEdge(tree, *child, edge))
            continue;
        if (GraphmlNode* source = find(edge.source))
            source->outEdges.push_back(edge.id);
        if (GraphmlNode* target = find(edge.target))
            target->inEdges.push_back(edge.id);
        edges.push_back(std::move(edge));
    }
}

void GraphmlGraph::ReadNode(const MarkupTree& tree, const MarkupNode& element)
{
    const MarkupNode* data = tree.FirstChild(element);
    if (!data)
        return Debug::AssertFailed("tnode", __FILE__, __PRETTY_FUNCTION__, __LINE__);
    const MarkupNode* graphics = tree.FirstChild(*data);
    if (!graphics)
        return Debug::AssertFailed("tnode", __FILE__, __PRETTY_FUNCTION__, __LINE__);
    if (Named(graphics, "y:ShapeNode"))
        LoadShapeNode(tree, element);
    else if (Named(graphics, "y:UMLClassNode"))
        LoadUMLClass(tree, element);
}

void GraphmlGraph::LoadShapeNode(const MarkupTree& tree, const MarkupNode& element)
{
    GraphmlNode node;
    if (!LoadCommonNodeAttributes(tree, &element, &node.id, &node.label, &node.colour, &node.shapeType))
        return;
    node.kind = 0;
    nodes.push_back(std::move(node));
}

void GraphmlGraph::LoadUMLClass(const MarkupTree& tree, const MarkupNode& element)
{
    GraphmlNode node;
    if (!LoadCommonNodeAttributes(tree, &element, &node.id, &node.label, &node.colour, nullptr))
        return;
    const MarkupNode* tnode = tree.FirstChild(*tree.FirstChild(*tree.FirstChild(element)));
    if (!tnode)
        return Debug::AssertFailed("tnode", __FILE__, __PRETTY_FUNCTION__, __LINE__);
    tnode = tree.NextSibling(*tnode, "y:UML");
    if (!tnode)
        return Debug::AssertFailed("tnode", __FILE__, __PRETTY_FUNCTION__, __LINE__);
    tnode = tree.FirstChild(*tnode);
    if (!tnode)
        return Debug::AssertFailed("tnode", __FILE__, __PRETTY_FUNCTION__, __LINE__);
    const MarkupNode* text = tree.FirstChild(*tnode);
    if (!text)
        return Debug::AssertFailed("tnode->FirstChild()", __FILE__, __PRETTY_FUNCTION__, __LINE__);
    if (text->kind != MarkupNode::kText)
        return Debug::AssertFailed(kNotText, __FILE__, __PRETTY_FUNCTION__, __LINE__);
    node.attributes = string(text->value);
    node.kind = 1;
    nodes.push_back(std::move(node));
}

bool GraphmlGraph::LoadCommonNodeAttributes(const MarkupTree& tree, const MarkupNode* element, string* id,
                                            string* label, uint32_t* colour, string* type)
{
    GRAPHML_EXPECT(element, "node");
    const MarkupNode* tnode = element;
    for (int level = 0; level < 3; ++level) {
        tnode = tree.FirstChild(*tnode);
        GRAPHML_EXPECT(tnode, "tnode");
    }
    const MarkupNode* fill = tree.NextSibling(*tnode, "y:Fill");
    GRAPHML_EXPECT(fill, "tnode");
    if (colour)
        *colour = Colour(Attribute(tree, fill, "color"));
    const MarkupNode* labelElement = tree.NextSibling(*fill, "y:NodeLabel");
    GRAPHML_EXPECT(labelElement, "tnode");
    if (id)
        *id = Attribute(tree, element, "id");
    const MarkupNode* text = tree.FirstChild(*labelElement);
    GRAPHML_EXPECT(text, "tnode->FirstChild()");
    GRAPHML_EXPECT(text->kind == MarkupNode::kText, kNotText);
    if (label)
        *label = string(text->value);
    const MarkupNode* after = tree.NextSibling(*labelElement);
    GRAPHML_EXPECT(after, "tnode");
    if (type)
        *type = Attribute(tree, after, "type");
    return true;
}

bool GraphmlGraph::ReadEdge(const MarkupTree& tree, const MarkupNode& element, GraphmlEdge& edge)
{
    const MarkupNode* tnode = &element;
    for (int level = 0; level < 3; ++level) {
        tnode = tree.FirstChild(*tnode);
        if (!tnode) {
            Debug::AssertFailed("tnode", __FILE__, __PRETTY_FUNCTION__, __LINE__);
            return false;
        }
    }
    edge.id = Attribute(tree, &element, "id");
    edge.source = Attribute(tree, &element, "source");
    edge.target = Attribute(tree, &element, "target");
    edge.label = "0";
    const MarkupNode* labelElement = tree.NextSibling(*tnode, "y:EdgeLabel");
    const MarkupNode* text = labelElement ? tree.FirstChild(*labelElement) : nullptr;
    if (text) {
        if (text->kind == MarkupNode::kText)
            edge.label = string(text->value);
        else
            Debug::AssertFailed(kNotText, __FILE__, __PRETTY_FUNCTION__, __LINE__);
    }
    return true;
}

}  // namespace XMLUtils
