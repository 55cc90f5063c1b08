#pragma once
// One GL 3.3 core context and what lives as long as it: the window it
// draws into (the caller's, or a hidden one of its own), the extensions
// found, and the shaders made on it. Resources hold it, so that the last
// one released after its device still finds its context.
#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace xPlatform::xGL {

class eContext {
public:
    // A context on the window (null: a hidden window of that size);
    // null with the reason in error when none can be had.
    static std::shared_ptr<eContext> Create(SDL_Window* window, int width, int height, std::string* error);
    ~eContext();
    eContext(const eContext&) = delete;
    eContext& operator=(const eContext&) = delete;

    SDL_Window* Window() const { return window_; }
    bool OwnWindow() const { return ownWindow_; }
    void MakeCurrent() const { SDL_GL_MakeCurrent(window_, context_); }
    bool ClipControl() const { return clipControl_; }
    bool S3tc() const { return s3tc_; }
    float MaxAnisotropy() const { return maxAnisotropy_; }
    // The shaders alive on this context by their handle, and the programs
    // linked from pairs of them.
    std::map<uintptr_t, GLuint>& VertexShaders() { return vertexShaders_; }
    std::map<uintptr_t, GLuint>& PixelShaders() { return pixelShaders_; }
    std::map<std::pair<uintptr_t, uintptr_t>, GLuint>& Programs() { return programs_; }
    // Drops the programs that use the shader. A shader made later may have
    // the same handle: the count of shaders forgotten tells a device that
    // the program it uses may be gone or stand for another pair.
    void ForgetShader(uintptr_t handle);
    uint64_t ShadersForgotten() const { return shadersForgotten_; }

private:
    eContext() = default;

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool ownWindow_ = false;
    bool video_ = false;
    bool clipControl_ = false;
    bool s3tc_ = false;
    float maxAnisotropy_ = 1.0f;
    std::map<uintptr_t, GLuint> vertexShaders_;
    std::map<uintptr_t, GLuint> pixelShaders_;
    std::map<std::pair<uintptr_t, uintptr_t>, GLuint> programs_;
    uint64_t shadersForgotten_ = 0;
};

}  // namespace xPlatform::xGL
