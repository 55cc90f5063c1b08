// The scene view: its life, its events, painting and the input it hands to
// the current scene control.
#include "app/scene_view.h"

#include "app/internal/scene_view_parts.h"
#include "app/scene_control.h"
#include "app/scene_control_list.h"
#include "rix/param.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_events.h"
#include "scene/scene/scene_state.h"
#include "ui/desktop.h"
#include "ui/desktop_events.h"
#include "ui/dialog_class.h"
#include "ui/focus.h"
#include "ui/hint.h"
#include "ui/input_event.h"
#include "ui/modal_event.h"

namespace xSceneControl {

namespace {

// Hosts the scene on the desktop: it paints the scene and then each control, and passes input to
// the current scene control. Scrolling goes to the control alone, while for keys and dragging the
// control's answer decides whether the dialog's own handling runs. This pointer names the view
// last created; View() and ViewDestroy() work through it, and it is null when there is none. Every
// input path allows for there being no current control.
eSceneView* view = nullptr;

bool MouseButtonCode(uint32_t code) { return code == 0x100 || code == 0x200 || code == 0x400; }

}  // namespace

eSceneView::~eSceneView()
{
    // A newer view may have taken the pointer over, so a dying view clears it only when it is
    // still its own.
    if (view == this)
        view = nullptr;
    RemoveHandlers();
}

void eSceneView::Create()
{
    // Set before the base's Create, so code that runs during creation already finds this view
    // through View().
    view = this;
    xUi::eDialog::Create();
    if (Name() != "scene_view")
        Name("scene_view");
    Flag(kLock, true);
    for (uint32_t id : {uint32_t(xScene::EVENT_READY), uint32_t(xScene::EVENT_DESTROYED), xUi::kEventModalChanged,
                        xUi::kEventDesktopResized, xUi::kEventFocusReset})
        SetHandler(id);
    Flag(kValid, true);
    xInternal::FitDesktop(*this);
    xUi::Dialog("shutter_dialog", this);
    xInternal::SetParam(this, "shutter/on", false);
}

void eSceneView::Destroy()
{
    if (view == this)
        view = nullptr;
    xUi::eDialog::Destroy();
}

void eSceneView::HandleEvent(eEvent& event)
{
    switch (uint32_t(event)) {
    case xUi::kEventDesktopResized:
        xInternal::FitDesktop(*this);
        break;
    case xUi::kEventFocusReset:
        // The view takes the focus only when the offer's priority is still negative, so a dialog
        // that bid 0 or more keeps it. Leaving -1 lets a later bidder making the same test take it
        // over.
        if (const auto* offer = static_cast<const xUi::eFocusOffer*>(event.Data()); offer && offer->priority < 0) {
            offer->dialog = this;
            offer->priority = -1;
        }
        break;
    case xUi::kEventModalChanged:
        if (eSceneControl* control = Current())
            control->CheckupCursor();
        break;
    // Named here so that these two do not fall through to the base handler.
    case xScene::EVENT_READY:
    case xScene::EVENT_DESTROYED:
        break;
    default:
        eEventable::HandleEvent(event);
        break;
    }
}

void eSceneView::OnPaint()
{
    if ((xScene::state.Ready() || xScene::state.Spawning()) && xScene::eScene::the != nullptr)
        xScene::eScene::the->Paint();
    // Find does not make the list, so painting has no such side effect; the controls come after
    // the scene and so draw over it.
    if (eControls* controls = eControls::Find())
        for (eSceneControl* control : *controls)
            control->Render();
}

void eSceneView::OnMouseMove()
{
    if (eSceneControl* control = Current())
        control->Scene_MouseMove(xUi::MousePosition());
    xUi::xHint::Update();
    xUi::eDialog::OnMouseMove();
}

bool eSceneView::OnMouse(const xUi::xInput::eEvent& event)
{
    // The control hears this only while the view has the mouse focus; the dialog's handling runs
    // either way.
    if (eSceneControl* control = Current(); control != nullptr && IsMouseFocused())
        control->OnMouse(event);
    return xUi::eDialog::OnMouse(event);
}

bool eSceneView::OnKeyDown(const xUi::xInput::eEvent& event)
{
    if (MouseButtonCode(event.code))
        xUi::SetKeyboardFocus(nullptr);  // back to the view through 12027
    if (eSceneControl* control = Current(); control != nullptr && control->Scene_Keydown(event))
        return true;
    return xUi::eDialog::OnKeyDown(event);
}

bool eSceneView::OnKeyUp(const xUi::xInput::eEvent& event)
{
    // The result is dropped, unlike in OnKeyDown, so the dialog sees each release even when it
    // ends a grab.
    if (eSceneControl* control = Current())
        control->Scene_Keyup(event);
    return xUi::eDialog::OnKeyUp(event);
}

void eSceneView::OnScroll(int notches)
{
    if (eSceneControl* control = Current())
        control->OnScroll(notches);
}

void eSceneView::OnDragging(int how)
{
    if (eSceneControl* control = Current(); control != nullptr && control->OnDragging(how))
        return;
    xUi::eDialog::OnDragging(how);
}

bool eSceneView::UpdateCursor()
{
    eSceneControl* control = Current();
    return control != nullptr && control->UpdateCursor();
}

void eSceneView::GetHint(xUi::xHint::eInfo* info)
{
    if (eSceneControl* control = Current())
        control->GetHint(info);
    else
        xUi::eDialog::GetHint(info);
}

void eSceneView::RIX_Handle()
{
    xRix::eServer::RIX_Handle();
    if (!xRix::SublevelBegin("shutter"))
        return;
    if (auto* shutter = dynamic_cast<xRix::eServer*>(GetDialog("shutter")))
        shutter->RIX_Handle();
    // Reached even when there is no shutter dialog, so each sublevel that was begun is ended.
    xRix::SublevelEnd();
}

void ViewCreate(xUi::eDialog* parent)
{
    auto* made = new eSceneView;
    // Inserted before Create, so the view already has its parent while it sets itself up. With a
    // null parent it is still created and can be reached through View().
    if (parent != nullptr)
        parent->InsertChild(made);
    made->Create();
}

xUi::eDialog* View() { return view; }

void ViewDestroy()
{
    // The pointer is not cleared here; Destroy and the destructor do that for the view they belong
    // to.
    if (view != nullptr)
        view->Close();
}

}  // namespace xSceneControl
