// The shader prelude and epilogues, compiling and linking.
#include "platform/internal/gl_program.h"

#include <string_view>
#include <vector>

namespace xPlatform::xGL {

namespace {

// Joins shader text, compiles it and links the stages in pairs. A stage's text is this common
// head, the stage's prelude, the caller's source and the stage's epilogue, in that order. The
// preludes rename the source's main, so that the epilogue's own main can call it and then adjust
// or test its result. A stage or pair that fails yields 0 and fills the log.
constexpr std::string_view kCommon = R"(#version 330 core
#define float2 vec2
#define float3 vec3
#define float4 vec4
#define half float
#define half2 vec2
#define half3 vec3
#define half4 vec4
#define int2 ivec2
#define int3 ivec3
#define int4 ivec4
#define float2x2 mat2
#define float3x3 mat3
#define float4x4 mat4
#define saturate(x) clamp((x), 0.0, 1.0)
#define lerp mix
#define frac fract
#define tex2D texture
#define mul(a, b) ((a) * (b))
layout(std140) uniform Reserved { vec4 dxEpilogue; vec4 dxAlphaTest; vec4 dxClipPlanes[6]; };
)";

constexpr std::string_view kVertexPrelude = R"(layout(std140) uniform VertexRegisters { vec4 vc[256]; };
layout(location = 0) in vec4 iPosition;
layout(location = 1) in vec4 iBlendWeight;
layout(location = 2) in vec4 iBlendIndices;
layout(location = 3) in vec3 iNormal;
layout(location = 4) in vec4 iColor0;
layout(location = 5) in vec4 iColor1;
layout(location = 6) in vec4 iTexCoord0;
layout(location = 7) in vec4 iTexCoord1;
layout(location = 8) in vec4 iTexCoord2;
layout(location = 9) in vec4 iTexCoord3;
layout(location = 10) in vec4 iTexCoord4;
layout(location = 11) in vec4 iTexCoord5;
layout(location = 12) in vec4 iTexCoord6;
layout(location = 13) in vec4 iTexCoord7;
layout(location = 14) in vec4 iTangent;
out float gl_ClipDistance[6];
#define main vsMain
#line 1
)";

// Clip distances are taken before the position changes, as the planes know nothing of the shift or
// the flip. The half pixel is scaled by w so that it survives the perspective divide unchanged.
// Depth with w = 2: z = 0 becomes -2, z = 1 becomes 0 and z = 2 stays 2.
constexpr std::string_view kVertexEpilogue = R"(
#undef main
void main()
{
    vsMain();
    vec4 p = gl_Position;
    // The user clip planes lie in the engine's clip space; only the planes
    // enabled clip.
    for (int i = 0; i < 6; ++i)
        gl_ClipDistance[i] = dot(p, dxClipPlanes[i]);
    p.xy += dxEpilogue.xy * p.w;
    p.y *= dxEpilogue.z;
    if (dxEpilogue.w != 0.0)
        p.z = p.z * 2.0 - p.w;
    gl_Position = p;
}
)";

constexpr std::string_view kPixelPrelude = R"(layout(std140) uniform PixelRegisters { vec4 pc[32]; };
layout(std140) uniform VertexRegisters { vec4 vc[256]; };
uniform sampler2D s0, s1, s2, s3, s4, s5, s6, s7, s8, s9, s10, s11, s12, s13, s14, s15;
uniform samplerCube sCube0, sCube1, sCube2, sCube3, sCube4, sCube5, sCube6, sCube7, sCube8, sCube9, sCube10, sCube11,
    sCube12, sCube13, sCube14, sCube15;
uniform sampler3D sVolume0, sVolume1, sVolume2, sVolume3, sVolume4, sVolume5, sVolume6, sVolume7, sVolume8, sVolume9,
    sVolume10, sVolume11, sVolume12, sVolume13, sVolume14, sVolume15;
layout(location = 0) out vec4 oColor;
#define main psMain
#line 1
)";

