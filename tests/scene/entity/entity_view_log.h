#pragma once
// Views that tests watch: a view that logs the animation requests it gets,
// and which views of some bones are shown.
//
//     bone->AddView(new xTest::eLoggedView("glow", &log));
//     xEntity::ProcessViews(entity, xEntity::PVC_START, eTag(), eTag());   // log: "glow:5"
//     xTest::Shown({skeleton, arm});                                         // "11"
#include <initializer_list>
#include <string>

#include "probe.h"
#include "scene/bone/bone.h"
#include "scene/view/view.h"

namespace xTest {

// Logs "<name>:<bits>" for every animation request.
class eLoggedView : public eView {
public:
    eLoggedView(const char* name, eLog* log) : log_(log) { Name(eTag(name)); }
    void Animation(int bits) override { log_->push_back(Name().str() + ":" + std::to_string(bits)); }
    eResource* NewObject(unsigned long) const override { return new eLoggedView("", log_); }

private:
    eLog* log_;
};

// "1" for each visible view, "0" for each hidden one, bone by bone.
inline std::string Shown(std::initializer_list<const xBone::eBone*> bones)
{
    std::string shown;
    for (const xBone::eBone* bone : bones)
        for (const eView* view : bone->Views())
            shown += view->Flag(eView::F_VISIBLE) ? "1" : "0";
    return shown;
}

}  // namespace xTest
