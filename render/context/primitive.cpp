// Render primitives: their references, their insertion into a layer's
// queue and their draw.
#include "render/context/primitive.h"

#include "render/context/context.h"
#include "render/context/internal/current_context.h"
#include "render/context/internal/primitive_pool.h"
#include "render/context/layer.h"
#include "render/context/internal/render_queues.h"
#include "render/internal/render_settings.h"
#include "render/light/light_local.h"
#include "render/material/material.h"
#include "render/mesh/mesh.h"
#include "render/mesh/mesh_skin.h"
#include "render/device/render_device.h"

namespace xRender {

namespace {

// Swaps the reference kept in holder for one on object. Either may be null: a null object just
// drops the old reference, and a null holder is how a new primitive's members start.
template <class T>
void Hold(T*& holder, T* object)
{
    if (holder == object)
        return;
    // The new reference is taken before the old one is dropped, so an object kept alive only
    // through the old one survives the swap.
    if (object != nullptr)
        object->AddReference();
    ReleaseReference(holder);
    holder = object;
}

// For objects counted by Capture and Release.
template <class T>
void HoldCounted(T*& holder, T* object)
{
    if (holder == object)
        return;
    if (object != nullptr)
        object->Capture();
    if (holder != nullptr)
        holder->Release();
    holder = object;
}

}  // namespace

// The size is not passed on, so the pool cannot tell a larger derived class from an ePrimitive.
void* ePrimitive::operator new(size_t) { return xInternal::primitivePool.Allocate(); }

void ePrimitive::operator delete(void* pointer) { xInternal::primitivePool.Free(pointer); }

ePrimitive::ePrimitive() = default;

// The members' initialisers run first, so the assignment finds null pointers and has nothing to
// release.
ePrimitive::ePrimitive(const ePrimitive& other) { *this = other; }

ePrimitive& ePrimitive::operator=(const ePrimitive& other)
{
    if (this == &other)
        return *this;
    layer = other.layer;
    transform = other.transform;
    subMesh = other.subMesh;
    colorFactor = other.colorFactor;
    baseVertex = other.baseVertex;
    firstFace = other.firstFace;
    faceCount = other.faceCount;
    firstVertex = other.firstVertex;
    vertexCount = other.vertexCount;
    type = other.type;
    vertexFormat = other.vertexFormat;
    depth = other.depth;
    globalLight = other.globalLight;
    params = other.params;
    passCount = other.passCount;
    extra = other.extra;
    flags = other.flags;
    // The setters, unlike plain copies of the pointers, count a reference for this primitive,
    // which its destructor gives back.
    Mesh(other.mesh_);
    Material(other.material_, false);
    EffectiveLights(other.lights_);
    SkinMatrices(other.skin_);
    return *this;
}

ePrimitive::~ePrimitive()
{
    SkinMatrices(nullptr);
    EffectiveLights(nullptr);
    ReleaseReference(material_);
    ReleaseReference(mesh_);
}

void ePrimitive::SkinMatrices(xMesh::eSkinMatrixArray* skin) { HoldCounted(skin_, skin); }

void ePrimitive::EffectiveLights(xLight::eEffectives* lights) { HoldCounted(lights_, lights); }

void ePrimitive::Mesh(xMesh::eMesh* mesh) { Hold(mesh_, mesh); }

void ePrimitive::Material(xMaterial::eMaterial* material, bool) { Hold(material_, material); }

// The primitive must come from new: it is deleted here when the layer is missing, or later by its
// queue.
void ePrimitive::Insert()
{
    // Done before the lookup, so the context's layer and the queue used without a context both
    // follow the changed id.
    if (xInternal::noAlphaTest && layer == L_ENTITY)
        layer = L_OPAQUE;
    // A current context without the layer warns (the lookup does), and the
    // primitive goes back to the pool instead of waiting for nobody.
    eLayer* target = nullptr;
    if (eContext* context = xInternal::CurrentContext()) {
        target = layer(context);
        if (target == nullptr) {
            delete this;
            return;
        }
    }
    // The target is already chosen here, so a layer id changed by this call would count only
    // without a context, where the id is read again below.
    if (material_ != nullptr)
        material_->SetupPrimitive(*this);
    if (target != nullptr)
        target->Insert(this);
    else
        xInternal::renderQueues.Queue(layer).push_back(this);
}

void ePrimitive::Execute()
{
    // A single pass is never skipped. With three passes and the skip on, passes 1 and 2 draw,
    // while pass 0 still runs its PassBegin and PassEnd.
    const bool skipFirst = xInternal::SkipPass0() && passCount > 1;
    dev->SetVertexFormat(vertexFormat);
    for (int pass = 0; pass < passCount; ++pass) {
        if (material_ != nullptr)
            material_->PassBegin(pass, *this);
        if (mesh_ != nullptr && !(skipFirst && pass == 0))
            mesh_->Draw(*this);
        if (material_ != nullptr)
            material_->PassEnd(pass, *this);
    }
    dev->ResetBindings();
}

}  // namespace xRender
