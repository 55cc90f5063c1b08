#pragma once
// The demo map's heightmap from its text layout ("land.txt"): the grid's
// nodes and cell size, then hills, each a raised cosine bump.
//
//     nodes 64 64
//     cell 2
//     hill 80 80 24 3      # centre x y, radius, height (metres)
#include <string>

namespace DemoData {

// The ".heightmap" bytes the land's own writer stores for the layout; a
// line it cannot read throws with the line's number.
std::string HeightmapOf(const std::string& layout);

}  // namespace DemoData
