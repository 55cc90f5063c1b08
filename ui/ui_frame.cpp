// The ui's frame and its root dialog.
#include "ui/ui_frame.h"

namespace xUi {

namespace {

eDialog* desktop = nullptr;

}  // namespace

void Update() {}

void Render() {}

eDialog* GetDesktop() { return desktop; }

void InstallDesktop(eDialog* root) { desktop = root; }

void Done() { desktop = nullptr; }

}  // namespace xUi
