#pragma once
// Whole games saved into and loaded from "/save/<folder>/" as the menus do.
//
//     const std::string text = SaveGame(run, "Mid");   // "== map\n..." etc.
//     RestoreGame("Mid");                              // the places told
#include <string>

namespace xTest {
class eSceneRunner;
}

// Saves the runner's game into the folder; its files "map", "game.mi" and
// "state.sav", each after a line "== <file>".
std::string SaveGame(const xTest::eSceneRunner& runner, const char* folder);
// Loads the saved game as the menu does: its places told, so that the
// kingdoms are set out again; the scene in game mode.
void RestoreGame(const char* folder);
