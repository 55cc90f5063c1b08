// The game's GUI binding.
#include "game/gui/gui_init.h"

#include "game/gamestates/gamestates_after_match_action.h"
#include "game/gamestates/gamestates_application.h"
#include "game/gui/gui_aftermath_window.h"
#include "game/gui/gui_flow_windows.h"
#include "game/gui/gui_localizer.h"
#include "game/gui/gui_main_game_window.h"
#include "game/gui/gui_menu_windows.h"
#include "game/gui/gui_multiplayer_windows.h"
#include "game/guikit/binding/guikit_gui_cursor.h"
#include "game/guikit/binding/guikit_loom_input_driver.h"
#include "game/guikit/binding/guikit_loom_render.h"
#include "game/guikit/binding/guikit_vh_file_stream_provider.h"
#include "game/guikit/controls/guikit_platform.h"
#include "game/guikit/controls/guikit_control_classes.h"
#include "game/guikit/guikit_application.h"
#include "game/guikit/guikit_drivers_registry.h"
#include "game/guikit/guikit_logic_window_manager.h"
#include "game/guikit/guikit_window_registrator.h"
#include "game/sound/sound_interface_sound_manager.h"
#include "game/stdlib/stdlib_debug.h"
#include "game/stdlib/stdlib_log.h"
#include "game/stdlib/stdlib_report.h"
#include "game/stdlib/stdlib_startup_log.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_exceptions.h"
#include "game/xml/xml_node.h"

