// The plain GL loop the GL device's benchmark compares against.
#include "platform/internal/gl_bench_peer.h"

#include <cstring>
#include <memory>
#include <string>

#include "platform/internal/gl_context.h"
#include "platform/internal/gl_program.h"
#include "platform/internal/gl_states.h"

namespace xPlatform::xGL {

// Draws the benchmark's frame with direct GL calls and counts them in calls_. The first functions
// give the shader texts and meshes; the constructor turns them into GL objects in a context of its
// own and sets ready_ last. Run then replays a list of draws, sending every state again for each
// draw without comparing it with the one before. It relies on the context and objects the
// constructor made.
const char* BenchVertexShader(int i)
{
    static std::array<std::string, kBenchShaders> texts;
    // The texts are built on the first call and not changed after, so the returned pointers stay
    // valid. The depth factor makes each text different: shader 2 multiplies by 0.9.
    if (texts[0].empty())
        for (int s = 0; s < kBenchShaders; ++s)
            texts[size_t(s)] = "out vec4 vColor;\nvoid main()\n{\n"
                               "    vec4 p = vec4(iPosition.xyz, 1.0);\n"
                               "    gl_Position = vec4(dot(p, vc[13]), dot(p, vc[14]), dot(p, vc[15]) * " +
                               std::to_string(1.0 - 0.05 * s) + ", 1.0);\n"
                               "    vColor = iColor0;\n}\n";
    return texts[size_t(i)].c_str();
}

const char* BenchPixelShader(int i)
{
    // pc[2] is the register Run fills with the draw's colour; the last text does not read it.
    static const char* const texts[kBenchShaders] = {
        "in vec4 vColor;\nvoid main() { oColor = vColor * pc[2]; }\n",
        "in vec4 vColor;\nvoid main() { oColor = texture(s0, vColor.xy) * pc[2]; }\n",
        "in vec4 vColor;\nvoid main() { oColor = vec4(vColor.rgb * pc[2].rgb, 1.0); }\n",
        "in vec4 vColor;\nvoid main() { oColor = texture(s0, vColor.yx) * vColor; }\n",
    };
    return texts[i];
}

std::vector<uint8_t> BenchMesh(int i)
{
    // A quad of a few pixels somewhere in the target.
    const float x = -0.9f + 0.2f * float(i), y = 0.5f - 0.1f * float(i), d = 0.02f;
    // Mesh 3 starts at (-0.3, 0.2) and ends at (-0.28, 0.22). The index list in the constructor
    // depends on this corner order.
    const float corners[4][2] = {{x, y}, {x, y + d}, {x + d, y}, {x + d, y + d}};
    std::vector<uint8_t> bytes(kBenchMeshVertices * 16);
    for (uint32_t v = 0; v < kBenchMeshVertices; ++v) {
        const float p[3] = {corners[v][0], corners[v][1], 0.5f};
        // Mesh 2, vertex 3 gives 0xFF4080C0: red follows the mesh, blue the vertex, and alpha is
        // full.
        const uint32_t colour = 0xFF000000u | (0x20u * uint32_t(i)) << 16 | 0x80u << 8 | (v * 0x40u);
        std::memcpy(bytes.data() + v * 16, p, 12);
        std::memcpy(bytes.data() + v * 16 + 12, &colour, 4);
    }
    return bytes;
}

// The GL names start at 0, and a null context tells the destructor that no GL object was made.
struct ePlainFrame::eState {
    std::shared_ptr<eContext> context;
    GLuint framebuffer = 0, colour = 0;
    GLuint programs[kBenchShaders] = {};
    GLuint textures[kBenchTextures] = {};
    GLuint arrays[kBenchMeshes] = {}, vertices[kBenchMeshes] = {}, indices[kBenchMeshes] = {};
    GLuint blocks[3] = {};
    GLuint sampler = 0;
};

ePlainFrame::ePlainFrame(const std::vector<eBenchMaterial>& materials, uint32_t size)
    : state_(new eState()), materials_(materials)
{
    std::string error;
    state_->context = eContext::Create(nullptr, int(size), int(size), &error);
    // Leaves ready_ unset, which is how a failed context shows.
    if (state_->context == nullptr)
        return;
    eState& s = *state_;
    // This choice must match the last two values of the first reserved vector below: 1 and 0 with
    // clip control, -1 and 1 without.
    if (s.context->ClipControl())
        glClipControl(GL_UPPER_LEFT, GL_ZERO_TO_ONE);
    glGenTextures(1, &s.colour);
    glBindTexture(GL_TEXTURE_2D, s.colour);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, GLsizei(size), GLsizei(size), 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &s.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, s.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, s.colour, 0);
    glViewport(0, 0, GLsizei(size), GLsizei(size));
    std::string log;
    for (int i = 0; i < kBenchShaders; ++i) {
        const GLuint vs = CompileVertex(BenchVertexShader(i), &log), ps = CompilePixel(BenchPixelShader(i), &log);
        s.programs[i] = Link(vs, ps, &log);
        // GL keeps a shader that is attached to a program until the program lets go of it, so the
        // names can be dropped at once.
        glDeleteShader(vs);
        glDeleteShader(ps);
    }
    std::vector<uint32_t> texels(64 * 64);
    glGenTextures(kBenchTextures, s.textures);
    for (int i = 0; i < kBenchTextures; ++i) {
        // Multiplying the texel index scatters the colours into noise, and the xor varies them by
        // texture. Alpha is always 0xFF.
        for (size_t t = 0; t < texels.size(); ++t)
            texels[t] = 0xFF000000u | (uint32_t(t * 2654435761u >> 8) ^ uint32_t(i * 0x111111));
        glBindTexture(GL_TEXTURE_2D, s.textures[i]);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 64, 64, 0, GL_BGRA, GL_UNSIGNED_BYTE, texels.data());
        // A material may choose a minifying filter that reads mip levels, and a texture without
        // them would then be incomplete.
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    // Two triangles share the edge from corner 1 to corner 2 and wind the same way, so culling
    // treats both alike.
    const uint16_t quad[kBenchMeshIndices] = {0, 1, 2, 2, 1, 3};
    glGenVertexArrays(kBenchMeshes, s.arrays);
    glGenBuffers(kBenchMeshes, s.vertices);
    glGenBuffers(kBenchMeshes, s.indices);
    for (int i = 0; i < kBenchMeshes; ++i) {
        const std::vector<uint8_t> bytes = BenchMesh(i);
        // The vertex array records the attribute pointers and the index buffer bound below, so Run
        // has to bind only the array.
        glBindVertexArray(s.arrays[i]);
        glBindBuffer(GL_ARRAY_BUFFER, s.vertices[i]);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(bytes.size()), bytes.data(), GL_STATIC_DRAW);
        glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, 16, nullptr);
        // The colour is a 0xAARRGGBB integer, stored as blue, green, red, alpha in little-endian
        // memory; GL_BGRA puts the channels back in order.
        glVertexAttribPointer(kColor0, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, 16, reinterpret_cast<void*>(12));
        glEnableVertexAttribArray(kPosition);
        glEnableVertexAttribArray(kColor0);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.indices[i]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(quad), quad, GL_STATIC_DRAW);
    }
    // Unbound so that later buffer binds cannot change the last mesh's array.
    glBindVertexArray(0);
    glGenBuffers(3, s.blocks);
    const GLsizeiptr sizes[3] = {256 * 16, 32 * 16, sizeof(eReserved)};
    eReserved reserved{{1.0f / float(size), -1.0f / float(size), s.context->ClipControl() ? 1.0f : -1.0f,
                        s.context->ClipControl() ? 0.0f : 1.0f},
                       {0, 0, 0, 0},
                       {}};
    // A block's index is also its binding point. Only the reserved block gets contents here; Run
    // writes the registers the shaders read.
    for (GLuint b = 0; b < 3; ++b) {
        glBindBuffer(GL_UNIFORM_BUFFER, s.blocks[b]);
        glBufferData(GL_UNIFORM_BUFFER, sizes[b], b == kReserved ? &reserved : nullptr, GL_DYNAMIC_DRAW);
        glBindBufferBase(GL_UNIFORM_BUFFER, b, s.blocks[b]);
    }
    glGenSamplers(1, &s.sampler);
    // A sampler bound to the unit overrides the texture's own filter and wrap settings, so Run
    // changes only this object.
    glBindSampler(0, s.sampler);
    ready_ = true;
}

