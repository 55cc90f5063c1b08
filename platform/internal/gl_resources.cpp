// The GL back end's resources.
#include "platform/internal/gl_resources.h"

#include <algorithm>
#include <cstring>

#include "platform/image_blocks.h"
#include "platform/render_texels.h"

namespace xPlatform::xGL {

namespace {

// The unit textures are bound on while resources send or fetch texels;
// the device binds its stages itself before each draw.
constexpr GLenum kWorkUnit = GL_TEXTURE0 + 16;

// Tells whether a format is stored in 4x4 blocks and which kind. DXT2 and DXT3 share a block
// layout, as do DXT4 and DXT5; the pairs differ in whether colour is premultiplied by alpha. For
// other formats the output is left untouched.
bool Blocks(D3DFORMAT format, xImage::eBlockFormat* block)
{
    switch (format) {
    case D3DFMT_DXT1: *block = xImage::eBlockFormat::bc1; return true;
    case D3DFMT_DXT2: case D3DFMT_DXT3: *block = xImage::eBlockFormat::bc2; return true;
    case D3DFMT_DXT4: case D3DFMT_DXT5: *block = xImage::eBlockFormat::bc3; return true;
    default: return false;
    }
}

}  // namespace

// Starts from the defaults of eFormat, 8-bit RGBA sent as BGRA bytes, and changes what a format
// needs changed. A format not listed keeps those defaults.
eFormat FormatOf(D3DFORMAT format, bool s3tc)
{
    eFormat f;
    switch (format) {
    // The texels are still sent as four bytes, but the storage has no alpha, so the unused byte is
    // dropped and sampling gives alpha 1.
    case D3DFMT_X8R8G8B8: f.internal = GL_RGB8; break;
    // Two-byte texels: red in the high bits, blue in the low ones, alpha
    // (where there is one) on top.
    case D3DFMT_R5G6B5: f = {GL_RGB565, GL_RGB, GL_UNSIGNED_SHORT_5_6_5}; break;
    // The reversed type puts the first component, blue, in the lowest bits: 0x7C00 is pure red and
    // 0x001F pure blue.
    case D3DFMT_X1R5G5B5: f = {GL_RGB5, GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV}; break;
    case D3DFMT_A1R5G5B5: f = {GL_RGB5_A1, GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV}; break;
    case D3DFMT_A4R4G4B4: f = {GL_RGBA4, GL_BGRA, GL_UNSIGNED_SHORT_4_4_4_4_REV}; break;
    case D3DFMT_R16F: f = {GL_R16F, GL_RED, GL_FLOAT}; break;
    case D3DFMT_R32F: f = {GL_R32F, GL_RED, GL_FLOAT}; break;
    case D3DFMT_DXT1: case D3DFMT_DXT2: case D3DFMT_DXT3: case D3DFMT_DXT4: case D3DFMT_DXT5:
        if (s3tc) {
            f.internal = format == D3DFMT_DXT1   ? GL_COMPRESSED_RGBA_S3TC_DXT1_EXT
                         : format <= D3DFMT_DXT3 ? GL_COMPRESSED_RGBA_S3TC_DXT3_EXT
                                                 : GL_COMPRESSED_RGBA_S3TC_DXT5_EXT;
            f.compressed = true;
        } else {
            // Without S3TC the storage stays RGBA8, and Upload unpacks the blocks before it sends
            // them.
            f.decoded = true;
        }
        break;
    case D3DFMT_D16: case D3DFMT_D16_LOCKABLE:
        f = {GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, false, false, true, false};
        break;
    case D3DFMT_D24X8:
        f = {GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, false, false, true, false};
        break;
    case D3DFMT_D32:
        f = {GL_DEPTH_COMPONENT32, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, false, false, true, false};
        break;
    case D3DFMT_D24S8: case D3DFMT_D24X4S4: case D3DFMT_D15S1:
        // The three depth formats with stencil bits share one packed format of 24 depth and 8
        // stencil bits.
        f = {GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8, false, false, true, true};
        break;
    default: break;
    }
    return f;
}

// Images.

eImage::eImage(std::shared_ptr<eContext> context, D3DFORMAT format, uint32_t width, uint32_t height, uint32_t levels,
               eTextureShape shape)
    : context_(std::move(context)), deviceFormat_(format), format_(FormatOf(format, context_->S3tc())),
      width_(width), height_(height), levels_(levels), shape_(shape),
      target_(shape.type == D3DRTYPE_CUBETEXTURE     ? GL_TEXTURE_CUBE_MAP
              : shape.type == D3DRTYPE_VOLUMETEXTURE ? GL_TEXTURE_3D
                                                     : GL_TEXTURE_2D)
{
    // Only a volume has slices; the others get a depth of 1 whatever the shape says, so the level
    // sizes work out alike for all kinds.
    if (target_ != GL_TEXTURE_3D)
        shape_.depth = 1;
}

// Names belong to a context, so it is made current before the delete. A name of 0 means the image
// was never used and has nothing to free.
eImage::~eImage()
{
    context_->MakeCurrent();
    if (name_ != 0)
        glDeleteTextures(1, &name_);
}

// The six face targets are consecutive values in the order +X, -X, +Y, -Y, +Z, -Z, so face 3 is
// -Y. Other kinds of texture ignore the face.
GLenum eImage::FaceTarget(uint32_t face) const
{
    return target_ == GL_TEXTURE_CUBE_MAP ? GLenum(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face) : target_;
}

// The first call leaves the texture bound on the work unit, while later calls return at once and
// bind nothing. A caller that needs it bound must bind it itself, as Upload does.
GLuint eImage::Name()
{
    if (name_ != 0)
        return name_;
    context_->MakeCurrent();
    glGenTextures(1, &name_);
    glActiveTexture(kWorkUnit);
    glBindTexture(target_, name_);
    MakeStorage();
    return name_;
}

// Works on whatever texture is bound to target_ on the active unit, so Name binds the new one
// first. It allocates every level of every face.
void eImage::MakeStorage()
{
    const auto sizes = VolumeLevelSizes(width_, height_, shape_.depth, levels_);
    const uint32_t faces = target_ == GL_TEXTURE_CUBE_MAP ? 6 : 1;
    for (size_t level = 0; level < sizes.size(); ++level) {
        const auto [w, h, d] = sizes[level];
        for (uint32_t face = 0; face < faces; ++face) {
            const GLenum target = FaceTarget(face);
            if (target == GL_TEXTURE_3D) {
                glTexImage3D(target, GLint(level), GLint(format_.internal), GLsizei(w), GLsizei(h), GLsizei(d), 0,
                             format_.format, format_.type, nullptr);
            } else if (format_.compressed) {
                xImage::eBlockFormat block{};
                Blocks(deviceFormat_, &block);
                const auto bytes = static_cast<GLsizei>(xImage::ImageBytes(block, w, h));
                // Compressed levels start out as zero bytes, while the other branches pass null
                // and leave the contents undefined until something is written.
                std::vector<uint8_t> zero(size_t(bytes), 0);
                glCompressedTexImage2D(target, GLint(level), format_.internal, GLsizei(w), GLsizei(h), 0, bytes,
                                       zero.data());
            } else {
                glTexImage2D(target, GLint(level), GLint(format_.internal), GLsizei(w), GLsizei(h), 0, format_.format,
                             format_.type, nullptr);
            }
        }
    }
    glTexParameteri(target_, GL_TEXTURE_BASE_LEVEL, 0);
    // GL's default highest level is 1000, which would leave a shorter chain incomplete for
    // mipmapped sampling. A chain of three levels sets 2 here.
    glTexParameteri(target_, GL_TEXTURE_MAX_LEVEL, GLint(sizes.size() - 1));
}

// Sends a whole level from the memory copy, taking one of three paths: blocks as they are, blocks
// decoded to texels, or plain texels. Depth formats are not sent. The call to Name makes the
// storage if this is the first use.
void eImage::Upload(uint32_t level, uint32_t width, uint32_t rows, const uint32_t* texels, int32_t pitch,
                    uint32_t face)
{
    if (format_.depth)
        return;
    context_->MakeCurrent();
    const GLuint name = Name();
    const GLenum target = FaceTarget(face);
    glActiveTexture(kWorkUnit);
    glBindTexture(target_, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Packed blocks and decoded texels have no gaps between rows, so the row length must be 0 for
    // them; the plain path sets its own below.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    xImage::eBlockFormat block{};
    if (Blocks(deviceFormat_, &block)) {
        // A row of blocks a pitch, gathered without the padding.
        const size_t rowBytes = size_t(xImage::BlockBytes(block)) * ((width + 3) / 4);
        // Partial blocks count as whole ones. A DXT1 level of 10 x 6 has 3 blocks across and 2
        // rows of them, so 24 bytes a row and 48 in all.
        const size_t blockRows = (rows + 3) / 4;
        std::vector<uint8_t> packed(rowBytes * blockRows);
        for (size_t r = 0; r < blockRows; ++r)
            std::memcpy(packed.data() + r * rowBytes, reinterpret_cast<const uint8_t*>(texels) + r * size_t(pitch),
                        std::min(rowBytes, size_t(pitch)));
        if (format_.compressed) {
            glCompressedTexSubImage2D(target, GLint(level), 0, 0, GLsizei(width), GLsizei(rows), format_.internal,
                                      GLsizei(packed.size()), packed.data());
        } else {
            std::vector<uint32_t> decoded(size_t(width) * rows);
            xImage::DecodeBlocks(block, packed.data(), width, rows, decoded.data());
            glTexSubImage2D(target, GLint(level), 0, 0, GLsizei(width), GLsizei(rows), GL_BGRA, GL_UNSIGNED_BYTE,
                            decoded.data());
        }
        return;
    }
    // GL counts the row length in texels, not bytes: a pitch of 256 bytes with two-byte texels
    // gives 128.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, pitch / int32_t(TexelBytes(deviceFormat_)));
    if (target == GL_TEXTURE_3D) {
        // The slices lie one under the other, a level's height apart.
        const uint32_t depth = VolumeLevelSizes(width_, height_, shape_.depth, levels_).at(level)[2];
        // The rows cover all slices, so they are divided by the depth to get the height: 32 rows
        // over 4 slices make slices 8 high.
        glTexSubImage3D(target, GLint(level), 0, 0, 0, GLsizei(width), GLsizei(rows / depth), GLsizei(depth),
                        format_.format, format_.type, texels);
    } else {
        glTexSubImage2D(target, GLint(level), 0, 0, GLsizei(width), GLsizei(rows), format_.format, format_.type,
                        texels);
    }
    // Unpack state belongs to the context, not the texture, so it is put back for whatever upload
    // follows.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

void eImage::Download(uint32_t level, uint32_t, uint32_t, uint32_t* texels, uint32_t face)
{
    // Blocks and depth stay as they were written: only texels come back.
    if (format_.compressed || format_.decoded || format_.depth || name_ == 0)
        return;
    context_->MakeCurrent();
    glActiveTexture(kWorkUnit);
    glBindTexture(target_, name_);
    // Rows come back four-byte aligned, as the memory's pitch is; a
    // volume's slices follow each other as the memory holds them.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // This call fetches the whole level, which is why the width and rows passed in go unused. The
    // memory must hold all of it.
    glGetTexImage(FaceTarget(face), GLint(level), format_.format, format_.type, texels);
}

// Surfaces and textures.

eSurface::eSurface(std::shared_ptr<eImage> image, uint32_t level, uint32_t width, uint32_t height, D3DFORMAT format,
                   uint32_t usage, D3DPOOL pool, uint32_t face)
    : eMemorySurface(width, height, format, usage, pool), image_(std::move(image)), level_(level), face_(face)
{
}

// Drawing changes the GL texture but not the memory copy, so a target is read back on every lock.
// Other surfaces locked for writing skip this slower step and start from the memory they already
// hold.
void eSurface::Locking(uint32_t flags)
{
    if ((Desc().Usage & D3DUSAGE_RENDERTARGET) != 0 || (flags & D3DLOCK_READONLY) != 0)
        image_->Download(level_, Desc().Width, Desc().Height, Texels(), face_);
}

void eSurface::Unlocked(uint32_t flags)
{
    // The whole level is sent again, however little of it was written.
    if ((flags & D3DLOCK_READONLY) == 0)
        image_->Upload(level_, Desc().Width, Desc().Height, Texels(), Pitch(), face_);
}

eTexture::eTexture(std::shared_ptr<eImage> image, uint32_t width, uint32_t height, uint32_t levels, uint32_t usage,
                   D3DPOOL pool, eTextureShape shape)
    : eMemoryTexture(shape, width, height, levels,
                     [&](uint32_t level, uint32_t face, uint32_t w, uint32_t rows) -> IDirect3DSurface9* {
                         // Each surface takes its own share of the image. The base class is built
                         // before image_, so the parameter has not yet been moved from when the
                         // surfaces are made here.
                         return new eSurface(image, level, w, rows, image->DeviceFormat(), usage, pool, face);
                     }),
      image_(std::move(image))
{
}

// Buffers.

eBufferName::eBufferName(std::shared_ptr<eContext> context, uint32_t length, bool dynamic)
    : context_(std::move(context))
{
    context_->MakeCurrent();
    glGenBuffers(1, &name_);
    // The copy targets are used throughout for buffers because binding to them leaves the vertex
    // array's state alone; binding an index buffer to its usual target would change it.
    glBindBuffer(GL_COPY_WRITE_BUFFER, name_);
    glBufferData(GL_COPY_WRITE_BUFFER, length, nullptr, dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
}

eBufferName::~eBufferName()
{
    context_->MakeCurrent();
    glDeleteBuffers(1, &name_);
}

// The pointer is to the start of the whole buffer, and the offset applies to both sides: offset 64
// and size 32 copy bytes 64 to 95 to the same place in the GL buffer.
void eBufferName::Send(const uint8_t* bytes, uint32_t offset, uint32_t size)
{
    context_->MakeCurrent();
    glBindBuffer(GL_COPY_WRITE_BUFFER, name_);
    glBufferSubData(GL_COPY_WRITE_BUFFER, offset, size, bytes + offset);
}

void eBufferName::Touch() const
{
    context_->MakeCurrent();
    glBindBuffer(GL_COPY_READ_BUFFER, name_);
    glBindBuffer(GL_COPY_READ_BUFFER, 0);
}

// Shaders.

namespace {

// The pointer's type alone picks the overload, and with it the map for that kind of stage.
std::map<uintptr_t, GLuint>& Registry(eContext& context, const IDirect3DVertexShader9*)
{
    return context.VertexShaders();
}

std::map<uintptr_t, GLuint>& Registry(eContext& context, const IDirect3DPixelShader9*)
{
    return context.PixelShaders();
}

}  // namespace

template <class eStage>
eShader<eStage>::eShader(std::shared_ptr<eContext> context, GLuint name) : context_(std::move(context)), name_(name)
{
    // The key is the address of the stage's base part, computed the same way here and in the
    // destructor, so that the entry added is the one erased.
    Registry(*context_, static_cast<const eStage*>(this))[Handle()] = name;
}

template <class eStage>
eShader<eStage>::~eShader()
{
    context_->MakeCurrent();
    // The entry must go before the object does, as a later shader may be given the same address
    // and so the same handle.
    Registry(*context_, static_cast<const eStage*>(this)).erase(Handle());
    context_->ForgetShader(Handle());
    glDeleteShader(name_);
}

// The member bodies are defined in this source, so both kinds must be instantiated here for other
// sources to link to them.
template class eShader<IDirect3DVertexShader9>;
template class eShader<IDirect3DPixelShader9>;

// Queries.

eQuery::eQuery(std::shared_ptr<eContext> context, D3DQUERYTYPE type) : context_(std::move(context)), type_(type)
{
    context_->MakeCurrent();
    // Other types make no query object and rely on a fence made in Issue.
    if (type_ == D3DQUERYTYPE_OCCLUSION)
        glGenQueries(1, &query_);
}

eQuery::~eQuery()
{
    context_->MakeCurrent();
    // An occlusion query still running is ended first, so that the target is free for another
    // query.
    if (begun_)
        glEndQuery(GL_SAMPLES_PASSED);
    if (query_ != 0)
        glDeleteQueries(1, &query_);
    if (fence_ != nullptr)
        glDeleteSync(fence_);
}

// A begin while running and an end without a begin do nothing for occlusion. Both flags in one
// call begin and then end the query. Other types ignore begin, and each end replaces the former
// fence.
D3DRESULT eQuery::Issue(uint32_t flags)
{
    context_->MakeCurrent();
    if (type_ == D3DQUERYTYPE_OCCLUSION) {
        if ((flags & D3DISSUE_BEGIN) != 0 && !begun_) {
            glBeginQuery(GL_SAMPLES_PASSED, query_);
            begun_ = true;
            // A restarted query has no result to read, so GetData refuses until the next end.
            ended_ = false;
        }
        if ((flags & D3DISSUE_END) != 0 && begun_) {
            glEndQuery(GL_SAMPLES_PASSED);
            begun_ = false;
            ended_ = true;
        }
        return D3D_OK;
    }
    if ((flags & D3DISSUE_END) != 0) {
        if (fence_ != nullptr)
            glDeleteSync(fence_);
        fence_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        ended_ = true;
    }
    return D3D_OK;
}

// Polls without waiting: S_FALSE means to ask again later, and a call before any end is an error.
D3DRESULT eQuery::GetData(void* data, uint32_t size, uint32_t flags)
{
    if (!ended_)
        return D3DERR_INVALIDCALL;
    context_->MakeCurrent();
    if (type_ == D3DQUERYTYPE_OCCLUSION) {
        if ((flags & D3DGETDATA_FLUSH) != 0)
            glFlush();
        GLuint ready = 0;
        // Asking for the result itself would block until the GPU is done, so its availability is
        // checked first.
        glGetQueryObjectuiv(query_, GL_QUERY_RESULT_AVAILABLE, &ready);
        if (ready == 0)
            return S_FALSE;
        GLuint samples = 0;
        glGetQueryObjectuiv(query_, GL_QUERY_RESULT, &samples);
        // A null pointer or fewer than four bytes skips the copy but still reports S_OK, so a
        // caller can ask about completion alone.
        if (data != nullptr && size >= sizeof(uint32_t))
            std::memcpy(data, &samples, sizeof(uint32_t));
        return S_OK;
    }
    // The timeout of 0 makes this a check and not a wait. The flush bit helps the fence reach the
    // GPU, without which repeated polling might never see it signalled.
    const GLenum state = glClientWaitSync(fence_, (flags & D3DGETDATA_FLUSH) != 0 ? GL_SYNC_FLUSH_COMMANDS_BIT : 0, 0);
    return state == GL_ALREADY_SIGNALED || state == GL_CONDITION_SATISFIED ? S_OK : S_FALSE;
}

}  // namespace xPlatform::xGL
