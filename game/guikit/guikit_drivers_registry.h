#pragma once
// The drivers of the framework by kind: for render, script dispatcher,
// sound manager, input driver and localizer a table of named drivers and
// the current one. A null driver of each kind is built in ("default_render"
// ... "default_localizer") and current until the game selects its own; a
// name never registered selects it again, so Get<Kind> is never null.
//
//     GUI::DriversRegistry& drivers = GUI::DriversRegistry::Instance();
//     drivers.RegisterRender("Q4_Render", &render);     // the caller keeps it alive
//     drivers.SetRender("Q4_Render");
//     drivers.GetRender().BeginFrame();
#include <map>
#include <memory>

#include "base/string.h"
#include "game/game_api.h"
#include "game/guikit/guikit_driver_interfaces.h"
#include "game/guikit/guikit_input_driver.h"
#include "game/guikit/guikit_render_interface.h"

namespace GUI {

class GAME_API DriversRegistry {
public:
    // The one registry, built on first use.
    static DriversRegistry& Instance();
    ~DriversRegistry();
    DriversRegistry(const DriversRegistry&) = delete;
    DriversRegistry& operator=(const DriversRegistry&) = delete;

    // False for null; else the driver under the name, replacing another of
    // that name. The caller owns it and keeps it alive.
    bool RegisterRender(const string& name, RenderInterface* driver);
    bool RegisterScriptDispatcher(const string& name, ScriptDispatcherInterface* driver);
    bool RegisterSoundManager(const string& name, SoundManagerInterface* driver);
    bool RegisterInputDriver(const string& name, InputDriverInterface* driver);
    bool RegisterLocalizer(const string& name, LocalizerInterface* driver);

    // The driver of the name becomes current; the null one for a name never registered.
    void SetRender(const string& name);
    void SetScriptDispatcher(const string& name);
    void SetSoundManager(const string& name);
    void SetInputDriver(const string& name);
    void SetLocalizer(const string& name);

    // The current drivers.
    RenderInterface& GetRender() const { return *render_.current; }
    ScriptDispatcherInterface& GetScriptDispatcher() const { return *script_.current; }
    SoundManagerInterface& GetSoundManager() const { return *sound_.current; }
    InputDriverInterface& GetInputDriver() const { return *input_.current; }
    LocalizerInterface& GetLocalizer() const { return *localizer_.current; }

private:
    template <class Driver>
    struct Kind {
        std::map<string, Driver*> drivers;
        Driver* current = nullptr;
        Driver* fallback = nullptr;
    };
    struct NullDrivers;

    DriversRegistry();
    template <class Driver>
    static bool Register(Kind<Driver>& kind, const string& name, Driver* driver);
    template <class Driver>
    static void Select(Kind<Driver>& kind, const string& name);

    std::unique_ptr<NullDrivers> null_;
    Kind<RenderInterface> render_;
    Kind<ScriptDispatcherInterface> script_;
    Kind<SoundManagerInterface> sound_;
    Kind<InputDriverInterface> input_;
    Kind<LocalizerInterface> localizer_;
};

}  // namespace GUI
