#pragma once
// Marks the emitters module's exported interface, and what stays inside it.
#define EMITTERS_API __attribute__((visibility("default")))
#define EMITTERS_LOCAL __attribute__((visibility("hidden")))
