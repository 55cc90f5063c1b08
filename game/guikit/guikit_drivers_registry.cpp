// The drivers registry and its built-in null drivers.
#include "game/guikit/guikit_drivers_registry.h"

#include "game/guikit/internal/guikit_null_drivers.h"

namespace GUI {

// Holds, for each kind of driver, a table of named drivers, the one in use and a fallback. The
// constructor puts a built-in null driver in all three places, so a current driver exists before
// anything is registered. Registering only fills the table; the Set methods switch the driver in
// use. The kinds share the two templates Register and Select.
struct DriversRegistry::NullDrivers {
    EmptyRender render;
    EmptyScriptDispatcher script;
    EmptySoundManager sound;
    EmptyInputDriver input;
    EmptyLocalizer localizer;
};

DriversRegistry& DriversRegistry::Instance()
{
    static DriversRegistry registry;
    return registry;
}

// The null drivers are made in the initializer list because the body takes their addresses.
DriversRegistry::DriversRegistry() : null_(std::make_unique<NullDrivers>())
{
    const auto enter = [](auto& kind, const char* name, auto* driver) {
        kind.drivers[name] = driver;
        kind.current = driver;
        kind.fallback = driver;
    };
    enter(render_, "default_render", static_cast<RenderInterface*>(&null_->render));
    enter(script_, "default_script_dispatcher", static_cast<ScriptDispatcherInterface*>(&null_->script));
    enter(sound_, "default_sound_manager", static_cast<SoundManagerInterface*>(&null_->sound));
    enter(input_, "default_input_driver", static_cast<InputDriverInterface*>(&null_->input));
    enter(localizer_, "default_localizer", static_cast<LocalizerInterface*>(&null_->localizer));
}

// Registered drivers belong to their callers: only the tables go.
DriversRegistry::~DriversRegistry() = default;

// A null driver is refused. A name used again replaces the table entry, but a driver already in
// use stays current until the next Select. The table keeps the bare pointer, so the driver must
// outlive its use here.
template <class Driver>
bool DriversRegistry::Register(Kind<Driver>& kind, const string& name, Driver* driver)
{
    if (!driver)
        return false;
    kind.drivers[name] = driver;
    return true;
}

// An unknown name switches to the fallback and does not keep the previous driver: after
// SetSoundManager with a misspelt name the null sound manager is in use.
template <class Driver>
void DriversRegistry::Select(Kind<Driver>& kind, const string& name)
{
    const auto found = kind.drivers.find(name);
    kind.current = found == kind.drivers.end() ? kind.fallback : found->second;
}

bool DriversRegistry::RegisterRender(const string& name, RenderInterface* driver) { return Register(render_, name, driver); }
bool DriversRegistry::RegisterScriptDispatcher(const string& name, ScriptDispatcherInterface* driver)
{
    return Register(script_, name, driver);
}
bool DriversRegistry::RegisterSoundManager(const string& name, SoundManagerInterface* driver)
{
    return Register(sound_, name, driver);
}
bool DriversRegistry::RegisterInputDriver(const string& name, InputDriverInterface* driver)
{
    return Register(input_, name, driver);
}
bool DriversRegistry::RegisterLocalizer(const string& name, LocalizerInterface* driver)
{
    return Register(localizer_, name, driver);
}

// Register before selecting: a name chosen too early gives the fallback and is not remembered for
// a later registration.
void DriversRegistry::SetRender(const string& name) { Select(render_, name); }
void DriversRegistry::SetScriptDispatcher(const string& name) { Select(script_, name); }
void DriversRegistry::SetSoundManager(const string& name) { Select(sound_, name); }
void DriversRegistry::SetInputDriver(const string& name) { Select(input_, name); }
void DriversRegistry::SetLocalizer(const string& name) { Select(localizer_, name); }

}  // namespace GUI
