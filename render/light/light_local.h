#pragma once
// Local lights: point and spot lights placed in the world, listed each
// quant by the scene in visibles. When an entity is drawn, MostEffective
// picks the lights that reach its box into a pooled, reference-counted
// set, which the primitives drawn meanwhile keep.
//
//     xRender::xLight::eEffectives* set = new xRender::xLight::eEffectives;
//     xRender::xLight::MostEffective(box, set, -1);
//     xRender::xLight::effectives = set;   // while the entity is drawn
//     ...
//     set->Release();
#include <cstddef>
#include <cstdint>
#include <vector>

#include "geometry/box.h"
#include "loombase/options.h"
#include "render/light/light.h"
#include "render/render_api.h"

namespace xRender::xLine {
class eLiner;
}

namespace xRender::xLight {

class RENDER_API eLight {
public:
    // Every field zero, not active.
    eLight() = default;
    // Leaves visibles where it is listed there.
    ~eLight();
    eLight(const eLight&) = default;
    eLight& operator=(const eLight&) = default;
    eLight& operator=(const eDesc& light)
    {
        desc = light;
        return *this;
    }
    bool Active() const { return index >= 0; }
    // The light's strength at the point, 0 to intensity: full up to
    // radius0, none from radius on; a spot also fades from its inner to its
    // outer cone.
    float Attenuation(const Vec3& point) const;
    // The reach as lines: a point light's sphere in yellow, a spot's outer
    // cone in magenta and its inner cone in yellow; other kinds draw
    // nothing.
    void DebugPaint(const xLine::eLiner& liner) const;

    bool ground = false;
    int32_t priority = 0;
    int32_t index = -1;
    eDesc desc;
    float radiusSquared = 0;
    float cameraDistanceSquared = 0;
};

// The local lights of the frame, in the scene's order.
RENDER_API extern std::vector<eLight*> visibles;
// The lights of the entity being drawn, or null.
class eEffectives;
RENDER_API extern eEffectives* effectives;
RENDER_API extern int active_count;

// Positions in visibles; made with one reference.
class RENDER_API eEffectives {
public:
    // From the library's pool of cells.
    static void* operator new(size_t size);
    static void operator delete(void* pointer);

    eEffectives() = default;
    // A copy of the list with its own single reference.
    eEffectives(const eEffectives& other) : indices(other.indices) {}
    eEffectives& operator=(const eEffectives& other)
    {
        indices = other.indices;
        return *this;
    }

    void Capture() { ++references_; }
    // At zero the set goes back to the pool.
    void Release();
    // The checksum of the list's bytes; 0 for an empty list.
    uint32_t CRC() const;

    std::vector<uint16_t> indices;

private:
    ~eEffectives() = default;

    int32_t references_ = 1;
};

// The "lights_quality" option of the group "video": "off" 0, "medium" 3,
// "full" -1 (an unknown name also -1); MostEffective reads it when no count
// is given.
class RENDER_API eOpLight : public eOptions::eParameter {
public:
    eOpLight() : eParameter("video") {}
    void RIX_Handle() override;
};

// Lights the colour's R, G, B in place by the local lights of visibles (when
// withLocal; with groundOnly only those that light the ground) and the main
// light's diffuse colour; alpha is kept.
RENDER_API eRGBAColor& Illuminate(eRGBAColor& color, const Vec3& position, const Vec3& normal, bool groundOnly,
                                  bool withLocal);

// Unmanaged mode, for a caller with its own lights: false keeps the
// scene's list and main light aside and starts an empty list lit by no
// main light; true frees the lights added meanwhile and puts the scene's
// back. A call with the mode in force does nothing.
RENDER_API void ManagedState(bool managed);
// Appends a light of its own to visibles while unmanaged.
RENDER_API void AddUnmanaged(const eDesc& desc);

// Writes into the set the lights of visibles that reach the box, point
// lights before spot lights, at most count of the nearest (a negative count:
// the lights quality, -1 for all); the number written.
RENDER_API int MostEffective(const xGeometry::eBoxGeneric<Vec3>& box, eEffectives* set, int count);

}  // namespace xRender::xLight
