#pragma once
// Shader variants: a GLSL file under "/shader", an entry point and a list of
// defines name one variant. Variants are built once and kept in two caches
// (vertex and pixel), which the profile folder keeps between runs until any
// file of "/shader" changes.
//
//     const xRender::xShader::eDefineItem defines[] = {{"HAZE", nullptr}, {"TEXCOORDS", "1"}, {}};
//     IDirect3DPixelShader9* ps = xRender::xShader::CreatePixelShader("simple_ps", "PS", defines);
//     if (ps != nullptr) { ...; ps->Release(); }
#include <cstdint>

#include "platform/render_device.h"
#include "render/render_api.h"

namespace xRender::xShader {

// The shader model as major x 10 + minor: 20, 30, 40; 0 before start-up.
using eShaderVersion = int;

// One define: a name and a value; a null value merely defines the name. A
// list ends with an item whose name and value are both null.
struct eDefineItem {
    const char* name = nullptr;
    const char* value = nullptr;
};

// The define list of one variant being built: at most 31 defines (the
// list stays ended by an empty item) and up to 32 value texts of at most
// 3 characters each.
class RENDER_API eParams {
public:
    eParams() = default;
    eParams(const eParams&) = delete;
    eParams& operator=(const eParams&) = delete;

    // Adds a define; a full list takes no more.
    void Add(const char* name, const char* value = nullptr);
    // Adds NAME with the decimal text of the value.
    void Add(const char* name, uint32_t value);
    const eDefineItem* Items() const { return items_; }
    int Count() const { return count_; }

private:
    static constexpr int kItems = 32;
    eDefineItem items_[kItems];
    char values_[kItems][4] = {};
    int count_ = 0;
    int valueCount_ = 0;
};

// The variant of file (a name under "/shader" without extension), entry
// point and defines (null: none), with one reference for the caller; null
// when it does not build ("Can't compile shader \"<path>\" : <why>").
RENDER_API IDirect3DVertexShader9* CreateVertexShader(const char* file, const char* entry,
                                                      const eDefineItem* defines);
RENDER_API IDirect3DPixelShader9* CreatePixelShader(const char* file, const char* entry,
                                                    const eDefineItem* defines);

// What the device offers (or "r_psVersion" forces), and what shaders are
// built for.
RENDER_API eShaderVersion ShaderVersionMaximum();
RENDER_API eShaderVersion ShaderVersionEffective();
RENDER_API void ShaderVersionEffective(eShaderVersion version);

// The device's start-up: mounts the profile folder's "shader_cache" at
// "@/shader_cache", chooses the shader model (the device's, or
// "r_psVersion"; "fail_minimum_reqirements" below 2.0), throws the cache
// files away when any file of "/shader" changed ("Invalidating shader
// cache") and loads the caches of the model. Release writes the caches that
// grew and empties both.
RENDER_API void Init();
RENDER_API void Release();

}  // namespace xRender::xShader
