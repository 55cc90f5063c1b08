#pragma once
// The demo map's land from its text layout ("land.txt"): the grid's nodes
// and cell size, hills (each a raised cosine bump), and how the ground is
// meshed and painted.
//
//     nodes 64 64
//     cell 2
//     hill 80 80 24 3      # centre x y, radius, height (metres)
//     ground 2 8           # metres between mesh vertices, metres a texture spans
//     grass 84 140 60      # the grass's colour
//     earth 128 100 70 1.2 0.72   # the earth's colour, above this altitude or this noise
#include <cstdint>
#include <string>
#include <vector>

namespace DemoData {

struct LandLayout {
    struct Hill {
        float x, y, radius, height;
    };
    int width = 0, height = 0;
    float cell = 0;
    std::vector<Hill> hills;
    float meshStep = 0, textureSpan = 0;
    uint8_t grass[3] = {}, earth[3] = {};
    float earthAbove = 0, earthNoise = 0;
};

// The layout read; a line it cannot read, or a layout without nodes, cell
// or ground, throws with the line's number.
LandLayout ReadLandLayout(const std::string& text);

// The ".heightmap" bytes the land's own writer stores for the layout.
std::string HeightmapOf(const LandLayout& layout);

}  // namespace DemoData
