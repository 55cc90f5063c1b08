// The zone manager bar.
#include "editor/zone_manager_bar.h"

#include "app/camera_control.h"
#include "render/context/camera.h"
#include "scene/helper/helper_zones.h"
#include "scene/scene/scene_events.h"
#include "ui/rix_editor.h"

namespace xSceneControl {


namespace {

// As many numbered names as AssignName tries.
constexpr int kNameTries = 1000;
constexpr float kNewRadius = 5.0f;
constexpr float kNewHalfSide = 5.0f;

}  // namespace

eZoneManagerBar::eZoneManagerBar() = default;

// The base is built afresh, so only the three pointers are shared with the other bar. The relay is
// not copied either: its default initialiser ties it to the new bar, so a ready scene notifies
// each bar through its own relay.
eZoneManagerBar::eZoneManagerBar(const eZoneManagerBar& other)
    : ePanelEditorBar<eZoneManager>(), list(other.list), properties(other.properties)
{
    panel = other.panel;
}

// The relay is left alone, since it must keep pointing at this bar and not at the other one.
eZoneManagerBar& eZoneManagerBar::operator=(const eZoneManagerBar& other)
{
    panel = other.panel;
    list = other.list;
    properties = other.properties;
    return *this;
}

eZoneManagerBar::~eZoneManagerBar() = default;

eZoneManagerBar::eReadyRelay::eReadyRelay(eZoneManagerBar* bar) : bar_(bar) { SetHandler(xScene::EVENT_READY); }

void eZoneManagerBar::eReadyRelay::HandleEvent(eEvent& event)
{
    // Sent as a notification and not as a direct call, so that OnNotify's visibility test decides
    // whether the bar is bound again.
    if (event == xScene::EVENT_READY)
        bar_->SelfNotify(kInitialize, bar_);
}

void eZoneManagerBar::Create()
{
    // This comes first because it sets panel, which the kInitialize sent at the end needs for
    // binding the manager.
    ePanelEditorBar<eZoneManager>::Create();
    list = new xUi::eRIXEditor(this);
    list->Create();
    list->Location(0, 0);
    list->Size(Width(), kListHeight);
    // Each mapping turns an editor's own code into one of the bar's. Both editors report a changed
    // current item as 4358, so the list's becomes 260 and the properties' 266, which lets OnNotify
    // and derived bars tell them apart.
    Notify(list, this, kListAdded, kEditorAdded);
    Notify(list, this, kListCurrent, kEditorCurrentChanged);
    Notify(list, this, kListActivated, kEditorActivated);
    properties = new xUi::eRIXEditor(this);
    properties->Create();
    // With the list 250 high and a gap of 10, the properties start at 260 and end at 410.
    properties->Location(0, list->Height() + kPropertiesGap);
    properties->Size(Width(), kPropertiesHeight);
    Notify(properties, this, kPropertiesCurrent, kEditorCurrentChanged);
    SelfNotify(kInitialize, this);
}

void eZoneManagerBar::OnVisible()
{
    ePanelEditorBar<eZoneManager>::OnVisible();
    if (IsVisible())
        Initialize();
}

void eZoneManagerBar::OnNotify(xUi::eNotifyInfo& info)
{
    if (info.code == kInitialize) {
        if (IsVisible())
            Initialize();
        return;
    }
    if (info.code == kListAdded) {
        SetUpNewZone();
        return;
    }
    if (info.code == kListActivated) {
        const xHelper::eZone* zone = panel != nullptr ? panel->Zone() : nullptr;
        if (zone != nullptr)
            eCameraControl::Current()->Move(Vec2(zone->Position().x, zone->Position().y));
        return;
    }
    ePanelEditorBar<eZoneManager>::OnNotify(info);
}

void eZoneManagerBar::Initialize()
{
    // Asked once, so that the manager and the list work on the same set. A derived bar's override
    // is used here.
    xHelper::eZones* shown = Zones();
    if (panel != nullptr) {
        panel->bar = this;
        panel->zones = shown;
        // The zone chosen before may belong to another set, so it is dropped together with the old
        // binding.
        panel->Zone(nullptr);
    }
    if (list != nullptr)
        list->Setup(shown);
    if (properties != nullptr)
        properties->Setup(nullptr);
}

xHelper::eZones* eZoneManagerBar::Zones() const { return xHelper::eMissionZones::Get(); }

void eZoneManagerBar::SetUpNewZone()
{
    xHelper::eZones* zones = Zones();
    // An empty set has no last zone; without this test the index below would be -1.
    if (zones == nullptr || zones->Size() == 0)
        return;
    xHelper::eZone* zone = zones->Zone(zones->Size() - 1);
    if (zone == nullptr)
        return;
    if (panel != nullptr)
        panel->Zone(zone);
    // A zone of neither kind keeps its shape and name, but is still made current and moved to the
    // camera.
    if (auto* circle = dynamic_cast<xHelper::eZoneCircle*>(zone)) {
        circle->Radius(kNewRadius);
        AssignName(zone, "c");
    } else if (auto* polygon = dynamic_cast<xHelper::eZonePolygonal*>(zone)) {
        polygon->Points() = {Vec2(-kNewHalfSide, -kNewHalfSide), Vec2(-kNewHalfSide, kNewHalfSide),
                             Vec2(kNewHalfSide, kNewHalfSide), Vec2(kNewHalfSide, -kNewHalfSide)};
        AssignName(zone, "p");
    }
    if (xRender::cameraPerspective != nullptr)
        zone->Position(xRender::cameraPerspective->Origin());
}

void eZoneManagerBar::AssignName(xHelper::eZone* zone, const string& base)
{
    const xHelper::eZones* zones = Zones();
    if (zone == nullptr || zones == nullptr)
        return;
    // The lowest free number wins: with "c1" and "c3" taken, the new circle becomes "c2".
    for (int i = 1; i <= kNameTries; ++i) {
        const xHelper::eRemapableId name(base + std::to_string(i));
        if (zones->Find(name) == nullptr) {
            zone->Id(name);
            return;
        }
    }
}

}  // namespace xSceneControl
