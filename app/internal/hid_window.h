#pragma once
// The window the input devices follow: the render screen's, unless a test
// or a benchmark names another.
#include "app/app_api.h"

namespace xPlatform {
class eWindow;
}

namespace xHid::xInternal {

APP_API xPlatform::eWindow* InputWindow();
// Null: the render screen's again.
APP_API void InputWindow(xPlatform::eWindow* window);

}  // namespace xHid::xInternal
