#pragma once
// Marks the video library's exported interface, and what stays inside it.
#define VIDEO_API __attribute__((visibility("default")))
#define VIDEO_LOCAL __attribute__((visibility("hidden")))
