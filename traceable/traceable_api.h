#pragma once
// Marks the traceable library's exported interface, and what stays inside it.
#define TRACEABLE_API __attribute__((visibility("default")))
#define TRACEABLE_LOCAL __attribute__((visibility("hidden")))
