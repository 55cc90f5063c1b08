#pragma once
// The splash picture of the demo: a 24-bit BMP (the splash window reads
// only that form) of a dusk sky over a green hill.
//
//     DemoData::WriteFile(out / DemoData::kSplashPath, DemoData::SplashBitmap());
#include <string>

namespace DemoData {

// The BMP file's bytes, the same every run.
std::string SplashBitmap();

}  // namespace DemoData
