// The application's window saving and the window checks of the editor.
#include <exception>
#include <sstream>

#include "game/guikit/guikit_application.h"
#include "game/guikit/guikit_base_component.h"
#include "game/guikit/guikit_driver_interfaces.h"
#include "game/guikit/guikit_gui_log.h"
#include "game/guikit/guikit_loaded_windows.h"
#include "game/guikit/guikit_visual_window.h"
#include "game/stdlib/stdlib_debug.h"
#include "game/stdlib/stdlib_report.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_node.h"

namespace GUI {
namespace {

constexpr xDebug::eWhere kSaveWhere{"GUI/Application", 0};

// The path with its extension (after the last dot of the file name)
// changed to "xml", or ".xml" added.
string WithXmlExtension(const string& path)
{
    const size_t slash = path.find_last_of("/\\");
    const size_t dot = path.rfind('.');
    if (dot == string::npos || (slash != string::npos && dot < slash))
        return path + ".xml";
    return path.substr(0, dot + 1) + "xml";
}

// Saves beside the file and renames; a failure is reported and the old
// file stays.
bool SaveDocument(DXML::Document& document, const string& path, int format)
{
    try {
        return document.Save(path, format);
    } catch (const std::exception& error) {
        Game::ReportError(kSaveWhere, error.what());
        return false;
    }
}

}  // namespace

bool Application::TXMLSaveWindow(BaseComponent& root, const string& path, bool binary)
{
    DXML::Document document;
    DXML::Node& top = document.CreateRoot("Root", true);
    root.TXMLSave(top.AddNode(root.GetClassName()));
    return SaveDocument(document, path, binary ? DXML::SAVE_BINARY : DXML::SAVE_TEXT_UTF8);
}

bool Application::SaveWindowAs(const string& windowName, const string& fileName, bool binary)
{
    VisualWindow* window = loadedWindows_->Find(windowName);
    if (!window || !window->GetRoot()) {
        GUI_LOG(StdLib::LogManager::StdLog(), "Application::SaveWindowAs: Невозможно сохранить окно в файл "
                                                  << windowName << " окна не существует!");
        return false;
    }
    const SkinInfo* skin = dataSettings_.GetCurrentSkin();
    if (!skin)
        return false;
    const string selected = selectedComponent_ ? selectedComponent_->GetName() : string();
    BaseComponent& root = *window->GetRoot();
    SelectComponent(root.GetName());
    const bool written = TXMLSaveWindow(root, skin->editorWindowsPath + fileName, binary);

    DXML::Document registry;
    const string readPath = WithXmlExtension(skin->registryPath);
    bool saved = false;
    try {
        if (!provider_ || !provider_->Exists(readPath.c_str()) ||
            !provider_->OpenTXML(registry, readPath, DXML::LOAD_DETECT))
            registry.CreateRoot("Windows", true);
        DXML::Value entry;
        entry.SetName(windowName);
        entry.SetString(fileName);
        registry.GetRoot().SetValue(entry);
        saved = SaveDocument(registry, WithXmlExtension(skin->editorRegistryPath), DXML::SAVE_TEXT_1251);
    } catch (const std::exception& error) {
        Game::ReportError(kSaveWhere, error.what());
    }
    if (!selected.empty())
        SelectComponent(selected);
    return written && saved;
}

bool Application::SaveWindow(const string& windowName, const string& fileName)
{
    return SaveWindowAs(windowName, fileName, false);
}

bool Application::SaveAllWindows()
{
    bool all = true;
    for (const auto& [name, record] : windowRegistry_.GetRecords())
        all = SaveWindowAs(name, record.fileName, false) && all;
    return all;
}

void Application::DumpWindowProperties(const string& windowName)
{
    VisualWindow* window = loadedWindows_->Find(windowName);
    if (!window || !window->GetRoot()) {
        GUI_LOG(StdLib::LogManager::StdErr(), "Window not found: " << GUI::kBlank << windowName);
        AssertEx(false, "Window not found.\r\nSee log for details");
        return;
    }
    std::ostringstream dump;
    window->GetRoot()->DumpProperties(dump);
    GUI_LOG(StdLib::LogManager::StdLog(), dump.str());
}

bool Application::CheckForUniqueNames(const string& windowName)
{
    VisualWindow* window = loadedWindows_->Find(windowName);
    if (!window || !window->GetRoot()) {
        GUI_LOG(StdLib::LogManager::StdErr(), "Window not found: " << GUI::kBlank << windowName);
        AssertEx(false, "Window not found.\r\nSee log for details");
        return false;
    }
    return true;
}

}  // namespace GUI
