#pragma once
// A texture level's surface locked for writing (with discard) for as long
// as the lock lives, and the surface of a texture's one level.
#include <cstddef>
#include <cstdint>

class IDirect3DSurface9;
class IDirect3DTexture9;

namespace av::internal {

class TextureLock {
public:
    explicit TextureLock(IDirect3DSurface9* surface);
    ~TextureLock();
    TextureLock(const TextureLock&) = delete;
    TextureLock& operator=(const TextureLock&) = delete;

    // False when there is no texture or it would not lock.
    bool locked() const { return _bits != nullptr; }
    // Row row's first texel (32 bits each).
    uint32_t* row(uint32_t row) const { return reinterpret_cast<uint32_t*>(_bits + size_t(row) * _pitch); }

private:
    IDirect3DSurface9* _surface;
    uint8_t* _bits = nullptr;
    int32_t _pitch = 0;
};

// Level 0 of texture with a reference for the caller, or null.
IDirect3DSurface9* levelSurface(IDirect3DTexture9* texture);

} // namespace av::internal
