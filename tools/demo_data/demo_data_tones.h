#pragma once
// The demo's tones from their text layout ("tones.txt"): sums of sines with
// a fade in and out, as 16-bit mono WAV files at 22,050 Hz.
//
//     sound/demo/demo_hit.wav 0.15 180 90     # name, seconds, frequencies
#include <cstdint>
#include <string>
#include <vector>

#include "tools/demo_data/demo_data_models.h"

namespace DemoData {

// Hands each tone's WAV bytes to the sink under its name; a line it cannot
// read throws with the line's number.
void MakeTones(const std::string& layout, const FileSink& sink);

// The WAV bytes of the samples (16-bit mono at the rate).
std::string WaveFile(const std::vector<int16_t>& samples, uint32_t rate);

}  // namespace DemoData
