// The group registry: which group a part belongs to, entering, hiding and
// removing parts, and the registry's own upkeep.
#include "render/mesh/group_mesh.h"

#include <cstring>
#include <vector>

#include "render/draw/preload.h"
#include "render/internal/render_settings.h"
#include "render/material/material.h"
#include "render/material/render_flags.h"
#include "render/mesh/internal/group_mesh_group.h"
#include "render/mesh/poly_mesh.h"

namespace xRender {
namespace {

using xGroupMesh::eGroupKey;
using xGroupMesh::eGroupMesh;

// The recorder in force; null for none.
xGroupMesh::xInternal::eUpdateRecorder* recorder = nullptr;
// Owns the groups through unique pointers, so a group keeps its address when its map node moves.
// The groupEntry of a part relies on that.
xGroupMesh::eRegistry registry;
// Only SP_RUNNING makes a difference here: GroupMeshUpdate then turns away parts that are new to
// the groups unless WHILE_RUNNING is set.
xGroupMesh::eScenePhaze phase = xGroupMesh::SP_LOADING;

// Two sets of texture coordinates; a vertex takes 12 + 12 + 4 + 16 = 44 bytes.
constexpr uint32_t kWindFormat = VF_POSITION | VF_NORMAL | VF_COLOR1 | (2u << 4);
constexpr uint32_t kShadowFormatOpaque = VF_POSITION | VF_NORMAL;
constexpr uint32_t kShadowFormatTextured = VF_POSITION | VF_NORMAL | (1u << 4);

// The inverse of ColorOf: alpha in the top byte, then red, green and blue.
uint32_t Argb(const eRGBAColor& c) { return uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b; }

bool Wind(const xMaterial::eMaterial& material)
{
    return material.GeometryType() == GT_WIND || material.GeometryType() == GT_WIND_GLOBAL;
}

// Parts share a group when all of this is equal. The format is the part's own, before Create
// changes it for wind or compressed normals.
eGroupKey KeyOf(const xPolyMesh::ePolyMesh& mesh, const xPolyMesh::eSubMesh& sub,
                const xGroupMesh::eParameters& parameters)
{
    eGroupKey key;
    key.Material(*sub.material);
    key.color = parameters.color;
    key.format = sub.Record().vertexFormat;
    const eLayerDescription* layer = parameters.layer.Description();
    // Vertex size and layer index are cut to 8 bits each, so that neither spills into the
    // neighbouring bits.
    key.misc = (uint32_t(mesh.VertexSize()) & 0xFF) | (Wind(*sub.material) ? eGroupKey::WIND : 0) |
               (sub.info->TwoSided() ? 0 : eGroupKey::ONE_SIDED) |
               (uint32_t(layer != nullptr ? layer->index : 0) & 0xFF) << eGroupKey::LAYER_SHIFT |
               (parameters.flags & xGroupMesh::eParameters::KEY_BITS) << eGroupKey::FLAGS_SHIFT;
    return key;
}

// Derives the group's vertex formats, flags, layer and material from the first part that needs it.
// Later parts with the same key take these over, so whatever is decided here should follow from
// the key or from settings.
std::unique_ptr<eGroupMesh> Create(const xPolyMesh::ePolyMesh& mesh, const xPolyMesh::eSubMesh& sub,
                                   const xGroupMesh::eParameters& parameters)
{
    auto group = std::make_unique<eGroupMesh>();
    const xMaterial::eMaterial& source = *sub.material;
    const uint32_t format = sub.Record().vertexFormat;
    const bool wind = Wind(source);
    group->fullFormat = wind ? kWindFormat : format;
    // A wind part without vertex colours gets none in the group either, which brings the 44 bytes
    // down to 40.
    if ((format & VF_COLOR1) == 0)
        group->fullFormat &= ~VF_COLOR1;
    int size = wind ? VertexSizeByFormat(group->fullFormat) : mesh.VertexSize();
    const uint16_t blend = source.BlendMode();
    if (blend >= xMaterial::BLEND)
        group->flags |= eGroupMesh::ALPHA;
    if (wind)
        group->flags |= eGroupMesh::WIND;
    if (!sub.info->TwoSided())
        group->flags |= eGroupMesh::ONE_SIDED;
    const uint32_t colorSetters = xGroupMesh::eParameters::SET_COLOR | xGroupMesh::eParameters::MODULATE_COLOR;
    // The colour becomes a factor of the whole group only when neither flag applies it otherwise.
    // White needs no factor; the default 0xFF808080 does.
    if (parameters.color != Argb(xColors::WHITE) && (parameters.flags & colorSetters) == 0)
        group->flags |= eGroupMesh::TFACTOR;
    group->layer = parameters.layer;
    group->color = parameters.color;
    group->nearestDepth = 1;

    auto* material = static_cast<xMaterial::eMaterial*>(source.GetInstance(1));
    if (wind)
        material->GeometryType(GT_WIND_GLOBAL);
    material->LinkedLight(false);
    group->material = material;

    if ((group->fullFormat & VF_NORMAL) != 0 && xInternal::compressNormals.Value()) {
        material->Id(material->Id() | P_COMPRESSED_NORMAL);
        group->flags |= eGroupMesh::COMPRESSED_NORMALS;
        // The normal moves from its 12 bytes into the 4 bytes of the second colour, so the size
        // must be worked out again: a wind vertex goes from 44 to 36. The flag in the material's
        // Id has to go with it, as it tells the shader variant apart.
        group->fullFormat = (group->fullFormat & ~VF_NORMAL) | VF_COLOR2;
        size = VertexSizeByFormat(group->fullFormat);
    }

    // The order of the two tests matters: a part without a layer and without blending first
    // becomes L_ENTITY and then L_OPAQUE. An explicit L_ENTITY without blending ends there too.
    if (group->layer == L_NONE)
        group->layer = blend >= xMaterial::BLEND ? L_ALPHA : L_ENTITY;
    if (group->layer == L_ENTITY && blend == xMaterial::NONE)
        group->layer = L_OPAQUE;

    // Without separate shadow data the first format holds the whole vertex. With it the first
    // holds 24 bytes, or 32 with texture coordinates when the material blends or tests alpha, and
    // the second holds the whole vertex. The first keeps its full normal even when the second has
    // a compressed one.
    if (!xInternal::meshGroupSeparateShadowData.Value()) {
        group->format1 = group->fullFormat;
        group->size1 = size;
    } else {
        group->format1 = blend == xMaterial::NONE ? kShadowFormatOpaque : kShadowFormatTextured;
        group->size1 = VertexSizeByFormat(group->format1);
        group->format2 = group->fullFormat;
        group->size2 = size;
    }
    return group;
}

eGroupMesh& FindOrCreate(const xPolyMesh::ePolyMesh& mesh, const xPolyMesh::eSubMesh& sub,
                         const xGroupMesh::eParameters& parameters)
{
    const eGroupKey key = KeyOf(mesh, sub, parameters);
    auto found = registry.find(key);
    // Create runs only for a key not yet known, so an existing group keeps its material and
    // formats.
    if (found == registry.end())
        found = registry.emplace(key, Create(mesh, sub, parameters)).first;
    return *found->second;
}

// Whether the part may enter a group at all.
bool Groupable(const xPolyMesh::eSubMesh& sub, const xGroupMesh::eParameters& parameters)
{
    if (sub.Dummy() || sub.Empty() || parameters.layer == L_WATER)
        return false;
    // Vertices with bone weights stay out of the groups.
    if (VF_WEIGHTS.Get(sub.Record().vertexFormat) != 0)
        return false;
    // A part may fill at most half a batch: with a batch of 1000, 500 faces pass and 501 do not.
    return sub.Record().faceCount <= xInternal::meshGroupBatch.Value() / 2;
}

}  // namespace

namespace xGroupMesh {

// The order has no meaning beyond being consistent, which is all the map needs; so memcmp will do
// for the words, although bytes don't compare as numbers do on little-endian machines.
bool eGroupKey::operator<(const eGroupKey& other) const
{
    if (misc != other.misc)
        return misc < other.misc;
    if (format != other.format)
        return format < other.format;
    if (color != other.color)
        return color < other.color;
    return std::memcmp(words, other.words, sizeof words) < 0;
}

bool eGroupKey::operator==(const eGroupKey& other) const { return !(*this < other) && !(other < *this); }

// Bitmaps count by address, not by content. With four textures, words[3] ends up as a bitmap while
// words[4] keeps the flags and the alpha word.
void eGroupKey::Material(const xMaterial::eMaterial& material)
{
    words[3] = Argb(material.Luminosity());
    words[4] = uint32_t(material.Flags()) | uint32_t(material.AlphaWord()) << 16;
    // Slots 3 and 4, where a material has them, take the place of the two.
    for (int slot = std::min(material.TexCount(), 5) - 1; slot >= 0; --slot)
        words[slot] = reinterpret_cast<uintptr_t>(material.Bitmap(slot));
}

// With L_NONE the layer is left for Create to choose from the blend mode.
eParameters::eParameters()
    : transform(Matrix34::ID), uvMatrix(Matrix44::ID), operation(OP_NONE), layer(L_NONE), color(0xFF808080u),
      flags(0)
{
}

void ScenePhaze(eScenePhaze value) { phase = value; }

eScenePhaze ScenePhaze() { return phase; }

void UpdateEnvmap()
{
    // Every group leaves the registry and comes back under its new key, in
    // the order of the old keys; a group whose new key is taken merges into
    // the one already there. The nodes move whole, so that no second map
    // is built and swapped in.
    std::vector<eRegistry::node_type> nodes;
    nodes.reserve(registry.size());
    // A key must not change while its node is in the map, since that would break the order; hence
    // all nodes are taken out first.
    while (!registry.empty())
        nodes.push_back(registry.extract(registry.begin()));
    for (eRegistry::node_type& node : nodes) {
        const eGroupMesh& group = *node.mapped();
        // Other groups keep their key, as the global environment map is not among their bitmaps.
        if (group.material->GlobalEnvmap())
            node.key().Material(*group.material);
        // If the key is taken, the refused node comes back in placed.node and still owns its
        // group, so Merge can read it. The group is destroyed at the end of the round.
        const auto placed = registry.insert(std::move(node));
        if (!placed.inserted)
            placed.position->second->Merge(*placed.node.mapped());
    }
}

void Preload()
{
    for (auto& [key, group] : registry)
        for (ePool* pool : group->pools)
            if (pool->usedIndices > 0)
                xRender::Preload(pool->buffer1);
}

void Clear() { registry.clear(); }

namespace xInternal {

// Recorders nest: the newest one records, and its destructor brings back the one before. They must
// therefore end in the reverse order of their creation.
eUpdateRecorder::eUpdateRecorder() : previous_(recorder) { recorder = this; }

eUpdateRecorder::~eUpdateRecorder() { recorder = previous_; }

eRegistry& Groups() { return registry; }

eRGBAColor ColorOf(uint32_t argb)
{
    // For example, 0x80112233 gives red 0x11, green 0x22, blue 0x33 and alpha 0x80.
    return eRGBAColor(uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb), uint8_t(argb >> 24));
}

void RecordPaint(const xPolyMesh::ePolyMesh* mesh, uint32_t flags, float depth)
{
    if (recorder)
        recorder->paints.push_back({mesh, flags, depth});
}

}  // namespace xInternal
}  // namespace xGroupMesh

