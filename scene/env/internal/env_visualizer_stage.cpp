// A weather stage's picture, read from its sprite description, and the
// batch that draws the stage's particles as quads of one dynamic mesh.
#include "scene/env/internal/env_visualizer_stage.h"

#include <cmath>
#include <cstring>

#include "base/debug.h"
#include "base/format.h"
#include "io/name.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "render/bitmap/bitmap.h"
#include "render/material/material.h"
#include "render/material/material_registry.h"
#include "render/mesh/mesh.h"
#include "render/context/primitive.h"
#include "render/material/render_flags.h"
#include "render/surface/surface.h"
#include "render/surface/texture.h"
#include "scene/env/env_visualizer.h"

namespace xScene::xEnvironment::xInternal {
namespace {

constexpr char kFile[] = "env_weather";
constexpr xDebug::eWhere kBadDuration{kFile, __LINE__};

// The sprite vertex: position, normal, colour, texture coordinates (vertex
// format 23, 36 bytes).
struct eVertex {
    Vec3 position;
    Vec3 normal;
    uint32_t color;
    float s, t;
};
static_assert(sizeof(eVertex) == 36);

constexpr uint32_t kVertexFormat = xRender::VF_POSITION | xRender::VF_NORMAL | xRender::VF_COLOR1 | (1u << 4);
constexpr float kUnitsPerPixel = 0.05f;
constexpr uint16_t kBlendBits = 0xE000;
constexpr uint16_t kLastUnblended = 0x4000;  // TEST in the blend bits
constexpr float kTexCoords[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};

// The "timer" block of the animator: its mode words and its duration.
float ReadTimer(xIo::xSdl::eReader& reader)
{
    bool loop = false, pingPong = false;
    float duration = 0;
    for (xIo::xSdl::eReaderIterator it = reader.begin(); it != reader.end(); ++it) {
        if (it.IsKey("mode")) {
            while (reader.Test(xIo::xSdl::lexIdent)) {
                const string& word = reader.GetIdent(true);
                loop = loop || word == "loop";
                pingPong = pingPong || word == "pingpong";
            }
        } else if (it.IsKey("duration")) {
            duration = reader.GetFloat();
            if (reader.Test(xIo::xSdl::lexFloat) || reader.Test(xIo::xSdl::lexInt))
                reader.GetFloat();  // the spread: the weather takes the duration
            if (!std::isfinite(duration) || duration < 0) {
                const float bad = duration;
                duration = 0;
                xDebug::Error(kBadDuration, format("%1% (%2%): invalid sprite duration %3% in weather fx") %
                                                reader.Parser().DbgName() % reader.Parser().Line() % bad);
            }
        } else {
            it.MarkHandled();
            reader.SkipBlock(true);
        }
    }
    // A looping animation never ends; a ping-pong one runs there and back.
    if (loop)
        return 0;
    return pingPong ? 2 * duration : duration;
}

}  // namespace

const xRender::eLayerId& StageLayer(uint16_t materialFlags)
{
    return (materialFlags & kBlendBits) <= kLastUnblended ? xRender::L_ENTITY : xRender::L_ALPHA;
}

eStageBatch::eStageBatch() = default;

eStageBatch::~eStageBatch()
{
    if (mesh_ && vertices_)
        mesh_->UnlockVertices();
    ReleaseReference(mesh_);
    ReleaseReference(material_);
}

void eStageBatch::Load(xIo::xSdl::eReader& reader)
{
    if (reader.Test(xIo::xSdl::lexString)) {
        bitmap_ = reader.GetString();
        xIo::NormalizeName(&bitmap_);
        xRender::xBitmap::ExpandName(&bitmap_);
        ReleaseReference(material_);
        material_ = xRender::xMaterial::Create("simple");
        material_->BlendMode(xRender::xMaterial::TEST);
        auto* bitmap = new xRender::xBitmap::eBitmap(xIo::eResourceName(bitmap_.c_str()));
        material_->Texture(xRender::eTexture(bitmap), 0);
        ReleaseReference(bitmap);
    }
    for (xIo::xSdl::eReaderIterator it = reader.begin(); it != reader.end(); ++it) {
        if (it.IsKey("material")) {
            const string name = reader.GetIdent(true);
            xRender::xMaterial::eMaterial* made = xRender::xMaterial::Create(name.c_str());
            ReleaseReference(material_);
            material_ = made;
            reader.SkipBlock(true);  // the class's keys are the material library's
        } else if (it.IsKey("timer")) {
            animationTime_ = ReadTimer(reader);
        } else {
            // A channel of the animator: it moves or colours the quad only.
            it.MarkHandled();
            reader.SkipBlock(true);
        }
    }
}

const xRender::eLayerId& eStageBatch::Layer() const { return StageLayer(material_ ? material_->Flags() : 0); }

// The surface the picture is on: the slot's own, or its bitmap's once the
// bitmap has one.
const xRender::eSurface* eStageBatch::Picture() const
{
    if (!material_)
        return nullptr;
    if (const xRender::eSurface* surface = material_->Surface(0))
        return surface;
    const xRender::xBitmap::eBitmap* bitmap = material_->Bitmap(0);
    return bitmap ? bitmap->Surface() : nullptr;
}

float eStageBatch::HalfWidth() const
{
    const xRender::eSurface* surface = Picture();
    return surface ? float(surface->Size().x) * kUnitsPerPixel * 0.5f : 0.0f;
}

float eStageBatch::HalfHeight() const
{
    const xRender::eSurface* surface = Picture();
    return surface ? float(surface->Size().y) * kUnitsPerPixel * 0.5f : 0.0f;
}

// The mesh, made once for the whole pool: four vertices and two triangles
// a quad, the indices written once.
void eStageBatch::Prepare()
{
    if (mesh_)
        return;
    mesh_ = new xRender::xMesh::eMesh(false, true);
    mesh_->Create(kVertexFormat, 4 * eVisualizer::kPoolSize, 6 * eVisualizer::kPoolSize);
    uint16_t* index = mesh_->LockIndices(xRender::LOCK_WRITE, 0, 0);
    for (int quad = 0; quad < eVisualizer::kPoolSize; ++quad) {
        const auto v = static_cast<uint16_t>(4 * quad);
        const uint16_t six[6] = {v, uint16_t(v + 1), uint16_t(v + 2), uint16_t(v + 1), uint16_t(v + 2), uint16_t(v + 3)};
        std::memcpy(index + 6 * quad, six, sizeof six);
    }
    mesh_->UnlockIndices();
}

void eStageBatch::Begin()
{
    Prepare();
    count_ = 0;
    if (!vertices_)
        vertices_ = mesh_->LockVertices(xRender::LOCK_DISCARD, 0, 0);
}

void eStageBatch::Add(const Vec3 corners[4])
{
    if (!vertices_ || count_ >= eVisualizer::kPoolSize)
        return;
    auto* v = static_cast<eVertex*>(vertices_) + 4 * count_;
    for (int i = 0; i < 4; ++i)
        v[i] = eVertex{corners[i], Vec3::K, 0xFFFFFFFFu, kTexCoords[i][0], kTexCoords[i][1]};
    ++count_;
}

void eStageBatch::End()
{
    if (!vertices_)
        return;
    mesh_->UnlockVertices();
    vertices_ = nullptr;
    if (count_ == 0 || !material_)
        return;
    auto* p = new xRender::ePrimitive;
    p->layer = Layer();
    p->Mesh(mesh_);
    p->Material(material_, false);
    p->vertexFormat = kVertexFormat;
    p->firstFace = 0;
    p->faceCount = 2 * count_;
    p->vertexCount = 4 * count_;
    p->Insert();
}

}  // namespace xScene::xEnvironment::xInternal
