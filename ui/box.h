#pragma once
// A box page: a dialog with a title, a close button when asked for, and a
// status bar along its bottom.
//
//     auto* page = new xUi::eBox(xUi::Desktop());
//     page->Title("Animation workspace.");
//     page->AbleClose(true);
//     page->StatusBarCreate();
//     page->StatusBarText(" ready");
#include "base/string.h"
#include "ui/dialog.h"
#include "ui/ui_api.h"

namespace xUi {

class UI_API eBox : public eDialog {
public:
    // The status bar's height once made.
    static constexpr int kStatusBarHeight = 16;

    explicit eBox(eDialog* parent = nullptr) : eDialog(parent) {}
    using eDialog::Create;
    // Places the box in the parent with its size.
    void Create(int left, int top, int width, int height);

    const string& Title() const { return Caption(); }
    void Title(const string& text) { Caption(text); }
    bool AbleClose() const { return closable_; }
    void AbleClose(bool on) { closable_ = on; }
    void StatusBarCreate() { statusBar_ = true; }
    // Nothing without a status bar.
    void StatusBarText(const string& text);
    const string& StatusBarText() const { return status_; }
    // 0 without a status bar.
    int StatusBarHeight() const { return statusBar_ ? kStatusBarHeight : 0; }
    // The buttons of the flags along the bottom: 1 "OK", whose click tells
    // the box kOk, 2 "Cancel", telling it kCancel.
    enum : int { kOkButton = 1, kCancelButton = 2 };
    enum : int { kOk = 260, kCancel = 261 };
    void AddButtons(int flags);

private:
    bool closable_ = false;
    bool statusBar_ = false;
    string status_;
};

}  // namespace xUi