namespace Game {
namespace {

constexpr xDebug::eWhere kInitWhere{"Game/InitGUI", 0};
// The GUI's folders of each platform.
constexpr const char* kFoldersName = "/Folders.xml";

bool g_isGUIInitialized = false;
// The folders of the running platform, read from the folders file.
GUI::Platform g_platform;
bool consoleLayoutChosen = false;
// The GUI's sound driver, made with the GUI and kept to the end: the scene
// listeners fill and clear its sounds.
Sound::InterfaceSoundManager* g_guiSoundManager = nullptr;

// Every window class of the game with the logic window manager, each made
// once when the manager initializes; they live until the process ends.
template <class T>
void RegisterWindow()
{
    using Registrator = GUI::LogicWindowRegistrator<T>;
    GUI::LogicWindowManager::Get().Registrate(T::kWindowName, &Registrator::WR_Initialize, &Registrator::WR_Release,
                                              &Registrator::WR_Get, false);
}

// The GUI's cursor driver, living as long as the process.
GUICursor& Cursor()
{
    static GUICursor cursor;
    return cursor;
}

// The cursor driver showing "cursor_simple", and the localizer driver over
// the game's localizer.
void ShowCursorAndLocalizer()
{
    static GUILocalizer localizer;
    GUI::Application& application = GUI::GetApplication();
    application.SetCursorDriver(&Cursor());
    Cursor().SetCursor("cursor_simple");
    Cursor().Show();
    GUI::DriversRegistry& drivers = GUI::DriversRegistry::Instance();
    drivers.RegisterLocalizer("Vh_Localizer", &localizer);
    drivers.SetLocalizer("Vh_Localizer");
}

// The game's interface sounds as the GUI's sound driver "Vh_SoundManager".
void InstallInterfaceSounds()
{
    Assert(!g_guiSoundManager);
    g_guiSoundManager = new Sound::InterfaceSoundManager(Application::Instance().GetGlobalSoundDesc());
    GUI::DriversRegistry& drivers = GUI::DriversRegistry::Instance();
    drivers.RegisterSoundManager("Vh_SoundManager", g_guiSoundManager);
    drivers.SetSoundManager("Vh_SoundManager");
}

// The engine-backed drivers: the GUI draws through the render binding and
// reads the engine's keyboard and mouse.
void SelectEngineDrivers()
{
    static GUI_LOOM_InputDriver input(&GUI_LOOM_Keyboard::Instance(), &GUI_LOOM_Mouse::Instance());
    GUI::DriversRegistry& drivers = GUI::DriversRegistry::Instance();
    drivers.RegisterRender("Vh_Render", &GUI_LOOM_Render::Instance());
    drivers.SetRender("Vh_Render");
    drivers.RegisterInputDriver("Vh_Input", &input);
    drivers.SetInputDriver("Vh_Input");
}

void RegisterGuiWindows()
{
    RegisterWindow<Ui::MainMenuWindow>();
    RegisterWindow<Ui::CampaignWindow>();
    RegisterWindow<Ui::MainGameWindow>();
    RegisterWindow<Ui::IngameMenuWindow>();
    RegisterWindow<Ui::SingleMenuWindow>();
    RegisterWindow<Ui::MissionSingleWindow>();
    RegisterWindow<Ui::MissionLoadWindow>();
    RegisterWindow<Ui::StrategicMapWindow>();
    RegisterWindow<Ui::ProfilesWindow>();
    RegisterWindow<Ui::OptionsWindow>();
    RegisterWindow<Ui::CreditsWindow>();
    RegisterWindow<Ui::MultiplayerMenuWindow>();
    RegisterWindow<Ui::MultiplayerLobbyWindow>();
    RegisterWindow<Ui::SysWaitWindow>();
    RegisterWindow<Ui::InternetLoginWindow>();
    RegisterWindow<Ui::InternetStatisticsWindow>();
    RegisterWindow<Ui::AftermathWindow>();
}

// The front end's actions, registered once with the GUI.
void RegisterGuiActions()
{
    GameStates::RegisterWinLevelDlgCloseAction();
    GameStates::RegisterLoseLevelDlgCloseAction();
    GameStates::RegisterWinCampDlgCloseActions();
}

// The first platform's folders from the folders file, made current; false
// after the report when the file is there but cannot be read. Without the
// file (a game run without its GUI data) there are no folders.
bool SelectPlatform(GUI::IFileStreamProvider& files)
{
    if (!files.Exists(kFoldersName)) {
        StdLib::LogManager::StdLog() << "GUI: no " << kFoldersName << ", the GUI starts without its files" << std::endl;
        return false;
    }
    DXML::Document folders;
    if (!files.OpenTXML(folders, kFoldersName, DXML::LOAD_DETECT)) {
        ReportError(kInitWhere, string("Cannot load file \"") + kFoldersName + "\"");
        return false;
    }
    try {
        g_platform = GUI::Platform::FromNode(folders.GetRoot().GetExistingNode("Platform_PC").GetExistingNode("GUI"));
    } catch (const DXML::DXMLException& error) {
        ReportError(kInitWhere, string("Cannot load file \"") + kFoldersName + "\": " + error.what());
        return false;
    }
    GUI::Platform::SetCurrentPlatform(&g_platform);
    return true;
}

}  // namespace

void InitGUI(bool consoleLayout)
{
    Assert(!g_isGUIInitialized);
    if (g_isGUIInitialized)
        return;
    g_isGUIInitialized = true;
    consoleLayoutChosen = consoleLayout;
    CreateLocalizer();
    SelectEngineDrivers();
    StdLib::StartupLog scope("InitGUI");
    GUI::IFileStreamProvider& files = Vh_FileStreamProvider::Instance();
    const bool withFiles = SelectPlatform(files);
    // The component classes come first: the framework's hint window makes
    // its bare panel when its windows are made.
    GUI::RegisterControlClasses(GUI::GetApplication());
    scope.Step("Register controls");
    scope.Step("RegisterActions");
    RegisterGuiWindows();
    scope.Step("RegisterGUIWindow");
    // The application loads the skin's windows and makes the logic windows;
    // without the GUI's files the logic windows are made here, unbound.
    if (!withFiles || !GUI::GetApplication().Init(true, true, &Cursor(), &files)) {
        if (withFiles)
            ReportError(kInitWhere, "The GUI did not start from its files; its windows stay empty");
        if (!GUI::LogicWindowManager::Get().IsInitialize())
            GUI::LogicWindowManager::Get().InitializeAll();
    }
    scope.Step("GUI::GetApplication().Init");
    RegisterGuiActions();
    scope.Step("RegisterGUIActions");
    ShowCursorAndLocalizer();
    InstallInterfaceSounds();
    scope.Step("Show cursor");
    scope.End();
}

bool IsGUIInitialized() { return g_isGUIInitialized; }

bool IsConsoleLayout() { return consoleLayoutChosen; }

}  // namespace Game
