#pragma once
// Marks the loombase library's exported interface, and what stays inside it.
#define LOOMBASE_API __attribute__((visibility("default")))
#define LOOMBASE_LOCAL __attribute__((visibility("hidden")))
