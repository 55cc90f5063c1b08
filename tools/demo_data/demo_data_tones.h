#pragma once
// The demo's tones from their text layout ("tones.txt"): sums of sines with
// a fade in and out, as 16-bit mono WAV files at 22,050 Hz. A name ending in
// ".mp3" takes the seconds alone and is MPEG audio of that length, silent:
// the game plays its music pieces from such files, and the tool has no
// encoder.
//
//     sound/demo/demo_hit.wav 0.15 180 90     # name, seconds, frequencies
//     music/main_menu_music.mp3 4             # name, seconds
#include <cstdint>
#include <string>
#include <vector>

#include "tools/demo_data/demo_data_models.h"

namespace DemoData {

// Hands each tone's WAV bytes to the sink under its name; a line it cannot
// read throws with the line's number.
void MakeTones(const std::string& layout, const FileSink& sink);

// Silent MPEG-1 Layer III frames (32 kbit/s, 44,100 Hz, mono) lasting at
// least the seconds.
std::string SilentMpegFile(float seconds);

// The WAV bytes of the samples (16-bit mono at the rate).
std::string WaveFile(const std::vector<int16_t>& samples, uint32_t rate);

}  // namespace DemoData
