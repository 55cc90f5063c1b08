// Water: what reaches the reflection and how it is turned round.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "loombase/resource.h"
#include "render/context/context.h"
#include "render/context/layer.h"
#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/device/screen.h"
#include "render/effect/internal/water_state.h"
#include "render/effect/water.h"
#include "render/effect/water_layers.h"
#include "render/effect/water_material.h"
#include "render/light/light_local.h"
#include "render/light/shader_lights.h"
#include "render/material/material_kinds.h"
#include "render/material/material_registry.h"
#include "render/material/render_bitset.h"
#include "render/material/render_flags.h"
#include "render/material/shader.h"
#include "render/sprite/target.h"
#include "render/surface/surface.h"
#include "loombase/quant.h"
#include "render/context/camera.h"
#include "support/throwing_handler.h"

namespace {

using namespace xRender;

// Makes the conditions under which a primitive is copied into the reflection: a current context
// with the layers, the real reflection type, reflectors present and a target. These are globals,
// so each test may break one of them, and the destructor puts the type and the reflector flag back
// to off.
class Water : public testing::Test {
protected:
    Water()
    {
        // The debug and dialog layers are added too, so that their primitives being refused can't
        // be put down to a layer the context lacks.
        for (const eLayerId* id : {&L_WATER_REFLECTION, &L_OPAQUE, &L_DEBUG, &L_DIALOG})
            context.Add(*id, OP_NONE);
        // The context stack gets a pointer to a member, so the destructor has to pop it before the
        // member goes.
        eContext::Push(&context);
        xWater::reflection_type = xWater::REFLECTION_REAL;
        xWater::thereAreReflectors = true;
        // An empty target stands for the one the device start-up makes.
        xInternal::xWaterState::target = new eTarget;
    }
    ~Water() override
    {
        // Emptied while it is still the current context, and before the target is released.
        context.Clear();
        eContext::Pop();
        // Some tests have released the target already. This relies on ReleaseReference leaving the
        // pointer null and accepting a null one.
        ReleaseReference(xInternal::xWaterState::target);
        xWater::reflection_type = xWater::REFLECTION_NONE;
        xWater::thereAreReflectors = false;
    }
    const std::vector<ePrimitive*>& Reflected() { return L_WATER_REFLECTION(nullptr)->Primitives(); }
    // Returned by value and left on the caller's stack: AddPrimitive queues a copy, so the source
    // may go out of scope before the layer is drawn.
    static ePrimitive Primitive(const eLayerId& layer, uint32_t flags = 0)
    {
        ePrimitive p;
        p.layer = layer;
        p.flags = flags;
        return p;
    }

