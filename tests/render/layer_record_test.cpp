// A mixed frame through the opaque and alpha layers, recorded on the
// headless device: the calls it makes are fingerprinted, so that any
// change to what such a frame sends (order, constants, states, draws)
// shows here.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/render_recorder.h"
#include "render/context/context.h"
#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/device/vertex_declaration.h"
#include "render/material/material.h"
#include "render/material/material_registry.h"
#include "render/mesh/mesh.h"
#include "support/throwing_handler.h"

namespace {

using namespace xRender;

// FNV-1a over the bytes of each value given.
struct eFingerprint {
    template <class T>
    void Add(const T& value)
    {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes)
            hash = (hash ^ b) * 0x100000001B3ull;
    }
    uint64_t hash = 0xCBF29CE484222325ull;
};

// Buffers and shaders by address are left out: they differ from run to run.
uint64_t Fingerprint(const xPlatform::eDeviceRecord& record)
{
    eFingerprint f;
    for (const auto& p : record.primitives) {
        f.Add(p.type), f.Add(p.baseVertex), f.Add(p.vertexCount), f.Add(p.startIndex);
        f.Add(p.primitiveCount), f.Add(p.minIndex), f.Add(p.stride), f.Add(p.vertexFormat);
        f.Add(p.pixelShader != 0), f.Add(p.vertexShader != 0);
    }
    for (const auto* list : {&record.vertexConstants, &record.pixelConstants})
        for (const auto& c : *list) {
            f.Add(c.firstRegister);
            for (const float v : c.values)
                f.Add(v);
        }
    for (const auto& r : record.renderStates)
        f.Add(r.state), f.Add(r.value);
    for (const auto& t : record.textures)
        f.Add(t.stage), f.Add(t.texture != nullptr);
    return f.hash;
}

// Every third primitive transparent, four materials, two meshes, five sets
// of bits and a place and depth of its own for each.
TEST(LayerRecord, AMixedFrameSendsTheSameCalls)
{
    xTest::eThrowingHandlerGuard guard;
    eHeadlessDevice headless;
    dev->Init();
    xMaterial::eMaterial* materials[4];
    for (int m = 0; m < 4; ++m) {
        materials[m] = xMaterial::Create("simple");
        materials[m]->Filtering(m % 2 == 0);
    }
    xMesh::eMesh* meshes[2];
    for (int m = 0; m < 2; ++m) {
        meshes[m] = new xMesh::eMesh(false, false);
        meshes[m]->Create(VF_POSITION | (1u << 4), 4 + 4 * m, 6 + 6 * m);
    }
    eContext context;
    context.Add(L_OPAQUE, OP_NONE);
    context.Add(L_ALPHA, OP_NONE);
    eContext::Push(&context);
    constexpr int kPrimitives = 600;
    for (int frame = 0; frame < 2; ++frame) {
        headless.Device().ClearRecord();
        for (int i = 0; i < kPrimitives; ++i) {
            auto* p = new ePrimitive;
            p->layer = i % 3 == 0 ? L_ALPHA : L_OPAQUE;
            p->Material(materials[i % 4], false);
            p->Mesh(meshes[i % 7 == 0 ? 1 : 0]);
            p->vertexFormat = meshes[0]->VertexFormat();
            p->faceCount = 1 + i % 2;
            p->depth = float((i * 7919) % 1009) - 300.0f;
            p->params = uint32_t(i % 5);
            p->transform.Position() = Vec3(float(i), float(i % 13), 1);
            p->Insert();
        }
        context.Render();
        context.Clear();
    }
    const xPlatform::eDeviceRecord& record = headless.Device().Record();
    EXPECT_EQ(record.primitives.size(), size_t(kPrimitives));
    EXPECT_EQ(Fingerprint(record), 12819061666566626580u);
    eContext::Pop();
    for (xMaterial::eMaterial* m : materials)
        ReleaseReference(m);
    for (xMesh::eMesh* m : meshes)
        ReleaseReference(m);
}

}  // namespace
