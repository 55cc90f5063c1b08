#pragma once
// What a scene control has selected, as the control sees it: drawn, cleared,
// deleted, moved and turned by index. This one holds nothing; controls that
// select answer their own.
//
//     xSceneControl::eSelectionAbstract& selection = control->Selection();
//     for (int i = 0; i < selection.Size(); ++i)
//         selection.Position(i, selection.Position(i) + Vec3(1.0f, 0.0f, 0.0f));
#include "app/app_api.h"
#include "geometry/vec3.h"

namespace xRix {
class eServer;
}

namespace xSceneControl {

class APP_API eSelectionAbstract {
public:
    eSelectionAbstract() = default;
    eSelectionAbstract(const eSelectionAbstract&) = default;
    eSelectionAbstract& operator=(const eSelectionAbstract&) = default;
    virtual ~eSelectionAbstract();
    virtual void Paint();
    virtual void Clear();
    virtual void Delete();
    virtual void Position(int index, const Vec3& position);
    virtual Vec3 Position(int index);
    virtual void Rotate(int index, float angle);
    virtual int Size();
    // The reflection server of the selected item at index, or null.
    virtual xRix::eServer* Properable(int index);
    virtual void GenericSelect(xRix::eServer* server, bool add);
    virtual void Update();
};

}  // namespace xSceneControl
