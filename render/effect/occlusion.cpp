// The occlusion module: the frame's read-back, the end of a scene, and the
// device objects (the query pool, the unit cube and its shaders).
#include "render/effect/occlusion.h"

#include <cstdint>
#include <cstring>
#include <utility>

#include "platform/render_buffer.h"
#include "platform/render_device.h"
#include "render/device/render_device.h"
#include "render/device/screen.h"
#include "render/effect/internal/occlusion_state.h"
#include "render/internal/render_settings.h"
#include "render/light/internal/shadow_map.h"
#include "render/material/shader.h"

namespace xRender::xOcclusion {
namespace {

// Reads the answers of occlusion queries into their detectors, and makes and frees the device
// objects behind them. CreateDeviceObjects fills a pool of free queries; Checkup settles the
// issued records and moves finished queries from the busy list back to that pool. A record owns
// one reference of its detector, so whoever removes it from a list must drop that reference. All
// of this works on the single State().
constexpr int kQueriesAhead = 250;
constexpr uint32_t kCubeBytes = 8 * 3 * sizeof(float);
// Two triangles a side, numbered by the corner bits set in CreateDeviceObjects: the first two use
// corners 0 to 3, the side where z is -0.5.
constexpr uint16_t kCubeIndices[36] = {0, 2, 1, 1, 2, 3, 0, 1, 4, 4, 1, 5, 1, 3, 5, 5, 3, 7,
                                       2, 0, 4, 2, 4, 6, 3, 2, 6, 3, 6, 7, 4, 5, 6, 6, 5, 7};

// Made on the first checkup that reads a query.
xSet::eSet<bool>* waitResult = nullptr;

bool WaitResult()
{
    if (waitResult == nullptr)
        waitResult = new xSet::eSet<bool>("dbg_occlusionWaitResult", true);
    return waitResult->Value();
}

// Leaves the buffer unfilled when it was not created or cannot be locked.
void Fill(xPlatform::eDeviceBuffer* buffer, const void* bytes, uint32_t size)
{
    void* data = nullptr;
    if (buffer != nullptr && buffer->Lock(0, 0, &data, 0)) {
        std::memcpy(data, bytes, size);
        buffer->Unlock();
    }
}

void DropReference(xInternal::eQueryBox& record) { record.detector->Release(); }

template <class T>
void ReleaseObject(T*& object)
{
    if (object != nullptr)
        object->Release();
    object = nullptr;
}

}  // namespace

namespace xInternal {

eState& State()
{
    static eState state;
    return state;
}

void GiveBack(IDirect3DQuery9* query)
{
    uint32_t pixels = 0;
    // S_FALSE means the answer is still owed. Any other result, a failure included, frees the
    // query for use again.
    if (query->GetData(&pixels, sizeof pixels, 0) == S_FALSE)
        State().busyQueries.push_back(query);
    else
        State().freeQueries.push_back(query);
}

}  // namespace xInternal

void Checkup()
{
    xInternal::eState& state = xInternal::State();
    static std::vector<xInternal::eQueryBox> kept;
    kept.clear();
    for (xInternal::eQueryBox& record : state.issued) {
        eDetector* detector = record.detector;
        IDirect3DQuery9* query = detector->Query();
        // One reference means that only this record still holds the detector, so nobody needs the
        // answer.
        if (detector->References() <= 1 || query == nullptr) {
            DropReference(record);
            continue;
        }
        // Read ahead of the bit test, so that the setting exists after the first query even if no
        // detector has the bit.
        const bool waitSetting = WaitResult();
        const bool wait = (detector->Bits() & eDetector::B_HIDDEN_WHEN_ISSUED) != 0 && waitSetting;
        uint32_t pixels = 0;
        D3DRESULT result = query->GetData(&pixels, sizeof pixels, wait ? D3DGETDATA_FLUSH : 0);
        // The flush sends the pending commands to the device; without it the answer might never
        // arrive and the loop would not end. A failure ends it too.
        while (wait && result == S_FALSE)
            result = query->GetData(&pixels, sizeof pixels, D3DGETDATA_FLUSH);
        if (result == S_FALSE) {
            kept.push_back(record);
            continue;
        }
        // The count must exceed the threshold: with 10, a box showing 10 pixels is hidden and one
        // showing 11 is visible.
        const auto threshold = static_cast<uint32_t>(xRender::xInternal::occlusionThreshold.Value());
        // A failure (a lost device) counts as visible.
        detector->SetVisible(result != S_OK || pixels > threshold);
        // The reference goes last, as the detector must not be used once the record has let go of
        // it.
        detector->ReleaseQuery();
        DropReference(record);
    }
    // Swapping two lasting vectors keeps their memory from frame to frame. The old records have
    // been settled or copied to kept, so clearing them releases nothing.
    std::swap(state.issued, kept);
    kept.clear();
    static std::vector<IDirect3DQuery9*> busy;
    busy.clear();
    for (IDirect3DQuery9* query : state.busyQueries) {
        uint32_t pixels = 0;
        if (query->GetData(&pixels, sizeof pixels, 0) == S_FALSE)
            busy.push_back(query);
        else
            state.freeQueries.push_back(query);
    }
    std::swap(state.busyQueries, busy);
    busy.clear();
}

void OnSceneDone()
{
    xInternal::eState& state = xInternal::State();
    for (eDetector* detector : state.detectors)
        detector->ReleaseQuery();
    state.detectors.clear();
}

void CreateDeviceObjects()
{
    xInternal::eState& state = xInternal::State();
    IDirect3DQuery9* test = nullptr;
    // A trial query shows whether the device supports occlusion queries at all; without one, no
    // other object is made.
    cullingAvailable = dev != nullptr && dev->Device()->CreateQuery(D3DQUERYTYPE_OCCLUSION, &test) == D3D_OK &&
                       test != nullptr;
    if (!cullingAvailable)
        return;
    ++queriesAllocated;
    test->Release();
    if (xRender::xInternal::occlusionCullingNVOnly.Value() && !xRender::xInternal::ShadowMap().hardware) {
        cullingAvailable = false;
        return;
    }
    if (screen.D3D() != nullptr)
        screen.RenderAcquireDevice();
    dev->CreateVertexBuffer(kCubeBytes, 0, 0, D3DPOOL_DEFAULT, &state.cube);
    float corners[8][3];
    for (int i = 0; i < 8; ++i)
        for (int axis = 0; axis < 3; ++axis)
            corners[i][axis] = (i >> axis) & 1 ? 0.5f : -0.5f;
    Fill(state.cube, corners, kCubeBytes);
    dev->CreateIndexBuffer(sizeof kCubeIndices, 0, D3DFMT_INDEX16, D3DPOOL_DEFAULT, &state.cubeIndices);
    Fill(state.cubeIndices, kCubeIndices, sizeof kCubeIndices);
    state.freeQueries.reserve(kQueriesAhead);
    for (int i = 0; i < kQueriesAhead; ++i) {
        IDirect3DQuery9* query = nullptr;
        // The first failure ends the filling, and the pool works with the queries made so far.
        if (dev->Device()->CreateQuery(D3DQUERYTYPE_OCCLUSION, &query) != D3D_OK || query == nullptr)
            break;
        state.freeQueries.push_back(query);
        ++queriesAllocated;
    }
    state.vertexShader = xShader::CreateVertexShader("occlusion", "VS", nullptr);
    state.pixelShader = xShader::CreatePixelShader("occlusion", "PS", nullptr);
}

void ReleaseDeviceObjects()
{
    xInternal::eState& state = xInternal::State();
    ReleaseObject(state.pixelShader);
    ReleaseObject(state.vertexShader);
    ReleaseObject(state.cube);
    ReleaseObject(state.cubeIndices);
    // Detectors let go of their queries before the two lists are emptied, so that a query given
    // back here is released with the rest.
    for (eDetector* detector : state.detectors)
        detector->ReleaseQuery();
    for (auto* list : {&state.freeQueries, &state.busyQueries}) {
        for (IDirect3DQuery9* query : *list)
            query->Release();
        list->clear();
    }
    // A record may hold the last reference of its detector, whose
    // destructor edits the detector list: the lists are emptied first.
    std::vector<xInternal::eQueryBox> records;
    records.swap(state.issued);
    records.insert(records.end(), state.queued.begin(), state.queued.end());
    state.queued.clear();
    for (xInternal::eQueryBox& record : records)
        DropReference(record);
    queriesAllocated = 0;
}

}  // namespace xRender::xOcclusion
