// The pool of batched line meshes: taking a mesh for a layer, the frame
// step of "line.mesh" and its device hooks.
#include "render/draw/internal/line_pool.h"

#include <algorithm>

#include "base/set.h"
#include "render/draw/line_mesh.h"
#include "render/internal/render_settings.h"

namespace xRender::xLine {

namespace xInternal {

eLayerLines& eLinePool::Of(const eLayerId& layer)
{
    const auto index = static_cast<size_t>(layer.Description()->index);
    // Records exist for every operation registered when the device was
    // found; one registered later still gets its own.
    if (index >= layers.size())
        SizeRecords();
    return layers[index];
}

void eLinePool::SizeRecords()
{
    size_t count = 0;
    for (const eOperationDescription& record : eOperationDescription::Instances()) {
        (void)record;
        ++count;
    }
    layers.resize(std::max(count, layers.size()));
}

void eLinePool::Release()
{
    for (eDefferedMesh*& mesh : all) {
        mesh->End();
        ReleaseReference(mesh);
    }
    all.clear();
    free.clear();
    layers.clear();
}

eDefferedMesh* FindLineMesh(const eLayerId& layer)
{
    eLayerLines& record = linePool.Of(layer);
    for (; record.cursor < record.meshes.size(); ++record.cursor)
        if (!record.meshes[record.cursor]->Full())
            return record.meshes[record.cursor];
    if (!linePool.free.empty()) {
        eDefferedMesh* mesh = linePool.free.back();
        mesh->Layer(layer);
        return mesh;
    }
    if (linePool.all.size() >= static_cast<size_t>(std::max(0, ::xRender::xInternal::lineMeshMaxCount.Value())))
        return linePool.all.empty() ? nullptr : linePool.all.front();
    auto* mesh = new eDefferedMesh;
    linePool.free.push_back(mesh);
    linePool.all.push_back(mesh);
    mesh->Layer(layer);
    return mesh;
}

}  // namespace xInternal

using xInternal::linePool;

void eOp_LineMesh::PreProcess()
{
    for (eDefferedMesh* mesh : linePool.all)
        mesh->Render();
    for (xInternal::eLayerLines& record : linePool.layers)
        record.cursor = 0;
}

void eOp_LineMesh::DeviceFound() { linePool.SizeRecords(); }

void eOp_LineMesh::DeviceLost() { linePool.Release(); }

const std::vector<eDefferedMesh*>& LineMeshes() { return linePool.all; }

const std::vector<eDefferedMesh*>& FreeLineMeshes() { return linePool.free; }

}  // namespace xRender::xLine
