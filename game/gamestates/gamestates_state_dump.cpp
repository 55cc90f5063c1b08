// The state tree as an HTML page: per container with children, a matrix of
// its transitions from the entry point and each child (rows) to each child
// and the exit point (columns), depth-first in tree order.
#include <ostream>
#include <vector>

#include "game/gamestates/gamestates_state_container.h"
#include "game/gamestates/gamestates_state_helpers.h"
#include "game/gamestates/gamestates_state_manager.h"
#include "game/stdlib/stdlib_debug.h"

namespace GameStates {
namespace {

using Cell = std::vector<string>;

// The item's place among the children; -1 for none.
int PlaceOf(const std::vector<std::unique_ptr<IStateTreeItem>>& children, const IStateTreeItem* item)
{
    for (size_t i = 0; i < children.size(); ++i)
        if (children[i].get() == item)
            return int(i);
    return -1;
}

void WriteCell(std::ostream& stream, const Cell& cell)
{
    stream << "<td>";
    if (cell.empty())
        stream << "<p>&nbsp;</p>";
    // The paragraph closes with an opening center tag, as the page has
    // always been written.
    for (const string& name : cell)
        stream << "<p><center>" << name << "<center></p>";
    stream << "</td>";
}

}  // namespace

void StateContainer::DumpInfo(std::ostream& stream, bool html)
{
    if (!children.empty()) {
        const size_t n = children.size() + 1;
        std::vector<std::vector<Cell>> matrix(n, std::vector<Cell>(n));
        for (const Transition& transition : transitions) {
            const size_t row = transition.from ? size_t(PlaceOf(children, transition.from) + 1) : 0;
            const size_t column = transition.to ? size_t(PlaceOf(children, transition.to)) : n - 1;
            // Registration takes children only; a stray one is left out.
            if (row < n && column < n)
                matrix[row][column].push_back(transition.eventName);
        }
        stream << "<br>\n<b>" << GetStateClassName(*this) << "</b>\n<table border=1 cellpadding = 8>\n<tr>\n";
        stream << "<td>From:\\To:</td>";
        for (const auto& child : children)
            stream << "<td><b>" << GetStateClassName(*child) << "</b></td>";
        stream << "<td><b>[EXIT POINT]</b></td></tr>\n";
        for (size_t row = 0; row < n; ++row) {
            stream << "<tr>\n<td><b>" << (row == 0 ? string("[ENTRY POINT]") : GetStateClassName(*children[row - 1]))
                   << "</b></td>";
            for (const Cell& cell : matrix[row])
                WriteCell(stream, cell);
            stream << "</tr>\n";
        }
        stream << "</table>\n<br>\n";
    }
    for (const auto& child : children)
        child->DumpInfo(stream, html);
}

void StateManager::DumpInfo(std::ostream& stream, bool html)
{
    Assert(mainGameState != NULL);
    if (!mainGameState)
        return;
    stream << "<html>\n<body>\n";
    mainGameState->DumpInfo(stream, html);
    stream << "</body>\n</html>\n";
}

}  // namespace GameStates
