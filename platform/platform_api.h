#pragma once
// Marks the platform layer's exported interface.
#define PLATFORM_API __attribute__((visibility("default")))
