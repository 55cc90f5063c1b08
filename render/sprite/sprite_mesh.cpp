// The sprite mesh pool: meshes with a fixed index buffer of two triangles
// per sprite, written through vertex locks held until the frame's end.
#include "render/sprite/sprite_mesh.h"

#include <algorithm>
#include <vector>

#include "base/debug.h"
#include "base/format.h"
#include "base/set.h"
#include "render/internal/render_settings.h"
#include "render/mesh/mesh.h"
#include "render/context/primitive.h"
#include "render/device/render_device.h"

namespace xRender::xSprite {

namespace {

constexpr xDebug::eWhere kTooManySprites{"sprite_mesh", 88};
constexpr xDebug::eWhere kTooManyMeshes{"sprite_mesh", 101};

xSet::eSet<int>& meshSize = xInternal::spriteMeshSize;
xSet::eSet<int>& meshMaxCount = xInternal::spriteMeshMaxCount;

class eSpriteMesh : public xMesh::eMesh {
public:
    explicit eSpriteMesh(int capacity) : eMesh(false, true), capacity_(capacity) {}

    // Room for n sprites at the used position, or null when they do not fit.
    eVertex* Alloc(int n)
    {
        if (VertexCount() == 0)
            Build();
        if (used_ + 4 * n > VertexCount())
            return nullptr;
        if (!locked_)
            locked_ = static_cast<eVertex*>(LockVertices(LOCK_NOOVERWRITE, 0, 0));
        return locked_ ? locked_ + used_ : nullptr;
    }
    void Unlock()
    {
        if (locked_)
            UnlockVertices();
        locked_ = nullptr;
    }
    int used_ = 0;

private:
    void Build()
    {
        Create(kVertexFormat, 4 * capacity_, 6 * capacity_);
        uint16_t* index = LockIndices(LOCK_WRITE, 0, 0);
        if (!index)
            return;
        for (int k = 0; k < capacity_; ++k) {
            const auto v = static_cast<uint16_t>(4 * k);
            const uint16_t six[6] = {v, uint16_t(v + 1), uint16_t(v + 2), uint16_t(v + 1), uint16_t(v + 2),
                                     uint16_t(v + 3)};
            for (int i = 0; i < 6; ++i)
                index[6 * k + i] = six[i];
        }
        UnlockIndices();
    }

    int capacity_;
    eVertex* locked_ = nullptr;
};

struct ePool {
    ~ePool() { Release(); }
    void Release()
    {
        for (eSpriteMesh*& mesh : meshes) {
            mesh->Unlock();
            ReleaseReference(mesh);
        }
        meshes.clear();
        current = 0;
        pending = -1;
    }
    std::vector<eSpriteMesh*> meshes;
    size_t current = 0;
    int pending = -1;
};

ePool pool;

// Sprites per mesh: at least one, and no more than 16-bit indices reach.
int Size() { return std::max(1, std::min(meshSize.Value(), xMesh::kMaxIndexedVertices / 4)); }

}  // namespace

int MeshMaxSize() { return Size(); }

eVertex* MeshAlloc(int count)
{
    // No sprites take no room.
    if (count < 1) {
        pool.pending = -1;
        return nullptr;
    }
    if (count > Size()) {
        xDebug::Warning(0, kTooManySprites,
                        format("Trying to allocate too many sprites at once %1% (max size %2%") % count % Size());
        pool.pending = -1;
        return nullptr;
    }
    pool.pending = count;
    // Without a device there is nothing to draw into.
    if (!dev) {
        pool.pending = -1;
        return nullptr;
    }
    for (;;) {
        if (pool.current >= pool.meshes.size()) {
            if (pool.meshes.size() >= static_cast<size_t>(std::max(0, meshMaxCount.Value()))) {
                xDebug::Warning(0, kTooManyMeshes,
                                format("Trying to allocate more than %1% sprite meshes") % meshMaxCount.Value());
                pool.pending = -1;
                return nullptr;
            }
            pool.meshes.push_back(new eSpriteMesh(Size()));
        }
        if (eVertex* room = pool.meshes[pool.current]->Alloc(count))
            return room;
        ++pool.current;
    }
}

void MeshEnd(ePrimitive* primitive, int count, bool insert)
{
    const int sprites = count > 0 ? count : pool.pending;
    if (!primitive || sprites <= 0 || pool.current >= pool.meshes.size())
        return;
    eSpriteMesh* mesh = pool.meshes[pool.current];
    primitive->firstFace = mesh->used_ / 2;
    primitive->faceCount = 2 * sprites;
    primitive->firstVertex = mesh->used_;
    primitive->vertexCount = 4 * sprites;
    primitive->Mesh(mesh);
    mesh->used_ += 4 * sprites;
    pool.pending = -1;
    if (insert)
        primitive->Insert();
}

int MeshAvailableCount()
{
    if (pool.current >= pool.meshes.size())
        return Size();
    const eSpriteMesh* mesh = pool.meshes[pool.current];
    const int left = (mesh->VertexCount() - mesh->used_) / 4;
    return left > 0 && mesh->VertexCount() > 0 ? left : Size();
}

void MeshFrameEnd()
{
    for (eSpriteMesh* mesh : pool.meshes) {
        mesh->Unlock();
        mesh->used_ = 0;
    }
    pool.current = 0;
    pool.pending = -1;
}

void MeshRelease() { pool.Release(); }

}  // namespace xRender::xSprite
