// The application's skins: their descriptions, the change of skin and the
// templates of the skin.
#include <exception>

#include "game/guikit/controls/guikit_platform.h"
#include "game/guikit/guikit_application.h"
#include "game/guikit/guikit_base_component.h"
#include "game/guikit/guikit_component_storage.h"
#include "game/guikit/guikit_driver_interfaces.h"
#include "game/guikit/guikit_logic_window.h"
#include "game/guikit/guikit_stack_window.h"
#include "game/guikit/guikit_templates_manager.h"
#include "game/guikit/guikit_visual_window.h"
#include "game/stdlib/stdlib_report.h"
#include "game/stdlib/stdlib_startup_log.h"
#include "game/stdlib/stdlib_str_utils.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_node.h"

namespace GUI {
namespace {

constexpr xDebug::eWhere kSkinWhere{"GUI/Application", 0};

bool Fails(const char* format, const string& what)
{
    Game::ReportError(kSkinWhere, StrUtils::Format(format, what.c_str()));
    return false;
}

}  // namespace

bool Application::LoadSkins()
{
    const Platform* platform = Platform::GetCurrentPlatform();
    DXML::Document document;
    if (!platform || !provider_ ||
        !provider_->OpenTXML(document, platform->rootPath + "skins.xml", DXML::LOAD_DETECT))
        return Fails("Cannot load skins descriptions from '%s'", "skins.xml");
    const DXML::Node& root = document.GetRoot();
    if (root.GetNodeCount() == 0)
        return Fails("Cannot load skins from '%s'", "skins.xml");
    try {
        for (int i = 0; i < root.GetNodeCount(); ++i) {
            const DXML::Node& skin = root.GetNode(i);
            dataSettings_.AddSkinInfo(skin.GetName(), skin.GetString("folder"), skin.GetString("windows_dir"),
                                      skin.GetString("templates_dir"), skin.GetString("windows_registry_filename"));
        }
    } catch (const std::exception& error) {
        return Fails("Cannot load skins from '%s'", string("skins.xml: ") + error.what());
    }
    return true;
}

void Application::SetSkin(const string& name, bool deferred, bool loadAllWindows)
{
    const string& compared = deferred && !pendingSkinName_.empty() ? pendingSkinName_ : currentSkinName_;
    if (name == compared)
        return;
    StdLib::StartupLog scope("SetSkin");
    if (deferred) {
        pendingSkinName_ = name;
        scope.End();
        return;
    }
    // The open windows, back to front, to open again on the new skin (the
    // stack's own stash may hold an older set).
    const std::vector<StackEntry> open = windowStack_->GetEntries();
    CloseAllWindows();
    scope.Step("Close windows");

    SafeConvertCurrentMessage();
    UnloadWindows();
    // The visual windows are gone: no logic window may keep one.
    RebindLogicWindows();
    const bool found = dataSettings_.SetCurrentSkin(name);
    currentSkinName_ = name;
    pendingSkinName_.clear();
    scope.Step("Unload windows");

    const SkinInfo* skin = found ? dataSettings_.GetCurrentSkin() : nullptr;
    if (skin && binaryMode_) {
        LoadBinarySkin();
        scope.Step("Load binary");
    } else if (skin) {
        LoadWindowsRegistry(skin->registryPath, provider_);
        scope.Step("Load windows registry");
        InitDefaultRuntimePropertiesFromFile();
        scope.Step("Load default runtime properties");
        LoadTemplates();
        scope.Step("Load templates");
        if (loadAllWindows) {
            LoadAllWindows(true);
            scope.Step("Load all windows");
        }
    }
    RebindLogicWindows();
    for (auto at = open.rbegin(); at != open.rend(); ++at)
        windowStack_->Push(at->window, at->layer, at->flags);
    scope.Step("Restore windows stack");
    scope.End();
}

bool Application::LoadBinarySkin()
{
    const Platform* platform = Platform::GetCurrentPlatform();
    const string path = (platform ? platform->rootPath : string()) + currentSkinName_ + ".bin";
    // The game never selects binary skins: their file is not made.
    return Fails("Cannot find binary skin file \"%s\": update the data by running the data compiler", path);
}

bool Application::LoadTemplates()
{
    const SkinInfo* skin = dataSettings_.GetCurrentSkin();
    if (!skin)
        return false;
    string path = skin->templatesPath + "templates.xml";
    int format = DXML::LOAD_DETECT;
    const string binary = skin->templatesPath + "templates.bin";
    if (binaryMode_ && provider_ && provider_->Exists(binary.c_str())) {
        path = binary;
        format = DXML::LOAD_BINARY;
    }
    DXML::Document document;
    if (!provider_ || !provider_->OpenTXML(document, path, format))
        return Fails("Cannot load templates from \"%s\"", path);
    LoadingFileScope file(path);
    try {
        return TemplatesManager::GetTemplatesManager().TXMLLoadTemplates(document.GetRoot());
    } catch (const std::exception& error) {
        Game::ReportError(kSkinWhere, StrUtils::Format("Cannot load templates from \"%s\"", path.c_str()) + ": " +
                                          error.what());
        return false;
    }
}

void Application::UpdateTopWindowTemplates()
{
    LogicWindow* top = GetTopWindow();
    BaseComponent* root = top ? top->GetRootComponent() : nullptr;
    if (!root)
        return;
    // An instance, not the bare prototype: the walk matches the instances
    // of the window by the template name, which only an instance carries.
    const TemplatesManager& templates = TemplatesManager::GetTemplatesManager();
    for (const auto& [name, templ] : templates.GetTemplates())
        if (templ->GetPrototype())
            if (std::unique_ptr<BaseComponent> instance = templates.IntanceTemplate(name))
                root->UpdateTemplateLinks(*instance);
}

}  // namespace GUI
