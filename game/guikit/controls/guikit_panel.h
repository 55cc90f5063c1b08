#pragma once
// A plain rectangle of the window ("PANEL"): it fills its screen rectangle
// with its "color", a colour name or a hexadecimal ARGB text, or draws its
// "texture" (a texture name) over it tinted by that colour.
//
//     auto* back = root->CreateChild("PANEL", "back", false, false);
//     back->SetPropertyByName("color", GUI::PropertyValue::String("0x80FF0000"));   // half-transparent red
#include "game/game_api.h"
#include "game/guikit/controls/guikit_visual_component.h"

namespace GUI {

class GAME_API Panel : public VisualComponent {
public:
    Panel();
    // Draws the texture sized to the screen rectangle, else fills it.
    bool Draw(float dt) override;
    // The colour of "color": the colour table's when it names one, else the
    // text read as hexadecimal; 0xFFFFFFFE when it is neither.
    uint32_t GetColor();

protected:
    void FillProperties() override;

private:
    int32_t colorId_ = -1;
    int32_t textureId_ = -1;
    string colorName_;  // the text the colour was resolved from
    uint32_t color_ = 0;
    bool resolved_ = false;
};

}  // namespace GUI
