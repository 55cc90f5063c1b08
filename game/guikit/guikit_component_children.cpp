// The component's children: adding, creating, removing and reordering
// them, with every ancestor's descendant index kept right.
#include <algorithm>
#include <cstdint>

#include "game/guikit/guikit_base_component.h"
#include "game/guikit/guikit_gui_log.h"
#include "game/guikit/guikit_logic_window.h"
#include "game/stdlib/stdlib_debug.h"
#include "game/stdlib/stdlib_str_utils.h"

namespace GUI {
namespace {

// The program's one counter of unique names: never reset, so names made
// apart never meet.
uint32_t g_uniqueNameCounter = 0;

}  // namespace

// Enters the child and everything already indexed below it into this component and each ancestor,
// so a whole subtree can be attached in one call. The child's name and its own index must be
// complete beforehand, because both are read here.
void BaseComponent::RegisterDescendant(BaseComponent& child)
{
    const uint32_t hash = StrUtils::StringHash(child.name_);
    for (BaseComponent* at = this; at; at = at->parent_) {
        ++at->lookupStamp_;
        // The first entered keeps its key: later namesakes stay unindexed.
        at->descendantIndex_.try_emplace(hash, &child);
        for (const auto& entry : child.descendantIndex_)
            at->descendantIndex_.insert(entry);
    }
}

// Mirrors RegisterDescendant along the same parent chain. The keys come from the child's current
// name and index, so call it before the child is renamed or destroyed.
void BaseComponent::UnregisterDescendant(const BaseComponent& child)
{
    const uint32_t hash = StrUtils::StringHash(child.name_);
    for (BaseComponent* at = this; at; at = at->parent_) {
        ++at->lookupStamp_;
        at->descendantIndex_.erase(hash);
        for (const auto& entry : child.descendantIndex_)
            at->descendantIndex_.erase(entry.first);
    }
}

void BaseComponent::SetName(const string& name)
{
    // The old name must leave the ancestors' indexes before name_ changes, since its hash is
    // computed from name_; afterwards the old key could no longer be found.
    if (parent_)
        parent_->UnregisterDescendant(*this);
    name_ = name;
    ++lookupStamp_;
    if (parent_)
        parent_->RegisterDescendant(*this);
}

void BaseComponent::AddChild(std::unique_ptr<BaseComponent> child, bool atFront)
{
    if (!child)
        return;
    child->parent_ = this;
    // Registering comes before the insertion because the move into children_ leaves child null.
    RegisterDescendant(*child);
    children_.insert(atFront ? children_.begin() : children_.end(), std::move(child));
    NoteChildrenChanged();
}

// Marks this component and its direct parent only; higher ancestors are not flagged.
void BaseComponent::NoteChildrenChanged()
{
    childrenChanged_ = true;
    if (parent_)
        parent_->childrenChanged_ = true;
}

void BaseComponent::AddChildren(std::vector<std::unique_ptr<BaseComponent>> children)
{
    for (auto& child : children)
        AddChild(std::move(child), false);
}

// Returns a plain pointer to the new child, which children_ owns; it is null, after an assertion,
// when a name is empty or the class cannot be made.
BaseComponent* BaseComponent::CreateChild(const string& className, const string& childName, bool system,
                                          bool atFront)
{
    if (className.empty()) {
        Debug::AssertExFailed("!class_name_.empty()", "Component class name is empty", __FILE__,
                              __PRETTY_FUNCTION__, __LINE__);
        return nullptr;
    }
    if (childName.empty()) {
        Debug::AssertExFailed("!child_name.empty()", "Child name is empty", __FILE__, __PRETTY_FUNCTION__,
                              __LINE__);
        return nullptr;
    }
    std::unique_ptr<BaseComponent> child = GetApplication().CreateComponent(className);
    if (!child) {
        GUI_LOG(StdLib::LogManager::StdErr(), "Cannot create child component: " << name_ << " " << className);
        AssertEx(false, "Cannot create child component.\r\nSee log for details");
        return nullptr;
    }
    child->isSystemChild_ = system;
    // The name is written directly because there is no parent index to correct yet. It has to be
    // set before AddChild, which hashes it into the ancestors' indexes.
    child->name_ = childName;
    child->alias_ = childName;
    BaseComponent* made = child.get();
    AddChild(std::move(child), atFront);
    return made;
}

// The one place where a child leaves children_ alive. The index must be in range. The child keeps
// its own children and its own index, so the subtree can be added elsewhere as it is.
std::unique_ptr<BaseComponent> BaseComponent::TakeOut(size_t index)
{
    // The local pointer keeps the child alive after its slot is erased, as the steps below still
    // read its name and index.
    std::unique_ptr<BaseComponent> child = std::move(children_[index]);
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    NoteChildrenChanged();
    UnregisterDescendant(*child);
    UnbindLinksTo(child.get());
    child->parent_ = nullptr;  // no pointer into the tree it left
    return child;
}

std::unique_ptr<BaseComponent> BaseComponent::DetachChild(BaseComponent* child)
{
    if (!child)
        return nullptr;
    // Done before the search, and again at each level the recursion enters, so it runs even if the
    // child is not found.
    RemoveLinksToSubtree(child);
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child)
            return TakeOut(i);
    // Direct children are all checked before descending. The component that really holds the child
    // runs TakeOut, so this component's children_ does not change during the loop.
    for (auto& own : children_)
        if (std::unique_ptr<BaseComponent> found = own->DetachChild(child))
            return found;
    return nullptr;
}

