#pragma once
// Plain text through the clipboard.
//
//     ClipboardCopy("[RIXV]->item\r\n{ ... }");
//     string text = ClipboardPaste();
#include "advanced/advanced_api.h"
#include "base/string.h"

// False when the clipboard holds no text. With a null out, true when it
// does; otherwise false when the clipboard cannot be opened, else its text
// is copied into out and the answer is true.
ADVANCED_API bool ClipboardGet(string* out);
// Empties the clipboard and puts a copy of the text on it; when the
// clipboard cannot be opened, the warning "Can't copy to clipboard".
ADVANCED_API void ClipboardCopy(const string& text);
// The clipboard's text, empty when there is none.
ADVANCED_API string ClipboardPaste();
