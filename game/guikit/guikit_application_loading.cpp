// The application's window loading: the registry, the window files and the
// loaded-windows table.
#include <exception>

#include "game/guikit/guikit_application.h"
#include "game/guikit/guikit_base_component.h"
#include "game/guikit/guikit_component_storage.h"
#include "game/guikit/guikit_driver_interfaces.h"
#include "game/guikit/guikit_gui_log.h"
#include "game/guikit/guikit_loaded_windows.h"
#include "game/guikit/guikit_logic_window.h"
#include "game/stdlib/stdlib_report.h"
#include "game/stdlib/stdlib_str_utils.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_node.h"

namespace GUI {
namespace {

// Turns registry records and window nodes into component trees and keeps the trees by window name
// in the loaded-windows table. LoadWindow goes from name to record to file, LoadWindowFromNode
// takes a node already read, and both build the root in LoadComponentFromNode and hand it to
// RegisterWindow. Bad data is reported or logged and gives false, null or a negative index. Before
// the table changes, an open message is detached from its component.
constexpr xDebug::eWhere kLoadWhere{"GUI/Application", 0};

}  // namespace

bool Application::LoadWindow(const string& name)
{
    // A loaded window counts as success, so the call can be repeated without reading the file
    // again.
    if (loadedWindows_->Find(name))
        return true;
    // A message being built may point straight at a component, so it is detached before the set of
    // windows changes.
    SafeConvertCurrentMessage();
    const WindowRecord* record = windowRegistry_.Find(name);
    if (!record) {
        GUI_LOG(StdLib::LogManager::StdErr(), "Window '" << name << "' not found in registry");
        return false;
    }
    const SkinInfo* skin = dataSettings_.GetCurrentSkin();
    // The two parts are joined as they are, so windowsPath has to end with its separator:
    // "skin/windows/" and "menu.xml" give "skin/windows/menu.xml". Without a current skin the file
    // name stands alone.
    const string path = (skin ? skin->windowsPath : string()) + record->fileName;
    std::unique_ptr<BaseComponent> root = TXMLLoadWindowFromFile(path);
    if (!root) {
        // A missing or broken file is data: reported, where it was asserted.
        GUI_LOG(StdLib::LogManager::StdErr(), "Cannot load window from file " << GUI::kBlank << path);
        Game::ReportError(kLoadWhere, "Cannot load window from file  " + path);
        return false;
    }
    return RegisterWindow(name, std::move(root)) >= 0;
}

std::unique_ptr<BaseComponent> Application::TXMLLoadWindowFromFile(const string& path)
{
    // Also covers a call before Init, when no provider is set.
    if (!provider_ || !provider_->Exists(path.c_str())) {
        GUI_LOG(StdLib::LogManager::StdErr(), "Failed load window from file " << GUI::kBlank << path);
        return nullptr;
    }
    DXML::Document document;
    provider_->OpenTXML(document, path, DXML::LOAD_DETECT);
    const DXML::Node& root = document.GetRoot();
    if (root.GetNodeCount() == 0) {
        GUI_LOG(StdLib::LogManager::StdLog(), "Component not contains nodes");
        return nullptr;
    }
    // A named local, so it lasts through the load and ends with it, also when the load throws.
    LoadingFileScope file(path);
    try {
        // The first child node is the window's root component; further nodes at this level are not
        // read.
        return LoadComponentFromNode(root.GetNode(0));
    } catch (const std::exception& error) {
        // A value missing or of the wrong type: the window does not load.
        Game::ReportError(kLoadWhere, "Failed load window from file " + path + ": " + error.what());
        return nullptr;
    }
}

std::unique_ptr<BaseComponent> Application::LoadComponentFromNode(const DXML::Node& node)
{
    // What a file names is data: an unknown class or a template that cannot
    // be instanced is reported, where it was asserted.
    const string& rootClassName = node.GetName();
    // The node's name is the class to create: a node "Panel" asks for the class "Panel".
    std::unique_ptr<BaseComponent> component = CreateComponent(rootClassName);
    if (!component) {
        Game::ReportError(kLoadWhere, "component: the class " + rootClassName + " is not registered");
        return nullptr;
    }
    // On failure the half-loaded component is destroyed with its unique_ptr when null is returned.
    if (!component->TXMLLoad(node)) {
        Game::ReportError(kLoadWhere, "loaded: the template " + component->GetTemplateName() + " of " +
                                          component->GetName() + " is not registered");
        return nullptr;
    }
    return component;
}

bool Application::LoadWindowFromNode(const DXML::Node& node)
{
    const string& name = node.GetName();
    // Unlike LoadWindow, a window already loaded is an error here, since the node's content would
    // not be used.
    if (loadedWindows_->Find(name)) {
        Game::ReportError(kLoadWhere, "guiWindow == NULL: the window " + name + " is loaded already");
        return false;
    }
    SafeConvertCurrentMessage();
    std::unique_ptr<BaseComponent> window;
    try {
        // The node's own name is the window's name and its "Panel" child the root: a node "Menu"
        // with a "Panel" inside becomes the window "Menu".
        window = LoadComponentFromNode(node.GetExistingNode("Panel"));
    } catch (const std::exception& error) {
        // A node without its "Panel" or with a value of the wrong type.
        Game::ReportError(kLoadWhere, "Failed load window " + name + ": " + error.what());
        return false;
    }
    return window && RegisterWindow(name, std::move(window)) >= 0;
}

bool Application::LoadWindowsFromNode(const DXML::Node& node)
{
    bool all = true;
    for (int i = 0; i < node.GetNodeCount(); ++i)
        all = LoadWindowFromNode(node.GetNode(i)) && all;
    return all;
}

bool Application::LoadAllWindows(bool textMode)
{
    if (!textMode) {
        // The game never reads the binary windows; their file is not made.
        const SkinInfo* skin = dataSettings_.GetCurrentSkin();
        Game::ReportError(kLoadWhere, "Cannot find \"windows.bin\" in \"" + (skin ? skin->folderPath : string()) +
                                          "\": update the data by running the data compiler");
        return false;
    }
    bool all = true;
    for (const auto& [name, record] : windowRegistry_.GetRecords())
        if (!IsComponentClass(name))
            all = LoadWindow(name) && all;
    return all;
}

int32_t Application::RegisterWindow(const string& name, std::unique_ptr<BaseComponent> root)
{
    if (!root)
        return -1;
    // The root takes the window's name, so FindComponent with that name for both window and
    // component returns the root itself.
    root->SetName(name);
    root->AssignAlias(name);
    if (loadedWindows_->Find(name)) {
        Game::ReportError(kLoadWhere, "guiWindow == NULL: the window " + name + " is loaded already");
        // The root passed in is owned by this call and destroyed when it is refused.
        return -1;
    }
    return loadedWindows_->Add(name, std::move(root));
}

bool Application::AddWindow(const string& name, std::unique_ptr<BaseComponent> root)
{
    // Checked before the open message is touched, so a refused window leaves it as it was. A taken
    // name is refused without a report, unlike in RegisterWindow.
    if (name.empty() || !root || loadedWindows_->Find(name))
        return false;
    SafeConvertCurrentMessage();
    root->SetName(name);
    root->AssignAlias("root");
    return loadedWindows_->Add(name, std::move(root)) >= 0;
}

void Application::UnloadWindows()
{
    // Comes before Clear, while a component the open message points to still exists.
    SafeConvertCurrentMessage();
    // Left set, the pointer would lead to a destroyed component, and the next selection would call
    // SetSelected on it.
    selectedComponent_ = nullptr;  // the roots go unannounced
    loadedWindows_->Clear();
    // No logic window keeps a window that is gone.
    RebindLogicWindows();
}

bool Application::LoadWindowsRegistry(const string& path, IFileStreamProvider* provider)
{
    if (!provider || !provider->Exists(path.c_str())) {
        // A registry that is missing or cannot be opened leaves the records held so far unchanged.
        Game::ReportError(kLoadWhere, StrUtils::Format("Cannot find registry xml file \"%s\"", path.c_str()));
        return false;
    }
    DXML::Document document;
    if (!provider->OpenTXML(document, path, DXML::LOAD_DETECT)) {
        Game::ReportError(kLoadWhere, StrUtils::Format("Cannot open registry xml file \"%s\"", path.c_str()));
        return false;
    }
    windowRegistry_.LoadFromNode(document.GetRoot());
    return true;
}

}  // namespace GUI
