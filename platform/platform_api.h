#pragma once
// Marks the platform layer's exported interface, and what stays inside it.
#define PLATFORM_API __attribute__((visibility("default")))
#define PLATFORM_LOCAL __attribute__((visibility("hidden")))
