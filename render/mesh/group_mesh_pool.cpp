// The vertex pools of the groups: their buffers, their paint slots' index
// buffers and runs, and drawing one primitive of a pool.
#include "geometry/matrix44.h"
#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/effect/wind.h"
#include "render/internal/render_settings.h"
#include "render/light/light_local.h"
#include "render/mesh/internal/group_mesh_group.h"

namespace xRender::xGroupMesh {

namespace {

// Keeps the buffers and light runs of a vertex pool and draws single primitives from it. A
// primitive's subMesh picks the paint slot, whose index buffer is drawn against the vertices that
// all slots of the pool share. While a slot is filled, faces gather in runFaces until CloseRun
// turns them into a run that holds its lights. Reset empties those records but keeps the index
// buffer, which goes only through ReleaseBuffer.
constexpr uint32_t kWorldRegister = 13;
constexpr uint32_t kWindRegister = 16;

}  // namespace

eSlotRecord::~eSlotRecord()
{
    Reset();
    ReleaseBuffer();
}

void eSlotRecord::Reset()
{
    faces = 0;
    for (eRun& run : runs)
        if (run.lights != nullptr)
            run.lights->Release();
    runs.clear();
    crc = 0;
    runFaces = 0;
    // An inverted range marks the slot as empty: the first index taken into a minimum and maximum
    // replaces both ends.
    smallest = 0xFFFF;
    largest = 0;
}

void eSlotRecord::CloseRun(xLight::eEffectives* lights)
{
    if (runFaces <= 0)
        return;
    // This hold is the one Reset gives back, so a run's lights live as long as the run.
    if (lights != nullptr)
        lights->Capture();
    runs.push_back({runFaces, lights});
    runFaces = 0;
}

void eSlotRecord::ReleaseBuffer()
{
    if (buffer == nullptr)
        return;
    // A buffer still locked must be unlocked before its release, and the locked pointer dies with
    // it.
    if (locked != nullptr)
        buffer->Unlock();
    locked = nullptr;
    buffer->Release();
    buffer = nullptr;
}

ePool::ePool(int size1_, int size2_, uint32_t format1_, uint32_t format2_, bool wind_)
    : eMesh(false, false), size1(size1_), size2(size2_), format1(format1_), format2(format2_), wind(wind_)
{
}

ePool::~ePool() { ReleaseVertexBuffers(); }

void ePool::ReleaseSlotBuffers()
{
    for (eSlotRecord& slot : slots)
        slot.ReleaseBuffer();
}

void ePool::ReleaseVertexBuffers()
{
    for (IDirect3DVertexBuffer9** buffer : {&buffer1, &buffer2}) {
        if (*buffer != nullptr)
            (*buffer)->Release();
        *buffer = nullptr;
    }
}

void ePool::Draw(const ePrimitive& primitive)
{
    if (primitive.subMesh >= slots.size())
        return;
    dev->SetIndices(slots[primitive.subMesh].buffer, primitive.baseVertex);
    // Stride and format must change together with the buffer. A pool without buffer2 draws from
    // buffer1 even with the setting on.
    if (xRender::xInternal::meshGroupSeparateShadowData.Value() && buffer2 != nullptr) {
        dev->SetVertices(buffer2, uint32_t(size2));
        dev->SetVertexFormat(format2);
    } else {
        dev->SetVertices(buffer1, uint32_t(size1));
        dev->SetVertexFormat(format1);
    }
    Matrix44 m(primitive.transform);
    // Register 13 receives the transform itself with wind, and its inverse without.
    if (wind) {
        const Vec4 parameters = CalculateWindParameters(primitive.transform, true);
        dev->SetVertexShaderConstant(kWindRegister, &parameters, 1);
    } else {
        m.Invert();
    }
    // The first three rows of the transposed matrix.
    float rows[12];
    // For r = 0 and c = 3, rows[3] takes m.e[12]; elements 3, 7, 11 and 15 are never sent.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            rows[4 * r + c] = m.e[4 * c + r];
    dev->SetVertexShaderConstant(kWorldRegister, rows, 3);
    const int vertices = primitive.vertexCount != 0 ? primitive.vertexCount : usedVertices;
    dev->DrawIndexedPrimitive(primitive.type, uint32_t(primitive.firstVertex), uint32_t(vertices),
                              uint32_t(primitive.firstFace * 3), uint32_t(primitive.faceCount));
}

}  // namespace xRender::xGroupMesh
