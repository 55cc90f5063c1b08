#pragma once
// Marks the io library's exported interface, and what stays inside it.
#define IO_API __attribute__((visibility("default")))
#define IO_LOCAL __attribute__((visibility("hidden")))
