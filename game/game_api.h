#pragma once
// Marks the game library's interface, and what stays inside it. The library
// is static, linked whole into the program and its tests; the marks keep the
// same reading as in the engine's shared libraries.
#define GAME_API __attribute__((visibility("default")))
#define GAME_LOCAL __attribute__((visibility("hidden")))