    // Members are built in this order and destroyed in reverse, after the destructor's body, so
    // the device is still there when the target is released.
    xTest::eThrowingHandlerGuard guard;
    eHeadlessDevice headless;
    eContext context;
};

// Mirroring reverses the winding of a triangle, so the face to cull changes sides.
TEST_F(Water, TheReflectionTurnsTheCullingRound)
{
    // With both bits set the result is CULL_CW alone, where a plain swap of the bits would leave
    // both. No culling stays no culling, and an unrelated bit such as 0x10 is carried over.
    const struct {
        uint32_t flags, mirrored;
    } cases[] = {
        {ePrimitive::CULL_CCW, ePrimitive::CULL_CW},
        {ePrimitive::CULL_CW, ePrimitive::CULL_CCW},
        {ePrimitive::CULL_CCW | ePrimitive::CULL_CW, ePrimitive::CULL_CW},
        {0, 0},
        {0x10 | ePrimitive::CULL_CCW, 0x10 | ePrimitive::CULL_CW},
    };
    for (const auto& c : cases) {
        const ePrimitive original = Primitive(L_OPAQUE, c.flags);
        xWater::AddPrimitive(&original);
        ASSERT_FALSE(Reflected().empty());
        EXPECT_EQ(Reflected().back()->flags, c.mirrored) << c.flags;
        // The source is drawn in its own layer as well, so its culling must not change.
        EXPECT_EQ(original.flags, c.flags);
        // The copy keeps its own layer for its state in the reflection.
        EXPECT_TRUE(Reflected().back()->layer == L_OPAQUE);
    }
    // The queue isn't emptied between cases, which is why the loop looks at back() and the total
    // equals the number of cases.
    EXPECT_EQ(Reflected().size(), std::size(cases));
}

// Takes the conditions away one at a time. The opaque primitive is of a layer that does queue, so
// once the two excluded layers are done, a refusal comes from the global that was changed.
TEST_F(Water, OnlyReflectingLayersAndRealReflectionsQueue)
{
    const ePrimitive debug = Primitive(L_DEBUG), dialog = Primitive(L_DIALOG), opaque = Primitive(L_OPAQUE);
    xWater::AddPrimitive(&debug);
    xWater::AddPrimitive(&dialog);
    EXPECT_TRUE(Reflected().empty());

    xWater::reflection_type = xWater::REFLECTION_FAKE;
    xWater::AddPrimitive(&opaque);
    xWater::reflection_type = -1;
    xWater::AddPrimitive(&opaque);
    // The real type is restored before the reflectors are switched off, so that the missing
    // reflectors alone explain the refusal.
    xWater::reflection_type = xWater::REFLECTION_REAL;
    xWater::thereAreReflectors = false;
    xWater::AddPrimitive(&opaque);
    EXPECT_TRUE(Reflected().empty());

    xWater::thereAreReflectors = true;
    // Reflectors are back and the type is real; now just the target is missing.
    ReleaseReference(xInternal::xWaterState::target);
    xWater::AddPrimitive(&opaque);
    EXPECT_TRUE(Reflected().empty());
}

// The copies draw in the context's layer order, queue order kept within a
// layer.
TEST_F(Water, TheReflectionDrawsInTheContextsLayerOrder)
{
    // The second argument is the layer to insert before, so the background is drawn ahead of the
    // opaque layer, although the latter was added first.
    context.Add(L_BACKGROUND, L_OPAQUE);
    const eLayerId* order[] = {&L_OPAQUE, &L_BACKGROUND, &L_OPAQUE, &L_BACKGROUND};
    for (int i = 0; i < 4; ++i) {
        ePrimitive p = Primitive(*order[i]);
        // `extra` carries the queue position, to recognise the copies after sorting.
        p.extra = uint16_t(i);
        xWater::AddPrimitive(&p);
    }
    // RenderBefore sorts the queue in place and draws nothing itself, so the new order can be read
    // from the list.
    L_WATER_REFLECTION(nullptr)->RenderBefore();
    std::vector<int> drawn;
    for (const ePrimitive* p : Reflected())
        drawn.push_back(p->extra);
    // Copies 1 and 3 are background and come first, then 0 and 2, which are opaque. Within each
    // pair the queue order holds, so the sort has to be stable.
    EXPECT_EQ(drawn, (std::vector<int>{1, 3, 0, 2}));
}

// The reflection is drawn with user clip plane 0 at the water plane, in
// the reflection camera's clip space.
TEST_F(Water, TheReflectionIsClippedAtTheWaterPlane)
{
    eTarget* target = xInternal::xWaterState::target;
    // The layer is really rendered here, so the fixture's empty target needs its buffers.
    target->Create({64, 64}, eTarget::T_COLOR | eTarget::T_DEPTH);
    // The plane is normal · p + d = 0, so a d of -2 puts the water at z = 2. A height other than
    // zero shows that d is carried through the transform.
    xWater::reflectionPlane = {Vec3(0, 0, 1), -2};
    eCamera camera;
    camera.SetView(Vec3(0, -40, 30), Vec3(0, 0, 0), 0, false);
    *xWater::reflectionCamera = camera;
    // Mirrors the camera in place, so it must follow the copy above; calling it twice would mirror
    // it back.
    xWater::reflectionCamera->MakeReflective(xWater::reflectionPlane);
    const ePrimitive opaque = Primitive(L_OPAQUE);
    xWater::AddPrimitive(&opaque);
    const xPlatform::eRecordingDevice& device = headless.Device();
    // Drops what the set-up recorded, so the count below covers this one render. `device` is a
    // reference and sees the new record.
    headless.Device().ClearRecord();
    L_WATER_REFLECTION(nullptr)->Render();

    float expected[4];
    // A plane goes to clip space by the inverse of the matrix that takes points there, which keeps
    // the sign of plane · point the same in both spaces.
    xWater::ClipPlane(xWater::reflectionPlane, xWater::reflectionCamera->UnxformMatrix(), expected);
    ASSERT_EQ(device.Record().clipPlanes.size(), 1u);
    EXPECT_EQ(device.Record().clipPlanes[0].index, 0u);
    for (int c = 0; c < 4; ++c)
        EXPECT_FLOAT_EQ(device.ClipPlane(0)[c], expected[c]) << c;
    // A world point above the plane is kept, one below it dropped.
    const auto side = [&](const Vec3& p) {
        // Points are row vectors with w = 1, so the fourth row of the matrix is added as the
        // translation.
        const Matrix44& m = xWater::reflectionCamera->XFormMatrix();
        float clip[4];
        for (int j = 0; j < 4; ++j)
            clip[j] = p.x * m.e[0 * 4 + j] + p.y * m.e[1 * 4 + j] + p.z * m.e[2 * 4 + j] + m.e[3 * 4 + j];
        return clip[0] * expected[0] + clip[1] * expected[1] + clip[2] * expected[2] + clip[3] * expected[3];
    };
    // In world space z = 4 gives 4 - 2 = 2 and z = 0 gives 0 - 2 = -2. Just the signs are
    // compared, since that is what clipping goes by.
    EXPECT_GT(side(Vec3(3, 5, 4)), 0);
    EXPECT_LT(side(Vec3(3, 5, 0)), 0);
    // The fixture doesn't reset the plane, so it is put back to z = 0 here.
    xWater::reflectionPlane = {Vec3(0, 0, 1), 0};
}

// Without an automatic depth format there is no target, so nothing draws
// the reflection.
TEST_F(Water, NoTargetWithoutAnAutomaticDepthFormat)
{
    ReleaseReference(xInternal::xWaterState::target);
    // A precondition of the case: with a known depth format the checks below would prove nothing.
    ASSERT_EQ(screen.PresentParameters().AutoDepthStencilFormat, D3DFMT_UNKNOWN);
    xWater::CreateDeviceObjects();
    EXPECT_EQ(xWater::ReflectionTarget(), nullptr);
    EXPECT_FALSE(L_WATER_REFLECTION(nullptr)->NeedRender());
}

// The water material with a reflection type and a shader model of the
// case, restored afterwards.
class WaterMaterial : public testing::Test {
protected:
    // `version_` is declared after the device, so the version is read once the device exists.
    WaterMaterial() : version_(xShader::ShaderVersionEffective())
    {
        material = static_cast<xMaterial::eWaterMaterial*>(xMaterial::Create("water"));
    }
    ~WaterMaterial() override
    {
        ReleaseReference(material);
        // Assigning an empty slot drops the reference the global map may hold on a test's surface.
        global_env_map = eTexture();
        xShader::ShaderVersionEffective(version_);
        xWater::reflection_type = xWater::REFLECTION_NONE;
        ReleaseReference(xInternal::xWaterState::target);
    }
    // Gives the lowest bit of the named field, which is enough for flags one bit wide. The lookup
    // is dereferenced unchecked, so the name must exist.
    static uint32_t Bit(const char* name) { return 1u << RenderFlagFields().Find(name)->shift; }
    // The render flags of a primitive set up by the material.
    uint32_t FlagsOf(uint32_t vertexFormat = VF_POSITION | VF_NORMAL)
    {
        ePrimitive p;
        p.vertexFormat = vertexFormat;
        material->SetupPrimitive(p);
        return p.params;
    }

