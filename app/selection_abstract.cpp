// The empty selection.
#include "app/selection_abstract.h"

namespace xSceneControl {

eSelectionAbstract::~eSelectionAbstract() = default;
void eSelectionAbstract::Paint() {}
void eSelectionAbstract::Clear() {}
void eSelectionAbstract::Delete() {}
void eSelectionAbstract::Position(int, const Vec3&) {}
Vec3 eSelectionAbstract::Position(int) { return Vec3(0.0f, 0.0f, 0.0f); }
void eSelectionAbstract::Rotate(int, float) {}
int eSelectionAbstract::Size() { return 0; }
xRix::eServer* eSelectionAbstract::Properable(int) { return nullptr; }
void eSelectionAbstract::GenericSelect(xRix::eServer*, bool) {}
void eSelectionAbstract::Update() {}

}  // namespace xSceneControl
