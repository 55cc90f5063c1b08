// The ground's vertices from the heightmap, its faces sorted into the grass
// run and the earth run, and the engine's writers storing both.
#include "tools/demo_data/demo_data_ground.h"

#include <cmath>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "io/buffer_stream.h"
#include "io/repository.h"
#include "io/sdl_reader.h"
#include "loombase/tag.h"
#include "render/bitmap/bitmap.h"
#include "render/material/render_flags.h"
#include "render/mesh/mesh.h"
#include "render/mesh/mesh_container.h"
#include "scene/land/land_heightmap.h"
#include "scene/view/view_big_mesh.h"
#include "tools/demo_data/demo_data_noise.h"

namespace DemoData {

// Lays a square grid of vertices over the heightmap and stores it as the map's ground mesh.
// MakeGround writes the two textures, samples altitude and normal at each vertex, sorts the
// squares into a grass and an earth run, and adds materials before the mesh is created and stored.
// Textures and materials go through the engine's repository, so the resource path must already
// point at the output tree; the mesh container alone goes to the sink. The repository entries are
// dropped at the end.
const char* const kGroundEntry = "land";

namespace {

// Position, normal, one colour, one set of texture coordinates: the big
// mesh's own default.
constexpr uint32_t kFormat = xRender::VF_POSITION | xRender::VF_NORMAL | xRender::VF_COLOR1 | (1u << 4);
constexpr int kTextureSide = 64;
constexpr const char* kGrassTexture = "/textures/demo/ground_grass";
constexpr const char* kEarthTexture = "/textures/demo/ground_earth";
// Cells of the noise lattice over the map that places the earth patches.
constexpr int kPatchCells = 6;

void StoreTexture(const char* name, uint32_t seed, const uint8_t (&rgb)[3])
{
    // The same seed and colour are passed on each build; three bytes a texel match the count given
    // to the image writer.
    const std::vector<uint8_t> texels = NoiseTexels(seed, kTextureSide, rgb);
    if (!xRender::xBitmap::StoreImageTga(string(name) + ".tga", kTextureSide, kTextureSide, 3, texels.data()))
        throw std::runtime_error(string("cannot store ") + name);
}

void Forget(const string& name)
{
    xIo::xRepository::Items().erase(xIo::xRepository::Name(xIo::eResourceName(name.c_str())));
}

// Packs one vertex by hand: position at byte 0, normal at 12, colour at 24, texture coordinates at
// 28, 36 bytes in all. The offsets follow kFormat and must change with it. Coordinates are
// position over span, so with a span of 4 a vertex at x = 10 gets 2.5 and the texture repeats
// every 4 units.
void PutVertex(xBigMesh::eBigMesh& mesh, int index, const Vec3& p, const Vec3& n, float span)
{
    uint8_t* out = mesh.VertexData(index);
    const float position[3] = {p.x, p.y, p.z};
    const float normal[3] = {n.x, n.y, n.z};
    const uint32_t white = 0xFFFFFFFFu;
    const float uv[2] = {p.x / span, p.y / span};
    std::memcpy(out, position, 12);
    std::memcpy(out + 12, normal, 12);
    std::memcpy(out + 24, &white, 4);
    std::memcpy(out + 28, uv, 8);
}

}  // namespace

void MakeGround(const LandLayout& land, const std::string& heightmap, const std::string& folder,
                const FileSink& sink)
{
    StoreTexture(kGrassTexture, 0x67a55u, land.grass);
    StoreTexture(kEarthTexture, 0xea47fu, land.earth);

    xScene::xLand::eHeightmap map;
    xIo::eBufferStream in(heightmap.data(), heightmap.size());
    map.Load(in, "land.txt");
    const float side = float(land.width - 1) * land.cell;
    // The wanted step is rounded to a whole number of squares over the side: 65 points of cell 2
    // give a side of 128, and a step of 4 gives 32 squares.
    const int steps = int(std::lround(side / land.meshStep));
    // Besides rejecting a step too coarse or too fine, this keeps the divisions by the step count
    // below from meeting zero. At 250 steps the grid has 251 x 251 = 63001 vertices.
    if (steps < 1 || steps > 250)
        throw std::runtime_error("land.txt: the ground's step does not fit the land");
    const int row = steps + 1;

    xBigMesh::eBigMesh mesh(xRender::VertexSizeByFormat(kFormat), kFormat);
    mesh.GrowVertexBuffer(row * row, false);
    for (int y = 0; y < row; ++y)
        for (int x = 0; x < row; ++x) {
            // Worked out from the index, not by adding steps, so that rounding does not build up
            // and the last row and column lie on the land's edge.
            const Vec2 at(side * float(x) / float(steps), side * float(y) / float(steps));
            PutVertex(mesh, y * row + x, Vec3(at.x, at.y, map.Altitude(at)), map.Normal(at), land.textureSpan);
        }

    // Each square's two triangles, counter-clockwise seen from above, into
    // the run its middle belongs to.
    const Noise patches(0x9a7c4u, kPatchCells);
    std::vector<uint32_t> grass, earth;
    for (int y = 0; y < steps; ++y)
        for (int x = 0; x < steps; ++x) {
            // Corners a and b lie on the near row, c and d on the next. With 2 steps a row has 3
            // vertices, so the square at x = 1, y = 0 has corners 1, 2, 4 and 5 and gives
            // triangles 1 2 5 and 1 5 4.
            const auto a = uint32_t(y * row + x), b = a + 1, c = a + uint32_t(row), d = c + 1;
            const Vec2 middle(side * (float(x) + 0.5f) / float(steps), side * (float(y) + 0.5f) / float(steps));
            // Height or noise alone is enough for earth. Testing the middle once keeps both
            // triangles of a square in one run.
            const bool bare = map.Altitude(middle) > land.earthAbove ||
                              patches.At(x, y, steps) > land.earthNoise;
            std::vector<uint32_t>& run = bare ? earth : grass;
            run.insert(run.end(), {a, b, d, a, d, c});
        }
    // Each run is a range of faces in one index list, so all grass must come before all earth. The
    // sub-meshes and the materials below keep the same order.
    mesh.Indices() = grass;
    mesh.Indices().insert(mesh.Indices().end(), earth.begin(), earth.end());
    xBigMesh::eBigMesh::eSubMesh run;
    run.format = uint16_t(kFormat);
    run.faceCount = uint32_t(grass.size() / 3);
    mesh.AddSubMesh(run);
    // Must come before the face count is overwritten: 300 grass indices are 100 faces, so the
    // earth begins at face 100.
    run.firstFace = run.faceCount;
    run.faceCount = uint32_t(earth.size() / 3);
    mesh.AddSubMesh(run);

    // The runs' materials as a stored mesh carries them.
    const string materials = string("{blend \"mtl_000\" {diffuse \"") + kGrassTexture + "\"}}\n{blend \"mtl_001\" {diffuse \"" +
                             kEarthTexture + "\"}}\n";
    xIo::eBufferStream text(materials.data(), materials.size());
    xIo::xSdl::eReader reader(&text);
    mesh.LoadMaterials(reader);
    mesh.Create();

    xIo::eMemoryStream out;
    // The map folder is the repository's path only while the mesh is stored. The catch pops it
    // before rethrowing, so a failure does not leave it pushed.
    xIo::xRepository::PushPath(xIo::eResourceName(folder.c_str()));
    try {
        xRender::xMesh::Store(out, xRender::xMesh::ChunkId("BM01"), eTag(kGroundEntry), mesh);
    } catch (...) {
        xIo::xRepository::PopPath();
        throw;
    }
    xIo::xRepository::PopPath();
    std::string bytes(size_t(out.Size()), '\0');
    out.Reset();
    out.Read(bytes.data(), out.Size());
    // The folder ends in a slash, so "/map/demo/" gives the name "map/demo/.mesh".
    sink(folder.substr(1) + ".mesh", bytes);
    // The repository forgets the files it made, so that another build
    // writes its own.
    for (const string made : {string(kGrassTexture) + ".tga", string(kEarthTexture) + ".tga", folder + ".material"})
        Forget(made);
}

}  // namespace DemoData
