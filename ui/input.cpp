/*
 * Keeps the edited text in the dialog's caption and the selection as two ordered offsets into it;
 * changes are stored before the parent, if any, is told.
 */
#include "ui/input.h"

#include <algorithm>

namespace xUi {

void eInput::Text(const string& text)
{
    if (text == Caption())
        return;
    TextQuiet(text);
    Tell(kChanged);
}

void eInput::TextQuiet(const string& text)
{
    Caption(text);
    from_ = to_ = int(text.size());
}

void eInput::Select(int from, int to)
{
    const int size = int(Text().size());
    from_ = from < 0 ? size : std::min(from, size);
    to_ = to < 0 ? size : std::min(to, size);
    // In "gate", Select(-1, 1) gives 4 and 1, swapped to 1 and 4.
    if (to_ < from_)
        std::swap(from_, to_);
}

void eInput::Enter() { Tell(kEntered); }

void eInput::EndEdit() { Tell(kEditEnded); }

void eInput::Tell(int code)
{
    if (Parent())
        Parent()->Notify(this, code);
}

}  // namespace xUi
