#pragma once
// The splash window's progress text drawn into its strip: white on black,
// a dot for each '.', the one character the text holds.
#include <cstdint>

#include "app/app_api.h"
#include "base/string.h"

namespace xApp::xInternal {

// Where the dots sit: the strip holds one line of text 16 pixels high.
constexpr int kDotSize = 2;
constexpr int kDotTop = 11;
constexpr int kDotAdvance = 5;

// Fills the width x height strip with black and draws the text from its
// left edge; what passes the right edge is cut.
APP_LOCAL void DrawSplashText(const string& text, uint32_t* strip, int width, int height);

// Lays the strip over the picture at left, top: black adds nothing, white
// whitens what lies under it, the picture's alpha stays; what lies outside
// the picture is cut.
APP_LOCAL void AddSplashStrip(const uint32_t* strip, int stripWidth, int stripHeight, uint32_t* picture, int width,
                              int height, int left, int top);

}  // namespace xApp::xInternal
