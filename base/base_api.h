#pragma once
// Marks the base library's exported interface, and what stays inside it.
#define BASE_API __attribute__((visibility("default")))
#define BASE_LOCAL __attribute__((visibility("hidden")))
