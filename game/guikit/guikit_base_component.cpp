// The component: construction, the four fill steps, names, navigation,
// flags and the per-frame refresh.
#include "game/guikit/guikit_base_component.h"

#include "game/guikit/guikit_property_id_table.h"
#include "game/guikit/guikit_visual_window.h"
#include "game/stdlib/stdlib_debug.h"
#include "game/stdlib/stdlib_str_utils.h"

namespace GUI {

BaseComponent::BaseComponent() : ids_(PropertyIdTable::Instance())
{
    children_.reserve(10);
    localizableValues_.reserve(16);
    events_.resize(MT_COUNT);
}

BaseComponent::~BaseComponent() { DeleteAllChildren(); }

void BaseComponent::CheckNotFilled(const char* operation, const char* what) const
{
    if (initialized_)
        Debug::FatalError("BaseComponent::%s() - The component's %s are being filled a second time. "
                          "Component Class Name = %s",
                          operation, what, className_.c_str());
}

void BaseComponent::FillProperties() { CheckNotFilled("FillProperties", "properties"); }
void BaseComponent::FillEvents()
{
    CheckNotFilled("FillEvents", "events");
    // Every component answers property changes.
    AddEvent(MT_PROPERTIES_CHANGE);
}
void BaseComponent::FillChildren() { CheckNotFilled("FillChildren", "system children"); }
void BaseComponent::FillMessageHandlers()
{
    CheckNotFilled("FillMessageHandlers", "message subscriptions");
    SetMessageHandler(MT_PROPERTIES_CHANGE, &BaseComponent::OnPropertiesChange);
    SetMessageHandler(MT_EVENT_HANDLERS_CHANGE, &BaseComponent::OnEventHandlersChange);
    SetMessageHandler(MT_ADD_COMPONENT, &BaseComponent::OnAddComponent);
    SetMessageHandler(MT_REMOVE_COMPONENT, &BaseComponent::OnRemoveComponent);
}

void BaseComponent::Initialize()
{
    FillProperties();
    FillEvents();
    FillChildren();
    FillMessageHandlers();
    initialized_ = true;
}

BaseComponent* BaseComponent::GetRoot()
{
    BaseComponent* root = this;
    while (root->parent_)
        root = root->parent_;
    return root;
}

const BaseComponent* BaseComponent::GetRoot() const { return const_cast<BaseComponent*>(this)->GetRoot(); }

VisualWindow* BaseComponent::FindWindowLink() const
{
    for (const BaseComponent* at = this; at; at = at->parent_)
        if (at->window_)
            return at->window_;
    return nullptr;
}

BaseComponent* BaseComponent::FindAncestorByName(const string& name)
{
    if (name.empty())
        return nullptr;
    for (BaseComponent* at = this; at; at = at->parent_)
        if (at->name_ == name)
            return at;
    return nullptr;
}

BaseComponent* BaseComponent::FindTemplateRoot()
{
    if (!isTemplatePart_)
        return nullptr;
    for (BaseComponent* at = this; at; at = at->parent_)
        if (at->isTemplateInstance_)
            return at;
    return nullptr;
}

BaseComponent* BaseComponent::FindChildByHash(uint32_t hash) const
{
    const auto at = descendantIndex_.find(hash);
    return at == descendantIndex_.end() ? nullptr : at->second;
}

BaseComponent* BaseComponent::FindByName(const string& name)
{
    if (name == name_)
        return this;
    return FindChildByHash(StrUtils::StringHash(name));
}

int BaseComponent::GetIndexInParent() const
{
    if (!parent_)
        return 0;
    for (size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i].get() == this)
            return static_cast<int>(i);
    return -1;
}

BaseComponent* BaseComponent::GetFirstChild()
{
    iterationPosition_ = static_cast<int>(children_.size()) - 1;
    return iterationPosition_ < 0 ? nullptr : children_[static_cast<size_t>(iterationPosition_)].get();
}

BaseComponent* BaseComponent::GetNextChild()
{
    if (iterationPosition_ <= 0 || static_cast<size_t>(iterationPosition_) > children_.size()) {
        iterationPosition_ = -1;
        return nullptr;
    }
    --iterationPosition_;
    return children_[static_cast<size_t>(iterationPosition_)].get();
}

void BaseComponent::SetSystemChild(bool flag, bool recursive)
{
    isSystemChild_ = flag;
    if (recursive)
        for (auto& child : children_)
            child->SetSystemChild(flag, true);
}

void BaseComponent::SetTemplatePart(bool flag, bool recursive)
{
    isTemplatePart_ = flag;
    if (recursive)
        for (auto& child : children_)
            child->SetTemplatePart(flag, true);
}

void BaseComponent::SetTemplateInstance(bool flag, const string& templateName)
{
    isTemplateInstance_ = flag;
    templateName_ = templateName;
}

void BaseComponent::SetNeedUpdate(bool flag, bool recursive)
{
    if ((needsUpdate_ || childrenNeedUpdate_) && !recursive)
        return;
    if (flag && !needsUpdate_)
        NoteMarked();
    needsUpdate_ = flag;
    if (recursive) {
        childrenNeedUpdate_ = true;
        for (auto& child : children_)
            child->SetNeedUpdate(true, true);
    }
}

bool BaseComponent::InvalidateChildren()
{
    needsUpdate_ = false;
    childrenNeedUpdate_ = false;
    if (!children_.empty())
        childrenChanged_ = true;  // every child is marked below
    for (auto& child : children_) {
        child->needsUpdate_ = true;
        child->childrenNeedUpdate_ = true;
        for (auto& grandChild : child->children_)
            grandChild->SetNeedUpdate(true, true);
    }
    if (parentPointersStale_) {
        parentPointersStale_ = false;
        for (auto& child : children_)
            child->parent_ = this;
    }
    return true;
}

bool BaseComponent::Update(float dt)
{
    // The visual component declares both; their ids are asked for once.
    static const int32_t visibleId = PropertyIdTable::Instance().GetId("visible");
    static const int32_t effectId = PropertyIdTable::Instance().GetId("effect_enabled");
    if (needsUpdate_)
        InvalidateChildren();
    for (auto& child : children_) {
        if (child->GetPropertyValue(visibleId).boolValue || child->needsUpdate_ ||
            child->GetPropertyValue(effectId).boolValue)
            child->Update(dt);
    }
    return true;
}

}  // namespace GUI
