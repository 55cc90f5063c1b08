// The file stream provider's document load.
#include <memory>

#include "game/guikit/guikit_driver_interfaces.h"
#include "game/guikit/guikit_gui_log.h"
#include "game/stdlib/stdlib_outside_data.h"
#include "game/stdlib/stdlib_str_utils.h"
#include "game/stdlib/stdlib_stream.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_exceptions.h"

namespace GUI {

// Opens the path through the provider's own Open and loads the document from that stream, turning
// failures of the stream or the parser into a false result.
bool IFileStreamProvider::OpenTXML(DXML::Document& document, const string& path, int format)
{
    static constexpr xDebug::eWhere kGuiFile{"GUI/FileStreamProvider", 0};
    std::unique_ptr<StdLib::IStreamIn> in(Open(path.c_str()));
    if (!in)
        return false;
    bool loaded = false;
    try {
        // Thrown inside the try, so that an unopened stream is logged by the same handler as a
        // parser error.
        if (!in->IsOpen())
            throw DXML::EFileIOException(
                StrUtils::Format("Cannot load TXML from not opened stream '%s'!", path.c_str()));
        // A data error the engine would make fatal becomes the game's report.
        const bool ran = Game::OutsideData::Run(kGuiFile, path.c_str(),
                                                [&] { loaded = document.Load(*in, format, path.c_str()); });
        // Both must hold: the guarded run finished and the load itself succeeded.
        loaded = ran && loaded;
    } catch (const DXML::DXMLException& error) {
        GUI_LOG(StdLib::LogManager::StdErr(), error.what());
        loaded = false;
    }
    return loaded;
}

}  // namespace GUI
