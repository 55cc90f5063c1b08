// Opening a data document from the repository under the outside-data guard.
#include "game/xml/xml_resource_document.h"

#include <exception>

#include "game/stdlib/stdlib_outside_data.h"
#include "game/stdlib/stdlib_report.h"
#include "game/utility/utility_engine_file_stream.h"
#include "game/xml/xml_document.h"

namespace DXML {

string CannotLoadText(const char* name) { return string("Cannot load \"") + name + "\" document."; }

bool LoadResourceDocument(Document& document, const char* name, const xDebug::eWhere& where, const string& failure)
{
    bool loaded = false;
    try {
        // An engine fault is reported by the guard itself; the failure
        // line follows it.
        Game::OutsideData::Run(where, name, [&] {
            Utility::EngineFileStreamIn in(name);
            loaded = in.IsOpen() && document.Load(in, LOAD_DETECT, name);
        });
    } catch (const std::exception& error) {
        Game::ReportError(where, error.what());
        loaded = false;
    }
    if (!loaded)
        Game::ReportError(where, failure.empty() ? CannotLoadText(name) : failure);
    return loaded;
}

}  // namespace DXML
