#pragma once
// Internal to the game states: a container of the tree is made from two
// tables, its children in their order and its transitions in theirs. A row
// names its source and destination by their places in the children's table;
// kPoint stands for the entry point as a source and the exit point as a
// destination. The event's label comes from the tree's event table.
//
//     constexpr TreeBuild::Maker kChildren[] = {TreeBuild::Make<GameStateIntro>, ...};
//     enum { kIntro, ... };
//     constexpr TreeBuild::Row kRows[] = {{TreeBuild::kPoint, evStartup, kIntro}, ...};
//     TreeBuild::Build(*this, kChildren, kRows);   // in the most derived constructor
#include <cstdint>
#include <span>

#include "base/string.h"
#include "game/gamestates/gamestates_state_container.h"

namespace GameStates::TreeBuild {

// Makes one child named by its container's full name.
using Maker = IStateTreeItem* (*)(const string& path);

template <class T>
IStateTreeItem* Make(const string& path)
{
    return new T(path);
}

constexpr int kPoint = -1;

struct Row {
    int from;          // a child's place, or kPoint: the entry point
    uint32_t eventId;  // one of the tree's events
    int to;            // a child's place, or kPoint: the exit point
};

// Adds the children in order, then registers the rows in order. Called
// from the most derived constructor, so that the full name the children
// take carries the container's own class name.
GAME_LOCAL void Build(StateContainer& container, std::span<const Maker> children, std::span<const Row> rows);

}  // namespace GameStates::TreeBuild
