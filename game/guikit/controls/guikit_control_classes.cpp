// The standard controls' class table.
#include "game/guikit/controls/guikit_control_classes.h"

#include <memory>

#include "game/guikit/controls/guikit_button.h"
#include "game/guikit/controls/guikit_label.h"
#include "game/guikit/controls/guikit_panel.h"
#include "game/guikit/guikit_logic_window.h"

namespace GUI {
namespace {

// Maps control names to factories that build the matching component, and hands each pair to the
// application as a class record. Make gives every factory the same signature, so that one table
// can hold them all.
template <class T>
std::unique_ptr<BaseComponent> Make()
{
    return std::make_unique<T>();
}

struct ControlClass {
    const char* name;
    ComponentClassRecord::Create create;
};

// In registration order.
constexpr ControlClass kControlClasses[] = {
    {"PANEL", &Make<Panel>},
    {"BUTTON", &Make<Button>},
    {"LABEL", &Make<Label>},
};

}  // namespace

void RegisterControlClasses(Application& application)
{
    // A name already registered keeps its earlier class, so a repeated call adds nothing.
    for (const ControlClass& control : kControlClasses)
        if (!application.IsComponentClass(control.name))
            application.RegisterComponentClass(control.name,
                                               std::make_unique<ComponentClassRecord>(control.name, control.create));
}

}  // namespace GUI
