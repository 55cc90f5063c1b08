#pragma once
// The GL back end's resources. Textures, targets and depth surfaces are GL
// textures with a copy in memory for locks: a lock of a target (or a
// read-only lock) reads the texels back first, an unlock that may have
// written sends them on. Storage is made at first use, so that textures
// nobody draws with or into cost no GL memory. Buffers keep their bytes
// and send each written range on.
#include <epoxy/gl.h>

#include <memory>
#include <vector>

#include "platform/render_buffer.h"
#include "platform/render_memory.h"
#include "platform/internal/gl_context.h"

namespace xPlatform::xGL {

// How a format is held and sent.
struct eFormat {
    GLenum internal = GL_RGBA8;
    GLenum format = GL_BGRA;
    GLenum type = GL_UNSIGNED_BYTE;
    bool compressed = false;  // sent as blocks
    bool decoded = false;     // blocks decoded to texels before sending
    bool depth = false;
    bool stencil = false;
};
eFormat FormatOf(D3DFORMAT format, bool s3tc);

// One GL texture and its chain of levels.
class eImage {
public:
    eImage(std::shared_ptr<eContext> context, D3DFORMAT format, uint32_t width, uint32_t height, uint32_t levels,
           eTextureShape shape = {});
    ~eImage();
    eImage(const eImage&) = delete;
    eImage& operator=(const eImage&) = delete;
    // The texture's name, its storage made when it has none yet.
    GLuint Name();
    const eFormat& Format() const { return format_; }
    D3DFORMAT DeviceFormat() const { return deviceFormat_; }
    uint32_t Levels() const { return levels_; }
    // GL_TEXTURE_2D, GL_TEXTURE_CUBE_MAP or GL_TEXTURE_3D.
    GLenum Target() const { return target_; }
    // A level's texels (of one cube face; a volume's slices one under the
    // other, rows = height x slices) sent, or read back.
    void Upload(uint32_t level, uint32_t width, uint32_t rows, const uint32_t* texels, int32_t pitch,
                uint32_t face = 0);
    void Download(uint32_t level, uint32_t width, uint32_t rows, uint32_t* texels, uint32_t face = 0);

private:
    // The GL target of one face's level.
    GLenum FaceTarget(uint32_t face) const;
    void MakeStorage();

    std::shared_ptr<eContext> context_;
    D3DFORMAT deviceFormat_;
    eFormat format_;
    uint32_t width_, height_, levels_;
    eTextureShape shape_;
    GLenum target_;
    GLuint name_ = 0;
};

// A level of a texture, a render target or a depth surface.
class eSurface : public eMemorySurface {
public:
    eSurface(std::shared_ptr<eImage> image, uint32_t level, uint32_t width, uint32_t height, D3DFORMAT format,
             uint32_t usage, D3DPOOL pool, uint32_t face = 0);
    eImage& Image() const { return *image_; }
    uint32_t Level() const { return level_; }

protected:
    void Locking(uint32_t flags) override;
    void Unlocked(uint32_t flags) override;

private:
    std::shared_ptr<eImage> image_;
    uint32_t level_;
    uint32_t face_;
};

class eTexture : public eMemoryTexture {
public:
    eTexture(std::shared_ptr<eImage> image, uint32_t width, uint32_t height, uint32_t levels, uint32_t usage,
             D3DPOOL pool, eTextureShape shape = {});
    eImage& Image() const { return *image_; }

protected:
    // The GL texture and its storage made now, not at the first draw.
    void MakeResident() override { image_->Name(); }

private:
    std::shared_ptr<eImage> image_;
};

// A buffer's GL name, its bytes sent as they are written.
class eBufferName {
public:
    eBufferName(std::shared_ptr<eContext> context, uint32_t length, bool dynamic);
    ~eBufferName();
    eBufferName(const eBufferName&) = delete;
    eBufferName& operator=(const eBufferName&) = delete;
    GLuint Name() const { return name_; }
    void Send(const uint8_t* bytes, uint32_t offset, uint32_t size);
    // Binds the buffer once, so that the driver places it before a draw.
    void Touch() const;

private:
    std::shared_ptr<eContext> context_;
    GLuint name_ = 0;
};

// A vertex or index buffer with its GL name.
template <class eKind>
class eBuffer : public eKind {
public:
    eBuffer(std::shared_ptr<eContext> context, uint32_t length, uint32_t usage, D3DPOOL pool)
        : eKind(length, usage, pool), name_(std::move(context), length, (usage & D3DUSAGE_DYNAMIC) != 0)
    {
    }
    GLuint Name() const { return name_.Name(); }

protected:
    void Written(uint32_t offset, uint32_t size) override { name_.Send(this->Bytes(), offset, size); }
    void MakeResident() override { name_.Touch(); }

private:
    eBufferName name_;
};
using eVertexBuffer = eBuffer<IDirect3DVertexBuffer9>;
using eIndexBuffer = eBuffer<IDirect3DIndexBuffer9>;

// A compiled shader stage, known to its context by its handle among the
// shaders of its kind.
template <class eStage>
class eShader : public eStage {
public:
    eShader(std::shared_ptr<eContext> context, GLuint name);
    ~eShader() override;

private:
    uintptr_t Handle() const { return reinterpret_cast<uintptr_t>(static_cast<const eStage*>(this)); }

    std::shared_ptr<eContext> context_;
    GLuint name_;
};
using eVertexShader = eShader<IDirect3DVertexShader9>;
using ePixelShader = eShader<IDirect3DPixelShader9>;

class eDeclaration : public IDirect3DVertexDeclaration9 {
public:
    explicit eDeclaration(std::vector<D3DVERTEXELEMENT9> elements) : elements_(std::move(elements)) {}
    uint32_t ElementCount() const override { return static_cast<uint32_t>(elements_.size()); }
    const D3DVERTEXELEMENT9* Elements() const override { return elements_.data(); }

private:
    std::vector<D3DVERTEXELEMENT9> elements_;
};

// Samples passed between begin and end, or a fence at the end.
class eQuery : public IDirect3DQuery9 {
public:
    eQuery(std::shared_ptr<eContext> context, D3DQUERYTYPE type);
    ~eQuery() override;
    D3DQUERYTYPE GetType() const override { return type_; }
    D3DRESULT Issue(uint32_t flags) override;
    D3DRESULT GetData(void* data, uint32_t size, uint32_t flags) override;

private:
    std::shared_ptr<eContext> context_;
    D3DQUERYTYPE type_;
    GLuint query_ = 0;
    GLsync fence_ = nullptr;
    bool begun_ = false;
    bool ended_ = false;
};

}  // namespace xPlatform::xGL
