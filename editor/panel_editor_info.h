#pragma once
// The editor's panel records: each panel appends one record at load time,
// naming the group that shows it, its icon, its path, the function that
// makes it and its place in the group's row. The editor library, the game
// and the plug-ins all append to the one registry defined here.
//
//     static const xSceneControl::ePanelEditorInfo zones(
//         "mission_editor", "zone", "mission_editor/zone", &MakeZoneBar, 5.0f);
//     for (const xSceneControl::ePanelEditorInfo* record : xSceneControl::ePanelEditorInfo::Group("mission_editor"))
//         record->create();   // in ascending order
#include <vector>

#include "base/intrusive_registrator.h"
#include "base/string.h"
#include "editor/editor_api.h"

namespace xUi {
class eDialog;
}

namespace xSceneControl {

class ePanelEditorInfo;

}  // namespace xSceneControl

INTRUSIVE_REGISTRY_DECLARE(EDITOR_API, xSceneControl::ePanelEditorInfo, xSceneControl::ePanelEditorInfo);

namespace xSceneControl {

class EDITOR_API ePanelEditorInfo : public eIntrusiveRegistrator<ePanelEditorInfo, ePanelEditorInfo> {
public:
    // A new panel dialog, not created yet.
    using eCreator = xUi::eDialog* (*)();

    // Appended to the registry's end.
    ePanelEditorInfo(const char* group, const char* icon, const char* path, eCreator create, float order)
        : group(group), order(order), icon(icon), path(path), create(create)
    {
    }

    // The records of the group, by ascending order (equal orders in the
    // order of registration).
    static std::vector<const ePanelEditorInfo*> Group(const string& group);
    // The first record of exactly that path; null when none has it.
    static const ePanelEditorInfo* Find(const string& path);

    string group;
    float order;
    // Relative names lie under "/interface/editor/".
    string icon;
    // Also the key of the panel button's localised hint.
    string path;
    eCreator create;
};

}  // namespace xSceneControl
