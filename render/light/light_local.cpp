// Local lights, their sets and the choice of the lights that reach a box.
#include "render/light/light_local.h"

#include <algorithm>
#include <cmath>

#include "advanced/crc.h"
#include "render/context/internal/block_pool.h"

namespace xRender::xLight {

namespace {

xInternal::eBlockPool<eEffectives, 500> pool;

// -1 all lights, 0 none, else at most that many.
int lightsQuality = -1;

struct eCandidate {
    int32_t index;
    int32_t type;
    float distance2;
};

std::vector<eCandidate> candidates;

// Whether a sphere meets the cone of the half-angle about the unit axis.
bool SphereMeetsCone(const Vec3& centre, float radius, const Vec3& apex, const Vec3& axis, float halfAngle)
{
    const Vec3 v(centre.x - apex.x, centre.y - apex.y, centre.z - apex.z);
    const float distance = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (distance <= radius)
        return true;
    const float along = (v.x * axis.x + v.y * axis.y + v.z * axis.z) / distance;
    const float angle = std::acos(std::clamp(along, -1.0f, 1.0f));
    return angle - std::asin(radius / distance) <= halfAngle;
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

int MostEffective(const xGeometry::eBoxGeneric<Vec3>& box, eEffectives* set, int count)
{
    set->indices.clear();
    if (lightsQuality == 0)
        return 0;
    candidates.clear();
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
            const float radius = std::sqrt(half.x * half.x + half.y * half.y + half.z * half.z);
            if (!SphereMeetsCone(centre, radius, p, light.desc.direction, light.desc.angle * 0.5f))
                continue;
        }
        candidates.push_back({static_cast<int32_t>(i), light.desc.type, d2});
    }
    const int limit = count >= 0 ? count : lightsQuality;
    if (limit > 0 && candidates.size() > size_t(limit)) {
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const eCandidate& a, const eCandidate& b) { return a.distance2 < b.distance2; });
        candidates.resize(size_t(limit));
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const eCandidate& a, const eCandidate& b) { return a.type < b.type; });
    set->indices.reserve(candidates.size());
    for (const eCandidate& c : candidates)
        set->indices.push_back(static_cast<uint16_t>(c.index));
    return static_cast<int>(set->indices.size());
}

}  // namespace xRender::xLight
