#pragma once
// A texture unit: one frame of a texture atlas, mirrored by its flags, at
// its natural size or, when it stretches, at the size set; and the table of
// units read from "texture_units.xml":
//
//     <Textures>
//       <Texture><s_name>Arrow</s_name><s_file>Atlas</s_file><i_tuv>2</i_tuv>
//         <s_mirror>XY</s_mirror><b_stretch>0</b_stretch><b_filtering>1</b_filtering></Texture>
//     </Textures>
//
//     GUI::TextureUnitsManager::LoadUnitsFromXMLFile("/gui/texture_units.xml", provider);
//     GUI::TextureUnit* arrow = GUI::TextureUnitsManager::Find("ARROW");
#include <map>
#include <memory>
#include <vector>

#include "game/guikit/guikit_gui_texture.h"

namespace GUI {

class IFileStreamProvider;

class GAME_API TextureUnit : public GUITexture {
public:
    // Names upper-cased; the file's texture resource looked up, a missing
    // one or one without frames logged and asserted (the unit measures 0 x 0).
    TextureUnit(const string& name, const string& file, int tuv, int mirror, bool stretch, bool filtering);

    bool Draw(const Point& position, const Color& color) override;
    // Taken only by a unit that stretches.
    void SetSize(const Point& size) override;
    Point GetSize() override;
    const string& GetName() const override { return name_; }

private:
    Point NaturalSize() const;

    string name_;
    string file_;
    int tuv_;
    int mirror_;
    bool stretch_;
    bool filtering_;
    int width_ = 0;
    int height_ = 0;
    const TextureResourceRecord* resource_ = nullptr;
};

class GAME_API TextureUnitsManager {
public:
    // Enters the file's units, a repeated name replacing the earlier unit;
    // false and logged when the file cannot be read, is empty or is not a
    // units file (nothing entered).
    static bool LoadUnitsFromXMLFile(const string& file, IFileStreamProvider* provider);
    // The unit of the upper-case name, or null.
    static TextureUnit* Find(const string& name);
    // The units' (upper-case) names in name order.
    static std::vector<string> Names();
    static void Clear();
};

}  // namespace GUI
