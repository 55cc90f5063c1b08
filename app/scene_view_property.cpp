// The "shutter" user property.
#include "app/scene_view_property.h"

#include "app/internal/scene_view_parts.h"
#include "app/scene_view.h"
#include "rix/serve_param.h"

namespace xSceneControl {

namespace {

constexpr uint32_t kAllSceneFiles = 7;
constexpr const char* kShutterOn = "shutter/on";

xRix::eServer* ViewServer() { return dynamic_cast<xRix::eServer*>(View()); }

// Serves the shutter's state as "shutter"; what a set or a load brings goes
// back to the shutter.
void ServeShutter()
{
    bool on = false;
    const bool found = xInternal::GetParam(ViewServer(), kShutterOn, on);
    const bool before = on;
    xRix::Param("shutter", on);
    if (found && on != before)
        xInternal::SetParam(ViewServer(), kShutterOn, on);
}

}  // namespace

ePropertyC_297::ePropertyC_297() : eUserProperty(xUserProperty::UPT_SETTINGS(), "shutter", kAllSceneFiles) {}

void ePropertyC_297::Create()
{
    handler_ = &ServeShutter;
    if (Commands().empty())
        AddCommand(&Toggle, 0);
}

void ePropertyC_297::RIX_Handle()
{
    if (handler_ != nullptr)
        handler_();
}

void ePropertyC_297::Toggle()
{
    bool on = false;
    if (xInternal::GetParam(ViewServer(), kShutterOn, on))
        xInternal::SetParam(ViewServer(), kShutterOn, !on);
}

}  // namespace xSceneControl
