#pragma once
// The GUI's textures by name: the texture resources of "textures.xml" (a
// texture file and its frames), and the lookup that answers a texture set,
// else a texture unit, else a picture file loaded directly.
//
//     GUI::TextureResourceManager& textures = GUI::TextureResourceManager::Instance();
//     textures.LoadResourceXML(platform->rootPath + "textures.xml", provider);
//     GUI::TextureUnitsManager::LoadUnitsFromXMLFile(platform->rootPath + "texture_units.xml", provider);
//     GUI::GUITexture* face = textures.GetTexture("Button_Face");   // case-blind
#include <map>
#include <memory>
#include <vector>

#include "base/string.h"
#include "game/game_api.h"

namespace GUI {

class GUITexture;
class GUIDirectlyLoadedTexture;
class IFileStreamProvider;
struct PlainResource;

struct TextureResourceRecord {
    string texFile;                    // upper case
    PlainResource* resource = nullptr; // the plain resources manager's; null when its file failed
};

class GAME_API TextureResourceManager {
public:
    static TextureResourceManager& Instance();

    // Registers every child of the file's root by its values "name",
    // "tex_file" and "tuv_file", upper-cased; false and logged when the file
    // cannot be loaded, is empty or lacks a value.
    bool LoadResourceXML(const string& fileName, IFileStreamProvider* provider);
    // The record of the name (upper case), or null.
    const TextureResourceRecord* FindResource(const string& name) const;
    // The set, unit or directly loaded texture of the name in any case; null for "".
    GUITexture* GetTexture(const string& name);
    // Forgets the fonts, units, sets, records and direct textures (the GUI's end).
    void Clear();

    bool allowDirectLoading = true;

private:
    TextureResourceManager();
    ~TextureResourceManager();

    std::map<string, TextureResourceRecord> records_;
    std::vector<std::unique_ptr<GUIDirectlyLoadedTexture>> direct_;
};

}  // namespace GUI
