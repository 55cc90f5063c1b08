// The foot mover's reflection view: its walking parameters, the debug
// switches and, for function requests, the "manage" and "work" commands.
#include <cstring>

#include "game/ai/ai_foot_mover.h"
#include "rix/context.h"
#include "rix/param.h"
#include "rix/request.h"
#include "rix/serve_param.h"
#include "rix/value_info.h"
#include "rix/value_pack.h"

namespace Game::AI {
namespace {

// The commands that take a handle alone, under their sublevel.
struct PathCommand {
    const char* level;
    const char* name;
    // The lambdas of the tables capture nothing, so they convert to plain function pointers and
    // the tables can be constexpr.
    void (*run)(FootMover& mover, int path);
};

// One table serves both sublevels, and PathCommands picks the entries by comparing the level's
// text. The blocker entry ignores the id and works from the mover's owner and path profile.
constexpr PathCommand kPathCommands[] = {
    {"manage", "release", [](FootMover& m, int path) { m.ReleasePath(path); }},
    {"manage", "show blocker(s)",
     [](FootMover& m, int) { FootPath::ShowBlockers(m.Owner(), m.PathProfile()); }},
    {"work", "find", [](FootMover& m, int path) { m.FindPath(path); }},
    {"work", "move", [](FootMover& m, int path) { m.Move(path); }},
    {"work", "rotate", [](FootMover& m, int path) { m.Rotate(path); }},
    {"work", "move stop", [](FootMover& m, int path) { m.MoveStop(path); }},
};

// The commands that take a handle and a point.
struct PointCommand {
    const char* name;
    void (*run)(FootMover& mover, int path, const Vec2& point);
};

constexpr PointCommand kPointCommands[] = {
    {"set destination", [](FootMover& m, int path, const Vec2& p) { m.SetPathDestination(path, p); }},
    {"set orient", [](FootMover& m, int path, const Vec2& p) { m.SetPathLookAt(path, p); }},
};

// With no current context or no request the kind counts as 0, which answers false, as does a
// function request already marked done.
bool AsksForCommands()
{
    const xRix::eContext* context = xRix::eContext::current;
    const uint32_t kind = context && context->request ? context->request->kind : 0;
    return (kind & xRix::xRequest::eFunctionBit) && !(kind & xRix::xRequest::eDone);
}

// Declares a function of the given arguments; true when it is to run.
template <class Declare>
bool Function(const char* name, const std::type_info* result, Declare declare)
{
    xRix::eContext call(nullptr, true);
    switch (xRix::FunctionEx(name, result, call)) {
    case xRix::eFunctionArgs:
    case xRix::eFunctionCall:
        // The lambda writes into the caller's variables by reference, so it has to run before
        // PopForCall tells whether the command is to be run with them.
        declare();
        return call.PopForCall();
    default:
        return false;
    }
}

void PathCommands(FootMover& mover, const char* level)
{
    for (const PathCommand& command : kPathCommands) {
        if (std::strcmp(command.level, level) != 0)
            continue;
        // Handle ids run from 0 to 9, so the starting value of -1 names no handle.
        int path = -1;
        if (Function(command.name, &typeid(void), [&] { xRix::Param("path", path); }))
            command.run(mover, path);
    }
}

}  // namespace

void FootMover::RIX_Handle()
{
    if (xRix::SublevelBegin("speed")) {
        // The handles read the current speed from movement_, not from this list. Setting the
        // present mode again after an edit is what carries the new value over.
        for (int mode = 0; mode < kMoveModes; ++mode)
            if (xRix::Param(MoveModeName(static_cast<MoveMode>(mode)), speeds_[mode]) & xRix::eServeChanged)
                SetMoveMode(mode_);
        xRix::SublevelEnd();
    }
    // A copy is edited and handed to the setter, so a refused value leaves the field as it was and
    // an accepted one also updates the radii.
    float angleSpeed = movement_.angleSpeed;
    if (xRix::Param("angleSpeed", angleSpeed) & xRix::eServeChanged)
        AngleSpeed(angleSpeed);
    float stepLength = stepLength_;
    if (xRix::Param("stepLength", stepLength) & xRix::eServeChanged)
        StepLength(stepLength);
    if (xRix::SublevelBegin("show debug info")) {
        xRix::Param("path", showPath_);
        xRix::Param("states", showStates_);
        xRix::Param("radius", showRadius_);
        xRix::SublevelEnd();
    }
    if (AsksForCommands())
        Commands();
    eIMover::RIX_Handle();
}

void FootMover::Commands()
{
    static constexpr const char* kManage = "manage";
    static constexpr const char* kWork = "work";
    if (xRix::SublevelBegin(kManage)) {
        // The one command with a result has its own block instead of a table entry. It packs the
        // new id into the call's result, -1 when ten handles are live.
        if (Function("create", &typeid(int), [] {})) {
            const int id = CreatePathHandle();
            xRix::Pack(id, static_cast<xRix::xRequest::eCall*>(xRix::eContext::current->request)->result);
        }
        PathCommands(*this, kManage);
        xRix::SublevelEnd();
    }
    if (xRix::SublevelBegin(kWork)) {
        // These entries share the "work" sublevel with those that PathCommands declares below, so
        // both must come before SublevelEnd.
        for (const PointCommand& command : kPointCommands) {
            int path = -1;
            Vec2 point(0.0f, 0.0f);
            if (Function(command.name, &typeid(void), [&] {
                    xRix::Param("path", path);
                    xRix::Param("dest x", point.x);
                    xRix::Param("dest y", point.y);
                }))
                command.run(*this, path, point);
        }
        PathCommands(*this, kWork);
        xRix::SublevelEnd();
    }
}

}  // namespace Game::AI
