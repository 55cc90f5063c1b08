// The fonts manager and its description file.
#include "game/guikit/guikit_fonts_manager.h"

#include "game/guikit/guikit_driver_interfaces.h"
#include "game/guikit/guikit_gui_log.h"
#include "game/guikit/guikit_texture_resource_manager.h"
#include "game/guikit/internal/guikit_text_words.h"
#include "game/stdlib/stdlib_debug.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_exceptions.h"

namespace GUI {

// Keeps the fonts by upper-case name in one manager, created on the first call. LoadFonts reads
// its file twice, first as texture resources and then as font rows, because a Font looks up its
// resource while it is constructed. GetFont answers from the resulting map.
FontsManager& GetFontsManager()
{
    static FontsManager manager;
    return manager;
}

bool FontsManager::LoadFonts(const string& path, IFileStreamProvider* provider)
{
    if (!TextureResourceManager::Instance().LoadResourceXML(path, provider)) {
        GUI_LOG(StdLib::LogManager::StdErr(), "Failed loaded fonts!");
        return false;
    }
    // Cleared only after the resources have loaded, so a failure above keeps the old fonts. From
    // here on, Font pointers handed out from the map are dead, even if the read below fails.
    Clear();
    DXML::Document document;
    if (!provider->OpenTXML(document, path, DXML::LOAD_DETECT))
        return false;
    const DXML::Node& root = document.GetRoot();
    try {
        for (int i = 0; i < root.GetNodeCount(); ++i) {
            const DXML::Node& row = root.GetNode(i);
            const string name = Internal::Upper(row.GetString("name"));
            // A repeated name replaces the earlier font, while firstName_ stays with the first
            // row.
            fonts_[name] = std::make_unique<Font>(name, row.GetFloat("baseline", 0.0f));
            if (firstName_.empty())
                firstName_ = name;
        }
    } catch (const DXML::DXMLException& error) {
        // The resources file already refuses a row without its name; kept for the fonts' own read.
        GUI_LOG(StdLib::LogManager::StdErr(), "Failed loaded fonts! " << error.what());
        return false;
    }
    return true;
}

void FontsManager::Clear()
{
    fonts_.clear();
    firstName_.clear();
}

Font* FontsManager::GetFont(const string& name)
{
    if (name.empty())
        Debug::AssertExFailed("!font_name.empty()", "Font name is empty", __FILE__, __PRETTY_FUNCTION__, __LINE__);
    const auto found = fonts_.find(Internal::Upper(name));
    if (found != fonts_.end())
        return found->second.get();
    GUI_LOG(StdLib::LogManager::StdErr(), "Font not found: " << name);
    AssertEx(false, "Font not found.\r\nSee log for details");
    // Every caller draws or measures with the answer: the first font, else one measuring 0.
    const auto first = fonts_.find(firstName_);
    // The map is sorted by name, so its first element need not be the file's first row; firstName_
    // remembers that one. After Clear nothing is found here.
    if (first != fonts_.end())
        return first->second.get();
    // Built once and left alone by Clear, so this pointer outlives a reload.
    if (!empty_)
        empty_.reset(Font::MakeEmpty());
    return empty_.get();
}

}  // namespace GUI
