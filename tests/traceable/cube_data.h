#pragma once
// Binary polyhedron data of the tests: a cube of side 1 with corners at
// 0…1 on each axis, twelve triangles wound so that their normals point
// inwards, sides 1…6 (front, top, left, right, back, bottom), and ways to
// spoil it.
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "base/string.h"
#include "io/buffer_stream.h"
#include "traceable/polyhedron.h"

namespace xTest {

struct ePolyData {
    std::vector<uint8_t> bytes;

    ePolyData& Word(uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(uint8_t(v >> (8 * i)));
        return *this;
    }
    ePolyData& Half(uint16_t v)
    {
        bytes.push_back(uint8_t(v));
        bytes.push_back(uint8_t(v >> 8));
        return *this;
    }
    ePolyData& Float(float f)
    {
        uint32_t v;
        std::memcpy(&v, &f, 4);
        return Word(v);
    }
    ePolyData& Tag(const char* four) { return Word(uint32_t(four[0]) | uint32_t(four[1]) << 8 | uint32_t(four[2]) << 16 | uint32_t(four[3]) << 24); }
    string Hex() const
    {
        static const char digits[] = "0123456789ABCDEF";
        string text;
        for (uint8_t b : bytes)
            text += digits[b >> 4], text += digits[b & 15];
        return text;
    }
};

// Corner k has x = bit 0, y = bit 1, z = bit 2.
inline const std::vector<uint16_t>& CubeTriangles()
{
    // Per face (side order front +X, top +Z, left +Y, right −Y, back −X,
    // bottom −Z), two triangles; Cube winds them.
    static const std::vector<uint16_t> t = {
        1, 3, 7, 1, 7, 5,  // +X
        4, 5, 7, 4, 7, 6,  // +Z
        2, 6, 7, 2, 7, 3,  // +Y
        0, 1, 5, 0, 5, 4,  // −Y
        0, 4, 6, 0, 6, 2,  // −X
        0, 2, 3, 0, 3, 1,  // −Z
    };
    return t;
}

// The triangles wound inwards; swap turns triangle number swap round, −2
// every one.
inline std::vector<uint16_t> WoundTriangles(int swap = -1)
{
    std::vector<uint16_t> t = CubeTriangles();
    const auto corner = [](int k, int axis) { return float((k >> axis) & 1) - 0.5f; };
    for (size_t i = 0; i < t.size(); i += 3) {
        // (b − a) × (c − a) must point to the centre, that is against a.
        float u[3], v[3];
        for (int axis = 0; axis < 3; ++axis) {
            u[axis] = corner(t[i + 1], axis) - corner(t[i], axis);
            v[axis] = corner(t[i + 2], axis) - corner(t[i], axis);
        }
        const float n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
        const bool outwards = n[0] * corner(t[i], 0) + n[1] * corner(t[i], 1) + n[2] * corner(t[i], 2) > 0;
        if (outwards != (swap == -2))
            std::swap(t[i + 1], t[i + 2]);
    }
    if (swap >= 0)
        std::swap(t[size_t(3 * swap + 1)], t[size_t(3 * swap + 2)]);
    return t;
}

// The cube's blocks, wound as WoundTriangles(swap).
inline ePolyData Cube(int swap = -1, float size = 1)
{
    ePolyData d;
    d.Word(0).Tag("VERT").Word(8);
    for (int k = 0; k < 8; ++k)
        d.Float(size * float(k & 1)).Float(size * float((k >> 1) & 1)).Float(size * float((k >> 2) & 1));
    const std::vector<uint16_t> t = WoundTriangles(swap);
    d.Tag("INDX").Word(uint32_t(t.size()));
    for (uint16_t i : t)
        d.Half(i);
    d.Tag("SIDE").Word(12);
    for (int k = 0; k < 12; ++k)
        d.bytes.push_back(uint8_t(1 + k / 2));
    return d;
}

// A polyhedron that loads from bytes.
struct eLoadable : xTraceable::ePolyhedron {
    void LoadBytes(const ePolyData& data)
    {
        xIo::eBufferStream stream(data.bytes.data(), data.bytes.size());
        ePolyhedron::Load(stream);
    }
};

}  // namespace xTest
