// The control base: its rectangle, its children, its notifications and the
// screen.
#include "ui/dialog.h"

#include <algorithm>

#include "base/debug.h"
#include "base/event.h"
#include "base/format.h"
#include "ui/dialog_state.h"
#include "ui/focus.h"
#include "ui/internal/focus_forget.h"
#include "ui/internal/page_forget.h"
#include "ui/modal_event.h"

namespace xUi {

namespace {

// Keeps a tree of dialogs in which a parent deletes its children and the order of the child list
// is the stacking order, painted from first to last. Changes to the tree, the rectangles or the
// flags are reported through xInternal::LayoutChanged. Notifications enter through Notify, which
// follows a matching mapping to another dialog or ends in OnNotify, while key bindings are only
// stored and looked up here. The virtual hooks mostly do nothing, so derived dialogs override just
// what they need.
constexpr xDebug::eWhere kMultiplyMapping{"dialog", 88};

}  // namespace

namespace xInternal {

// Starts above the count a hit test that was never made holds.
uint64_t layoutChanges = 1;

}  // namespace xInternal

// The new dialog becomes the parent's topmost child. OnInsertChild is not called on this path,
// unlike in InsertChild, as the derived part is not constructed yet.
eDialog::eDialog(eDialog* parent) : parent_(parent)
{
    if (parent_) {
        parent_->children_.push_back(this);
        xInternal::LayoutChanged();
    }
}

eDialog::~eDialog()
{
    xInternal::ForgetPage(this);
    // Each child leaves this list as it goes.
    while (!children_.empty())
        delete children_.back();
    Leave();
    xInternal::ForgetFocus(this);
    // A root goes too, and another may come at its address.
    xInternal::LayoutChanged();
}

// Only unlinks: the dialog is not deleted, and ownership passes to whoever called. A root has no
// list to leave and returns at once.
void eDialog::Leave()
{
    if (!parent_)
        return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    xInternal::LayoutChanged();
}

void eDialog::InsertChild(eDialog* child)
{
    // Leaving first keeps a dialog in one list only. It also makes inserting a present child move
    // it to the top: with a, b, c, inserting a gives b, c, a.
    child->Leave();
    child->parent_ = this;
    children_.push_back(child);
    xInternal::LayoutChanged();
    OnInsertChild(child);
}

void eDialog::OnInsertChild(eDialog*) {}

void eDialog::BringTop(eDialog* child)
{
    const auto found = std::find(children_.begin(), children_.end(), child);
    if (found != children_.end()) {
        // Shifts the later siblings down one place and keeps their relative order, which swapping
        // with the last would not.
        std::rotate(found, found + 1, children_.end());
        xInternal::LayoutChanged();
    }
}

// Searches depth first from the bottom child up, so a match deep below the first child wins over a
// direct second child of the same name. The dialog's own name is not tested.
eDialog* eDialog::GetDialog(const char* name) const
{
    for (eDialog* child : children_) {
        if (child->name_ == name)
            return child;
        if (eDialog* below = child->GetDialog(name))
            return below;
    }
    return nullptr;
}

eDialog* eDialog::GetDialog(const eDialog* dialog, const char* name)
{
    return dialog != nullptr && name != nullptr ? dialog->GetDialog(name) : nullptr;
}

void eDialog::Create()
{
    // Adds these bits and leaves others, such as kModal, as they were.
    Flag(kValid | kVisible | kEnabled, true);
    if (parent_)
        palette_ = parent_->palette_;
}

void eDialog::Destroy() {}

void eDialog::Close()
{
    // Destroy has to run before the delete, while the derived override can still be reached; the
    // base destructor does not call it. The dialog must come from new, and the caller must not
    // touch it afterwards.
    Destroy();
    delete this;
}

const char* eDialog::StateClass() const { return nullptr; }
const char* eDialog::StateName() const { return nullptr; }

eDialogState* eDialog::GetState() const
{
    const char* kind = StateClass();
    if (kind == nullptr)
        return nullptr;
    // Class "page" with name "main" gives "page.main"; without a name it stays "page".
    string id = kind;
    if (const char* name = StateName(); name != nullptr && *name != '\0')
        id.append(".").append(name);
    return GetDialogState(id);
}

void eDialog::Notify(eDialog* from, int code)
{
    for (const eMapping& mapping : mappings_)
        if (mapping.source == from && mapping.command == code) {
            // A code mapped onto itself here is this dialog's own: sent
            // again it would meet the same mapping without end.
            if (mapping.target == this && mapping.code == code)
                break;
            // The target goes through its own Notify, so mappings can chain from dialog to dialog,
            // with the first sender kept. Return straight after: the receiver may add mappings,
            // which can move the vector this reference points into.
            mapping.target->SelfNotify(mapping.code, from);
            return;
        }
    eNotifyInfo info{code, from};
    OnNotify(info);
}

void eDialog::OnNotify(eNotifyInfo&) {}

void eDialog::Notify(eDialog* source, eDialog* target, int code, int command)
{
    eDialog* to = target != nullptr ? target : this;
    for (eMapping& mapping : mappings_)
        if (mapping.source == source && mapping.command == command) {
            xDebug::Warning(0, kMultiplyMapping,
                            format("Multiply notify mapping: dlg(%1%), cmd(%2%), code(%3%)") %
                                (source != nullptr ? source->Name() : string()) % command % code);
            mapping.target = to;
            mapping.code = code;
            return;
        }
    mappings_.push_back({source, command, to, code});
}

// Bindings stay sorted by key: a desktop asks for every key pressed.
void eDialog::Bind(uint32_t key, int code, eDialog* target)
{
    eDialog* to = target != nullptr ? target : this;
    const auto at = std::lower_bound(bindings_.begin(), bindings_.end(), key,
                                     [](const eBinding& binding, uint32_t k) { return binding.key < k; });
    // An equal key is overwritten in place, which keeps keys unique. With 0x10 and 0x1C bound,
    // binding 0x15 inserts between them, and binding 0x1C again replaces its code and target.
    if (at != bindings_.end() && at->key == key)
        *at = {key, code, to};
    else
        bindings_.insert(at, {key, code, to});
}

bool eDialog::Bound(uint32_t key, int* code, eDialog** target)
{
    const auto at = std::lower_bound(bindings_.begin(), bindings_.end(), key,
                                     [](const eBinding& binding, uint32_t k) { return binding.key < k; });
    // lower_bound gives the first key not below the wanted one, so a larger key can come back and
    // must be refused. The outputs stay untouched then.
    if (at == bindings_.end() || at->key != key)
        return false;
    *code = at->code;
    *target = at->target;
    return true;
}

void eDialog::Flag(uint32_t bits, bool on)
{
    // Several bits may change at once: flags 0x7 with bits 0x6 off leave 0x1.
    const uint32_t flags = on ? flags_ | bits : flags_ & ~bits;
    if (flags == flags_)
        return;
    flags_ = flags;
    xInternal::LayoutChanged();
}

void eDialog::Modal(bool on)
{
    if (Flag(kModal) == on)
        return;
    // The flag changes before OnModal and the event, so both find the new state when they ask the
    // dialog.
    Flag(kModal, on);
    OnModal();
    const eModalChanged change(this, on, !Flag(kLock));
    ::eEvent(kEventModalChanged, &change).Send();
}

void eDialog::OnModal() {}

void eDialog::OnBackground() {}

bool eDialog::IsVisible() const
{
    for (const eDialog* dialog = this; dialog != nullptr; dialog = dialog->parent_)
        if (!dialog->Flag(kVisible))
            return false;
    return true;
}

void eDialog::Active(bool on)
{
    // Only the visible bit is compared: enabling a dialog that was visible but disabled does not
    // call OnVisible.
    const bool was = Flag(kVisible);
    Flag(kVisible | kEnabled, on);
    if (was != on)
        OnVisible();
}

void eDialog::OnVisible() {}

bool eDialog::IsKeyboardFocused() const { return KeyboardFocus() == this; }

bool eDialog::IsMouseFocused() const { return MouseFocus() == this; }

void eDialog::OnMouseMove() {}
bool eDialog::OnMouse(const xInput::eEvent&) { return false; }
bool eDialog::OnKeyDown(const xInput::eEvent&) { return false; }
bool eDialog::OnKeyUp(const xInput::eEvent&) { return false; }
void eDialog::OnScroll(int) {}
void eDialog::OnDragging(int) {}
bool eDialog::UpdateCursor() { return false; }
void eDialog::GetHint(xHint::eInfo*) {}
void eDialog::OnPaint() {}

void eDialog::Paint()
{
    // A hidden dialog skips its whole subtree, whatever the children's own flags say.
    if (!Flag(kVisible))
        return;
    OnPaint();
    // A child may not go while painting; a copy keeps the walk safe anyway.
    const std::vector<eDialog*> children = children_;
    for (eDialog* child : children)
        child->Paint();
}

void eDialog::Location(int left, int top)
{
    // Centring uses the sizes of this moment, so call Size first; a later resize does not centre
    // again. A width of 300 in a parent of 1024 gives left 362.
    if (parent_ && left == kCentred)
        left = (parent_->width_ - width_) / 2;
    if (parent_ && top == kCentred)
        top = (parent_->height_ - height_) / 2;
    left_ = left;
    top_ = top;
    xInternal::LayoutChanged();
}

void eDialog::Size(int width, int height)
{
    // One ContentSize call serves both axes, and a measure given explicitly is kept. Children
    // should be placed and sized beforehand, since later changes to them do not resize this
    // dialog.
    if (width == kFromContent || height == kFromContent) {
        int contentWidth = 0;
        int contentHeight = 0;
        ContentSize(&contentWidth, &contentHeight);
        if (width == kFromContent)
            width = contentWidth;
        if (height == kFromContent)
            height = contentHeight;
    }
    width_ = width;
    height_ = height;
    xInternal::LayoutChanged();
}

void eDialog::ContentSize(int* width, int* height) const
{
    // Only raises the values passed in, so they act as a minimum and stay as they are without
    // children. Hidden children count too: one at left 10 with width 300 asks for 310.
    for (const eDialog* child : children_) {
        *width = std::max(*width, child->Right());
        *height = std::max(*height, child->Bottom());
    }
}

eDialog* Desktop()
{
    // Made on the first call and shared by later ones; callers get a pointer they do not own.
    static eDialog* const screen = [] {
        auto* made = new eDialog;
        made->Size(1024, 768);
        return made;
    }();
    return screen;
}

}  // namespace xUi
