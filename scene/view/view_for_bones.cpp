// Reading the views of a bone block and making a skeleton's views dead.
#include "scene/view/internal/view_for_bones.h"

#include "base/debug.h"
#include "base/format.h"
#include "io/sdl_reader.h"
#include "scene/view/view_poly.h"

namespace xView::xInternal {
namespace {

constexpr xDebug::eWhere kUnknownClass{"view_create", __LINE__};

}  // namespace

eView* LoadView(xIo::xSdl::eReader& reader)
{
    const string kind = reader.GetIdent(false);
    eView* view = eView::IR_Create(kind.c_str());
    if (!view) {
        xDebug::Error(kUnknownClass, format("%1%: Unknown view class") % kind);
        return nullptr;
    }
    // A block refused half-way leaves no view behind.
    struct eHold {
        eView* view;
        ~eHold() { ReleaseReference(view); }
    } hold{view};
    view->Load(reader);
    hold.view = nullptr;
    return view;
}

void MarkDead(eView* view, bool polyDead)
{
    if (view->Type() != ePolyView::static_type || polyDead)
        view->Flag(eView::F_DEAD, true);
    view->Animation(6);
}

}  // namespace xView::xInternal
