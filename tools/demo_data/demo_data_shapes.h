#pragma once
// The solids the demo's models are made of, as triangles with flat
// normals and texture coordinates: boxes, prisms, cylinders and cones
// standing on their base, z up. Each vertex may name the bone it follows.
//
//     DemoData::Solid solid;
//     DemoData::AddShape(solid, DemoData::Shape{"box", {0, 0, 0}, {4, 4, 3}, 0});
//     solid.vertices.size();   // 24: four a side
#include <cstdint>
#include <string>
#include <vector>

namespace DemoData {

struct Point {
    float x = 0, y = 0, z = 0;
};

struct Vertex {
    Point position;
    Point normal;
    float u = 0, v = 0;
    uint8_t bone = 0;
};

struct Solid {
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    Point min{1e9f, 1e9f, 1e9f};
    Point max{-1e9f, -1e9f, -1e9f};
};

// One part of a model: its kind ("box", "prism", "cylinder", "cone"), the
// centre of its base, its full size and the bone it follows.
struct Shape {
    std::string kind;
    Point base;
    Point size;
    uint8_t bone = 0;
};

// Appends the shape's triangles; false for a kind it does not know.
bool AddShape(Solid& solid, const Shape& shape);

}  // namespace DemoData
