// The zone manager bar.
#include "editor/zone_manager_bar.h"

#include "scene/helper/helper_zones.h"
#include "ui/rix_editor.h"

namespace xSceneControl {


namespace {

// As many numbered names as AssignName tries.
constexpr int kNameTries = 1000;

}  // namespace

eZoneManagerBar::eZoneManagerBar(const eZoneManagerBar& other)
    : ePanelEditorBar<eZoneManager>(), list(other.list), properties(other.properties)
{
    panel = other.panel;
}

eZoneManagerBar& eZoneManagerBar::operator=(const eZoneManagerBar& other)
{
    panel = other.panel;
    list = other.list;
    properties = other.properties;
    return *this;
}

eZoneManagerBar::~eZoneManagerBar() = default;

void eZoneManagerBar::Create()
{
    ePanelEditorBar<eZoneManager>::Create();
    list = new xUi::eRIXEditor(this);
    list->Create();
    list->Location(0, 0);
    list->Size(Width(), kListHeight);
    Notify(list, this, kListAdded, kEditorAdded);
    Notify(list, this, kListCurrent, kEditorCurrentChanged);
    Notify(list, this, kListActivated, kEditorActivated);
    properties = new xUi::eRIXEditor(this);
    properties->Create();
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
    ePanelEditorBar<eZoneManager>::OnNotify(info);
}

void eZoneManagerBar::Initialize()
{
    xHelper::eZones* shown = Zones();
    if (panel != nullptr) {
        panel->bar = this;
        panel->zones = shown;
        panel->Zone(nullptr);
    }
    if (list != nullptr)
        list->Setup(shown);
    if (properties != nullptr)
        properties->Setup(nullptr);
}

xHelper::eZones* eZoneManagerBar::Zones() const { return xHelper::eMissionZones::Get(); }

void eZoneManagerBar::AssignName(xHelper::eZone* zone, const string& base)
{
    const xHelper::eZones* zones = Zones();
    if (zone == nullptr || zones == nullptr)
        return;
    for (int i = 1; i <= kNameTries; ++i) {
        const xHelper::eRemapableId name(base + std::to_string(i));
        if (zones->Find(name) == nullptr) {
            zone->Id(name);
            return;
        }
    }
}

}  // namespace xSceneControl
