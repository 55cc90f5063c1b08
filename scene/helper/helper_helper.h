#pragma once
// A mission helper: a searchable reflected object with attachable helper
// extenders (scene/helper/helper_extender.h), at most one of each kind,
// kept by kind id. The editor's menu on a helper attaches and deletes them:
//
//     Delete 'marker'      (on an attached extender)
//     ---
//     Create 'beacon'      (one per kind of this helper's class not attached)
#include "scene/class_with_extenders.h"
#include "scene/helper/helper_extender.h"
#include "scene/helper/helper_searchable.h"
#include "scene/scene_api.h"

namespace xHelper {

class SCENE_API eHelper : public eSearchable, public eClassWithExtenders<eExtender> {
public:
    ~eHelper() override;

    // The extenders' loads, levels and parameters, and the editor's menu.
    void RIX_Handle() override;
    // Every extender's Search, in kind order.
    void Search(eSearch& search) override;
    // Every extender's OnPaint, in kind order.
    virtual void Paint();

    // Calls the extender's OnAdd: creators call it before E_Add.
    void E_OnAdd(eExtender* extender) override;
    void E_OnDelete(eExtender* extender) override;

private:
    // The extender of that kind, attached when it was not: null for a name
    // no kind has.
    SCENE_LOCAL eExtender* Attach(const char* kind);
    SCENE_LOCAL bool HandleLoad();
    SCENE_LOCAL void HandleMenu();
};

}  // namespace xHelper
