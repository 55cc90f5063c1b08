/*
 * Keeps one optional string behind a mutex, with a flag that marks the clipboard as open. Each
 * function holds the lock just for its own duration, so the flag, not the mutex, spans a user's
 * sequence of open, change and close. The flag records that the clipboard is open, not by whom.
 */
#include "platform/clipboard.h"

#include <mutex>
#include <optional>

namespace xPlatform {
namespace {

// The slot, guarded by its mutex: nothing else of the process holds it.
struct eClipboardSlot {
    std::mutex mutex;
    // No text and empty text differ: after SetClipboardText(nullptr) the slot holds "" and
    // ClipboardHasText answers true.
    std::optional<std::string> text;
    bool open = false;
    bool failOpen = false;
};

eClipboardSlot& Slot()
{
    static eClipboardSlot slot;
    return slot;
}

}  // namespace

bool ClipboardHasText()
{
    eClipboardSlot& slot = Slot();
    std::lock_guard<std::mutex> lock(slot.mutex);
    return slot.text.has_value();
}

bool OpenClipboard()
{
    eClipboardSlot& slot = Slot();
    std::lock_guard<std::mutex> lock(slot.mutex);
    // failOpen blocks new opens; a session already open goes on working.
    if (slot.open || slot.failOpen)
        return false;
    slot.open = true;
    return true;
}

void CloseClipboard()
{
    eClipboardSlot& slot = Slot();
    std::lock_guard<std::mutex> lock(slot.mutex);
    slot.open = false;
}

void EmptyClipboard()
{
    eClipboardSlot& slot = Slot();
    std::lock_guard<std::mutex> lock(slot.mutex);
    if (slot.open)
        slot.text.reset();
}

void SetClipboardText(const char* text)
{
    eClipboardSlot& slot = Slot();
    std::lock_guard<std::mutex> lock(slot.mutex);
    if (slot.open)
        slot.text = std::string(text ? text : "");
}

bool GetClipboardText(std::string* out)
{
    eClipboardSlot& slot = Slot();
    std::lock_guard<std::mutex> lock(slot.mutex);
    if (!slot.open || !slot.text)
        return false;
    *out = *slot.text;
    return true;
}

void FailClipboardOpen(bool fail)
{
    eClipboardSlot& slot = Slot();
    std::lock_guard<std::mutex> lock(slot.mutex);
    slot.failOpen = fail;
}

}  // namespace xPlatform
