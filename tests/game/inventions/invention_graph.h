#pragma once
// Inventions graphs written by the tests: UML class nodes with an attribute
// text, a fill and a label, and the edges between them.
//
//     std::string text = InventionGraph({Invention("n0", "Plough", kOrdinary, "building=farm;building level=1")},
//                                       {{"n0", "n1"}});
#include <string>
#include <utility>
#include <vector>

namespace InventionFixtures {

inline constexpr const char* kOrdinary = "#008000";
inline constexpr const char* kGlobal = "#FF0000";

inline std::string Invention(const std::string& id, const std::string& label, const char* fill,
                             const std::string& attributes)
{
    return "<node id=\"" + id + "\"><data key=\"d6\"><y:UMLClassNode><y:Geometry/><y:Fill color=\"" + fill +
           "\"/><y:NodeLabel>" + label + "</y:NodeLabel><y:UML clipContent=\"true\"><y:AttributeLabel>" +
           attributes + "</y:AttributeLabel><y:MethodLabel/></y:UML></y:UMLClassNode></data></node>";
}

// The whole document of the nodes and the edges (source id, target id).
inline std::string InventionGraph(const std::vector<std::string>& nodes,
                                  const std::vector<std::pair<std::string, std::string>>& edges)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<graphml xmlns:y=\"y\"><key for=\"node\" id=\"d6\"/><graph edgedefault=\"directed\" id=\"G\">";
    for (const std::string& node : nodes)
        text += node;
    for (size_t i = 0; i < edges.size(); ++i)
        text += "<edge id=\"e" + std::to_string(i) + "\" source=\"" + edges[i].first + "\" target=\"" +
                edges[i].second + "\"><data key=\"d10\"><y:PolyLineEdge><y:Path/></y:PolyLineEdge></data></edge>";
    return text + "</graph></graphml>\n";
}

}  // namespace InventionFixtures
