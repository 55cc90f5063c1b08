// The scene view.
#include "app/scene_view.h"

namespace xSceneControl {

namespace {

xUi::eDialog* view = nullptr;

}  // namespace

xUi::eDialog* View() { return view; }

}  // namespace xSceneControl
