// The state tree as a nested XGML graph: leaves as nodes, containers as
// group nodes holding their graph (the root's graph stands alone), entry
// and exit points as ids 0 and 1, children from 2 in each graph, then the
// transitions as edges.
#include <fstream>
#include <memory>

#include "base/text.h"
#include "game/gamestates/gamestates_state.h"
#include "game/gamestates/gamestates_state_container.h"
#include "game/gamestates/gamestates_state_helpers.h"
#include "game/gamestates/gamestates_state_manager.h"
#include "game/gamestates/internal/gamestates_section_tree.h"
#include "game/stdlib/stdlib_debug.h"

namespace GameStates {
namespace {

// Walks the tree once, each item writing its own section to one shared stream. The manager passes
// the call to the root container, which opens the file, writes the xgml wrapper and descends
// through the stream overloads. Items record their numbers in XgmlIds() as they are written, and
// the container reads them back for its edges, so children must come before transitions. Numbers
// are unique only within one graph, which is enough because an edge joins children and end points
// of the same graph. The map must be empty before an export and is cleared after it.
constexpr double kNodeWidth = 150;

// The root is known by its name alone. An item is named after the full name of its builder, so "."
// marks the root, while a child of it has a name like ".\GameStateMain" and becomes a group node.
bool IsRoot(const StateContainer& container)
{
    const string& name = container.name;
    return name.empty() || name == "." || EqualNoCase(name.c_str(), "root");
}

// The entry (0, white) or exit (1, dark) point of a graph.
void EndPoint(SectionTree& tree, int id, const char* fill)
{
    tree.PushSection("node");
    tree.Attribute("id", "int", id);
    tree.PushSection("graphics");
    tree.Attribute("type", "diamond");
    tree.Attribute("fill", fill);
    tree.PopSection("graphics");
    tree.PopSection("node");
}

// The caller's endPoint answers for a null item: 0 for a source, 1 for a target. An item with no
// recorded number gets the same answer.
int IdOf(const IStateTreeItem* item, int endPoint)
{
    if (item == nullptr)
        return endPoint;
    const auto found = XgmlIds().find(item);
    return found == XgmlIds().end() ? endPoint : found->second;
}

void Edge(SectionTree& tree, const Transition& transition)
{
    tree.PushSection("edge");
    tree.Attribute("source", "int", IdOf(transition.from, 0));
    tree.Attribute("target", "int", IdOf(transition.to, 1));
    tree.Attribute("label", "String", transition.eventName);
    tree.PushSection("graphics");
    tree.Attribute("fill", "#000000");
    tree.Attribute("targetArrow", "standard");
    tree.PopSection("graphics");
    tree.PushSection("edgeAnchor");
    tree.Attribute("ySource", "double", 1.0);
    tree.Attribute("yTarget", "double", -1.0);
    tree.PopSection("edgeAnchor");
    tree.PushSection("LabelGraphics");
    tree.Attribute("text", "String", transition.eventName);
    tree.Attribute("fontSize", "int", 10);
    tree.Attribute("fontName", "Dialog");
    tree.Attribute("model", "six_pos");
    tree.Attribute("position", "tail");
    tree.Attribute("autoSizePolicy", "node_width");
    tree.PopSection("LabelGraphics");
    tree.PopSection("edge");
}

}  // namespace

// nextId is the counter of the enclosing graph: the leaf takes its value, records it for the
// container's edges and moves it on by one.
void State::SaveAsXGML(std::ostream& stream, int& nextId, int depth)
{
    string indent(size_t(depth), '\t');
    SectionTree tree(indent, stream);
    const string label = GetStateClassName(*this);
    tree.PushSection("node");
    tree.Attribute("id", "int", nextId);
    tree.Attribute("label", "String", label);
    tree.PushSection("graphics");
    tree.Attribute("type", "roundrectangle");
    tree.Attribute("fill", "#FFCC00");
    tree.Attribute("w", "double", kNodeWidth);
    tree.Attribute("outline", "#000000");
    tree.PopSection("graphics");
    tree.PushSection("LabelGraphics");
    tree.Attribute("text", "String", label);
    tree.Attribute("anchor", "t");
    tree.Attribute("autoSizePolicy", "node_width");
    tree.PopSection("LabelGraphics");
    tree.PopSection("node");
    XgmlIds()[this] = nextId;
    ++nextId;
}

void StateContainer::SaveAsXGML(std::ostream& stream, int& nextId, int depth)
{
    string indent(size_t(depth), '\t');
    SectionTree tree(indent, stream);
    const string label = GetStateClassName(*this);
    const bool root = IsRoot(*this);
    // The node section stays open around the whole graph and is closed at the end under the same
    // condition; the two tests must agree or the sections no longer pair up.
    if (!root) {
        tree.PushSection("node");
        tree.Attribute("id", "int", nextId);
        tree.Attribute("label", "String", label);
        tree.PushSection("graphics");
        tree.Attribute("w", "double", kNodeWidth);
        tree.Attribute("type", "roundrectangle");
        tree.Attribute("fill", "#F8ECC9");
        tree.Attribute("outline", "#000000");
        tree.PopSection("graphics");
        tree.PushSection("LabelGraphics");
        tree.Attribute("text", "String", label);
        tree.Attribute("autoSizePolicy", "node_width");
        tree.Attribute("anchor", "t");
        tree.PopSection("LabelGraphics");
    }
    tree.PushSection("graph");
    tree.Attribute("hierarchic", "int", 1);
    tree.Attribute("directed", "int", 1);
    tree.Attribute("label", "String", label);
    // These two ids must match the ones Edge passes to IdOf for null ends, and childId starts at 2
    // to stay clear of them.
    EndPoint(tree, 0, "#FFFFFF");
    EndPoint(tree, 1, "#444444");
    XgmlIds()[this] = nextId;
    int childId = 2;
    // Children sit inside the graph section and, in a group, inside the node section too. The root
    // saved at depth 1 writes its children at 2; a container at depth 2 writes its own at 4.
    const int childDepth = depth + (root ? 1 : 2);
    for (const auto& child : children)
        child->SaveAsXGML(stream, childId, childDepth);
    for (const Transition& transition : transitions)
        Edge(tree, transition);
    tree.PopSection("graph");
    if (!root) {
        tree.Attribute("isGroup", "boolean", 1);
        tree.PopSection("node");
    }
    // The enclosing graph gives up one number however many children were written here: a container
    // entered with 4 leaves 5, its own children having counted in childId.
    ++nextId;
}

bool StateContainer::SaveAsXGML(const string& fileName)
{
    // A leftover entry could give an edge a number from an earlier export. The early return below
    // happens before anything is recorded, so it leaves the map empty.
    Assert(XgmlIds().empty());
    // A file buffer large enough that the text reaches the file in a few
    // writes; it must outlive the file stream.
    constexpr size_t kFileBuffer = size_t(1) << 20;
    // Declared ahead of the stream because locals are destroyed in reverse order. The 1048576
    // bytes are left uninitialised, which saves clearing them.
    const std::unique_ptr<char[]> buffer = std::make_unique_for_overwrite<char[]>(kFileBuffer);
    std::ofstream file;
    file.rdbuf()->pubsetbuf(buffer.get(), std::streamsize(kFileBuffer));
    file.open(fileName.c_str(), std::ios::out | std::ios::trunc);
    if (!file.good())
        return false;
    {
        string indent;
        SectionTree tree(indent, file);
        tree.Line("<?xml version=\"1.0\" encoding=\"Cp1251\"?>");
        tree.PushSection("xgml");
        tree.Attribute("Version", "2.6");
        // The root writes no node, so its 0 is only recorded and does not clash with the entry
        // point's id. Depth 1 places its graph inside the xgml section.
        int nextId = 0;
        SaveAsXGML(file, nextId, 1);
        tree.PopSection("xgml");
    }
    XgmlIds().clear();
    file.close();
    return true;
}

bool StateManager::SaveAsXGML(const string& fileName)
{
    Assert(mainGameState != NULL);
    // Only a container can write the file, so a leaf as main state gives false; a null main state
    // also casts to null and gives false.
    auto* container = dynamic_cast<StateContainer*>(mainGameState);
    return container != nullptr && container->SaveAsXGML(fileName);
}

}  // namespace GameStates
