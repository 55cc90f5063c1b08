#pragma once
// Marks the advanced library's exported interface, and what stays inside it.
#define ADVANCED_API __attribute__((visibility("default")))
#define ADVANCED_LOCAL __attribute__((visibility("hidden")))
