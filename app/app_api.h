#pragma once
// Marks the app library's exported interface, and what stays inside it.
#define APP_API __attribute__((visibility("default")))
#define APP_LOCAL __attribute__((visibility("hidden")))
