#pragma once
// A directed graph drawn in a GraphML editor: shape and UML class nodes
// with their labels, colours and texts, and the edges between them, copied
// out of the document, which is dropped after the load.
//
//     XMLUtils::GraphmlGraph graph;
//     graph.Load(stream);                                   // std::runtime_error when it does not parse
//     for (const XMLUtils::GraphmlNode& node : graph.nodes)
//         for (const string& edgeId : node.outEdges)
//             const XMLUtils::GraphmlEdge* edge = graph.FindEdge(edgeId);
//
// What the reader expects of the document's structure is asserted; an
// element that fails an assertion is skipped.
#include <cstdint>
#include <vector>

#include "base/string.h"
#include "game/game_api.h"

class TiXmlDocument;
class TiXmlNode;

namespace StdLib {
class IStreamIn;
}

namespace XMLUtils {

class GAME_API GraphmlNode {
public:
    GraphmlNode() = default;
    GraphmlNode(const GraphmlNode&) = default;
    GraphmlNode(GraphmlNode&&) noexcept = default;
    GraphmlNode& operator=(const GraphmlNode&) = default;
    GraphmlNode& operator=(GraphmlNode&&) noexcept = default;
    virtual ~GraphmlNode();

    string id;
    string label;
    string shapeType;        // a shape node's type ("ellipse"), empty for a UML class
    uint32_t colour = 0;     // 0xFFRRGGBB of its fill
    string attributes;       // a UML class's attribute lines, empty for a shape
    int32_t kind = 0;        // 0 shape, 1 UML class
    std::vector<string> outEdges;   // ids of the edges leaving it, in document order
    std::vector<string> inEdges;    // ids of the edges reaching it
};

class GAME_API GraphmlEdge {
public:
    GraphmlEdge() = default;
    GraphmlEdge(const GraphmlEdge&) = default;
    GraphmlEdge(GraphmlEdge&&) noexcept = default;
    GraphmlEdge& operator=(const GraphmlEdge&) = default;
    GraphmlEdge& operator=(GraphmlEdge&&) noexcept = default;
    virtual ~GraphmlEdge();

    string id;
    string source;
    string target;
    string label;   // "0" without a label
};

class GAME_API GraphmlGraph {
public:
    GraphmlGraph();
    // Empty, then Load.
    explicit GraphmlGraph(const string& fileName);
    explicit GraphmlGraph(StdLib::IStreamIn& in);
    ~GraphmlGraph();

    // Reads the file; std::runtime_error "Can not load file '<name>'".
    void Load(const string& fileName);
    // Reads the whole stream; std::runtime_error "Can not parse graphml document from file stream '<name>'".
    void Load(StdLib::IStreamIn& in);
    // The run of node elements of the document's graph, then the run of edges.
    void ParseDocument(const TiXmlDocument& document);

    // The last node (edge) of that id; asserted, then null, when none has it.
    GraphmlNode* FindNode(const string& id);
    GraphmlEdge* FindEdge(const string& id);

    std::vector<GraphmlNode> nodes;
    std::vector<GraphmlEdge> edges;
    string fileName;

private:
    void ReadNode(const TiXmlNode& element);
    void LoadShapeNode(const TiXmlNode& element);
    void LoadUMLClass(const TiXmlNode& element);
    bool LoadCommonNodeAttributes(const TiXmlNode* element, string* id, string* label, uint32_t* colour,
                                  string* type);
    // The edge element's fields; false, asserted, when its structure is not there.
    bool ReadEdge(const TiXmlNode& element, GraphmlEdge& edge);
};

}  // namespace XMLUtils
