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

struct Hill {
    float x, y, radius, height;
};

void Put(std::string& out, const void* p, size_t n) { out.append(static_cast<const char*>(p), n); }

// The grid as the reader takes it: version 2, every node ground.
std::string Grid(int width, int height, float cell, const std::vector<Hill>& hills)
{
    std::string out = "HMAP";
    const uint8_t head[2] = {2, uint8_t(std::lround(cell * 100))};
    Put(out, head, 2);
    const int16_t size[2] = {int16_t(width), int16_t(height)};
    Put(out, size, 4);
    const float offsets[2] = {0, 0};
    Put(out, offsets, 8);
    // One class each: 1, "ground", in both maps.
    for (const char* tag : {"MAP0", "MAP1"}) {
        out += tag;
        const uint8_t entry[3] = {1, 1, 6};
        Put(out, entry, 3);
        out += "ground";
    }
    out += "GRID";
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float z = 0;
            for (const Hill& h : hills) {
                const float d = std::hypot(float(x) * cell - h.x, float(y) * cell - h.y);
                if (d < h.radius)
                    z += h.height * 0.5f * (1 + std::cos(3.14159265f * d / h.radius));
            }
            const int16_t value = int16_t(std::lround(z * 100));
            const uint8_t classes[2] = {0, 0};
            Put(out, &value, 2);
            Put(out, classes, 2);
        }
    return out;
}

}  // namespace

std::string HeightmapOf(const std::string& layout)
{
    int width = 0, height = 0;
    float cell = 0;
    std::vector<Hill> hills;
    std::istringstream lines(layout);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string key;
        if (!(words >> key))
            continue;
        bool read = false;
        if (key == "nodes")
            read = bool(words >> width >> height);
        else if (key == "cell")
            read = bool(words >> cell);
        else if (key == "hill") {
            Hill h{};
            read = bool(words >> h.x >> h.y >> h.radius >> h.height);
            hills.push_back(h);
        }
        if (!read)
            throw std::runtime_error("land.txt(" + std::to_string(number) + "): cannot read \"" + line + "\"");
    }
    if (width <= 0 || height <= 0 || cell <= 0)
        throw std::runtime_error("land.txt: no nodes or no cell size");
    const std::string grid = Grid(width, height, cell, hills);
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
