#pragma once
// The base of every ui control: a rectangle in pixels inside its parent,
// the children it owns (the last one on top), a caption, a name, a flags
// word, a skin palette, and the notifications its children send it (a
// button's click), mapped or bound to notification codes.
//
//     xUi::eDialog* page = new xUi::eDialog(xUi::Desktop());
//     page->Location(10, 20);
//     page->Size(300, 200);                   // Right() 310, Bottom() 220
//     page->Bind(0x1C, 260, nullptr);         // Enter notifies the page 260
#include <cstdint>
#include <memory>
#include <vector>

#include "base/string.h"
#include "ui/palette.h"
#include "ui/ui_api.h"

namespace xUi {

namespace xInput {
class eEvent;
}
namespace xHint {
struct eInfo;
}
class eDialogState;

// {left, top, right, bottom} in the parent's pixels.
struct eBound {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// A notification as a dialog receives it: the code and who sent it.
struct eNotifyInfo {
    int code = 0;
    class eDialog* sender = nullptr;
};

class UI_API eDialog {
public:
    // Notification codes.
    enum : int { kClicked = 1 };
    // Flags.
    enum : uint32_t {
        kValid = 0x1,
        kVisible = 0x2,
        kEnabled = 0x4,
        kModal = 0x8,
        kLock = 0x10,
        kBackground = 0x80,
        // Takes no part in the input: the progress box's bar carries it.
        kPassive = 0x400,
    };
    // Size and Location: from the content, and centred in the parent.
    static constexpr int kFromContent = -1;
    static constexpr int kCentred = 0x10000000;

    // A child of the parent (which owns it) when one is given.
    explicit eDialog(eDialog* parent = nullptr);
    eDialog(const eDialog&) = delete;
    eDialog& operator=(const eDialog&) = delete;
    // The children go with it; it leaves its parent's list.
    virtual ~eDialog();

    eDialog* Parent() const { return parent_; }
    // Makes the dialog (taken from its old parent) the last, topmost child
    // of this one, then tells OnInsertChild.
    void InsertChild(eDialog* child);
    // After InsertChild: nothing in the base.
    virtual void OnInsertChild(eDialog* child);
    // Makes the child the topmost one; nothing for a dialog that is not a
    // child.
    void BringTop(eDialog* child);
    // The first child of the name, searched through the whole tree below;
    // null when none.
    eDialog* GetDialog(const char* name) const;
    // The same below the dialog; null for a null dialog.
    static eDialog* GetDialog(const eDialog* dialog, const char* name);

    // Valid, visible and enabled; the palette follows the parent's.
    virtual void Create();
    // Nothing in the base: derived dialogs undo what Create did.
    virtual void Destroy();
    // Destroy, then the dialog goes (with its children).
    void Close();

    // The class and the name of the state it keeps (ui/dialog_state.h);
    // null, both, in the base: no state.
    virtual const char* StateClass() const;
    virtual const char* StateName() const;
    // The state of StateClass, followed by "." and StateName when that is
    // neither null nor empty; null without a state class or for a class
    // nobody registered.
    eDialogState* GetState() const;

    // A child tells its parent something: a mapping of Notify (below) for
    // the child and code sends the mapped code to its target, otherwise
    // OnNotify has the code.
    virtual void Notify(eDialog* from, int code);
    // Tells the dialog itself the code, as from the sender (may be null).
    void SelfNotify(int code, eDialog* sender) { Notify(sender, code); }
    // Nothing in the base.
    virtual void OnNotify(eNotifyInfo& info);
    // The source's command reaching this dialog becomes the notification
    // code of the target (this dialog when null). A second mapping of the
    // same source and command is warned about and replaces the first.
    void Notify(eDialog* source, eDialog* target, int code, int command);
    // The key (a key code with its shift-state bits) pressed sends the code
    // to the target (this dialog when null).
    void Bind(uint32_t key, int code, eDialog* target);
    // The code bound to the key, with its target; false when none is.
    bool Bound(uint32_t key, int* code, eDialog** target);

    uint32_t Flags() const { return flags_; }
    bool Flag(uint32_t bits) const { return (flags_ & bits) == bits; }
    void Flag(uint32_t bits, bool on);
    // Sets or clears the modal flag; a change sends event 12041.
    void Modal(bool on);
    // After the modal or background flag changed: nothing in the base.
    virtual void OnModal();
    virtual void OnBackground();
    // Itself and every parent visible.
    bool IsVisible() const;
    // Visible and enabled, or neither; a change of the visible flag tells
    // OnVisible.
    void Active(bool on);
    // Shown or hidden (by Active): nothing in the base.
    virtual void OnVisible();
    // The keyboard focus, or the mouse focus (xUi::MouseFocus), is this one.
    bool IsKeyboardFocused() const;
    bool IsMouseFocused() const;

    // Input as the desktop routes it; the base takes none of it (false:
    // not handled). A mouse button's press and release come as keys.
    virtual void OnMouseMove();
    virtual bool OnMouse(const xInput::eEvent& event);
    virtual bool OnKeyDown(const xInput::eEvent& event);
    virtual bool OnKeyUp(const xInput::eEvent& event);
    virtual void OnScroll(int notches);
    virtual void OnDragging(int how);
    // The cursor it wants set; false when it asks for none.
    virtual bool UpdateCursor();
    // The hint for the mouse over it; nothing in the base.
    virtual void GetHint(xHint::eInfo* info);
    // Its own painting; nothing in the base.
    virtual void OnPaint();
    // OnPaint when visible, then each child's Paint, the topmost last.
    void Paint();

    // kCentred centres it in the parent along that axis.
    void Location(int left, int top);
    // kFromContent takes that measure from ContentSize.
    void Size(int width, int height);
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Right() const { return left_ + width_; }
    int Bottom() const { return top_ + height_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    eBound GetBound() const { return {Left(), Top(), Right(), Bottom()}; }

    const string& Caption() const { return caption_; }
    void Caption(const string& text) { caption_ = text; }
    const string& Name() const { return name_; }
    void Name(const string& name) { name_ = name; }
    // The frame drawn about it: -1 the default one, other styles the
    // skin's; none until one is made.
    void CreateFrame(int style) { frame_ = style; hasFrame_ = true; }
    bool HasFrame() const { return hasFrame_; }
    int FrameStyle() const { return frame_; }
    const std::vector<eDialog*>& Children() const { return children_; }
    ePalette& Palette() { return palette_; }
    const ePalette& Palette() const { return palette_; }

protected:
    // What the content needs: the extent of the children by default.
    virtual void ContentSize(int* width, int* height) const;

private:
    struct eMapping {
        eDialog* source;
        int command;
        eDialog* target;
        int code;
    };
    struct eBinding {
        uint32_t key;
        int code;
        eDialog* target;
    };

    void Leave();

    eDialog* parent_ = nullptr;
    std::vector<eDialog*> children_;
    std::vector<eMapping> mappings_;
    std::vector<eBinding> bindings_;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    uint32_t flags_ = 0;
    int frame_ = -1;
    bool hasFrame_ = false;
    string caption_;
    string name_;
    ePalette palette_;
};

// The screen: the parent of every page, 1024 x 768 pixels.
UI_API eDialog* Desktop();

}  // namespace xUi
