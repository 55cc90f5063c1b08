#pragma once
// The storage of grid searches, one set per search depth: a search takes
// the set of its depth while it runs, so that a search started from inside
// a goal has its own cells, heap and area index. Sets keep their room from
// search to search; a search clears only the cells it touched.
//
//     xPather::xInternal::eGridLease lease;     // the set of this depth
//     lease->cells.size();
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/priority_queue.h"
#include "scene/pp/pp_grider.h"
#include "scene/pp/pp_spatial_grid.h"
#include "scene/scene_api.h"

namespace xSpatial {
class eArea;
}

namespace xPather::xInternal {

// Where a cell keeps its place in the open heap: its low 27 bits.
struct eCellPlace {
    static size_t Get(const eGrider::eCell& cell) { return cell.word & eGrider::eCell::kPlace; }
    static void Set(eGrider::eCell& cell, size_t place)
    {
        cell.word = (cell.word & ~uint32_t(eGrider::eCell::kPlace)) | uint32_t(place);
    }
};

struct eGridScratch {
    // Zeroed beyond what a search touches.
    std::vector<eGrider::eCell> cells;
    // The cells the running search touched, cleared when it ends.
    std::vector<int32_t> touched;
    ePriorityQueue<float, eGrider::eCell, eCellPlace> open{512};
    eSpatialGrid index;
    std::vector<const xSpatial::eArea*> areas;
};

class SCENE_API eGridLease {
public:
    eGridLease();
    ~eGridLease();
    eGridLease(const eGridLease&) = delete;
    eGridLease& operator=(const eGridLease&) = delete;

    eGridScratch* operator->() const { return scratch_; }
    eGridScratch& operator*() const { return *scratch_; }

private:
    eGridScratch* scratch_;
};

// The cells held by the set of depth 0, for the tests.
SCENE_API size_t GridCellsHeld();

}  // namespace xPather::xInternal
