#pragma once
// The bytes of a small ".heightmap" made at run time, for the land's tests
// and benchmarks.
//
//     const std::string bytes = xTest::HeightmapBytes(
//         21, 21, 0.0f, [](int x, int) { return 0.1f * float(x); },
//         [](int, int) { return std::make_pair(1, 1); });
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

namespace xTest {

// A ".heightmap" of width × height nodes of standard cells (0.5), node
// (0, 0) at (−offset, −offset); altitude(x, y) in units and the PP and II
// class of every node (the built-in names are written into the maps).
template <class Altitude, class Type>
std::string HeightmapBytes(int width, int height, float offset, Altitude altitude, Type type)
{
    std::string bytes = "HMAP";
    const auto put = [&bytes](const void* data, size_t size) { bytes.append(static_cast<const char*>(data), size); };
    const auto put8 = [&bytes](int v) { bytes.push_back(char(uint8_t(v))); };
    const auto put16 = [&put](int v) {
        const int16_t w = int16_t(v);
        put(&w, 2);
    };
    const auto name = [&](const char* text) {
        put8(int(std::strlen(text)));
        bytes += text;
    };
    put8(2);
    put8(50);
    put16(width);
    put16(height);
    put(&offset, 4);
    put(&offset, 4);
    const char* pp[] = {"undef", "ground", "no_pass", "shallow_water", "water", "deep_water"};
    const char* ii[] = {"undef", "ground", "air", "underwater", "shallow_water", "water", "deep_water"};
    bytes += "MAP0";
    put8(6);
    for (int i = 0; i < 6; ++i) {
        put8(i);
        name(pp[i]);
    }
    bytes += "MAP1";
    put8(7);
    for (int i = 0; i < 7; ++i) {
        put8(i);
        name(ii[i]);
    }
    bytes += "GRID";
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            put16(int(altitude(x, y) * 100.0f));
            const std::pair<int, int> t = type(x, y);
            put8(t.first);
            put8(t.second);
        }
    return bytes;
}

}  // namespace xTest