void GroupMeshUpdate(xPolyMesh::ePolyMesh* mesh, int mode, const xGroupMesh::eParameters& parameters)
{
    if (mesh == nullptr)
        return;
    // Recorded before the mode is checked, so calls with an unknown mode are recorded too.
    if (recorder)
        recorder->updates.push_back({mesh, mode, parameters});
    if (mode != GMU_ADD && mode != GMU_HIDE && mode != GMU_REMOVE)
        return;
    if (mesh->SubMeshes().empty()) {
        mesh->GroupMesh(false);
        return;
    }
    // Becomes the mesh's own mark at the end. One part that was added, or hidden while in a group,
    // is enough to set it; removal leaves it false.
    bool grouped = false;
    for (xPolyMesh::eSubMesh& sub : mesh->SubMeshes()) {
        auto* group = static_cast<eGroupMesh*>(sub.groupEntry);
        switch (mode) {
        case GMU_ADD: {
            // A part already in a group may be updated in any phase; the phase holds back only new
            // ones.
            const bool allowed = (parameters.flags & xGroupMesh::eParameters::WHILE_RUNNING) != 0 ||
                                 group != nullptr || phase != xGroupMesh::SP_RUNNING;
            if (!allowed || !Groupable(sub, parameters))
                break;
            eGroupMesh& found = FindOrCreate(*mesh, sub, parameters);
            // A part whose key changed leaves its old group first: its entry
            // number means nothing in the new one.
            if (group != nullptr && group != &found)
                group->Update(*mesh, sub, GMU_REMOVE, parameters);
            sub.groupEntry = &found;
            grouped = true;
            found.Update(*mesh, sub, GMU_ADD, parameters);
            break;
        }
        case GMU_HIDE:
            // A hidden part keeps its group, so the mesh still counts as grouped and a later
            // GMU_ADD is allowed while running.
            if (group != nullptr) {
                grouped = true;
                group->Update(*mesh, sub, GMU_HIDE, parameters);
            }
            break;
        default:
            if (group != nullptr)
                group->Update(*mesh, sub, GMU_REMOVE, parameters);
            break;
        }
    }
    mesh->GroupMesh(grouped);
}

}  // namespace xRender
