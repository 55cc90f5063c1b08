#pragma once
// Marks the geometry library's exported interface, and what stays inside it.
#define GEOMETRY_API __attribute__((visibility("default")))
#define GEOMETRY_LOCAL __attribute__((visibility("hidden")))
// Marks a type that the matrices and longer vectors hand out as a view of
// their own floats (a row, the position, the first components): accesses
// through it may touch any float, so the optimiser keeps them in order
// with accesses through the float arrays they view.
#define GEOMETRY_VIEW __attribute__((may_alias))
