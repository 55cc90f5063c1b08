#pragma once
// Marks the ui library's exported interface, and what stays inside it.
#define UI_API __attribute__((visibility("default")))
#define UI_LOCAL __attribute__((visibility("hidden")))
