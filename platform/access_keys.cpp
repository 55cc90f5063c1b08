/*
 * Sends each read and write through one file-wide source pointer, which starts at the desktop's
 * pair and never becomes null, so GetAccessKeys and SetAccessKeys follow it unchecked.
 */
#include "platform/access_keys.h"

namespace xPlatform {

namespace {

eAccessKeys DesktopGet() { return eAccessKeys{}; }

void DesktopSet(const eAccessKeys&) {}

const eAccessKeysSource desktopSource{&DesktopGet, &DesktopSet};
const eAccessKeysSource* source = &desktopSource;

}  // namespace

eAccessKeys GetAccessKeys() { return source->get(); }

void SetAccessKeys(const eAccessKeys& keys) { source->set(keys); }

void SetAccessKeysSource(const eAccessKeysSource* replacement)
{
    source = replacement != nullptr ? replacement : &desktopSource;
}

}  // namespace xPlatform
