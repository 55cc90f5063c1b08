// The sprite view's drawing: the matrix its quad is placed by, the paint
// with the override in force, and its bounding box.
#include <algorithm>

#include "render/context/camera.h"
#include "render/context/paint_targets.h"
#include "render/sprite/sprite.h"
#include "scene/land/land_queries.h"
#include "scene/view/internal/view_box.h"
#include "scene/view/view_render_info.h"
#include "scene/view/view_sprite.h"

namespace {

// Boxes of views are this much larger on every side.
constexpr float kBoxMargin = 0.1f;

// Row a begins at element 3 * a, so rows 1 and 2 exchange elements 3 to 5 with 6 to 8. The
// position is not touched.
void SwapRows(Matrix34& m, int a, int b)
{
    for (int i = 0; i < 3; ++i)
        std::swap(m.e[3 * a + i], m.e[3 * b + i]);
}

void ScaleRotation(Matrix34& m, float scale)
{
    m.AxisX().Scale(scale);
    m.AxisY().Scale(scale);
    m.AxisZ().Scale(scale);
}

}  // namespace

bool eSpriteView::GetMatrix(Matrix34* m, Matrix34*& extra) const
{
    extra = nullptr;
    // Copied by value, since the trace case needs the bone's axis after the rotation has been
    // reset.
    const Vec3 axis = m->AxisX();
    Vec3& position = m->Position();
    // The offset is added along the world axes and is not turned with the bone.
    position.x += offset_.x;
    position.y += offset_.y;
    // The land is sampled after x and y have moved, and offset z is added last as a height above
    // it. A bone at (10, 20, 5) with offset (1, 0, 0.2) asks for the altitude at (11, 20); its own
    // height of 5 is dropped.
    if (Flag(F_GROUND)) {
        position.z = xScene::LandAltitude(Vec2(position.x, position.y));
        xScene::Waterize(position);
    }
    position.z += offset_.z;
    switch (orientation_) {
    case O_NORMAL: {
        // Measured before the axes are replaced; the x axis stands for the scale of all three.
        const float scale = m->AxisX().Norm();
        // Keeps just the heading of the bone in the ground plane. An x axis of (0, 3, 4) has scale
        // 5 and becomes (0, 1, 0), with z upright; F_USE_SCALE then stretches the axes to length
        // 5. With neither flag the bone's full rotation stays.
        if (Flag(F_USE_DIRECTION)) {
            Vec3 x(m->AxisX().x, m->AxisX().y, 0);
            x.Unify();
            m->AxisX() = x;
            m->AxisY().SetCross(Vec3::K, x);
            m->AxisZ() = Vec3::K;
            if (Flag(F_USE_SCALE))
                ScaleRotation(*m, scale);
        } else if (Flag(F_USE_SCALE)) {
            m->Rotation() = Matrix33::ID;
            ScaleRotation(*m, scale);
        }
        break;
    }
    case O_BILLBOARD:
        m->Rotation() = Matrix33::ID;
        break;
    case O_TRACE:
        m->Rotation() = Matrix33::ID;
        TraceStrip(axis);
        // Points into this view, so the strip holds until the next GetMatrix or GetBoundingBox
        // call on it refills trace_.
        extra = &trace_;
        break;
    case O_NORMALXZ:
        SwapRows(*m, 1, 2);
        break;
    case O_NORMALYZ:
        SwapRows(*m, 0, 2);
        break;
    default:
        break;
    }
    return true;
}

void eSpriteView::TraceStrip(const Vec3& axis) const
{
    xRender::CalcTraceMatrix(axis, static_cast<float>(sprite_->Width()), &trace_);
}

void eSpriteView::Paint(const Matrix34& world)
{
    if (!sprite_ || !(xRender::paintTargets & xRender::PT_SCENE))
        return;
    const bool animating = sprite_->Animating();
    if (Flag(F_AUTO_VISIBLE) && !animating)
        return;
    // The skeleton's view volume follows the animation.
    if (Flag(F_AUTO_VISIBLE) || animating)
        Invalidate();
    Matrix34 m = world;
    Matrix34* extra = nullptr;
    // An override may answer false; nothing has been set on the sprite by then.
    if (!GetMatrix(&m, extra))
        return;
    if (!sprite_->VerticesValid())
        sprite_->InitVertices(sprite_->FXAnimation().start, sprite_->Seed(), sprite_->Vertices(), nullptr);
    const xView::eRenderInfo& override = xView::ri_override;
    if (override.flags & xView::RI_HIGHLIGHT)
        sprite_->Highlight(override.color);
    if (override.color.a < 255)
        sprite_->Visibility(override.color.a);
    // The override's layer counts only with RI_SPRITE_LAYER; otherwise the view's own layer is
    // used.
    const xRender::eLayerId layer = (override.flags & xView::RI_SPRITE_LAYER) ? override.layer : Layer();
    sprite_->Draw(layer, m, extra, override.flags & xView::RI_SPRITE_PASS);
}

int eSpriteView::GetBoundingBox(xGeometry::eBox3& box, const Matrix34& world) const
{
    if (!sprite_ || (Flag(F_AUTO_VISIBLE) && !sprite_->Animating()))
        return BT_NONE;
    xGeometry::eBox3 own;
    sprite_->GetBound(own);
    Vec3 shift = offset_;
    if (orientation_ == O_TRACE) {
        TraceStrip(world.AxisX());
        box = xView::xInternal::Placed(own, trace_);
        // The strip matrix is built from an axis and a width alone, so the bone's position is
        // added here; the other branch gets it through world.
        shift += world.Position();
    } else {
        box = xView::xInternal::Placed(own, world);
    }
    box.min += shift;
    box.max += shift;
    const Vec3 margin(kBoxMargin, kBoxMargin, kBoxMargin);
    // A placed box from 0 to 2 on an axis with a shift of 1 becomes 1 to 3, then 0.9 to 3.1.
    box.min -= margin;
    box.max += margin;
    return BT_WORLD;
}
