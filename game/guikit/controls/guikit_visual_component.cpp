// The visual component: its properties, rectangle, point tests, focus and
// drawing.
#include "game/guikit/controls/guikit_visual_component.h"

#include "game/guikit/guikit_visual_window.h"

namespace GUI {

// Keeps a control's geometry, visibility and focus wishes in its property list and walks the
// component tree by them. The Fill methods register properties, events and handlers after those of
// the base class, and the ids kept from AddProperty are what the getters read by. Drawing goes
// from parent to children in order, while the point search goes through the children backwards, so
// what is drawn last is found first. Focus changes come as messages or direct calls and end in the
// same two methods.
VisualComponent::VisualComponent() { visual_ = this; }

VisualComponent::~VisualComponent()
{
    // A focused component leaves its window without a focus.
    if (focused_)
        if (VisualWindow* window = FindWindowLink())
            window->SetFocusedIndex(-1);
}

void VisualComponent::FillProperties()
{
    BaseComponent::FillProperties();
    AddProperty("_use_default_properties", PropertyValue::Bool(false));
    leftId_ = AddProperty("left", PropertyValue::Int(0));
    topId_ = AddProperty("top", PropertyValue::Int(0));
    widthId_ = AddProperty("width", PropertyValue::Int(30));
    heightId_ = AddProperty("height", PropertyValue::Int(30));
    visibleId_ = AddProperty("visible", PropertyValue::Bool(true));
    activeId_ = AddProperty("active", PropertyValue::Bool(true));
    AddProperty("show_hint", PropertyValue::Bool(true));
    AddProperty("hint", PropertyValue::String(""));
    AddProperty("inactive_hint", PropertyValue::String(""));
    canDragId_ = AddProperty("can_drag", PropertyValue::Bool(true));
    AddProperty("effect_enabled", PropertyValue::Bool(false));
    wantsFocusId_ = AddProperty("wants_focus", PropertyValue::Bool(false));
}

void VisualComponent::FillEvents()
{
    BaseComponent::FillEvents();
    for (int32_t type : {MT_MOUSERDOWN, MT_MOUSELDOWN, MT_MOUSEMDOWN, MT_MOUSERCLICK, MT_MOUSELCLICK, MT_MOUSEMCLICK,
                         MT_MOUSERDBLCLICK, MT_MOUSELDBLCLICK, MT_MOUSEMDBLCLICK, MT_MOUSEWHEEL, MT_MOUSEMOVE,
                         MT_MOUSEENTER, MT_MOUSEEXIT, MT_KEYDOWN, MT_KEYUP, MT_BEGINDRAG, MT_DRAG, MT_ENDDRAG, MT_DROP,
                         MT_SET_FOCUS, MT_LOST_FOCUS})
        AddEvent(type);
}

void VisualComponent::FillChildren() { BaseComponent::FillChildren(); }

void VisualComponent::FillMessageHandlers()
{
    BaseComponent::FillMessageHandlers();
    SetMessageHandler(MT_SET_FOCUS, static_cast<MessageHandler>(&VisualComponent::OnSetFocusMessage));
    SetMessageHandler(MT_LOST_FOCUS, static_cast<MessageHandler>(&VisualComponent::OnLostFocusMessage));
}

// Positions add up along the parents while the size is the component's own: left 5 under parents
// at 40 and 100 gives x 145.
ScreenRect VisualComponent::GetScreenRect() const
{
    ScreenRect rect{Number(leftId_), Number(topId_), Number(widthId_), Number(heightId_)};
    for (const BaseComponent* at = GetParent(); at; at = at->GetParent()) {
        // Ancestors are read with this component's ids, so an id must mean the same property all
        // the way up the chain.
        rect.x += at->GetPropertyValue(leftId_).intValue;
        rect.y += at->GetPropertyValue(topId_).intValue;
    }
    return rect;
}

bool VisualComponent::InvalidateChildren()
{
    rectKept_ = false;
    return BaseComponent::InvalidateChildren();
}

bool VisualComponent::IsVisible() const { return Flag(visibleId_); }
bool VisualComponent::IsActive() const { return Flag(activeId_); }
bool VisualComponent::CanDrag() const { return Flag(canDragId_); }

// Visibility and activity are not looked at, so hidden components are listed too.
void VisualComponent::CollectFocusable(std::vector<VisualComponent*>& list)
{
    if (Flag(wantsFocusId_))
        list.push_back(this);
    for (size_t i = 0; i < GetChildCount(); ++i)
        if (VisualComponent* child = GetChild(i)->AsVisualComponent())
            child->CollectFocusable(list);
}

// A hidden component hides its whole subtree. The children are asked before the own rectangle is
// tested, so a child that sticks out of its parent can still be found.
VisualComponent* VisualComponent::FindComponentAt(const Point& point)
{
    if (!IsVisible())
        return nullptr;
    for (size_t i = GetChildCount(); i-- > 0;)
        if (VisualComponent* child = GetChild(i)->AsVisualComponent())
            if (VisualComponent* found = child->FindComponentAt(point))
                return found;
    return ContainsPoint(point) ? this : nullptr;
}

bool VisualComponent::Draw(float) { return true; }

bool VisualComponent::DrawTree(float dt)
{
    if (!IsVisible())
        return false;
    // The answer of Draw is not used: the children are drawn whatever it returns.
    Draw(dt);
    // Later children cover earlier ones.
    for (size_t i = 0; i < GetChildCount(); ++i)
        if (VisualComponent* child = GetChild(i)->AsVisualComponent())
            child->DrawTree(dt);
    return true;
}

void VisualComponent::SetFocus()
{
    // Set before the hook and the event, so that both already see IsFocused() as true; LoseFocus
    // clears it first for the same reason.
    focused_ = true;
    OnFocusGained();
    FireEvent(MT_SET_FOCUS);
}

void VisualComponent::LoseFocus()
{
    focused_ = false;
    OnFocusLost();
    FireEvent(MT_LOST_FOCUS);
}

bool VisualComponent::OnSetFocusMessage(const InterfaceMessage&)
{
    SetFocus();
    return true;
}

bool VisualComponent::OnLostFocusMessage(const InterfaceMessage&)
{
    LoseFocus();
    return true;
}

}  // namespace GUI
