#pragma once
// Marks the script library's exported interface, and what stays inside it.
#define SCRIPT_API __attribute__((visibility("default")))
#define SCRIPT_LOCAL __attribute__((visibility("hidden")))
