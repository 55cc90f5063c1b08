/*
 * Builds small GraphML texts from string helpers, reads them into XMLUtils::GraphmlGraph through a
 * memory stream or a temporary file, and checks the nodes, edges and look-ups that come out.
 * Single elements are made first and then wrapped into one document, so their order in a test is
 * the order the reader meets. The fixture captures the error log, and a test compares the
 * expressions that were asserted as well as the data. That list grows through a test, so a later
 * comparison repeats the earlier entries.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/stdlib/stdlib_stream_memory.h"
#include "game/xml/xml_graphml_graph.h"
#include "tests/game/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace {

// The arguments are pasted in without escaping, so a label or id holding '<', '&' or a quote would
// change the markup itself. The fill colour is passed through as written, which lets a test try
// both letter cases.
std::string Shape(const char* id, const char* label, const char* colour, const char* type)
{
    return std::string("<node id=\"") + id + "\"><data key=\"d6\"><y:ShapeNode><y:Geometry x=\"0\"/>"
           "<y:Fill color=\"" + colour + "\" transparent=\"false\"/><y:BorderStyle/>"
           "<y:NodeLabel>" + label + "</y:NodeLabel><y:Shape type=\"" + type + "\"/></y:ShapeNode></data></node>";
}

// The fill mixes letter cases on purpose of the colour check: "#00FF7f" must read as 0xFF00FF7F.
// There is no y:Shape element here, so a node read from this text has an empty shapeType.
std::string Uml(const char* id, const char* label, const char* attributes)
{
    return std::string("<node id=\"") + id + "\"><data key=\"d6\"><y:UMLClassNode><y:Geometry/>"
           "<y:Fill color=\"#00FF7f\"/><y:NodeLabel>" + label + "</y:NodeLabel>"
           "<y:UML clipContent=\"true\"><y:AttributeLabel>" + attributes + "</y:AttributeLabel>"
           "<y:MethodLabel/></y:UML></y:UMLClassNode></data></node>";
}

// An empty label leaves the y:EdgeLabel element out altogether instead of writing an empty one.
// The reader gives such an edge the label "0".
std::string Edge(const char* id, const char* source, const char* target, const char* label)
{
    return std::string("<edge id=\"") + id + "\" source=\"" + source + "\" target=\"" + target +
           "\"><data key=\"d10\"><y:PolyLineEdge><y:Path/><y:LineStyle/>" +
           (*label ? std::string("<y:EdgeLabel>") + label + "</y:EdgeLabel>" : std::string()) +
           "</y:PolyLineEdge></data></edge>";
}

std::string Graph(const std::string& children)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
           "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\" xmlns:y=\"http://www.yworks.com/xml/graphml\">"
           "<key for=\"node\" id=\"d6\" yfiles.type=\"nodegraphics\"/>"
           "<graph edgedefault=\"directed\" id=\"G\">" + children + "</graph></graphml>\n";
}

class GraphmlTest : public ::testing::Test {
protected:
    XMLUtils::GraphmlGraph Read(const std::string& text)
    {
        // The graph is built before the function returns, so the stream and the text it reads from
        // are both alive for the whole reading.
        StdLib::MemoryStreamIn in(int(text.size()), text.data());
        return XMLUtils::GraphmlGraph(in);
    }
    // The expressions of the assertions that failed, in order.
    std::vector<std::string> Asserted() const
    {
        std::vector<std::string> expressions;
        // The marker "Assert failed, " is 15 characters long, so the expression starts at at + 15
        // and runs to the next ", ". An expression that itself holds a comma and a space would be
        // cut there. Lines without the marker are passed over.
        for (const std::string& line : errors.Lines())
            if (const size_t at = line.find("Assert failed, "); at != std::string::npos)
                expressions.push_back(line.substr(at + 15, line.find(", ", at + 15) - at - 15));
        return expressions;
    }

    OutputFlagsGuard flags{Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG};
    LogCapture errors{StdLib::LogManager::CHANNEL_ERROR};
};

using Ids = std::vector<string>;
using Texts = std::vector<std::string>;

TEST_F(GraphmlTest, NodesAndEdgesAreCopiedWithTheirLabelsColoursAndTexts)
{
    // Four node elements go in: n0 comes twice, and n3 is a y:GenericNode, which is not stored.
    // Edge e2 still points at n3, to show what happens to an edge with an unknown end.
    XMLUtils::GraphmlGraph graph = Read(Graph(
        Shape("n0", "Start", "#ff0000", "ellipse") + Uml("n1", "Forge", "cost=5\nlevel=2") +
        Shape("n0", " Again ", "#FF0000", "rectangle") +
        "<node id=\"n3\"><data key=\"d6\"><y:GenericNode><y:Fill/></y:GenericNode></data></node>" +
        Edge("e0", "n0", "n1", "needs") + Edge("e1", "n1", "n0", "") + Edge("e2", "n1", "n3", "")));
    // Both n0 nodes are kept as separate entries beside n1. Skipping n3 asserts nothing by itself;
    // the one assertion found below comes with e2.
    ASSERT_EQ(graph.nodes.size(), 3u);
    const XMLUtils::GraphmlNode& start = graph.nodes[0];
    EXPECT_EQ(start.label + "|" + start.shapeType + "|" + start.attributes, "Start|ellipse|");
    // The text gives six digits, and the reader sets the top byte to FF: "#ff0000" becomes
    // 0xFFFF0000. The upper-case "#FF0000" of the third node gives the same number.
    EXPECT_EQ(start.colour, 0xFFFF0000u);
    EXPECT_EQ(start.kind, 0);
    const XMLUtils::GraphmlNode& forge = graph.nodes[1];
    EXPECT_EQ(forge.label + "|" + forge.shapeType + "|" + forge.attributes, "Forge||cost=5\nlevel=2");
    EXPECT_EQ(forge.kind, 1);
    EXPECT_EQ(forge.colour, 0xFF00FF7Fu);
    EXPECT_EQ(graph.nodes[2].colour, 0xFFFF0000u);

    // The last node of a repeated id takes the edges.
    EXPECT_EQ(graph.FindNode("n0"), &graph.nodes[2]);
    EXPECT_EQ(graph.nodes[2].outEdges, Ids{"e0"});
    EXPECT_EQ(graph.nodes[2].inEdges, Ids{"e1"});
    EXPECT_TRUE(start.outEdges.empty());
    // Edge e2 stays in the source's list although its target could not be found.
    EXPECT_EQ(forge.outEdges, (Ids{"e1", "e2"}));
    EXPECT_EQ(forge.inEdges, Ids{"e0"});
    ASSERT_EQ(graph.edges.size(), 3u);
    EXPECT_EQ(graph.edges[0].label, "needs");
    EXPECT_EQ(graph.edges[1].label, "0");
    EXPECT_EQ(graph.FindEdge("e2"), &graph.edges[2]);
    // The skipped node is unknown to the edge that reaches it.
    EXPECT_EQ(Asserted(), Texts{"node"});

    // A look-up that fails returns null and also asserts, which adds "edge" and then "node" to the
    // list compared below.
    EXPECT_EQ(graph.FindEdge("e9"), nullptr);
    EXPECT_EQ(graph.FindNode("n3"), nullptr);
    EXPECT_EQ(Asserted(), (Texts{"node", "edge", "node"}));
}

TEST_F(GraphmlTest, TheReadingEndsAtTheFirstElementOutOfTheRuns)
{
    const std::string n = Shape("a", "A", "#000000", "ellipse"), m = Shape("b", "B", "#000000", "ellipse");
    // The reader takes a run of nodes and then a run of edges. Here e0 ends the nodes and c ends
    // the edges, so neither c nor e1 is read: two nodes and one edge remain.
    XMLUtils::GraphmlGraph graph =
        Read(Graph(n + m + Edge("e0", "a", "b", "x") + Shape("c", "C", "#000000", "ellipse") + Edge("e1", "b", "c", "")));
    EXPECT_EQ(graph.nodes.size(), 2u);
    ASSERT_EQ(graph.edges.size(), 1u);
    EXPECT_EQ(graph.edges[0].id, "e0");

    // A comment after the nodes ends the reading before any edge.
    EXPECT_TRUE(Read(Graph(n + "<!-- c -->" + Edge("e0", "a", "a", ""))).edges.empty());
    EXPECT_TRUE(Asserted().empty());
    // A graph that opens with no node reads nothing.
    XMLUtils::GraphmlGraph edgeFirst = Read(Graph(Edge("e0", "a", "a", "") + n));
    EXPECT_TRUE(edgeFirst.nodes.empty());
    EXPECT_TRUE(edgeFirst.edges.empty());
    EXPECT_TRUE(Read(Graph("")).nodes.empty());
    // The log was still empty before the edge-first graph, so both entries come from that reading
    // and the reading of the empty graph.
    EXPECT_EQ(Asserted(), (Texts{"root->FirstChild()->Type() == TiXmlNode::ELEMENT", "node"}));
}

TEST_F(GraphmlTest, AnElementMissingWhatItNeedsIsAssertedAndSkipped)
{
    const std::string noLabel = "<node id=\"x\"><data><y:ShapeNode><y:Geometry/><y:Fill color=\"#010203\"/>"
                                "<y:NodeLabel/><y:Shape/></y:ShapeNode></data></node>";
    const std::string noFill = "<node id=\"y\"><data><y:ShapeNode><y:Geometry/><y:NodeLabel>Y</y:NodeLabel>"
                               "</y:ShapeNode></data></node>";
    const std::string noUml = "<node id=\"z\"><data><y:UMLClassNode><y:Geometry/><y:Fill color=\"#010203\"/>"
                              "<y:NodeLabel>Z</y:NodeLabel></y:UMLClassNode></data></node>";
    const std::string bare = "<node id=\"w\"/>";
    // Five elements each lack something: a text in the label, the fill, the y:UML part, and for
    // the last node and the edge the data itself. Each leaves one assertion and the reading goes
    // on, which the good node placed after the four bad ones proves.
    XMLUtils::GraphmlGraph graph =
        Read(Graph(noLabel + noFill + noUml + bare + Shape("ok", "OK", "#010203", "") + "<edge id=\"e\"/>"));
    ASSERT_EQ(graph.nodes.size(), 1u);
    EXPECT_EQ(graph.nodes[0].id, "ok");
    EXPECT_EQ(graph.nodes[0].colour, 0xFF010203u);
    EXPECT_TRUE(graph.edges.empty());
    EXPECT_EQ(Asserted(), (Texts{"tnode->FirstChild()", "tnode", "tnode", "tnode", "tnode"}));
}

TEST_F(GraphmlTest, LoadFailuresNameTheFileOrStream)
{
    TempFolder folder;
    const std::string path = folder / "broken.graphml";
    WriteFileBytes(path, "<graphml><graph>");
    // The first name is a file whose elements are never closed, the second a file that was never
    // written. Both must give the same message.
    for (const std::string& name : {path, folder / "none.graphml"}) {
        try {
            XMLUtils::GraphmlGraph graph(name);
            ADD_FAILURE() << name;
        } catch (const std::runtime_error& e) {
            // The right side is a std::string, so the texts are compared and not the pointers.
            EXPECT_EQ(e.what(), "Can not load file '" + name + "'");
        }
    }
    const std::string text = "<graphml>";
    StdLib::MemoryStreamIn in(int(text.size()), text.data());
    try {
        XMLUtils::GraphmlGraph graph(in);
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        // The stream constructor has a message of its own, built from the name the stream reports.
        EXPECT_EQ(e.what(), "Can not parse graphml document from file stream '" + in.GetName() + "'");
    }
    // The same path now holds a whole document, so the failures above came from the content and
    // not from the place.
    WriteFileBytes(path, Graph(Shape("a", "A", "#000000", "ellipse")));
    EXPECT_EQ(XMLUtils::GraphmlGraph(path).nodes.size(), 1u);
}

}  // namespace