// Alpha is rounded to a whole step of 0..255 before it meets the reference, so that equality can
// hold. Alpha 0.5 gives floor(128.0) = 128: against a reference of 128, comparison 7 keeps the
// pixel and 5 discards it.
constexpr std::string_view kPixelEpilogue = R"(
#undef main
void main()
{
    psMain();
    int test = int(dxAlphaTest.y);
    if (test != 0) {
        float a = floor(clamp(oColor.a, 0.0, 1.0) * 255.0 + 0.5), r = dxAlphaTest.x;
        bool pass = test == 1 ? false : test == 2 ? a < r : test == 3 ? a == r : test == 4 ? a <= r
                  : test == 5 ? a > r : test == 6 ? a != r : test == 7 ? a >= r : true;
        if (!pass)
            discard;
    }
}
)";

// The compiler's or the linker's words.
std::string InfoLog(GLuint object, bool program)
{
    // The extra zero byte keeps the text terminated even when the log's length is 0.
    GLint length = 0;
    (program ? glGetProgramiv : glGetShaderiv)(object, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(size_t(length) + 1, '\0');
    (program ? glGetProgramInfoLog : glGetShaderInfoLog)(object, length, nullptr, text.data());
    return text.data();
}

GLuint Compile(GLenum stage, std::string_view prelude, const char* source, std::string_view epilogue,
               std::string* log)
{
    // The common head comes first because #version must precede all other shader text.
    std::string text(kCommon);
    text += prelude;
    text += source;
    text += epilogue;
    const GLuint shader = glCreateShader(stage);
    const char* parts[] = {text.c_str()};
    glShaderSource(shader, 1, parts, nullptr);
    glCompileShader(shader);
    GLint done = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &done);
    if (done != 0)
        return shader;
    *log = InfoLog(shader, false);
    glDeleteShader(shader);
    return 0;
}

}  // namespace

GLuint CompileVertex(const char* source, std::string* log)
{
    return Compile(GL_VERTEX_SHADER, kVertexPrelude, source, kVertexEpilogue, log);
}

GLuint CompilePixel(const char* source, std::string* log)
{
    return Compile(GL_FRAGMENT_SHADER, kPixelPrelude, source, kPixelEpilogue, log);
}

// Both shaders are detached whether or not the link succeeds, so the program does not hold on to
// them and they can serve in other pairs.
GLuint Link(GLuint vertex, GLuint pixel, std::string* log)
{
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, pixel);
    glLinkProgram(program);
    glDetachShader(program, vertex);
    glDetachShader(program, pixel);
    GLint done = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &done);
    if (done == 0) {
        *log = InfoLog(program, true);
        glDeleteProgram(program);
        return 0;
    }
    const struct {
        const char* name;
        GLuint binding;
    } blocks[] = {{"VertexRegisters", kVertexRegisters}, {"PixelRegisters", kPixelRegisters}, {"Reserved", kReserved}};
    // GLSL 3.30 cannot state a block's binding in its text, so it is set here. A block the pair
    // does not use may have no index and is passed over.
    for (const auto& block : blocks) {
        const GLuint index = glGetUniformBlockIndex(program, block.name);
        if (index != GL_INVALID_INDEX)
            glUniformBlockBinding(program, index, block.binding);
    }
    // glUniform1i writes to the program in use, so the new one is made current for the loop and
    // the former one restored after it.
    GLint current = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    glUseProgram(program);
    // A stage's 2D, cube and volume samplers read its unit; a shader reads
    // one of them, by the kind of texture the stage holds.
    for (int stage = 0; stage < 16; ++stage) {
        for (const char* kind : {"s", "sCube", "sVolume"}) {
            const std::string name = kind + std::to_string(stage);
            const GLint location = glGetUniformLocation(program, name.c_str());
            if (location >= 0)
                glUniform1i(location, stage);
        }
    }
    glUseProgram(GLuint(current));
    return program;
}

// The output vColor must keep the name and type of the default pixel source's input, or the two
// would not link.
const char* DefaultVertexSource()
{
    return "out vec4 vColor;\nvoid main() { gl_Position = vec4(iPosition.xyz, 1.0); vColor = iColor0; }\n";
}

const char* DefaultPixelSource() { return "in vec4 vColor;\nvoid main() { oColor = vColor; }\n"; }

}  // namespace xPlatform::xGL
