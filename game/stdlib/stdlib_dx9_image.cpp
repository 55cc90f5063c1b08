/*
 * Moves pixels between bitmaps, device surfaces and image files by way of textures in system
 * memory. Loading decodes the stream into an A8R8G8B8 texture and copies its rows into the bitmap;
 * saving copies the rows into such a texture, converts it when another pixel format is wanted and
 * writes it out. The conversions create a target texture and load the source surfaces into it
 * level by level. Held releases the device resources on each way out, so the functions can return
 * early.
 */
#include "game/stdlib/stdlib_dx9_image.h"

#include <cstring>
#include <vector>

#include "game/stdlib/stdlib_debug.h"
#include "game/stdlib/stdlib_log.h"
#include "game/stdlib/stdlib_render_dx_assert.h"
#include "game/stdlib/stdlib_stream.h"
#include "game/stdlib/stdlib_stream_file.h"

namespace StdLib {
namespace {

// The call's text as it is reported when LoadSurface fails.
constexpr char kLoadSurface[] =
    "D3DXLoadSurfaceFromSurface ( pSurfTarget, NULL, NULL, pSurf, NULL, NULL, D3DX_FILTER_TRIANGLE, 0 )";
// A lock that keeps failing is given up after this many tries.
constexpr int kLockTries = 3;

// The device's CreateTexture answers with a pointer rather than a result code; this gives the code
// that FAILED and the report need.
int32_t Made(const void* resource)
{
    return resource != nullptr ? D3D_OK : D3DERR_INVALIDCALL;
}

int32_t Got(bool got)
{
    return got ? D3D_OK : D3DERR_INVALIDCALL;
}

// Releases a device resource when it goes.
template <class T>
struct Held {
    // Open to callers, so that &p can be passed as an output argument. A Held must not be copied,
    // as both copies would release the same reference; setting p to null gives the ownership away.
    T* p = nullptr;
    ~Held()
    {
        if (p)
            p->Release();
    }
};

// The texture's top level locked (at most kLockTries tries), rows copied
// in or out, unlocked.
bool CopyRows(IDirect3DTexture9* texture, uint32_t* pixels, int width, int height, bool intoTexture)
{
    // The texture must have four bytes per pixel, as the callers' A8R8G8B8 textures do, and the
    // bitmap must hold width x height pixels.
    Held<IDirect3DSurface9> top;
    if (!texture->GetSurfaceLevel(0, &top.p)) {
        RENDER_DX_ASSERT(D3DERR_INVALIDCALL, "pTexture->GetSurfaceLevel ( 0, &pSurf )");
        return false;
    }
    D3DLOCKED_RECT rect;
    bool locked = false;
    for (int i = 0; i < kLockTries && !locked; ++i)
        locked = top.p->LockRect(&rect, nullptr, 0);
    if (!locked) {
        RENDER_DX_ASSERT(D3DERR_INVALIDCALL, "pSurf->LockRect ( &rect, NULL, 0 )");
        return false;
    }
    // The bitmap's rows lie end to end, while the texture's rows are Pitch bytes apart. With 100
    // pixels a line is 400 bytes; at a pitch of 512, row 2 starts at byte 1024 of the texture and
    // byte 800 of the bitmap.
    const int lineByteSize = width * 4;
    Assert(lineByteSize <= rect.Pitch);
    // The assertion can be answered with Cancel, so the pitch is tested again here: with too short
    // a pitch no row is copied, the surface is still unlocked and the answer is false.
    for (int y = 0; y < height && lineByteSize <= rect.Pitch; ++y) {
        auto* row = static_cast<uint8_t*>(rect.pBits) + size_t(y) * size_t(rect.Pitch);
        auto* line = reinterpret_cast<uint8_t*>(pixels + size_t(y) * size_t(width));
        if (intoTexture)
            std::memcpy(row, line, size_t(lineByteSize));
        else
            std::memcpy(line, row, size_t(lineByteSize));
    }
    top.p->UnlockRect();
    return lineByteSize <= rect.Pitch;
}

// The texture as a file image in the format, written to the stream.
bool WriteImage(IDirect3DTexture9* texture, D3DXIMAGE_FILEFORMAT fileFormat, int width, int height,
                IStreamOut& stream)
{
    Held<ID3DXBuffer> buff;
    int32_t result = D3DXCreateBuffer(uint32_t(width) * uint32_t(height) * 4 * 2, &buff.p);
    if (FAILED(result)) {
        RENDER_DX_ASSERT(result, "D3DXCreateBuffer(iWidth * iHeight * 4 * 2, &buff)");
        return false;
    }
    result = D3DXSaveTextureToFileInMemory(&buff.p, fileFormat, texture, nullptr);
    if (FAILED(result)) {
        RENDER_DX_ASSERT(result, "D3DXSaveTextureToFileInMemory(&buff, fileFormat, pResult, NULL)");
        return false;
    }
    const int size = int(buff.p->GetBufferSize());
    // A short write counts as a failure, though part of the image may already be in the stream.
    return stream.Write(buff.p->GetBufferPointer(), size) == size;
}

// Loads one surface into another with the tent filter.
bool LoadSurface(IDirect3DSurface9* pSurfTarget, IDirect3DSurface9* pSurf)
{
    // The null rectangles stand for the whole surfaces, so a source of another size is scaled to
    // the target. The last 0 turns colour keying off.
    const int32_t result =
        D3DXLoadSurfaceFromSurface(pSurfTarget, nullptr, nullptr, pSurf, nullptr, nullptr, D3DX_FILTER_TRIANGLE, 0);
    if (FAILED(result))
        RENDER_DX_ASSERT(result, kLoadSurface);
    return !FAILED(result);
}

} // namespace

bool Dx9Loader::Load(IStreamIn& stream, RAWBitmap& bitmap)
{
    // The image is taken from the current position to the end of the stream, so it need not start
    // at byte 0.
    const int size = stream.GetSize() - stream.GetPos();
    std::vector<uint8_t> memory(size_t(std::max(size, 0)));
    // A short read drops the bytes, so that a partly read image is not decoded.
    if (!memory.empty() && stream.Read(memory.data(), size) != size)
        memory.clear();
    D3DXIMAGE_INFO info;
    Held<IDirect3DTexture9> texture;
    // Neither failure is handled here: the texture pointer stays null in both cases and the one
    // test below catches them. One level at the image's own size is asked for, so no filter is
    // needed.
    if (!FAILED(D3DXGetImageInfoFromFileInMemory(memory.data(), uint32_t(memory.size()), &info)))
        D3DXCreateTextureFromFileInMemoryEx(device_, memory.data(), uint32_t(memory.size()), info.Width, info.Height,
                                            1, 0, D3DFMT_A8R8G8B8, D3DPOOL_SYSTEMMEM, D3DX_FILTER_NONE,
                                            D3DX_FILTER_NONE, 0, &info, nullptr, &texture.p);
    if (!texture.p) {
        DEBUG_LOG(LogManager::StdErr(), "StdLibrary", "Cannot create D3DFMT_A8R8G8B8 DX9 texture!");
        return false;
    }
    // The bitmap is created after the decoding, so an image that cannot be decoded leaves its old
    // content alone.
    if (!bitmap.Create(int(info.Width), int(info.Height)))
        return false;
    return CopyRows(texture.p, bitmap.GetPixels(), bitmap.info.width, bitmap.info.height, false);
}

bool Dx9Saver::Save(IStreamOut& stream, const RAWBitmap& bitmap)
{
    const RAWBitmap::Info& info = bitmap.info;
    Held<IDirect3DTexture9> pTexture;
    // A missing device ends in the same report as a failed creation.
    pTexture.p = device_ ? device_->CreateTexture(uint32_t(info.width), uint32_t(info.height), 1, 0,
                                                   D3DFMT_A8R8G8B8, D3DPOOL_SYSTEMMEM)
                         : nullptr;
    if (!pTexture.p) {
        RENDER_DX_ASSERT(D3DERR_INVALIDCALL, "device->CreateTexture(info.width, info.height, 1, 0, "
                                             "D3DFMT_A8R8G8B8, D3DPOOL_SYSTEMMEM, &pTexture, NULL)");
        return false;
    }
    // The cast drops const for the shared copy routine; with intoTexture true it just reads the
    // pixels.
    if (!CopyRows(pTexture.p, const_cast<uint32_t*>(bitmap.GetPixels()), info.width, info.height, true))
        return false;
    // The texture already is A8R8G8B8, so that format skips the conversion. Otherwise pTexture
    // holds the converted texture afterwards, and Held releases that one.
    if (pixelFormat_ != D3DFMT_A8R8G8B8 &&
        !PackerChangeFormat(device_, &pTexture.p, info.width, info.height, pixelFormat_, 1))
        return false;
    return WriteImage(pTexture.p, fileFormat_, info.width, info.height, stream);
}

bool CopyToBitmap(IDirect3DSurface9* surface, int width, int height, RAWBitmap& bitmap, IDirect3DDevice9* device)
{
    // Held also covers a failed conversion, which can leave a new texture in the pointer.
    Held<IDirect3DTexture9> texture;
    if (!ChangeSurfaceFormat(device, surface, &texture.p, width, height, D3DFMT_A8R8G8B8))
        return false;
    if (!bitmap.Create(width, height))
        return false;
    return CopyRows(texture.p, bitmap.GetPixels(), width, height, false);
}

bool ChangeSurfaceFormat(IDirect3DDevice9* device, IDirect3DSurface9* pSurf, IDirect3DTexture9** ppResult,
                         int iWidth, int iHeight, D3DFORMAT iFmt)
{
    Assert(pSurf);
    Assert(ppResult);
    // Repeats the assertions as a plain test, because an assertion answered with Cancel goes on.
    // *ppResult is not touched on this way out.
    if (!pSurf || !ppResult || !device)
        return false;
    *ppResult = device->CreateTexture(uint32_t(iWidth), uint32_t(iHeight), 1, 0, iFmt, D3DPOOL_SYSTEMMEM);
    if (FAILED(Made(*ppResult))) {
        RENDER_DX_ASSERT(Made(*ppResult),
                         "device->CreateTexture ( iWidth, iHeight, 1, 0, iFmt, D3DPOOL_SYSTEMMEM, ppResult, NULL )");
        return false;
    }
    // When a step from here on fails, the new texture stays in *ppResult and the caller has to
    // release it. An earlier pointer in *ppResult is overwritten without a release, so callers
    // pass an empty one.
    Held<IDirect3DSurface9> pSurfTarget;
    if (FAILED(Got((*ppResult)->GetSurfaceLevel(0, &pSurfTarget.p)))) {
        RENDER_DX_ASSERT(D3DERR_INVALIDCALL, "(*ppResult)->GetSurfaceLevel ( 0, &pSurfTarget )");
        return false;
    }
    return LoadSurface(pSurfTarget.p, pSurf);
}

namespace {

// Every level of the source into the same level of the target.
bool LoadLevels(IDirect3DTexture9* source, IDirect3DTexture9* target, int levels, const char* sourceLevel,
                const char* targetLevel)
{
    // Both textures need at least this many levels. A failure stops the loop and leaves the levels
    // already loaded in the target.
    for (int iLevel = 0; iLevel < levels; ++iLevel) {
        // Declared inside the loop, so both surface references are released before the next level
        // is taken.
        Held<IDirect3DSurface9> pSurf, pSurfTarget;
        if (!source->GetSurfaceLevel(uint32_t(iLevel), &pSurf.p)) {
            RENDER_DX_ASSERT(D3DERR_INVALIDCALL, sourceLevel);
            return false;
        }
        if (!target->GetSurfaceLevel(uint32_t(iLevel), &pSurfTarget.p)) {
            RENDER_DX_ASSERT(D3DERR_INVALIDCALL, targetLevel);
            return false;
        }
        if (!LoadSurface(pSurfTarget.p, pSurf.p))
            return false;
    }
    return true;
}

} // namespace

bool ChangeSurfaceFormat(IDirect3DDevice9* device, IDirect3DTexture9* pSrc, IDirect3DTexture9** ppResult,
                         int iWidth, int iHeight, int iNumMips, D3DFORMAT iFmt)
{
    Assert(pSrc);
    Assert(ppResult);
    if (!pSrc || !ppResult || !device)
        return false;
    *ppResult = device->CreateTexture(uint32_t(iWidth), uint32_t(iHeight), uint32_t(iNumMips), 0, iFmt,
                                      D3DPOOL_SYSTEMMEM);
    if (!*ppResult) {
        RENDER_DX_ASSERT(D3DERR_INVALIDCALL,
                         "device->CreateTexture ( iWidth, iHeight, iNumMips, 0, iFmt, D3DPOOL_SYSTEMMEM, ppResult, "
                         "NULL )");
        return false;
    }
    // The texts name the calls with this function's variables, so a report shows which conversion
    // failed.
    return LoadLevels(pSrc, *ppResult, iNumMips, "pSrc->GetSurfaceLevel ( iLevel, &pSurf )",
                      "(*ppResult)->GetSurfaceLevel ( iLevel, &pSurfTarget )");
}

bool PackerChangeFormat(IDirect3DDevice9* device, IDirect3DTexture9** ppPacked, int iWidth, int iHeight,
                        D3DFORMAT iFmt, int iNumMips)
{
    Assert(ppPacked);
    Assert(ppPacked && *ppPacked);
    if (!ppPacked || !*ppPacked || !device)
        return false;
    // Until the swap at the end the new texture belongs to Held, which releases it when a level
    // fails to load.
    Held<IDirect3DTexture9> pPackedNew;
    pPackedNew.p = device->CreateTexture(uint32_t(iWidth), uint32_t(iHeight), uint32_t(iNumMips), 0, iFmt,
                                         D3DPOOL_SYSTEMMEM);
    if (!pPackedNew.p) {
        RENDER_DX_ASSERT(D3DERR_INVALIDCALL,
                         "device->CreateTexture ( iWidth, iHeight, iNumMips, 0, iFmt, D3DPOOL_SYSTEMMEM, &pPackedNew, "
                         "NULL )");
        return false;
    }
    // The old texture is released after all its levels are loaded into the new one, so a failure
    // leaves *ppPacked as it was.
    if (!LoadLevels(*ppPacked, pPackedNew.p, iNumMips, "(*ppPacked)->GetSurfaceLevel ( iLevel, &pSurf )",
                    "pPackedNew->GetSurfaceLevel ( iLevel, &pSurfTarget )"))
        return false;
    (*ppPacked)->Release();
    *ppPacked = pPackedNew.p;
    // The caller owns the new texture now; without this line Held would release it on return.
    pPackedNew.p = nullptr;
    return true;
}

bool SaveTextureToFile(IDirect3DTexture9* texture, const char* fileName, D3DXIMAGE_FILEFORMAT fileFormat, int width,
                       int height, int levels, D3DFORMAT format, IDirect3DDevice9* device)
{
    // Opening comes before the conversion, so a path that cannot be opened costs no device work.
    FileStreamOut file(fileName);
    if (!file.IsOpen())
        return false;
    Held<IDirect3DTexture9> pResult;
    // The image is written after a successful conversion only; in both cases Held releases the
    // converted texture.
    return ChangeSurfaceFormat(device, texture, &pResult.p, width, height, levels, format) &&
           WriteImage(pResult.p, fileFormat, width, height, file);
}

bool SaveSurfaceToFile(IDirect3DSurface9* surface, const char* fileName, D3DXIMAGE_FILEFORMAT fileFormat, int width,
                       int height, D3DFORMAT format, IDirect3DDevice9* device)
{
    FileStreamOut file(fileName);
    if (!file.IsOpen())
        return false;
    // The surface overload of ChangeSurfaceFormat makes a texture of one level, so the file gets
    // no smaller levels.
    Held<IDirect3DTexture9> pResult;
    return ChangeSurfaceFormat(device, surface, &pResult.p, width, height, format) &&
           WriteImage(pResult.p, fileFormat, width, height, file);
}

} // namespace StdLib