// Searches depth first, finishing each child's subtree before the next child. With children A and
// X, where A also holds an X, the one inside A is taken.
std::unique_ptr<BaseComponent> BaseComponent::DetachChildByName(const string& childName)
{
    if (childName.empty())
        return nullptr;
    for (size_t i = 0; i < children_.size(); ++i) {
        if (children_[i]->name_ == childName)
            return TakeOut(i);
        if (std::unique_ptr<BaseComponent> found = children_[i]->DetachChildByName(childName))
            return found;
    }
    return nullptr;
}

std::vector<std::unique_ptr<BaseComponent>> BaseComponent::TakeChildren()
{
    std::vector<std::unique_ptr<BaseComponent>> taken;
    // Taking from the front keeps the children's order in the result; each step shifts the rest
    // down, so index 0 is always the next one.
    while (!children_.empty())
        taken.push_back(TakeOut(0));
    return taken;
}

bool BaseComponent::DeleteChild(BaseComponent* child)
{
    if (!child) {
        Debug::AssertExFailed("child_component", "Child component is null", __FILE__, __PRETTY_FUNCTION__,
                              __LINE__);
        return false;
    }
    // The application walks the component and its children, so it must be told while the subtree
    // is still alive and whole.
    GetApplication().OnComponentDeleted(child);
    return DetachChild(child) != nullptr;  // the detached component dies here
}

bool BaseComponent::DeleteChild(const string& childName)
{
    if (childName.empty()) {
        Debug::AssertExFailed("!child_name.empty()", "Child name is empty", __FILE__, __PRETTY_FUNCTION__,
                              __LINE__);
        return false;
    }
    // The name is resolved once and the deletion then goes by pointer, so a namesake found in
    // another order cannot be removed instead. An unknown name returns false without an assertion.
    BaseComponent* target = FindByName(childName);
    return target ? DeleteChild(target) : false;
}

void BaseComponent::DeleteAllChildren()
{
    if (children_.empty())
        return;
    for (auto& child : children_) {
        // Each child is unregistered and reported before reset() destroys it, since both steps
        // read it. The slots stay until clear(), which keeps the loop's iteration valid.
        UnregisterDescendant(*child);
        GetApplication().OnComponentDeleted(child.get());
        child.reset();
    }
    children_.clear();
    NoteChildrenChanged();
}

// Looks at direct children only and returns the first match, or -1.
int BaseComponent::FindChildIndex(const string& childName) const
{
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i]->name_ == childName)
            return static_cast<int>(i);
    return -1;
}

void BaseComponent::SwapChildren(const string& a, const string& b)
{
    const int first = FindChildIndex(a);
    const int second = FindChildIndex(b);
    if (first >= 0 && second >= 0) {
        // The descendant indexes hold pointers to components, not positions, so reordering needs
        // no new registration.
        std::swap(children_[static_cast<size_t>(first)], children_[static_cast<size_t>(second)]);
        NoteChildrenChanged();
    }
}

// Exchanges two places rather than shifting those between: in A B C D, moving A by 2 gives C B A
// D.
void BaseComponent::MoveInParent(int delta)
{
    if (!parent_ || delta == 0)
        return;
    const int index = GetIndexInParent();
    if (index < 0)
        return;
    const int last = static_cast<int>(parent_->children_.size()) - 1;
    // The sum is made in 64 bits so that a huge delta cannot overflow before clamping. Index 1 of
    // four children with delta 5 gives 6, clamped to 3. A found index means last is at least 0, as
    // clamp requires.
    const int target = static_cast<int>(std::clamp<int64_t>(int64_t{index} + delta, 0, last));
    // By place rather than by name, so that namesakes cannot swap the wrong pair.
    if (target != index) {
        std::swap(parent_->children_[static_cast<size_t>(index)], parent_->children_[static_cast<size_t>(target)]);
        parent_->NoteChildrenChanged();
    }
}

// The result tells whether the child can move up again, not whether it moved: from index 1 it
// moves to 0 and the answer is false. The move happens in the child's own parent, whichever
// component this is called on.
bool BaseComponent::MoveChildUp(BaseComponent* child)
{
    if (!child || child->GetIndexInParent() <= 0)
        return false;
    child->MoveInParent(-1);
    return child->GetIndexInParent() > 0;
}

bool BaseComponent::MoveChildDown(BaseComponent* child)
{
    if (!child || !child->parent_)
        return false;
    const int last = static_cast<int>(child->parent_->children_.size()) - 1;
    const int index = child->GetIndexInParent();
    if (index < 0 || index >= last)
        return false;
    // A swap leaves the number of children unchanged, so last still holds for the check below. Of
    // three children, the one at index 1 moves to 2 and the result is false.
    child->MoveInParent(1);
    return child->GetIndexInParent() < last;
}

// Nothing is reserved: a free base name is returned unchanged, and again on the next call unless a
// component has taken it in between. If "Button" is taken and the counter stands at 7, the first
// candidate is "Button8".
string BaseComponent::MakeUniqueName(BaseComponent& root, const string& baseName)
{
    if (baseName.empty() || !root.FindByName(baseName))
        return baseName;
    for (;;) {
        ++g_uniqueNameCounter;
        string candidate = baseName + StrUtils::ToString(g_uniqueNameCounter);
        if (!root.FindByName(candidate))
            return candidate;
    }
}

}  // namespace GUI
