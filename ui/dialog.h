#pragma once
// The base of every ui control: a rectangle in pixels inside its parent,
// the children it owns, a caption, and the notifications its children send
// it (a button's click).
//
//     xUi::eDialog* page = new xUi::eDialog(xUi::Desktop());
//     page->Location(10, 20);
//     page->Size(300, 200);                   // Right() 310, Bottom() 220
#include <memory>
#include <vector>

#include "base/string.h"
#include "ui/ui_api.h"

namespace xUi {

// {left, top, right, bottom} in the parent's pixels.
struct eBound {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

class UI_API eDialog {
public:
    // Notification codes.
    enum : int { kClicked = 1 };

    // A child of the parent (which owns it) when one is given.
    explicit eDialog(eDialog* parent = nullptr);
    eDialog(const eDialog&) = delete;
    eDialog& operator=(const eDialog&) = delete;
    // The children go with it; it leaves its parent's list.
    virtual ~eDialog();

    eDialog* Parent() const { return parent_; }
    // A child tells its parent something; nothing in the base.
    virtual void Notify(eDialog* from, int code);
    // Tells the dialog itself the code, as from the sender (may be null).
    void SelfNotify(int code, eDialog* sender) { Notify(sender, code); }

    void Location(int left, int top);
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
    const std::vector<eDialog*>& Children() const { return children_; }

private:
    eDialog* parent_ = nullptr;
    std::vector<eDialog*> children_;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    string caption_;
};

// The screen: the parent of every page, 1024 x 768 pixels.
UI_API eDialog* Desktop();

}  // namespace xUi
