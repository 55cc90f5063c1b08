#pragma once
// The sound buffers' two curves: the raised-cosine fade and the volume in
// hundredths of a decibel.
#include <cstdint>
#include <vector>

namespace av::internal {

// Unity gain of the fade table's 1.14 fixed point.
inline constexpr int32_t fadeUnity = 16384;

// rate / 25 entries (40 ms of frames) falling from 16384 towards 0.
std::vector<uint16_t> makeFadeTable(uint32_t rate);

// Percent (clamped to 0..100) as hundredths of a decibel: 100 gives 0,
// 0 gives -10000.
int32_t volumeHundredths(int32_t percent);

// The linear gain of hundredths of a decibel: 10^(hundredths / 2000).
float volumeGain(int32_t hundredths);

// Scales count interleaved frames of channels samples by a gain in 1.14
// fixed point.
void scaleFrame(int16_t* frame, uint32_t channels, int32_t gain);

} // namespace av::internal
