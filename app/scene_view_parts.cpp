// The desktop fit and parameters by path.
#include "app/internal/scene_view_parts.h"

#include "base/debug.h"
#include "rix/check_type.h"
#include "rix/name.h"
#include "rix/service.h"
#include "rix/value.h"
#include "rix/value_pack.h"
#include "ui/dialog.h"
#include "ui/ui_frame.h"

namespace xSceneControl::xInternal {

namespace {

constexpr xDebug::eWhere kMissing{"scene_view", 40};

// The false result lets both callers warn and fail in a single return.
bool Missing(xRix::eServer* server, const char* path)
{
    xDebug::Warning(0, kMissing, xRix::GetItemNotFoundMsg("Property", server, path));
    return false;
}

}  // namespace

void FitDesktop(xUi::eDialog& dialog)
{
    const xUi::eDialog* desktop = xUi::GetDesktop();
    // One differing side is enough to resize, while an equal size is left alone, so a repeated
    // resize event asks for nothing. With no desktop the dialog keeps the size it has.
    if (desktop != nullptr && (dialog.Width() != desktop->Width() || dialog.Height() != desktop->Height()))
        dialog.Size(desktop->Width(), desktop->Height());
}

bool GetParam(xRix::eServer* server, const char* path, bool& value)
{
    xRix::eValue read;
    // Cleared before the lookup, so a failed read leaves false and not the caller's old value; the
    // return value tells a missing parameter from one that is off.
    value = false;
    if (!xRix::xService::Get(server, xRix::eName(path), &read, &typeid(bool)))
        return Missing(server, path);
    xRix::Unpack(&value, read);
    return true;
}

bool SetParam(xRix::eServer* server, const char* path, bool value)
{
    xRix::eValue written;
    xRix::Pack(value, &written);
    if (!xRix::xService::Set(server, xRix::eName(path), written, &typeid(bool)))
        return Missing(server, path);
    return true;
}

}  // namespace xSceneControl::xInternal
