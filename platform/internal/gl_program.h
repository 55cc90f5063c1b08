#pragma once
// Shader text to GL programs: the prelude every stage gets (HLSL-like
// helpers, the register files vc[256] and pc[32], the pixel stage reading
// both, the samplers of the stages: s0..s15 2D, sCube0..15 and
// sVolume0..15, the fixed attribute locations), the epilogues (the vertex
// one maps depth, row order and the half pixel from the reserved
// constants; the pixel one runs the alpha test), and linking per pair.
#include <epoxy/gl.h>

#include <string>

namespace xPlatform::xGL {

// Uniform block bindings: the registers and the reserved constants.
constexpr GLuint kVertexRegisters = 0;
constexpr GLuint kPixelRegisters = 1;
constexpr GLuint kReserved = 2;

// The user clip planes the vertex epilogue writes.
constexpr uint32_t kClipPlanes = 6;

// The reserved constants, as the block lays them out.
struct eReserved {
    // x, y: the half pixel in clip units; z: the sign of y; w: 1 when depth
    // must be mapped from 0..1 to -1..1.
    float epilogue[4];
    // x: the reference (0..255); y: the comparison (0: none).
    float alphaTest[4];
    // The user clip planes (a, b, c, d) in the engine's clip space: a
    // vertex p is kept where a p.x + b p.y + c p.z + d p.w >= 0.
    float clipPlanes[kClipPlanes][4];
};

// Fixed attribute locations by declaration usage.
constexpr GLuint kPosition = 0;
constexpr GLuint kBlendWeight = 1;
constexpr GLuint kBlendIndices = 2;
constexpr GLuint kNormal = 3;
constexpr GLuint kColor0 = 4;
constexpr GLuint kColor1 = 5;
constexpr GLuint kTexCoord0 = 6;  // up to 8 sets
constexpr GLuint kTangent = 14;
constexpr GLuint kAttributes = 15;

// A compiled stage, 0 with the compiler's log when it does not compile.
GLuint CompileVertex(const char* source, std::string* log);
GLuint CompilePixel(const char* source, std::string* log);
// The linked pair with its blocks and samplers bound; 0 with the log.
GLuint Link(GLuint vertex, GLuint pixel, std::string* log);
// What draws while no shader of the engine is set: positions as they are
// and the first colour.
const char* DefaultVertexSource();
const char* DefaultPixelSource();

}  // namespace xPlatform::xGL
