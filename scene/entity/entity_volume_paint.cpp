// Drawing a volume's outline for debugging.
#include "render/draw/line.h"
#include "render/text/text.h"
#include "scene/entity/entity_volume.h"
#include "scene/entity/entity_volume_draw.h"
#include "scene/entity/internal/entity_volume_settings.h"
#include "traceable/object.h"

namespace xEntity {
namespace {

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
        xTraceable::Draw(shape_, transform_, colour, liner);
    }
    if (!xInternal::paintVolumeNames.Value())
        return;
    if (xRender::xText::TextPrepare(this, 0))
        xRender::xText::TextSet(label.str());
    xRender::xText::TextRender(transform_.world.Position(), xRender::L_INFO, kLabelFlags);
}

}  // namespace xEntity
