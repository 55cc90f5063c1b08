// The tree's boundary for events from outside it.
#include "game/gamestates/gamestates_flow_boundary.h"

#include <exception>

#include "game/stdlib/stdlib_report.h"

namespace GameStates {
namespace {

constexpr xDebug::eWhere kBoundaryWhere{"Source\\GameStateManager", 0};

}  // namespace

bool SendFlowEvent(eEvent& event)
{
    try {
        event.Send();
        return true;
    } catch (const std::exception& error) {
        Game::ReportError(kBoundaryWhere, error.what());
        return false;
    }
}

}  // namespace GameStates
