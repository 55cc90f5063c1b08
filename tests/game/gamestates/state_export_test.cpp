// The state tree written out: the XGML graph of the game's tree and of a
// small tree, and the HTML page of the transition tables.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "game/gamestates/gamestates_game_state_main.h"
#include "game/gamestates/gamestates_plain_state.h"
#include "game/gamestates/gamestates_state_container.h"
#include "game/gamestates/gamestates_state_manager.h"
#include "support/temp_folder.h"

namespace {

using GameStates::StateContainer;

// Returns the whole file as one string. A file that cannot be opened gives an empty string, which
// the comparisons with expected text then report.
std::string Read(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The two leaves are separate classes because the exports label a state by its class: the leaf
// named b appears as Second.
class First : public GameStates::PlainState<> {
public:
    using PlainState::PlainState;
};
class Second : public GameStates::PlainState<> {
public:
    using PlainState::PlainState;
};

// A container "Box" of two leaves, with an edge from entry to exit, two
// edges between the same leaves, one from the entry and one to the exit.
class Box : public StateContainer {
public:
    // The order of the AddState() calls fixes the ids in the exported graph. Entry is 0 and exit
    // is 1, so a becomes 2 and b becomes 3.
    explicit Box(const std::string& name) : StateContainer(string(name.c_str()))
    {
        auto* a = new First("a");
        auto* b = new Second("b");
        AddState(a);
        AddState(b);
        // A null source stands for the entry point and a null target for the exit point; evThrough
        // has both and so runs straight from 0 to 1.
        RegisterTransition(nullptr, 1, "evIn", a);
        RegisterTransition(a, 2, "evNext", b);
        RegisterTransition(a, 3, "evSkip", b);
        RegisterTransition(b, 4, "evOut", nullptr);
        RegisterTransition(nullptr, 5, "evThrough", nullptr);
    }
};

// A root with one child and no transitions of its own. It gives the exports a second level and the
// HTML page a table with empty cells.
class Outer : public StateContainer {
public:
    Outer() : StateContainer(".") { AddState(new Box("box")); }
};

// Works on the real tree, so it checks rules that hold for any size, besides the fixed header, one
// known node and the ending.
TEST(StateExportTest, TheGamesTreeExportsTheSameTwiceWithTheRootUnwrappedAndEveryOtherGroupMarked)
{
    TempFolder folder;
    GameStates::StateManager manager;
    manager.Init(new GameStates::GameStateMain("."));
    const std::string first = folder.Path() + "/first.xgml";
    const std::string second = folder.Path() + "/second.xgml";
    ASSERT_TRUE(manager.SaveAsXGML(string(first.c_str())));
    // The second export of the same tree must match the first byte for byte, so exporting may not
    // leave numbering or other state behind.
    ASSERT_TRUE(manager.SaveAsXGML(string(second.c_str())));
    const std::string text = Read(first);
    EXPECT_EQ(text, Read(second));
    // rfind with position 0 ties the match to the start of the file. The graph section follows the
    // header directly, with no node around the root.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"Cp1251\"?>\n<section name=\"xgml\">\n"
                         "\t<attribute key=\"Version\" type=\"String\">2.6</attribute>\n"
                         "\t<section name=\"graph\">\n"
                         "\t\t<attribute key=\"hierarchic\" type=\"int\">1</attribute>\n"
                         "\t\t<attribute key=\"directed\" type=\"int\">1</attribute>\n"
                         "\t\t<attribute key=\"label\" type=\"String\">GameStateMain</attribute>\n",
                         0),
              0u);
    // The editor's group node (id 3 of the root's graph) ends with its mark.
    EXPECT_NE(text.find("\t\t<section name=\"node\">\n\t\t\t<attribute key=\"id\" type=\"int\">3</attribute>\n"
                        "\t\t\t<attribute key=\"label\" type=\"String\">GameStateEditor</attribute>\n"),
              std::string::npos);
    // Every group mark closes a node, and each container but the root has one.
    size_t marks = 0;
    // For every mark the next line is found and its tabs are skipped. What follows must be the
    // closing section tag, which with its line break is the 11 characters compared.
    for (size_t at = text.find("isGroup"); at != std::string::npos; at = text.find("isGroup", at + 1)) {
        ++marks;
        const size_t next = text.find('\n', at) + 1;
        const size_t begin = text.find_first_not_of('\t', next);
        EXPECT_EQ(text.compare(begin, 11, "</section>\n"), 0);
    }
    size_t graphs = 0;
    for (size_t at = text.find("<section name=\"graph\">"); at != std::string::npos;
         at = text.find("<section name=\"graph\">", at + 1))
        ++graphs;
    // The root has a graph but no mark, hence the one added. Outer with its Box would give one
    // mark and two graphs.
    EXPECT_EQ(marks + 1, graphs);
    // Without a lower bound a file with a single graph and no marks would satisfy the equation
    // above.
    EXPECT_GT(marks, 5u);
    // The last 23 characters are two closing lines: 12 with the tab for the graph and 11 for the
    // outermost section.
    EXPECT_EQ(text.substr(text.size() - 23), "\t</section>\n</section>\n");
}

