// Making a GL 3.3 core context over SDL.
#include "platform/internal/gl_context.h"

#include "platform/internal/sdl_video.h"

namespace xPlatform::xGL {

// Builds a GL context on a caller's window or a hidden one of its own, and takes it down again
// with the programs linked on it. Create records in the object each thing it has acquired, so on
// any failure the early return drops the last reference and the destructor gives back just that
// much. ForgetShader is for a shader that goes away while the context lives on.
std::shared_ptr<eContext> eContext::Create(SDL_Window* window, int width, int height, std::string* error)
{
    std::shared_ptr<eContext> made(new eContext());
    if (!xSdl::AcquireVideo()) {
        *error = SDL_GetError();
        return nullptr;
    }
    // Set only once AcquireVideo has succeeded, so the destructor pairs ReleaseVideo with it and
    // never calls it after a failed acquire.
    made->video_ = true;
    // SDL reads these attributes when it makes the window and the context, so they have to come
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    if (window == nullptr) {
        window = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width > 0 ? width : 1,
                                  height > 0 ? height : 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window == nullptr) {
            *error = SDL_GetError();
            return nullptr;
        }
        made->ownWindow_ = true;
    }
    made->window_ = window;
    made->context_ = SDL_GL_CreateContext(window);
    if (made->context_ == nullptr) {
        *error = SDL_GetError();
        return nullptr;
    }
    made->MakeCurrent();
    if (epoxy_gl_version() < 33) {
        *error = "GL 3.3 is not there";
        return nullptr;
    }
    // The variable counts by being set at all, even to an empty value.
    made->clipControl_ = epoxy_has_gl_extension("GL_ARB_clip_control") && SDL_getenv("VARN_GL_NO_CLIP_CONTROL") == nullptr;
    made->s3tc_ = epoxy_has_gl_extension("GL_EXT_texture_compression_s3tc");
    if (epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic") ||
        epoxy_has_gl_extension("GL_ARB_texture_filter_anisotropic"))
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &made->maxAnisotropy_);
    return made;
}

eContext::~eContext()
{
    if (context_ != nullptr) {
        // glDeleteProgram acts on the current context, which may be another device's by now.
        MakeCurrent();
        for (const auto& [pair, program] : programs_)
            glDeleteProgram(program);
        SDL_GL_DeleteContext(context_);
    }
    if (ownWindow_)
        SDL_DestroyWindow(window_);
    if (video_)
        xSdl::ReleaseVideo();
}

void eContext::ForgetShader(uintptr_t handle)
{
    // Counted even when no program used the shader, as a device compares the count alone.
    ++shadersForgotten_;
    for (auto p = programs_.begin(); p != programs_.end();)
        if (p->first.first == handle || p->first.second == handle) {
            glDeleteProgram(p->second);
            p = programs_.erase(p);
        } else {
            ++p;
        }
}

}  // namespace xPlatform::xGL
