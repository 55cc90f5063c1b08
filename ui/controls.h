#pragma once
// The controls a page is made of, placed in pixels: lists, a caption over
// a control, a line of text and a button with a text. Without a display
// the texts are measured at 7 pixels a character and 14 pixels a line.
//
//     xUi::eList* states = xUi::List(page, 5, 25, 140, 98);
//     xUi::Label(states, "states:");
//     xUi::eButton* set = xUi::TextButton(page, "set", states->Left(), states->Bottom() + 5);
#include <cstdint>

#include <vector>

#include "base/color.h"
#include "base/string.h"
#include "ui/dialog.h"
#include "ui/list.h"
#include "ui/ui_api.h"

namespace xRender {
class eLayerId;
namespace xSprite {
class eSprite;
}
}  // namespace xRender

namespace xUi {

// A line of text that measures itself: Size with kFromContent takes the
// text's measure, and a new text sizes it again along the measures that
// came from the content.
class UI_API eText : public eDialog {
public:
    explicit eText(eDialog* parent) : eDialog(parent) {}
    const string& Text() const { return Caption(); }
    void Text(const string& text);
    // Size, noting which measures follow the content.
    void AutoSize(int width, int height);

protected:
    void ContentSize(int* width, int* height) const override;

private:
    bool autoWidth_ = false;
    bool autoHeight_ = false;
};

// A progress bar: a value from 0 to 1 in a colour, over a picture or not.
class UI_API eProgress : public eDialog {
public:
    eProgress(eDialog* parent, bool picture, uint32_t colour)
        : eDialog(parent), picture_(picture), colour_(colour)
    {
    }
    float Value() const { return value_; }
    // The bar redraws with the new value: Redraws counts them.
    void Value(float value);
    int Redraws() const { return redraws_; }
    bool HasPicture() const { return picture_; }
    uint32_t Colour() const { return colour_; }

private:
    bool picture_;
    uint32_t colour_;
    float value_ = 0;
    int redraws_ = 0;
};

// A picture of a sprite, by name, and of sprite views by index: the
// current view (-1: none) covers the dialog when it paints.
class UI_API ePicture : public eDialog {
public:
    explicit ePicture(eDialog* parent = nullptr) : eDialog(parent) {}
    ~ePicture() override;
    const string& Sprite() const { return sprite_; }
    void Sprite(const string& name) { sprite_ = name; }

    // The view at the index takes a reference to the sprite (null clears it).
    void AddView(int index, xRender::xSprite::eSprite* sprite);
    xRender::xSprite::eSprite* View(int index) const;
    int CurrentView() const { return currentView_; }
    void CurrentView(int index) { currentView_ = index; }
    // The view stretched over the rectangle (in the dialog's pixels) in the
    // colour; nothing for a view that is not there.
    void PaintView(int x, int y, int width, int height, int view, const eRGBAColor& colour) const;
    // The current view over the whole dialog, white.
    void OnPaint() override;

private:
    string sprite_;
    std::vector<xRender::xSprite::eSprite*> views_;
    int currentView_ = -1;
};

// The sprite stretched over the screen rectangle in the colour (its alpha
// the visibility), drawn on the layer.
UI_API void PaintStretched(xRender::xSprite::eSprite& sprite, const xRender::eLayerId& layer, int x, int y,
                           int width, int height, const eRGBAColor& colour);

// A button: a click notifies its parent (eDialog::kClicked); the mouse over
// it shows its hint, when it has one.
class UI_API eButton : public eDialog {
public:
    explicit eButton(eDialog* parent) : eDialog(parent) {}
    void Click();
    const string& Hint() const { return hint_; }
    void Hint(const string& text) { hint_ = text; }
    // The hint's text; nothing without a hint.
    void GetHint(xHint::eInfo* info) override;

private:
    string hint_;
};

UI_API eList* List(eDialog* parent, int left, int top, int width, int height);
// A caption just above the control, in the control's parent.
UI_API eDialog* Label(eDialog* control, const string& text);
// Sized to the text.
UI_API eText* Text(eDialog* parent, const string& text, int left, int top);
UI_API eProgress* Progress(eDialog* parent, bool picture, uint32_t colour, int width, int height, int left,
                           int top);
UI_API ePicture* Picture(eDialog* parent, const string& sprite, int left, int top);
UI_API eButton* TextButton(eDialog* parent, const string& text, int left, int top);

}  // namespace xUi
