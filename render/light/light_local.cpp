// Local lights, their sets and the choice of the lights that reach a box.
#include "render/light/light_local.h"

#include <algorithm>
#include <cmath>

#include "advanced/crc.h"
#include "render/context/internal/block_pool.h"
#include "render/light/internal/lights_quality.h"

namespace xRender::xLight {

namespace {

using xInternal::lightsQuality;

xInternal::eBlockPool<eEffectives, 500> pool;

struct eCandidate {
    int32_t index;
    int32_t type;
    float distance2;
};

// The lights that reach the box; with a limit, only the nearest so many,
// kept nearest first (list order among equals). Its storage is reused.
std::vector<eCandidate> candidates;

// Whether the sphere meets the endless cone of the half-angle about the
// unit axis from the apex.
bool SphereMeetsCone(const Vec3& centre, float radius, const Vec3& apex, const Vec3& axis, float halfAngle)
{
    const Vec3 d(centre.x - apex.x, centre.y - apex.y, centre.z - apex.z);
    const float l2 = d.x * d.x + d.y * d.y + d.z * d.z;
    const float r2 = radius * radius;
    if (l2 <= r2)
        return true;
    const float along = d.x * axis.x + d.y * axis.y + d.z * axis.z;
    const float cosine = std::cos(halfAngle);
    if (along > 0 && along * along >= cosine * cosine * l2)
        return true;
    const float q = std::sqrt(std::fabs(l2 - along * along));
    const float e = along * cosine + q * std::sin(halfAngle);
    return r2 + e * e - l2 >= 0 && e >= 0;
}

// Keeps the candidate among the nearest `limit` (limit > 0), the list
// staying ordered by distance with earlier lights first among equals.
void KeepNearest(const eCandidate& c, size_t limit)
{
    if (candidates.size() == limit) {
        if (!(c.distance2 < candidates.back().distance2))
            return;
        candidates.pop_back();
    }
    size_t at = candidates.size();
    candidates.push_back(c);
    for (; at > 0 && c.distance2 < candidates[at - 1].distance2; --at)
        candidates[at] = candidates[at - 1];
    candidates[at] = c;
}

// A stable insertion sort: the lists are short and mostly in order, and
// it allocates nothing.
template <class Less>
void InsertionSort(Less less)
{
    for (size_t i = 1; i < candidates.size(); ++i) {
        const eCandidate c = candidates[i];
        size_t at = i;
        for (; at > 0 && less(c, candidates[at - 1]); --at)
            candidates[at] = candidates[at - 1];
        candidates[at] = c;
    }
}

}  // namespace

eLight::~eLight()
{
    const auto found = std::find(visibles.begin(), visibles.end(), this);
    if (found != visibles.end())
        visibles.erase(found);
}

void* eEffectives::operator new(size_t) { return pool.Allocate(); }

void eEffectives::operator delete(void* pointer) { pool.Free(pointer); }

void eEffectives::Release()
{
    if (--references_ == 0)
        delete this;
}

uint32_t eEffectives::CRC() const
{
    if (indices.empty())
        return 0;
    eCRC crc;
    crc.Calculate(indices.data(), indices.size() * sizeof(uint16_t));
    return crc.Value();
}

float eLight::Attenuation(const Vec3& point) const
{
    Vec3 u = desc.position - point;
    const float d = u.Norm();
    // Equal radii (or crossed ones) make the falloff a step at the radius.
    const float width = desc.radius - desc.radius0;
    const float t = width > 0 ? std::clamp(1 - (d - desc.radius0) / width, 0.0f, 1.0f) : (d < desc.radius ? 1.0f : 0.0f);
    const float a = desc.intensity * t;
    if (!(a > 0) || desc.type != LT_SPOT)
        return a;
    u.Unify();
    const float c = -(u.x * desc.direction.x + u.y * desc.direction.y + u.z * desc.direction.z);
    const float outer = std::cos(desc.angle * 0.5f), inner = std::cos(desc.angle0 * 0.5f);
    if (c <= outer)
        return 0;
    if (c >= inner)
        return a;
    return a * (c - outer) / (inner - outer);
}

int MostEffective(const xGeometry::eBoxGeneric<Vec3>& box, eEffectives* set, int count)
{
    set->indices.clear();
    if (lightsQuality == 0)
        return 0;
    candidates.clear();
    const int limit = count >= 0 ? count : lightsQuality;
    size_t reached = 0;
    for (size_t i = 0; i < visibles.size(); ++i) {
        const eLight& light = *visibles[i];
        const Vec3& p = light.desc.position;
        const Vec3 q(std::clamp(p.x, box.min.x, box.max.x), std::clamp(p.y, box.min.y, box.max.y),
                     std::clamp(p.z, box.min.z, box.max.z));
        const float d2 = (q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y) + (q.z - p.z) * (q.z - p.z);
        if (std::isnan(d2) || !(d2 < light.radiusSquared))
            continue;
        if (light.desc.type == LT_SPOT) {
            const Vec3 centre = box.Center();
            const Vec3 half((box.max.x - box.min.x) * 0.5f, (box.max.y - box.min.y) * 0.5f,
                            (box.max.z - box.min.z) * 0.5f);
            if (!SphereMeetsCone(centre, half.Norm(), p, light.desc.direction, light.desc.angle * 0.5f))
                continue;
        }
        const eCandidate c{static_cast<int32_t>(i), light.desc.type, d2};
        ++reached;
        if (limit > 0)
            KeepNearest(c, size_t(limit));
        else
            candidates.push_back(c);
    }
    // Within the limit every light is kept, in list order.
    if (limit > 0 && reached <= size_t(limit))
        InsertionSort([](const eCandidate& a, const eCandidate& b) { return a.index < b.index; });
    InsertionSort([](const eCandidate& a, const eCandidate& b) { return a.type < b.type; });
    set->indices.reserve(candidates.size());
    for (const eCandidate& c : candidates)
        set->indices.push_back(static_cast<uint16_t>(c.index));
    return static_cast<int>(set->indices.size());
}

}  // namespace xRender::xLight