ePlainFrame::~ePlainFrame()
{
    eState& s = *state_;
    if (s.context != nullptr) {
        // GL deletes names in the current context, which may be another one by now. The shared
        // pointer to it goes later, with state_.
        s.context->MakeCurrent();
        glDeleteFramebuffers(1, &s.framebuffer);
        glDeleteTextures(1, &s.colour);
        for (GLuint program : s.programs)
            glDeleteProgram(program);
        glDeleteTextures(kBenchTextures, s.textures);
        glDeleteVertexArrays(kBenchMeshes, s.arrays);
        glDeleteBuffers(kBenchMeshes, s.vertices);
        glDeleteBuffers(kBenchMeshes, s.indices);
        glDeleteBuffers(3, s.blocks);
        glDeleteSamplers(1, &s.sampler);
    }
    delete state_;
}

void ePlainFrame::Run(const std::vector<eBenchDraw>& draws)
{
    eState& s = *state_;
    s.context->MakeCurrent();
    glBindFramebuffer(GL_FRAMEBUFFER, s.framebuffer);
    glClearColor(0.125f, 0.25f, 0.375f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // The bind, the clear colour and the clear. With 17 calls a draw and the final glFinish, 100
    // draws add 1704; a GL call added to Run must be added to these counts.
    calls_ += 3;
    const auto toggle = [](GLenum cap, bool on) { on ? glEnable(cap) : glDisable(cap); };
    for (const eBenchDraw& draw : draws) {
        const eBenchMaterial& m = materials_[draw.material];
        toggle(GL_BLEND, m.blend != 0);
        glBlendFunc(BlendOf(m.source), BlendOf(m.destination));
        toggle(GL_CULL_FACE, m.cull != D3DCULL_NONE);
        // GL culls back faces by default, so culling clockwise triangles means naming
        // counter-clockwise ones the front.
        glFrontFace(m.cull == D3DCULL_CW ? GL_CCW : GL_CW);
        // The framebuffer has no depth attachment, so this adds the cost of the call but changes
        // no pixel.
        glDepthMask(m.zwrite != 0);
        glUseProgram(s.programs[draw.shader]);
        glBindBuffer(GL_UNIFORM_BUFFER, s.blocks[kVertexRegisters]);
        // Registers 13 to 15 at 16 bytes each, bytes 208 to 255: the three rows the vertex shaders
        // multiply the position by.
        glBufferSubData(GL_UNIFORM_BUFFER, 13 * 16, 3 * 16, draw.world.data());
        glBindBuffer(GL_UNIFORM_BUFFER, s.blocks[kPixelRegisters]);
        glBufferSubData(GL_UNIFORM_BUFFER, 2 * 16, 16, draw.colour.data());
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, s.textures[draw.texture]);
        glSamplerParameteri(s.sampler, GL_TEXTURE_MIN_FILTER, GLint(MinFilterOf(m.filter, m.mip)));
        glSamplerParameteri(s.sampler, GL_TEXTURE_MAG_FILTER, m.filter >= D3DTEXF_LINEAR ? GL_LINEAR : GL_NEAREST);
        glSamplerParameteri(s.sampler, GL_TEXTURE_WRAP_S, GLint(AddressOf(m.address)));
        glBindVertexArray(s.arrays[draw.mesh]);
        glDrawElements(GL_TRIANGLES, kBenchMeshIndices, GL_UNSIGNED_SHORT, nullptr);
        calls_ += 17;
    }
    // Waits until the GPU has finished, so that time measured around Run covers the drawing and
    // not just the sending of commands.
    glFinish();
    ++calls_;
}

}  // namespace xPlatform::xGL
