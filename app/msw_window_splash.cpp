// The splash window: its picture, its progress dots, its bounded wait.
#include "app/msw_window_splash.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "app/app_info.h"
#include "app/internal/app_settings.h"
#include "app/internal/msw_splash_text.h"
#include "base/debug.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/image_file.h"
#include "platform/window.h"

namespace xApp::xMsw {

namespace {

// Shows a bitmap in a popup window with dots for progress. OnCreate loads the picture, makes the
// window and pumps events until it is active or the wait runs out. Desktop events enter through
// Proc, which lets the base update its flags, edits the text on title events and redraws. The text
// sits behind a lock, and Draw composes from a copy of it.
constexpr xDebug::eWhere kNoImage{"msw_window_splash", __LINE__};
// How long the splash waits to come in front, and how often it looks.
constexpr uint64_t kFrontWaitNs = 2000000000ull;
constexpr uint32_t kFrontPollMs = 3;
constexpr uint64_t kNsPerMs = 1000000;

}  // namespace

const char* const eWindowSplash::name = "splash";

eWindowSplash::eWindowSplash() : strip_(size_t(kStripWidth) * kStripHeight) {}

eWindowSplash::~eWindowSplash()
{
    if (window_ != nullptr)
        window_->SetHandler(nullptr);
}

bool eWindowSplash::LoadImage()
{
    std::ifstream file(xPlatform::ResolvePath(xInternal::splashName.Value()), std::ios::binary);
    if (!file)
        return false;
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (bytes.size() > UINT32_MAX)
        return false;
    D3DXIMAGE_INFO info;
    // Filled as a local first, so a failed read or a format other than BMP leaves the members as
    // they were.
    std::vector<uint32_t> texels;
    if (FAILED(ReadImageTexels(bytes.data(), uint32_t(bytes.size()), &info, &texels)) ||
        info.ImageFileFormat != D3DXIFF_BMP)
        return false;
    image_ = std::move(texels);
    width_ = int(info.Width);
    height_ = int(info.Height);
    return true;
}

void eWindowSplash::OnCreate()
{
    const bool pictured = LoadImage();
    if (!pictured)
        xDebug::Warning(0, kNoImage, "Image for splash window not created");
    // Without a picture a hidden 1 x 1 window is still made, so that there is a handle and
    // creation by kind does not fail.
    uint32_t flags = xPlatform::eWindow::kPixels | xPlatform::eWindow::kPopup;
    if (!pictured)
        flags |= xPlatform::eWindow::kHidden;
    window_ = xPlatform::eWindow::Create(string(Signature()) + " startup", pictured ? width_ : 1, pictured ? height_ : 1, flags);
    if (window_ == nullptr)
        return;
    // Set before Raise, because the loop below relies on Proc to see the focus event and set
    // Active.
    window_->SetHandler([this](const xPlatform::eWindowEvent& event) { Proc(event); });
    handle_ = window_.get();
    window_->Raise();
    Draw();
    // Bounded: whether it comes in front is the desktop's choice.
    const uint64_t start = xPlatform::TimeStampCounter();
    for (;;) {
        xPlatform::eWindow::PumpEvents();
        const uint64_t waited = xPlatform::TimeStampCounter() - start;
        if (Active() || waited >= kFrontWaitNs)
            break;
        // Rounded up, so a remainder below a millisecond still sleeps for 1: 1500000 ns left gives
        // 2, while 10 ms left is cut to the 3 ms poll.
        const uint64_t left = (kFrontWaitNs - waited + kNsPerMs - 1) / kNsPerMs;
        xPlatform::Sleep(uint32_t(std::min<uint64_t>(kFrontPollMs, left)));
    }
}

int eWindowSplash::Proc(const xPlatform::eWindowEvent& event)
{
    using eKind = xPlatform::eWindowEvent::eKind;
    int result = eWindow::Proc(event);
    switch (event.kind) {
    case eKind::titleSet:
        // The title itself is not shown: each set is a step of progress.
        text_.Lock();
        if (event.code != 0)
            text_.Get()->clear();
        else
            *text_.Get() += '.';
        // Released before the Draw below, which takes the same lock again through Text.
        text_.Unlock();
        result = 1;
        break;
    case eKind::close:
        result = 1;
        break;
    default:
        break;
    }
    Draw();
    return result;
}

string eWindowSplash::Text()
{
    text_.Lock();
    const string text = *text_.Get();
    text_.Unlock();
    return text;
}

void eWindowSplash::Draw()
{
    if (image_.empty() || window_ == nullptr)
        return;
    const string text = Text();
    // Starts from the untouched picture because the strip only adds light: over the previous
    // composition, old dots would stay after the text is cleared.
    composition_ = image_;
    if (!text.empty()) {
        xInternal::DrawSplashText(text, strip_.data(), kStripWidth, kStripHeight);
        xInternal::AddSplashStrip(strip_.data(), kStripWidth, kStripHeight, composition_.data(), width_, height_,
                                  kStripLeft, height_ - kStripFromBottom);
    }
    window_->ShowPixels(composition_.data(), width_, height_);
}

// Needs an object made with new; the destructors then drop the handler and leave the window list.
void eWindowSplash::Destroy() { delete this; }

}  // namespace xApp::xMsw
