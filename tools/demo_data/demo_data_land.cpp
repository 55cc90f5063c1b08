// The layout read, a grid made as the heightmap's reader takes it, read
// into the land's heightmap and stored again by its own writer.
#include "tools/demo_data/demo_data_land.h"

#include <cmath>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "io/buffer_stream.h"
#include "scene/land/land_heightmap.h"

namespace DemoData {
namespace {

using Hill = LandLayout::Hill;

void Put(std::string& out, const void* p, size_t n) { out.append(static_cast<const char*>(p), n); }

// The grid as the reader takes it: version 2, every node ground.
std::string Grid(const LandLayout& land)
{
    // Each block below is appended with no padding, in the host's byte order, so the order of the
    // calls is the order of the bytes the reader meets.
    std::string out = "HMAP";
    // The cell size travels as one byte in hundredths: a cell of 2 is written as 200. Rounding
    // keeps a product that lands just under a whole number from losing one.
    const uint8_t head[2] = {2, uint8_t(std::lround(land.cell * 100))};
    Put(out, head, 2);
    const int16_t size[2] = {int16_t(land.width), int16_t(land.height)};
    Put(out, size, 4);
    const float offsets[2] = {0, 0};
    Put(out, offsets, 8);
    // One class each: 1, "ground", in both maps.
    for (const char* tag : {"MAP0", "MAP1"}) {
        out += tag;
        // The last byte, 6, matches the six letters appended after it without a terminator.
        const uint8_t entry[3] = {1, 1, 6};
        Put(out, entry, 3);
        out += "ground";
    }
    out += "GRID";
    // Nodes go out row by row, x running fastest, at four bytes each: a 64 by 64 grid takes 16384
    // bytes.
    for (int y = 0; y < land.height; ++y)
        for (int x = 0; x < land.width; ++x) {
            float z = 0;
            // Hills add up where they overlap, and a node outside all of them stays at 0.
            for (const Hill& h : land.hills) {
                // Node numbers times the cell give the units of the hill's centre: with a cell of
                // 2, a centre at 80 80 sits on node (40, 40).
                const float d = std::hypot(float(x) * land.cell - h.x, float(y) * land.cell - h.y);
                // For radius 24 and height 3 the bump gives 3 at the centre, 1.5 at distance 12
                // and 0 at the rim, so it meets the ground without a step. The strict comparison
                // also means a radius of 0 is never divided by.
                if (d < h.radius)
                    z += h.height * 0.5f * (1 + std::cos(3.14159265f * d / h.radius));
            }
            // Heights are stored in hundredths too: 3 becomes 300.
            const int16_t value = int16_t(std::lround(z * 100));
            const uint8_t classes[2] = {0, 0};
            Put(out, &value, 2);
            Put(out, classes, 2);
        }
    return out;
}

bool ReadColour(std::istringstream& words, uint8_t (&rgb)[3])
{
    // Reading goes through int because >> into a uint8_t would take a single character, '8' out of
    // "84". On failure rgb is left as it was.
    int r = 0, g = 0, b = 0;
    if (!(words >> r >> g >> b))
        return false;
    rgb[0] = uint8_t(r), rgb[1] = uint8_t(g), rgb[2] = uint8_t(b);
    return true;
}

}  // namespace

LandLayout ReadLandLayout(const std::string& text)
{
    LandLayout land;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Without a '#', find gives npos and substr keeps the whole line.
        std::istringstream words(line.substr(0, line.find('#')));
        std::string key;
        if (!(words >> key))
            continue;
        // A key that matches no branch leaves this false, so an unknown word is reported just like
        // a bad number.
        bool read = false;
        if (key == "nodes")
            read = bool(words >> land.width >> land.height);
        else if (key == "cell")
            read = bool(words >> land.cell);
        else if (key == "hill") {
            Hill h{};
            read = bool(words >> h.x >> h.y >> h.radius >> h.height);
            land.hills.push_back(h);
        } else if (key == "ground")
            read = bool(words >> land.meshStep >> land.textureSpan);
        else if (key == "grass")
            read = ReadColour(words, land.grass);
        else if (key == "earth")
            read = ReadColour(words, land.earth) && bool(words >> land.earthAbove >> land.earthNoise);
        if (!read)
            throw std::runtime_error("land.txt(" + std::to_string(number) + "): cannot read \"" + line + "\"");
    }
    // These checks wait for the end because the lines may come in any order. A missing line shows
    // as the default 0; a layout without hills passes and gives flat land.
    if (land.width <= 0 || land.height <= 0 || land.cell <= 0)
        throw std::runtime_error("land.txt: no nodes or no cell size");
    if (land.meshStep <= 0 || land.textureSpan <= 0)
        throw std::runtime_error("land.txt: no ground steps");
    return land;
}

std::string HeightmapOf(const LandLayout& layout)
{
    // What is returned comes from Save, not from these bytes, so a change to Grid has to remain
    // something Load accepts.
    const std::string grid = Grid(layout);
    xScene::xLand::eHeightmap map;
    xIo::eBufferStream in(grid.data(), grid.size());
    map.Load(in, "land.txt");
    xIo::eMemoryStream out;
    map.Save(out);
    std::string bytes(size_t(out.Size()), '\0');
    out.Reset();
    out.Read(bytes.data(), out.Size());
    return bytes;
}

}  // namespace DemoData
