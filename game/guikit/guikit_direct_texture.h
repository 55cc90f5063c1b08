#pragma once
// A picture file drawn whole, as a control names it when no unit or set has
// that name.
//
//     GUI::GUIDirectlyLoadedTexture logo("/gui/Logo.dds");   // fetched at once
//     logo.Draw({0, 0}, white);                               // at the picture's size
#include "game/guikit/guikit_gui_texture.h"

namespace GUI {

class GAME_API GUIDirectlyLoadedTexture : public GUITexture {
public:
    // Fetches the driver texture of the file and takes its size.
    explicit GUIDirectlyLoadedTexture(const string& file);

    // Fetches the texture again; the size is re-read when one was bound before.
    bool Draw(const Point& position, const Color& color) override;
    void SetSize(const Point&) override {}
    Point GetSize() override { return Point{width_, height_}; }
    const string& GetName() const override { return file_; }
    TextureInterface* GetDriverTexture() override { return nullptr; }

private:
    string file_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace GUI
