#pragma once
// Marks the render library's exported interface, and what stays inside it.
#define RENDER_API __attribute__((visibility("default")))
#define RENDER_LOCAL __attribute__((visibility("hidden")))
