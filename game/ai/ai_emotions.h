#pragma once
// The emotion table: each emotion icon's display timing, loaded once at
// engine start from "/gameData/units/unit_emotions.xml". Entry 0 is the
// default record that stands for any emotion the file does not name.
//
//     Game::AI::LoadEmotions(table);
//     const Game::AI::EmotionInfo& fear = Game::AI::FindEmotion(table, eTag("fear"));
//     show(fear.time); hide(fear.pause);
#include "game/game_api.h"
#include "game/stdlib/stdlib_stack_array.h"
#include "loombase/tag.h"

namespace Game::AI {

struct EmotionInfo {
    eTag name;
    // Seconds shown in each cycle, and hidden between two showings.
    float time = 1.0f;
    float pause = 0.0f;
    // Read and kept.
    float success = 1.0f;
};

// Entry 0 and at most seven emotions of the file.
using EmotionTable = StackArray<EmotionInfo, 8>;

inline constexpr const char* kEmotionsPath = "/gameData/units/unit_emotions.xml";

// Appends the default record and the file's emotions, with console lines
// for the load, an empty file, too many emotions, a redefinition and a
// child without "name" (reported and skipped). A file that cannot be read
// leaves the table as it was.
GAME_API void LoadEmotions(EmotionTable& table);
// The first entry of the tag, else entry 0 (a default record for an empty
// table).
GAME_API const EmotionInfo& FindEmotion(const EmotionTable& table, const eTag& tag);

}  // namespace Game::AI
