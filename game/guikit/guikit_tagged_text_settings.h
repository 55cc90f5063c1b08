#pragma once
// The rich-text settings of "taggedText.xml": the default face, colour and
// letter spacing, the default block layout, and the switches the labels and
// the text drawing read.
//
//     GUI::GetTaggedTextSettings().Load(document.GetRoot());   // throws on a missing value
//     const GUI::TextLayoutParams& params = GUI::GetTaggedTextSettings().defaultParams;
#include <cstdint>

#include "base/string.h"
#include "game/game_api.h"

namespace DXML {
class Node;
}

namespace GUI {

// A block's margins, first-line indent, line spacing factor and alignment
// ("TAL_LEFT", "TAL_RIGHT", "TAL_CENTER" or "TAL_WIDTH").
struct TextLayoutParams {
    int32_t leftMargin = 0;
    int32_t topMargin = 0;
    int32_t rightMargin = 0;
    int32_t bottomMargin = 0;
    int32_t indent = 0;
    float lineInterval = 0.0f;
    string align = "TAL_WIDTH";
};

// A font name, a colour name or literal, and extra pixels after each character.
struct FontStyle {
    string face;
    string color;
    int32_t kerning = 0;
};

struct GAME_API TaggedTextSettings {
    // Reads "Defaults" and "StandardText" (both required) and, in the
    // application's design mode, "Editor"; a missing value throws the
    // document library's error, the values read before it kept.
    void Load(const DXML::Node& root);

    FontStyle defaultStyle;
    TextLayoutParams defaultParams;
    string fileName;
    bool useTestFile = false;
    bool debugDrawEnabled = false;
    bool processStandardText = false;
    int32_t maxTextLength = 1024;
};

GAME_API TaggedTextSettings& GetTaggedTextSettings();

}  // namespace GUI