    xTest::eThrowingHandlerGuard guard;
    eHeadlessDevice headless;
    xMaterial::eWaterMaterial* material = nullptr;

private:
    xShader::eShaderVersion version_;
};

TEST_F(WaterMaterial, IsOfTheWaterClass) { EXPECT_EQ(material->ClassId(), MTL_WATER); }

// Drawn as simple, the kind's own flags stay away.
TEST_F(WaterMaterial, SimpleWithoutAReflectionToShow)
{
    const uint32_t own = Bit("TANGENT_FROM_DIRECTION");
    // TANGENT_FROM_DIRECTION serves as the sign of full water, since the default vertex format has
    // no tangent. The fake type needs an environment map to show; the real type counts as a
    // reflection even without one, and here without a target too. No type or -1 is simple whatever
    // the map.
    const struct {
        int type;
        bool environment;
        bool simple;
    } cases[] = {
        {xWater::REFLECTION_FAKE, false, true},  {xWater::REFLECTION_FAKE, true, false},
        {xWater::REFLECTION_REAL, false, false}, {xWater::REFLECTION_REAL, true, false},
        {xWater::REFLECTION_NONE, true, true},   {-1, true, true},
    };
    eSurface* environment = new eSurface({8, 8}, {ST_MANAGED_TEXTURE, SF_ALPHA});
    for (const auto& c : cases) {
        xWater::reflection_type = c.type;
        global_env_map = c.environment ? eTexture(environment) : eTexture();
        EXPECT_EQ((FlagsOf() & own) == 0, c.simple) << c.type << " " << c.environment;
    }
    // The global lets go of the surface first, then the test gives up its own reference.
    global_env_map = eTexture();
    environment->Release();
}

// The real type keeps the water from being drawn as simple, so the vertex format alone decides
// whether the flag is set.
TEST_F(WaterMaterial, TangentFromDirectionOnlyWithoutATangent)
{
    xWater::reflection_type = xWater::REFLECTION_REAL;
    const uint32_t own = Bit("TANGENT_FROM_DIRECTION");
    EXPECT_NE(FlagsOf(VF_POSITION | VF_NORMAL) & own, 0u);
    EXPECT_EQ(FlagsOf(VF_POSITION | VF_NORMAL | VF_TANGENT) & own, 0u);
}

// Below shader model 3.0 no specular light, and one light a pass.
TEST_F(WaterMaterial, OlderShadersDropSpecularAndCarryOneLightAPass)
{
    xWater::reflection_type = xWater::REFLECTION_REAL;
    // Some specular power is set, so that a missing P_SPEC comes from the shader version and not
    // from the material.
    material->specularPower = 0.5f;
    // Owns the lights, while `visibles` holds bare pointers to them. The set names them by
    // position in `visibles`, so index, position and loop counter have to agree.
    std::vector<std::unique_ptr<xLight::eLight>> lights;
    auto* set = new xLight::eEffectives;
    for (int i = 0; i < 3; ++i) {
        auto light = std::make_unique<xLight::eLight>();
        light->index = i;
        light->desc.type = xLight::LT_POINT;
        light->desc.radius = 30;
        xLight::visibles.push_back(light.get());
        set->indices.push_back(static_cast<uint16_t>(i));
        lights.push_back(std::move(light));
    }
    for (const xShader::eShaderVersion version : {xShader::eShaderVersion(20), xShader::eShaderVersion(30)}) {
        xShader::ShaderVersionEffective(version);
        ePrimitive p;
        p.vertexFormat = VF_POSITION | VF_NORMAL;
        p.EffectiveLights(set);
        material->SetupPrimitive(p);
        const bool old = version < 30;
        EXPECT_EQ((p.params & P_SPEC) != 0, !old) << version;
        // The old version fits one light in a pass, the newer one three. The expected count comes
        // from the same function with that limit.
        EXPECT_EQ(p.passCount, GetPassCount(set, old ? 1 : 3, true)) << version;
    }
    // Makes sure the two limits give different counts for three lights; otherwise the loop above
    // couldn't tell them apart.
    EXPECT_GT(GetPassCount(set, 1, true), GetPassCount(set, 3, true));
    set->Release();
    // Has to happen before `lights` goes out of scope, or the global list would keep pointers to
    // destroyed lights.
    xLight::visibles.clear();
}

// "real" without a target shows the environment map, as "fake" does, and
// asks for no reflection target in the shader.
TEST_F(WaterMaterial, RealWithoutATargetFallsBackToTheEnvironment)
{
    xWater::reflection_type = xWater::REFLECTION_REAL;
    eSurface* environment = new eSurface({8, 8}, {ST_MANAGED_TEXTURE, SF_ALPHA});
    global_env_map = eTexture(environment);
    // Runs one whole pass with or without a target and returns the texture found at stage 5
    // together with the REAL_REFLECTION flag. The target it makes stays installed afterwards, so
    // the caller can compare against it.
    const auto stage5 = [this](bool withTarget) {
        ReleaseReference(xInternal::xWaterState::target);
        if (withTarget) {
            xInternal::xWaterState::target = new eTarget;
            xInternal::xWaterState::target->Create({16, 16}, eTarget::T_COLOR);
        }
        ePrimitive p;
        p.vertexFormat = VF_POSITION | VF_NORMAL;
        material->SetupPrimitive(p);
        material->RenderBegin(p.params);
        material->PassBegin(0, p);
        // The device is asked only after the pending state has been applied, and before PassEnd
        // can change it.
        dev->ApplyChanges();
        const IDirect3DTexture9* bound = headless.Device().GetTexture(5);
        const bool real = (p.params & Bit("REAL_REFLECTION")) != 0;
        material->PassEnd(0, p);
        material->RenderEnd(p.params);
        return std::make_pair(bound, real);
    };
    EXPECT_EQ(stage5(false), std::make_pair(static_cast<const IDirect3DTexture9*>(environment->Texture()), false));
    const auto withTarget = stage5(true);
    // The environment map is still set, so this also shows that the target takes precedence over
    // it.
    EXPECT_EQ(withTarget.first, xInternal::xWaterState::target->Surface()->Texture());
    EXPECT_TRUE(withTarget.second);
    global_env_map = eTexture();
    environment->Release();
}

// The phase is the fraction of the period gone by: 5 / 2 = 2.5 gives 0.5, 4 / 2 = 2 gives 0, and
// 1.5 / 4 gives 0.375. A period of zero gives 0 instead of a division by zero.
TEST(WaterPhase, RepeatsEveryPeriod)
{
    const struct {
        float seconds, period, phase;
    } cases[] = {
        {5.0f, 2.0f, 0.5f}, {0.0f, 2.0f, 0.0f}, {4.0f, 2.0f, 0.0f}, {1.5f, 4.0f, 0.375f}, {5.0f, 0.0f, 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(xMaterial::eWaterMaterial::Phase(c.seconds, c.period), c.phase) << c.seconds << " " << c.period;
}

// The shader gets the phase of the quant clock in c21.
TEST_F(WaterMaterial, TheTimeConstantOfAPass)
{
    xWater::reflection_type = xWater::REFLECTION_REAL;
    const uint32_t saved = eQuantImpl::current;
    // The clock is a global, set by hand so that the phase is known; it is saved above and
    // restored at the end for later tests.
    eQuantImpl::current = 5000;
    ePrimitive p;
    p.vertexFormat = VF_POSITION | VF_NORMAL;
    material->SetupPrimitive(p);
    material->RenderBegin(p.params);
    material->PassBegin(0, p);
    // The constants wait in the cache for shaders to draw with.
    dev->SetVertexShader(1);
    dev->ApplyChanges();
    // The phase is the first component of the register; 0.5 is half-way through a period.
    EXPECT_FLOAT_EQ(headless.Device().VertexConstant(21)[0], 0.5f);
    material->PassEnd(0, p);
    material->RenderEnd(p.params);
    eQuantImpl::current = saved;
}

}  // namespace
