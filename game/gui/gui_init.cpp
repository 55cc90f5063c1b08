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
#include "game/guikit/controls/guikit_control_classes.h"
#include "game/guikit/guikit_application.h"
#include "game/guikit/guikit_drivers_registry.h"
#include "game/guikit/guikit_logic_window_manager.h"
#include "game/guikit/guikit_window_registrator.h"
#include "game/sound/sound_interface_sound_manager.h"
#include "game/stdlib/stdlib_debug.h"

namespace Game {
namespace {

bool g_isGUIInitialized = false;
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

// The GUI's cursor driver showing "cursor_simple", and its localizer
// driver over the game's localizer.
void ShowCursorAndLocalizer()
{
    static GUICursor cursor;
    static GUILocalizer localizer;
    GUI::Application& application = GUI::GetApplication();
    application.SetCursorDriver(&cursor);
    cursor.SetCursor("cursor_simple");
    cursor.Show();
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
    // The component classes come first: the framework's hint window makes
    // its bare panel when its windows are made.
    GUI::RegisterControlClasses(GUI::GetApplication());
    RegisterGuiWindows();
    ShowCursorAndLocalizer();
    InstallInterfaceSounds();
    // The application's start-up would make them as its last step; the game
    // ships no GUI files for it yet, so they are made here.
    GUI::LogicWindowManager::Get().InitializeAll();
    RegisterGuiActions();
}

bool IsGUIInitialized() { return g_isGUIInitialized; }

bool IsConsoleLayout() { return consoleLayoutChosen; }

}  // namespace Game
