#pragma once
// The zone manager bar: the ui side of the zone panel and the base of every
// zone-editing bar. It shows two reflection editors, the zone list and the
// current zone's properties under it, and binds the zone manager to its
// zone set whenever it becomes visible. Derived bars give their own zone
// set (Zones) and may arrange the editors after Create.
//
//     class eFogBar : public xSceneControl::eZoneManagerBar {
//         xHelper::eZones* Zones() const override { return &fogZones; }
//     };
//     bar->Create();        // list at (0, 0), 250 high; properties below it
//     bar->Active(true);    // visible: the manager edits Zones()
#include "base/event.h"
#include "editor/editor_api.h"
#include "editor/panel_editor_bar.h"
#include "editor/zone_manager.h"

namespace xUi {
class eRIXEditor;
}

namespace xSceneControl {

class EDITOR_API eZoneManagerBar : public ePanelEditorBar<eZoneManager> {
public:
    // Notification codes of the bar.
    enum : int {
        kListCurrent = 260,
        kZonePicked = 261,
        kListActivated = 262,
        kListAdded = 263,
        kAddPoint = 264,
        kDeletePoint = 265,
        kPropertiesCurrent = 266,
        kInitialize = 267,
        kZoneChanged = 268,
    };
    // The editors' own notifications.
    enum : int {
        kEditorCurrentChanged = 4358,
        kEditorActivated = 4359,
        kEditorAdded = 4361,
    };
    static constexpr int kListHeight = 250;
    static constexpr int kPropertiesHeight = 150;
    static constexpr int kPropertiesGap = 10;

    // No editors and no manager yet.
    eZoneManagerBar();
    // The editors and the manager as pointers.
    eZoneManagerBar(const eZoneManagerBar& other);
    eZoneManagerBar& operator=(const eZoneManagerBar& other);

    // The manager, then the base's Create, then the two editors across the
    // bar's width, their notifications mapped; Initialize when visible.
    void Create() override;
    // The base's (the manager current when seen), then Initialize when
    // visible.
    void OnVisible() override;
    // kInitialize (also on every scene made ready): Initialize when
    // visible; kListAdded: the new zone set up; kListActivated: the camera
    // moved over the current zone; others to the base.
    void OnNotify(xUi::eNotifyInfo& info) override;
    // The manager bound to the bar and to Zones(), no zone current, the
    // list over Zones() and no properties.
    virtual void Initialize();
    // The mission zones of the current scene; null without a scene.
    virtual xHelper::eZones* Zones() const;

    xUi::eRIXEditor* list = nullptr;
    xUi::eRIXEditor* properties = nullptr;

protected:
    ~eZoneManagerBar() override;

    // The first name base + i (i from 1 to 1000) that Zones() does not
    // hold becomes the zone's name; unchanged when all are taken.
    void AssignName(xHelper::eZone* zone, const string& base);

private:
    // Tells the bar kInitialize whenever a scene is made ready.
    class EDITOR_LOCAL eReadyRelay : public eEventable {
    public:
        explicit eReadyRelay(eZoneManagerBar* bar);
        void HandleEvent(eEvent& event) override;

    private:
        eZoneManagerBar* bar_;
    };

    // The last zone of Zones() current, shaped and named as new: a circle
    // of radius 5 ("c1", ...), or a 10 x 10 square ("p1", ...); placed at
    // the perspective camera's eye.
    EDITOR_LOCAL void SetUpNewZone();

    eReadyRelay ready_{this};
};

}  // namespace xSceneControl
