#pragma once
// Marks the io library's exported interface.
#define IO_API __attribute__((visibility("default")))
