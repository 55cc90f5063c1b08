#pragma once
// Preloading while a level loads: between PreloadStart and PreloadEnd the
// buffers and textures handed in are collected, each once, and at the end
// each is made resident on the device and let go.
//
//     xRender::PreloadStart();
//     xRender::Preload(mesh->VertexBuffer());
//     xRender::PreloadEnd();   // PreLoad, then Release, for each
#include "platform/render_buffer.h"
#include "render/render_api.h"

namespace xRender {

class eSurface;

// Collecting is on unless "r_disablePreload" is set.
RENDER_API void PreloadStart();
// Collecting off; every collected resource is preloaded and released.
RENDER_API void PreloadEnd();
// While collecting, a resource not collected yet is kept with one more
// reference; null is ignored.
RENDER_API void Preload(IDirect3DVertexBuffer9* buffer);
RENDER_API void Preload(IDirect3DIndexBuffer9* buffer);
// The device texture of the surface, when it has one.
RENDER_API void PreloadTexture(const eSurface* surface);

}  // namespace xRender
