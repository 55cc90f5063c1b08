// The set-ups of the library's layer descriptions.
#include "render/context/internal/layer_setups.h"

#include <initializer_list>

#include "render/context/layer_space.h"

namespace xRender::xInternal::xLayerSetups {

namespace {

using eFlag = eOperationFlags::eId2;

// Only turns flags on, so successive calls on one description add up.
void Set(eLayerDescription* d, std::initializer_list<const eFlag*> flags)
{
    for (const eFlag* flag : flags)
        d->flags.Flag(*flag, true);
}

// What lit, shadowed and reflected entities share.
void Entity(eLayerDescription* d) { Set(d, {&OPF_LIGHTING, &OPF_WATER_REFLECTION, &OPF_SHADOW, &OPF_FOG_SIMPLE}); }

// What the layers drawn on the ground share.
void OnTheGround(eLayerDescription* d)
{
    // Depth is tested but not written, so what these layers draw leaves the stored depth as it
    // was.
    d->depthBias = 1.0f;
    d->zMode = eLayerDescription::Z_TEST;
    Set(d, {&OPF_LIGHTING, &OPF_WATER_REFLECTION, &OPF_FOG_USING_MAP, &OPF_SHADOW_RECEIVER});
}

}  // namespace

void Dialog(eLayerDescription* d)
{
    eLayer2d::SetupDesc(d);
    Set(d, {&OPF_CANT_DISABLE});
}

void Background(eLayerDescription* d) { Set(d, {&OPF_WATER_REFLECTION, &OPF_HAZE_OFF}); }

// Leaves zMode alone: eLayerOpaque::RenderBefore picks the depth use at each draw.
void Opaque(eLayerDescription* d) { Entity(d); }

void OpaqueBiased(eLayerDescription* d)
{
    Entity(d);
    d->depthBias = 0.2f;
    Set(d, {&OPF_SHADOW_RECEIVER});
}

// Spelled out instead of calling Entity, which would bring OPF_FOG_SIMPLE where this takes
// OPF_FOG_USING_MAP.
void Ground(eLayerDescription* d)
{
    d->zMode = eLayerDescription::Z_TEST_WRITE;
    Set(d, {&OPF_LIGHTING, &OPF_WATER_REFLECTION, &OPF_SHADOW, &OPF_SHADOW_RECEIVER, &OPF_FOG_USING_MAP});
}

void AlphaTest(eLayerDescription* d)
{
    Entity(d);
    d->zMode = eLayerDescription::Z_TEST_WRITE;
    d->sortMode = 1;
}

// GroundDecal's set-up plus a sort mode.
void OnGround(eLayerDescription* d)
{
    OnTheGround(d);
    d->sortMode = 1;
}

void GroundDecal(eLayerDescription* d) { OnTheGround(d); }

void Alpha(eLayerDescription* d)
{
    Entity(d);
    d->depthBias = 1.0f;
    // Without depth writes, a surface drawn here does not hide one drawn behind it later.
    d->zMode = eLayerDescription::Z_TEST;
    d->sortMode = 2;
}

// No sortMode is set, as eLayerAlphaZWrite::RenderBefore orders the queue itself.
void AlphaZWrite(eLayerDescription* d)
{
    Entity(d);
    d->zMode = eLayerDescription::Z_TEST_WRITE;
}

void Debug(eLayerDescription*) {}

void ZPass(eLayerDescription* d)
{
    // Depth must be written here, because the opaque layer only tests against it when the z pass
    // is on.
    d->zMode = eLayerDescription::Z_TEST_WRITE;
    // Makes eLayer::RenderPrepare switch the haze off for each primitive.
    Set(d, {&OPF_HAZE_OFF});
}

void GroundShadow(eLayerDescription* d)
{
    d->sortMode = 1;
    d->depthBias = 1.0f;
    d->zMode = eLayerDescription::Z_TEST;
    // Shares the bias and depth test of OnTheGround, but not its lighting, fog or shadow
    // receiving.
    Set(d, {&OPF_WATER_REFLECTION});
}

void ShadowCaster(eLayerDescription* d) { Set(d, {&OPF_HAZE_OFF}); }

void OcclusionTest(eLayerDescription* d)
{
    d->depthBias = 1.0f;
    d->zMode = eLayerDescription::Z_TEST;
    Set(d, {&OPF_HAZE_OFF});
}

}  // namespace xRender::xInternal::xLayerSetups
