#pragma once
// Marks the rix library's exported interface, and what stays inside it.
#define RIX_API __attribute__((visibility("default")))
#define RIX_LOCAL __attribute__((visibility("hidden")))
