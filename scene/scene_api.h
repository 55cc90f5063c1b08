#pragma once
// Marks the scene library's exported interface, and what stays inside it.
#define SCENE_API __attribute__((visibility("default")))
#define SCENE_LOCAL __attribute__((visibility("hidden")))
