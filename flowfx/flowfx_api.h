#pragma once
// Marks the flowfx module's exported interface, and what stays inside it.
#define FLOWFX_API __attribute__((visibility("default")))
#define FLOWFX_LOCAL __attribute__((visibility("hidden")))
