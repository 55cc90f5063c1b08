// Drawing a volume's outline for debugging.
#include "geometry/rasterizing.h"
#include "render/line.h"
#include "render/text.h"
#include "scene/entity/entity_volume.h"
#include "scene/entity/internal/entity_volume_settings.h"
#include "traceable/object.h"

namespace xEntity {
namespace {

// The shape's segments into a line batch.
class eToLiner : public xGeometry::xRasterizing::eRasterizer {
public:
    explicit eToLiner(const xRender::xLine::eLiner& liner) : liner_(liner) {}
    void Line(const Vec3& a, const Vec3& b, const eRGBAColor& colour) override { liner_.Add(a, b, colour); }

private:
    const xRender::xLine::eLiner& liner_;
};

// Text flags of the label: centred, above the point.
constexpr int kLabelFlags = 33;

}  // namespace

void eVolume::Paint(const eRGBAColor& colour, const eTag& label)
{
    if (!shape_)
        return;
    RefreshTransform();
    {
        xRender::xLine::eLiner liner(xRender::L_ENTITY, false);
        eToLiner rasterizer(liner);
        shape_->Rasterize(&rasterizer, transform_, colour);
    }
    if (!xInternal::paintVolumeNames.Value())
        return;
    if (xRender::xText::TextPrepare(this, 0))
        xRender::xText::TextSet(label.str());
    xRender::xText::TextRender(transform_.world.Position(), xRender::L_INFO, kLabelFlags);
}

}  // namespace xEntity
