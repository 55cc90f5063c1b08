// The panel: a filled rectangle.
#include "game/guikit/controls/guikit_panel.h"

#include "game/guikit/guikit_drivers_registry.h"
#include "game/guikit/guikit_gui_texture.h"
#include "game/guikit/guikit_render_interface.h"
#include "game/guikit/guikit_texture_resource_manager.h"
#include "game/guikit/internal/guikit_colors.h"

namespace GUI {

// Draws the component's rectangle either as a plain fill or as a named texture tinted with the
// same colour. Both ways take the colour from GetColor, which resolves the name once and keeps the
// result until the property's text changes.
Panel::Panel() { className_ = "Panel"; }

void Panel::FillProperties()
{
    VisualComponent::FillProperties();
    colorId_ = AddProperty("color", PropertyValue::String("white"));
    textureId_ = AddProperty("texture", PropertyValue::String(""));
}

uint32_t Panel::GetColor()
{
    const string& text = GetPropertyValue(colorId_).stringValue;
    // resolved_ is needed for the first call: colorName_ starts empty, so an empty colour name
    // would otherwise match it and return a colour never resolved.
    if (!resolved_ || text != colorName_) {
        color_ = Internal::ResolveColor(text);
        colorName_ = text;
        resolved_ = true;
    }
    return color_;
}

bool Panel::Draw(float)
{
    const ScreenRect r = GetScreenRect();
    const auto left = static_cast<float>(r.x);
    const auto top = static_cast<float>(r.y);
    const auto right = static_cast<float>(r.x + r.width);
    const auto bottom = static_cast<float>(r.y + r.height);
    // The corners go row by row, top left, top right, bottom left, bottom right, not around the
    // edge.
    const Quad quad{{left, top}, {right, top}, {left, bottom}, {right, bottom}};
    const Color color = Internal::Unpacked(GetColor());
    // A named picture is drawn over the rectangle tinted by the colour.
    if (GUITexture* texture = TextureResourceManager::Instance().GetTexture(GetPropertyValue(textureId_).stringValue)) {
        texture->SetSize({r.width, r.height});
        texture->Draw({r.x, r.y}, color);
        return true;
    }
    DriversRegistry::Instance().GetRender().FillQuad(quad, color);
    return true;
}

}  // namespace GUI
