#pragma once
// The desktop's accessibility keys (sticky keys, filter keys, toggle keys):
// the user's settings of them, read and written whole, so that a game can
// switch their hot keys off while it is in front and give the user's
// settings back when it is not. This desktop offers no such settings:
// reading gives them all off and writing changes nothing. Tests may put a
// source of their own in place; the product never does.
//
//     const xPlatform::eAccessKeys saved = xPlatform::GetAccessKeys();
//     xPlatform::SetAccessKeys(xPlatform::eAccessKeys{});   // all off
//     xPlatform::SetAccessKeys(saved);                      // the user's again
#include <cstdint>

#include "platform/platform_api.h"

namespace xPlatform {

// The flags of each of the three settings.
struct eAccessKeys {
    uint32_t stickyKeys = 0;
    uint32_t filterKeys = 0;
    uint32_t toggleKeys = 0;
    bool operator==(const eAccessKeys&) const = default;
};

PLATFORM_API eAccessKeys GetAccessKeys();
PLATFORM_API void SetAccessKeys(const eAccessKeys& keys);

// Where the settings are read and written in place of the desktop.
struct eAccessKeysSource {
    eAccessKeys (*get)();
    void (*set)(const eAccessKeys& keys);
};

// Reads and writes through the source; null gives the desktop back. The
// source must outlive its use.
PLATFORM_API void SetAccessKeysSource(const eAccessKeysSource* source);

}  // namespace xPlatform
