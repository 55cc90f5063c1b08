// The head of the dialog classes' registry.
#include "ui/dialog_class.h"

#include "base/intrusive_registrator_head.h"

INTRUSIVE_REGISTRY(UI_API, xUi::eDialogClass, xUi::eDialog);
