// Collecting line segments and handing them to the device.
#include "render/draw/line.h"

#include "render/device/render_device.h"

namespace xRender {
namespace xLine {

namespace {

uint32_t Argb(const eRGBAColor& c) { return uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b; }

}  // namespace

eLiner::eLiner(const eLayerId& layer, bool) : layer_(layer) {}

eLiner::~eLiner()
{
    if (dev == nullptr)
        return;
    const int32_t layer = layer_.Description() ? layer_.Description()->index : -1;
    for (size_t i = 0; i + 1 < vertices_.size(); i += 2) {
        const Vec3& a = vertices_[i].position;
        const Vec3& b = vertices_[i + 1].position;
        dev->DrawLine({{a.x, a.y, a.z}, {b.x, b.y, b.z}, Argb(vertices_[i].color), layer});
    }
}

void eLiner::Add(const Vec3& a, const Vec3& b, const eRGBAColor& color) const
{
    vertices_.push_back({a, color});
    vertices_.push_back({b, color});
}

void eLiner::Set(const eVertex* vertices, int count) const
{
    for (int i = 0; i + 1 < count; ++i)
        Add(vertices[i].position, vertices[i + 1].position, vertices[i].color);
}

}  // namespace xLine
}  // namespace xRender
