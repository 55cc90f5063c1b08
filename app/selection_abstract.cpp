// The selection's interface: the base slots do nothing; the moves and turns
// of the whole set stand on them.
#include "app/selection_abstract.h"

#include <cmath>

namespace xSceneControl {

eSelectionAbstract::~eSelectionAbstract() = default;
void eSelectionAbstract::Paint() {}
void eSelectionAbstract::Clear() {}
void eSelectionAbstract::Delete() {}
void eSelectionAbstract::Position(int, const Vec3&) {}
Vec3 eSelectionAbstract::Position(int) const { return Vec3(ZERO_VALUE); }
void eSelectionAbstract::Rotate(int, float) {}
int eSelectionAbstract::Size() const { return 0; }
xRix::eServer* eSelectionAbstract::Properable(int) const { return nullptr; }
void eSelectionAbstract::GenericSelect(xRix::eServer*, bool) {}
void eSelectionAbstract::Update() {}

// Built on the virtual Size and Position, so a derived selection gets it by overriding those two.
// The early return also keeps the division away from a size of zero.
Vec3 eSelectionAbstract::Center() const
{
    const int size = Size();
    Vec3 sum(ZERO_VALUE);
    if (size <= 0)
        return sum;
    for (int i = 0; i < size; ++i)
        sum += Position(i);
    return sum / float(size);
}

void eSelectionAbstract::Move(const Vec3& v, eSelectionMoveMode mode)
{
    Vec2 step(v.x, v.y);
    // The centre is taken once, before anything moves. With items at x 0 and 10 and a target x of
    // 20, the centre is 5, the step 15, and the items land on 15 and 25.
    if (mode == SMM_CENTER) {
        const Vec3 centre = Center();
        step = Vec2(v.x - centre.x, v.y - centre.y);
    }
    for (int i = Size() - 1; i >= 0; --i) {
        const Vec3 p = Position(i);
        Position(i, Vec3(p.x + step.x, p.y + step.y, p.z));
    }
}

void eSelectionAbstract::Turn(float angle)
{
    if (std::fabs(angle) < 0.00001f)
        return;
    // Fixed before the loop, as every Position call below would shift the average.
    const Vec3 c = Center();
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    for (int i = Size() - 1; i >= 0; --i) {
        const Vec3 p = Position(i);
        Rotate(i, angle);
        const float dx = p.x - c.x;
        const float dy = p.y - c.y;
        // With the centre at (5, 0) and an angle of a quarter turn, an item at (10, 0) has dx 5
        // and dy 0 and lands on (5, 5); its height stays.
        Position(i, Vec3(c.x + cosine * dx - sine * dy, c.y + sine * dx + cosine * dy, p.z));
    }
}

}  // namespace xSceneControl
