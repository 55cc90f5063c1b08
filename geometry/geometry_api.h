#pragma once
// Marks the geometry library's exported interface, and what stays inside it.
#define GEOMETRY_API __attribute__((visibility("default")))
#define GEOMETRY_LOCAL __attribute__((visibility("hidden")))
