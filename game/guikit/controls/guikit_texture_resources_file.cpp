// The texture resources file "textures.xml".
#include "game/guikit/guikit_driver_interfaces.h"
#include "game/guikit/guikit_gui_log.h"
#include "game/guikit/guikit_plain_resources_manager.h"
#include "game/guikit/guikit_texture_resource_manager.h"
#include "game/guikit/internal/guikit_text_words.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_exceptions.h"

namespace GUI {
namespace {

// Loads texture records from an XML file in two steps: the root's nodes are read into a local
// list, which is merged into the registry once every entry has been read. A file that cannot be
// opened, has no entries or throws a DXML exception is logged, and the method answers false before
// touching the records.
constexpr const char* kLoader = "GUI::TextureResourceManager::LoadResourceXML";

}  // namespace

bool TextureResourceManager::LoadResourceXML(const string& fileName, IFileStreamProvider* provider)
{
    DXML::Document document;
    // A null provider is treated like a file that does not open.
    if (!provider || !provider->OpenTXML(document, fileName, DXML::LOAD_DETECT)) {
        GUI_LOG_AS(StdLib::LogManager::StdErr(), kLoader, "Cannot load xml-file:  " << fileName);
        return false;
    }
    const DXML::Node& root = document.GetRoot();
    if (root.GetNodeCount() == 0) {
        GUI_LOG_AS(StdLib::LogManager::StdErr(), kLoader, "Empty xml-file:  " << fileName);
        return false;
    }
    std::vector<std::pair<string, TextureResourceRecord>> read;
    try {
        for (int i = 0; i < root.GetNodeCount(); ++i) {
            const DXML::Node& entry = root.GetNode(i);
            const string name = Internal::Upper(entry.GetString("name"));
            const string texFile = Internal::Upper(entry.GetString("tex_file"));
            const string tuvFile = Internal::Upper(entry.GetString("tuv_file"));
            // The tuv file is resolved to its resource now, while the texture file is kept as a
            // name.
            read.emplace_back(name, TextureResourceRecord{texFile, GetPlainResourcesManager()->GetResource(tuvFile)});
        }
    } catch (const DXML::DXMLException& error) {
        // An entry without its values refuses the file; the registry stays.
        GUI_LOG_AS(StdLib::LogManager::StdErr(), kLoader, "Cannot load xml-file:  " << fileName << ": " << error.what());
        return false;
    }
    // Assignment by key replaces a record already registered under the name, and of two entries
    // with one name the later wins. Names the file does not mention keep their records.
    for (auto& [name, record] : read)
        records_[name] = record;
    return true;
}

}  // namespace GUI
