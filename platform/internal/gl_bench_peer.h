#pragma once
// What the GL device's benchmark compares against: the same frame issued
// straight to GL by a plain loop that sets everything each draw uses, with
// no state kept between draws. Linked into the benchmark only.
#include <array>
#include <cstdint>
#include <vector>

namespace xPlatform::xGL {

// One draw of the frame: indexes into the frame's tables.
struct eBenchDraw {
    uint32_t material;  // blend, its factors, culling, depth writes, alpha reference; filter, address, mip
    uint32_t shader;
    uint32_t texture;
    uint32_t mesh;
    std::array<float, 12> world;
    std::array<float, 4> colour;
};

struct eBenchMaterial {
    uint32_t blend, source, destination, cull, zwrite, alphaRef;
    uint32_t filter, address, mip;
};

constexpr int kBenchShaders = 4;
constexpr int kBenchTextures = 6;
constexpr int kBenchMeshes = 8;
// A mesh: a quad of two triangles, vertices of format 0x5 (a position and
// a colour).
constexpr uint32_t kBenchMeshVertices = 4;
constexpr uint32_t kBenchMeshIndices = 6;

// The shaders the frame draws with: vertex and pixel text of shader i.
const char* BenchVertexShader(int i);
const char* BenchPixelShader(int i);
// The vertices of mesh i (x, y, z, colour), 16 bytes each.
std::vector<uint8_t> BenchMesh(int i);

// The plain loop: its own context, target and resources.
class ePlainFrame {
public:
    ePlainFrame(const std::vector<eBenchMaterial>& materials, uint32_t size);
    ~ePlainFrame();
    ePlainFrame(const ePlainFrame&) = delete;
    ePlainFrame& operator=(const ePlainFrame&) = delete;
    bool Ready() const { return ready_; }
    // Draws the frame and waits until GL has run it.
    void Run(const std::vector<eBenchDraw>& draws);
    uint64_t Calls() const { return calls_; }

private:
    struct eState;
    eState* state_;
    std::vector<eBenchMaterial> materials_;
    bool ready_ = false;
    uint64_t calls_ = 0;
};

}  // namespace xPlatform::xGL
