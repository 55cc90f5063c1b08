// The application's start-up in timed steps, and its shutdown.
#include <exception>

#include "game/guikit/controls/guikit_platform.h"
#include "game/guikit/guikit_actions_manager.h"
#include "game/guikit/guikit_application.h"
#include "game/guikit/guikit_color_table.h"
#include "game/guikit/guikit_driver_interfaces.h"
#include "game/guikit/guikit_fonts_manager.h"
#include "game/guikit/guikit_gui_log.h"
#include "game/guikit/guikit_loaded_windows.h"
#include "game/guikit/guikit_component_clipboard.h"
#include "game/guikit/guikit_logic_window_manager.h"
#include "game/guikit/guikit_plain_resources_manager.h"
#include "game/guikit/guikit_priority_key_map.h"
#include "game/guikit/guikit_tagged_text_settings.h"
#include "game/guikit/guikit_templates_manager.h"
#include "game/guikit/guikit_texture_resource_manager.h"
#include "game/guikit/guikit_texture_unit.h"
#include "game/guikit/guikit_textures_set.h"
#include "game/stdlib/stdlib_debug.h"
#include "game/stdlib/stdlib_report.h"
#include "game/stdlib/stdlib_startup_log.h"
#include "game/stdlib/stdlib_str_utils.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_node.h"

