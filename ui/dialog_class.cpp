// The head of the dialog classes' registry and creation by name.
#include "ui/dialog_class.h"

#include "base/intrusive_registrator_head.h"
#include "ui/dialog.h"

INTRUSIVE_REGISTRY(UI_API, xUi::eDialogClass, xUi::eDialog);

namespace xUi {

eDialog* Dialog(const char* name, eDialog* parent)
{
    for (const eDialogClass& record : eDialogClass::Instances()) {
        if (!xIntrusive::SameKey(record.key, name))
            continue;
        eDialog* made = record.creator();
        if (made == nullptr)
            return nullptr;
        made->Name(name);
        if (parent != nullptr)
            parent->InsertChild(made);
        made->Create();
        return made;
    }
    return nullptr;
}

}  // namespace xUi