TEST(StateExportTest, ANestedGraphStartsItsIdsAgainAndItsEdgesNameTheirEnds)
{
    TempFolder folder;
    Outer outer;
    const std::string path = folder.Path() + "/box.xgml";
    // The container is exported directly here, without a state manager around it.
    ASSERT_TRUE(outer.SaveAsXGML(string(path.c_str())));
    const std::string text = Read(path);
    // The box is child 2 of the root; its leaves 2 and 3 of its own graph.
    EXPECT_NE(text.find("\t\t\t\t<section name=\"node\">\n\t\t\t\t\t<attribute key=\"id\" type=\"int\">3</attribute>\n"
                        "\t\t\t\t\t<attribute key=\"label\" type=\"String\">Second</attribute>\n"),
              std::string::npos);
    // The whole edge is compared as one block, indentation included. Four tabs place it in the
    // inner graph, and source 0 with target 1 make it the edge from entry to exit.
    const char* edge =
        "\t\t\t\t<section name=\"edge\">\n"
        "\t\t\t\t\t<attribute key=\"source\" type=\"int\">0</attribute>\n"
        "\t\t\t\t\t<attribute key=\"target\" type=\"int\">1</attribute>\n"
        "\t\t\t\t\t<attribute key=\"label\" type=\"String\">evThrough</attribute>\n"
        "\t\t\t\t\t<section name=\"graphics\">\n"
        "\t\t\t\t\t\t<attribute key=\"fill\" type=\"String\">#000000</attribute>\n"
        "\t\t\t\t\t\t<attribute key=\"targetArrow\" type=\"String\">standard</attribute>\n"
        "\t\t\t\t\t</section>\n"
        "\t\t\t\t\t<section name=\"edgeAnchor\">\n"
        "\t\t\t\t\t\t<attribute key=\"ySource\" type=\"double\">1</attribute>\n"
        "\t\t\t\t\t\t<attribute key=\"yTarget\" type=\"double\">-1</attribute>\n"
        "\t\t\t\t\t</section>\n"
        "\t\t\t\t\t<section name=\"LabelGraphics\">\n"
        "\t\t\t\t\t\t<attribute key=\"text\" type=\"String\">evThrough</attribute>\n"
        "\t\t\t\t\t\t<attribute key=\"fontSize\" type=\"int\">10</attribute>\n"
        "\t\t\t\t\t\t<attribute key=\"fontName\" type=\"String\">Dialog</attribute>\n"
        "\t\t\t\t\t\t<attribute key=\"model\" type=\"String\">six_pos</attribute>\n"
        "\t\t\t\t\t\t<attribute key=\"position\" type=\"String\">tail</attribute>\n"
        "\t\t\t\t\t\t<attribute key=\"autoSizePolicy\" type=\"String\">node_width</attribute>\n"
        "\t\t\t\t\t</section>\n"
        "\t\t\t\t</section>\n";
    EXPECT_NE(text.find(edge), std::string::npos) << text;
    // Looks for the width anywhere in the file and does not tie it to a particular node.
    EXPECT_NE(text.find("<attribute key=\"w\" type=\"double\">150</attribute>"), std::string::npos);
    // Two edges between the same leaves.
    EXPECT_NE(text.find("\t\t\t\t\t<attribute key=\"source\" type=\"int\">2</attribute>\n"
                        "\t\t\t\t\t<attribute key=\"target\" type=\"int\">3</attribute>\n"
                        "\t\t\t\t\t<attribute key=\"label\" type=\"String\">evSkip</attribute>\n"),
              std::string::npos);
    // A file that does not open: false, and the next export starts afresh.
    EXPECT_FALSE(outer.SaveAsXGML(string((folder.Path() + "/none/box.xgml").c_str())));
    // Writes over the first file. Equality with the text read before shows that the failed attempt
    // left no ids or indentation behind.
    ASSERT_TRUE(outer.SaveAsXGML(string(path.c_str())));
    EXPECT_EQ(Read(path), text);
}

// Outer and Box together cover an empty cell, a single transition, two in one cell, and a path
// from entry to exit.
TEST(StateExportTest, TheHtmlMatrixPutsEachTransitionInItsCell)
{
    GameStates::StateManager manager;
    manager.Init(new Outer);
    std::ostringstream page;
    // The page goes to a string stream, so it can be compared without a file; true asks for the
    // HTML form.
    manager.DumpInfo(page, true);
    // Rows are the sources with the entry point first, columns the targets with the exit point
    // last. The parent's table comes before the child's. evNext and evSkip share the cell of First
    // and Second in the order they were registered, and a cell without a transition holds a
    // non-breaking space.
    const std::string expected =
        "<html>\n<body>\n"
        "<br>\n<b>Outer</b>\n<table border=1 cellpadding = 8>\n<tr>\n"
        "<td>From:\\To:</td><td><b>Box</b></td><td><b>[EXIT POINT]</b></td></tr>\n"
        "<tr>\n<td><b>[ENTRY POINT]</b></td><td><p>&nbsp;</p></td><td><p>&nbsp;</p></td></tr>\n"
        "<tr>\n<td><b>Box</b></td><td><p>&nbsp;</p></td><td><p>&nbsp;</p></td></tr>\n"
        "</table>\n<br>\n"
        "<br>\n<b>Box</b>\n<table border=1 cellpadding = 8>\n<tr>\n"
        "<td>From:\\To:</td><td><b>First</b></td><td><b>Second</b></td><td><b>[EXIT POINT]</b></td></tr>\n"
        "<tr>\n<td><b>[ENTRY POINT]</b></td><td><p><center>evIn<center></p></td><td><p>&nbsp;</p></td>"
        "<td><p><center>evThrough<center></p></td></tr>\n"
        "<tr>\n<td><b>First</b></td><td><p>&nbsp;</p></td>"
        "<td><p><center>evNext<center></p><p><center>evSkip<center></p></td><td><p>&nbsp;</p></td></tr>\n"
        "<tr>\n<td><b>Second</b></td><td><p>&nbsp;</p></td><td><p>&nbsp;</p></td>"
        "<td><p><center>evOut<center></p></td></tr>\n"
        "</table>\n<br>\n"
        "</body>\n</html>\n";
    // The page is compared whole, so an extra table, a changed order or a different line break
    // fails the test.
    EXPECT_EQ(page.str(), expected);
}

}  // namespace
