#pragma once
// Marks the editor library's exported interface, and what stays inside it.
#define EDITOR_API __attribute__((visibility("default")))
#define EDITOR_LOCAL __attribute__((visibility("hidden")))