namespace GUI {
namespace {

// Brings the GUI up in a fixed order of timed steps and takes it down again. Init reads the
// settings and tagged text, then colours, keys, textures, fonts, units and sets, then the skins
// and component classes, and last applies the skin and sets up the logic windows. Settings, tagged
// text or skins that fail to load stop it with false, while missing pictures are logged and it
// goes on. Shutdown releases the logic windows first, then the loaded windows, and the resources
// last.
constexpr xDebug::eWhere kInitWhere{"GUI/Application::Init", 0};
constexpr int kDetectFormat = 2;

// Shared by the whole program rather than held per application; it stays 0 until Init has read the
// settings.
float inputCursorBlinkTime = 0.0f;

// A missing or unreadable file: the report, and start-up stops.
bool FileFails(const char* format, const string& path)
{
    Game::ReportError(kInitWhere, StrUtils::Format(format, path.c_str()));
    return false;
}

// Ends the scope where start-up stopped; false.
bool Stopped(StdLib::StartupLog& scope, StdLib::LogPlace where = StdLib::Here())
{
    // Ends the scope and gives false in one call, so a failing step can leave Init with a single
    // return statement.
    scope.End(where);
    return false;
}

// Reads the file through the provider; false after the report.
bool LoadFile(IFileStreamProvider& provider, DXML::Document& document, const string& path)
{
    // FileFails runs just when the open failed and itself returns false, so the result is false
    // exactly when the report was made.
    return provider.OpenTXML(document, path, kDetectFormat) || FileFails("Cannot load file \"%s\"", path);
}

// A picture or font file that did not load: its loader logged why; the GUI
// starts without what it held (its windows draw without those pictures).
void PicturesMissing(const char* text)
{
    GUI_LOG(StdLib::LogManager::StdErr(), text);
}

}  // namespace

float Application::InputCursorBlinkTime() { return inputCursorBlinkTime; }

bool Application::Init(bool loadAllWindows, bool textFiles, ICursor* cursor, IFileStreamProvider* provider)
{
    StdLib::StartupLog scope("Application::Init");
    GUI_LOG(StdLib::LogManager::StdLog(),
            "Creating GUI application from " << GUI::kBlank << (textFiles ? "text" : "binary") << " " << " files...");
    const Platform* platform = Platform::GetCurrentPlatform();
    // Both are needed by the steps below, so Init stops here before it changes a member.
    if (platform == nullptr || provider == nullptr) {
        Assert(provider != NULL);
        return Stopped(scope);
    }
    // Kept for window files loaded long after Init, so the provider must outlive the loading of
    // windows.
    provider_ = provider;
    binaryMode_ = !textFiles;
    const string settingsPath = platform->rootPath + "settings.xml";

    txmlCache_ = std::make_unique<TXMLCache>(provider);
    scope.Step("Create TXML cache");
    Assert(cursor != NULL);
    // A missing cursor trips the assertion but does not stop start-up: the driver set earlier, if
    // there is one, stays in use.
    if (cursor)
        SetCursorDriver(cursor);
    scope.Step("Init cursor driver");

    // FileFails returns false, so the || goes on to Stopped, whose false is the result: the report
    // comes first, then the scope ends.
    if (!provider->Exists(settingsPath.c_str()))
        return FileFails("Cannot find file \"%s\"", settingsPath) || Stopped(scope);
    DXML::Document settings;
    if (!LoadFile(*provider, settings, settingsPath))
        return Stopped(scope);
    scope.Step("Load settings");

    // Held in a local until SetSkin near the end, because the skins it names are described only by
    // LoadSkins.
    string currentSkin;
    try {
        const DXML::Node& root = settings.GetRoot();
        currentSkin = root.GetString("current_skin");
        inputCursorBlinkTime = root.GetExistingNode("Mouse").GetFloat("inputCursorBlinkTime");
    } catch (const std::exception& error) {
        // A value the file lacks or holds in another type.
        Game::ReportError(kInitWhere, StrUtils::Format("Cannot load file \"%s\"", settingsPath.c_str()) + ": " +
                                          error.what());
        return Stopped(scope);
    }
    DXML::Document taggedText;
    const string taggedTextPath = platform->commonPath + "taggedText.xml";
    if (!LoadFile(*provider, taggedText, taggedTextPath))
        return Stopped(scope);
    try {
        GetTaggedTextSettings().Load(taggedText.GetRoot());
    } catch (const std::exception& error) {
        Game::ReportError(kInitWhere, StrUtils::Format("Cannot load file \"%s\"", taggedTextPath.c_str()) + ": " +
                                          error.what());
        return Stopped(scope);
    }
    scope.Step("Apply settings");

    // A new start reads the pictures and fonts anew.
    TextureResourceManager::Instance().Clear();
    // Made again with this provider, so nothing read through an earlier one is kept. It has to
    // stand before the textures, fonts, units and sets are read.
    PlainResourcesManager::Destroy();
    PlainResourcesManager::Create(provider);
    scope.Step("load PlainResourcesManager");
    // On a first start there is no table to destroy; after an earlier one there may be.
    if (Dwcolors::ColorTable::Exists())
        Dwcolors::ColorTable::Destroy();
    Dwcolors::ColorTable::Create(platform->commonPath + "colors.xml", provider);
    scope.Step("load ColorTable");
    GetPriorityKeyMap().Load(provider, platform->locPath);
    scope.Step("load PriorityKeyMap");
    if (!TextureResourceManager::Instance().LoadResourceXML(platform->rootPath + "textures.xml", provider))
        PicturesMissing("texturesLoaded");
    scope.Step("load textures xml");
    GetFontsManager().LoadFonts(platform->rootPath + "fonts.xml", provider);
    scope.Step("load fonts");
    // The two results are kept apart so that the sets are read even when the units failed; one
    // message covers either failure.
    const bool units = TextureUnitsManager::LoadUnitsFromXMLFile(platform->rootPath + "texture_units.xml", provider);
    scope.Step("load texture units xml");
    const bool sets = TexturesSetManager::LoadTexturesSetsFromXMLFile(platform->rootPath + "texture_sets.xml", provider);
    if (!units || !sets)
        PicturesMissing("Неудалось загрузить описания текстур GUI из texture_units.xml и texture_sets.xml");
    scope.Step("load texture sets xml");
    // A new start describes the skins anew.
    dataSettings_.Clear();
    // Both names are emptied: a skin change still pending from an earlier run would otherwise be
    // applied by the next Update.
    currentSkinName_.clear();
    pendingSkinName_.clear();
    if (!LoadSkins())
        return Stopped(scope);
    scope.Step("load skins");
    // Windows are built from class names through CreateComponent, so this comes before SetSkin,
    // which may load them.
    InitComponentFabric();
    scope.Step("init fabric");
    SetSkin(currentSkin, false, loadAllWindows);
    scope.Step("Set skin");
    // The result is dropped: the call is there to bring the manager up at a timed step.
    ActionsManager::Instance();
    scope.Step("init actions manager");
    // Made once: a start after the game made its windows leaves them be.
    if (!LogicWindowManager::Get().IsInitialize())
        LogicWindowManager::Get().InitializeAll();
    scope.Step("Logic Windows Initialize");
    scope.End();
    return true;
}

void Application::Shutdown()
{
    // The logic windows are released while the windows and components they work with still exist.
    LogicWindowManager::Get().ReleaseAll();
    shutDown_ = true;
    // The message state is closed before UnloadWindows, so its call to SafeConvertCurrentMessage
    // returns at once and leaves the slots alone.
    isBuildMessage_ = false;
    refusedMessageOpen_ = false;
    UnloadWindows();
    RebindLogicWindows();
    TemplatesManager::GetTemplatesManager().Clear();
    GetComponentClipboard().Clear();
    componentClasses_.clear();
    inputSpies_.clear();
    // The fonts, units and sets stand on the resources: they go first.
    TextureResourceManager::Instance().Clear();
    PlainResourcesManager::Destroy();
    // The table may be absent, for instance when Init stopped before making it.
    if (Dwcolors::ColorTable::Exists())
        Dwcolors::ColorTable::Destroy();
}

}  // namespace GUI
