#pragma once
// What a scene control sees of a selection: its items by index, their
// positions and turns, and the moves and turns of the whole set built on
// them.
//
//     xSceneControl::eSelectionAbstract& picked = *control.Selection();
//     picked.Move(Vec3(4, 0, 0), xSceneControl::SMM_OFFSET);   // heights kept
//     picked.Turn(0.5f);                                      // about Center()
#include "app/app_api.h"
#include "geometry/vec3.h"

namespace xRix {
class eServer;
}

namespace xSceneControl {

// How Move reads its vector.
enum eSelectionMoveMode : int {
    SMM_OFFSET = 0,  // added to every position
    SMM_CENTER = 1,  // the centre lands on it
};

class APP_API eSelectionAbstract {
public:
    virtual ~eSelectionAbstract();
    // Markers around the items; nothing here.
    virtual void Paint();
    // Nothing is selected; nothing here.
    virtual void Clear();
    // The items are deleted; nothing here.
    virtual void Delete();
    // The item at the index moves to the position; nothing here.
    virtual void Position(int index, const Vec3& position);
    // The item's position; (0, 0, 0) here.
    virtual Vec3 Position(int index) const;
    // The item turns about the z axis; nothing here.
    virtual void Rotate(int index, float angle);
    // The number of items; 0 here.
    virtual int Size() const;
    // The item's reflection server, or null (here always).
    virtual xRix::eServer* Properable(int index) const;
    // Selects or deselects the object behind the server; nothing here.
    virtual void GenericSelect(xRix::eServer* server, bool select);
    // Drops the items that went or no longer fit; nothing here.
    virtual void Update();

    // The average position; (0, 0, 0) for none.
    Vec3 Center() const;
    // Every item moves on the ground (heights kept), from the last to the
    // first.
    void Move(const Vec3& v, eSelectionMoveMode mode);
    // Every item turns by the angle and swings about the centre, from the
    // last to the first; below 0.00001 nothing happens.
    void Turn(float angle);
};

}  // namespace xSceneControl
