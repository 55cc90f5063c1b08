#pragma once
// The grid search: an A* search over square cells of 1.6 units laid between
// a start and a goal, every move to one of the eight neighbours priced with
// the cost model. The goal (pp_goals.h) says when the search is done and
// writes the path.
//
//     xPather::ePath path;
//     xPather::xGoal::eSingleArea goal(path, handle, start, &area);
//     xPather::eGrider().Search(goal);
//     if (path.IsValid()) ...
//
// A search box of more cells than "g_pathGridCells" (1,048,576 by default)
// is not laid out: the goal answers without a search (pp_goals.h).
#include <cstdint>

#include "geometry/vec2.h"
#include "scene/pp/pp_handle.h"
#include "scene/scene_api.h"

namespace xScene::xLand {
class eHeightmap;
}

namespace xPather {

namespace xGoal {
class eGeneric;
}
namespace xInternal {
struct eGridScratch;
}

class SCENE_API eGrider {
public:
    // A cell: the best cost found from the start (0 until reached) and its
    // search word.
    struct eCell {
        enum : uint32_t {
            kPlace = (1u << 27) - 1,  // its place in the open heap
            kMoveShift = 27,          // the move that reached it, 3 bits
            kMove = 7u << kMoveShift,
            kOpen = 1u << 30,    // in the open heap
            kClosed = 1u << 31,  // expanded
        };
        float g = 0;
        uint32_t word = 0;

        int Move() const { return int((word & kMove) >> kMoveShift); }
        bool Open() const { return (word & kOpen) != 0; }
        bool Closed() const { return (word & kClosed) != 0; }
    };
    // A move to a neighbour: its step in cells, its world vector, unit
    // direction and length.
    struct eMove {
        int32_t dx = 0, dy = 0;
        Vec2 vector{0, 0};
        Vec2 direction{0, 0};
        float length = 0;
    };

    static constexpr float kCellSize = 1.6f;
    static constexpr int kMoves = 8;

    // No cells; the handle is bound to the default profile.
    eGrider();
    ~eGrider();
    eGrider(const eGrider&) = delete;
    eGrider& operator=(const eGrider&) = delete;

    // Runs one search for the goal; the result is what the goal writes.
    void Search(xGoal::eGeneric& goal);

    // While a search runs (the goals ask):
    const eCell& Cell(int32_t index) const;
    // The centre of a cell.
    Vec2 Centre(int32_t index) const;
    // The cell of a point: truncated and clamped into the grid.
    int32_t CellOf(const Vec2& p) const;
    // The cell a cell was reached from (its position minus its move).
    int32_t From(int32_t index) const;
    int32_t StartCell() const { return startCell_; }
    const eMove& Move(int k) const { return moves_[k]; }

    const eHandle& Handle() const { return handle; }
    // The cells the last search took from the open heap.
    int64_t Expansions() const { return expansions_; }

    Vec2 origin{0, 0};
    Vec2 upper{0, 0};
    Vec2 firstCentre{0, 0};
    int32_t columns = 0;
    int32_t rows = 0;
    float cellSize = kCellSize;
    float halfCell = kCellSize * 0.5f;
    float inverseCell = 1 / kCellSize;
    int32_t cellCount = 0;
    Vec2 target{0, 0};
    eHandle handle;

private:
    // Lays the grid out over the goal's box; false when it would hold more
    // cells than a search may take (nothing laid out).
    bool Layout(const xGoal::eGeneric& goal);
    void Run(xGoal::eGeneric& goal);
    // The price of move k out of the cell at centre (column, row).
    float MoveCost(const Vec2& centre, int k);

    eMove moves_[kMoves];
    int32_t startCell_ = -1;
    int64_t expansions_ = 0;
    // The storage of the search's depth, held while it runs.
    xInternal::eGridScratch* scratch_ = nullptr;
    eCell* cells_ = nullptr;
    const xScene::xLand::eHeightmap* land_ = nullptr;
};

}  // namespace xPather
