#pragma once
// The splash window (kind "splash"): the start-up picture (the BMP that
// g_splash_name names) with a row of progress dots over its lower left.
// Every title set on it adds a dot, a null title clears them; the user
// cannot close it. It lives on the main thread, as every window does, and
// draws itself when made, at each title set and at each event the pump
// gives it. Without its picture it warns and stays invisible.
//
//     xApp::xMsw::HWND splash = xApp::xMsw::Create("splash");
//     splash->SetTitle("loading");        // "."
//     xApp::xMsw::Destroy(splash);
#include <memory>
#include <vector>

#include "app/msw_window.h"
#include "base/critical.h"
#include "base/string.h"

namespace xApp::xMsw {

class APP_API eWindowSplash : public eWindow {
public:
    static const char* const name;
    // The progress text's strip: its size and where it lies from the
    // picture's left and bottom edges.
    static constexpr int kStripWidth = 300;
    static constexpr int kStripHeight = 20;
    static constexpr int kStripLeft = 30;
    static constexpr int kStripFromBottom = 40;

    eWindowSplash();
    ~eWindowSplash() override;

    void Destroy() override;
    // Reads the picture, opens the window over it, draws, then waits (at
    // most 2 s) until the window is in front.
    void OnCreate() override;
    const char* Name() const override { return name; }
    // A title set adds a dot (clears on null); a close does nothing.
    int Proc(const xPlatform::eWindowEvent& event) override;

    // The progress text.
    string Text();
    // What the window shows: the picture with the text over it, texels
    // 0xAARRGGBB top row first, Width() x Height(); empty without a picture.
    const std::vector<uint32_t>& Composition() const { return composition_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    // The picture of g_splash_name; false when there is none.
    bool LoadImage();
    void Draw();

    eCriticalResource<string> text_;
    std::vector<uint32_t> image_;
    int width_ = 0;
    int height_ = 0;
    std::vector<uint32_t> composition_;
    std::vector<uint32_t> strip_;
    std::unique_ptr<xPlatform::eWindow> window_;
};

}  // namespace xApp::xMsw
