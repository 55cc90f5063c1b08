// What the bone code asks of views and of the view pyramid, filled in when
// the library loads.
#include "base/debug.h"
#include "base/format.h"
#include "io/sdl_reader.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/bone/bone_view_services.h"
#include "scene/spatial/spatial_view_pyramid.h"
#include "scene/view/view_bone_bounds.h"
#include "scene/view/view_poly.h"

namespace xView::xInternal {
namespace {

// Fills the table xBone::viewServices, through which bone code reaches views and the view pyramid
// without calling them directly. InstallBoneServices sets the entries; many forward straight to
// one view method, while loading, killing and pyramid work have functions of their own. The
// pyramid functions look the pyramid up on each call and do nothing when there is none.
constexpr xDebug::eWhere kUnknownClass{"view_create", __LINE__};

using xSpatial::xView::eItem;
using xSpatial::xView::ePyramid;

// Reads a view item after its key: the class name, then the view's block.
eView* LoadView(xIo::xSdl::eReader& reader)
{
    const string kind = reader.GetIdent(false);
    eView* view = eView::IR_Create(kind.c_str());
    if (!view)
        xDebug::Error(kUnknownClass, format("%1%: Unknown view class") % kind);
    view->Load(reader);
    return view;
}

// A poly view gets F_DEAD only when polyDead is set, a view of another type gets it regardless.
// The animation call follows in both cases.
void MarkDead(eView* view, bool polyDead)
{
    if (view->Type() != ePolyView::static_type || polyDead)
        view->Flag(eView::F_DEAD, true);
    view->Animation(6);
}

void PyramidChanged(eSkeleton* skeleton, bool marked)
{
    if (ePyramid* pyramid = ePyramid::Find())
        marked ? pyramid->InsertChanged(eItem(skeleton)) : pyramid->DeleteChanged(eItem(skeleton));
}

// Removal takes the centre as well as the skeleton, just as insertion does.
void PyramidFile(eSkeleton* skeleton, bool inserted, const Vec2& centre)
{
    if (ePyramid* pyramid = ePyramid::Find())
        inserted ? pyramid->Insert(eItem(skeleton), centre) : pyramid->Delete(eItem(skeleton), centre);
}

void PyramidUpdate(eSkeleton* skeleton, const Vec2& from, const Vec2& to)
{
    if (ePyramid* pyramid = ePyramid::Find())
        pyramid->Update(eItem(skeleton), from, to);
}

}  // namespace

bool InstallBoneServices()
{
    xBone::eViewServices& s = xBone::viewServices;
    s.destroy = [](eView* view) { view->OnDestroy(); };
    s.attach = [](eView* view, xBone::eBone* bone) { view->Bone(bone); };
    // The view's own copy flags serve as the key of the new instance.
    s.instance = [](const eView* view) { return view->GetInstance(view->GetCopyFlags()); };
    s.load = &LoadView;
    s.color = [](eView* view) { view->OnColor(); };
    s.init = [](eView* view, eSkeleton* skeleton) { view->OnInit(skeleton); };
    s.preload = [](eView* view) { view->Preload(); };
    s.markDead = &MarkDead;
    // Either flag is enough to make the view a target.
    s.decalTarget = [](const eView* view) {
        return view->Flag(eView::F_DECAL_TARGET) || view->Flag(eView::F_DECAL_TARGET_DYNAMIC);
    };
    s.paint = [](eView* view, const Matrix34& world) { view->Render(world); };
    s.boundingBox = [](xBone::eBone* tree, xGeometry::eBox3& box, bool grow, bool all) {
        TreeBox(tree, box, grow, all, false);
    };
    s.shadowCastingBox = [](xBone::eBone* tree, xGeometry::eBox3& box) { TreeBox(tree, box, true, false, true); };
    s.pyramidChanged = &PyramidChanged;
    s.pyramidFile = &PyramidFile;
    s.pyramidUpdate = &PyramidUpdate;
    // The constant result lets a variable's initialiser make this call.
    return true;
}

}  // namespace xView::xInternal
