// Building shader variants through the caches, and the caches' start-up
// and release with the device.
#include <memory>
#include <vector>

#include "advanced/crc.h"
#include "base/console.h"
#include "base/debug.h"
#include "base/format.h"
#include "io/folders.h"
#include "io/repository.h"
#include "io/stream.h"
#include "io/system.h"
#include "loombase/text_local.h"
#include "render/device/render_device.h"
#include "render/internal/render_settings.h"
#include "render/material/internal/shader_cache.h"

namespace xRender::xInternal::xShaderCache {

namespace {

constexpr xDebug::eWhere kCantCompile{"shader", 102};
constexpr xDebug::eWhere kMinimum{"shader", 171};
// The folder type the cache folder is mounted with.
constexpr int kCacheFolderType = 7;
constexpr const char* kChecksumFile = ".crc";

using eResourceName = xIo::eResourceName;

// The profile folder's disk folder of the caches and its resource root.
xIo::eFileName CacheFolder() { return xIo::ProfilePath() / xIo::eFileName("shader_cache/"); }
eResourceName CacheRoot() { return xIo::xRepository::Name(eResourceName(kCacheRoot)); }
eResourceName CacheFile(const string& name) { return eResourceName(kCacheRoot) / eResourceName(name); }

// The checksum of every file under "/shader", in name order.
uint32_t SourcesChecksum()
{
    // A single running CRC takes in the files one after another, so their order counts as well as
    // their contents.
    eCRC crc;
    for (xIo::xRepository::eSelect s(eResourceName(kShaderFolder) / eResourceName(""), ""); s.Valid(); s.Next()) {
        std::unique_ptr<xIo::eStream> stream(xIo::GetStream(s.Name(), xIo::eModeRead, xIo::defaultBufferSize));
        crc.Calculate(*stream);
    }
    return crc.Value();
}

// A missing or too short checksum file reads as 0, which Init compares with the fresh checksum
// like a stored one.
uint32_t StoredChecksum()
{
    const eResourceName name = CacheFile(kChecksumFile);
    if (!xIo::xRepository::Exist(name))
        return 0;
    std::unique_ptr<xIo::eStream> stream(xIo::GetStream(name, xIo::eModeRead, xIo::defaultBufferSize));
    return stream->Size() >= 4 ? stream->GetDword() : 0;
}

string CacheName(eKind kind)
{
    // Each shader model has its own pair of files: version 30 gives "3_0" followed by the suffix
    // of the kind's cache.
    return string(ProfileOf(xShader::ShaderVersionEffective()).subName) + Cache(kind).Suffix();
}

// Looks in the cache of the kind first, then builds the source and hands it to the device. The
// kind must match eShader, since the casts from IDeviceResource are not checked. The caller gets
// one reference on either path.
template <class eShader>
eShader* Create(eKind kind, const char* file, const char* entry, const xShader::eDefineItem* defines)
{
    std::vector<xShader::eDefineItem> complete;
    for (const xShader::eDefineItem* item = defines; item && (item->name || item->value); ++item)
        complete.push_back(*item);
    // A named string, because the define list keeps just its pointer until the key and the source
    // are built.
    const string version = std::to_string(xShader::ShaderVersionEffective());
    complete.push_back({"FUNCTION", entry});
    // PS_VERSION has to stay the last define: the key then ends in "$ps_version#30" or the like,
    // the ending by which Load accepts a stored record.
    complete.push_back({"PS_VERSION", version.c_str()});
    // The empty item ends the list for the loops of VariantKey and Preprocess.
    complete.push_back({});
    const bool debug = debugShaders;
    const string key = VariantKey(file, entry, complete.data());
    eShaderCache& cache = Cache(kind);
    if (!debug)
        if (IDeviceResource* cached = cache.Find(key))
            return static_cast<eShader*>(cached);

    const eResourceName path(string(eResourceName(kShaderFolder) / eResourceName(file ? file : "")) + ".glsl");
    const eProfile profile = ProfileOf(xShader::ShaderVersionEffective());
    string text, why;
    IDeviceResource* shader = nullptr;
    // On failure Preprocess has put its reason into why, and the device is not asked.
    if (Preprocess(path, entry ? entry : "", complete.data(), kind == eKind::Vertex ? profile.vertex : profile.pixel,
                   &text, &why)) {
        // Debug builds of shaders keep what they compute as written.
        if (debug)
            text = "#pragma optimize(off)\n#pragma debug(on)\n" + text;
        shader = MakeShader(kind, text);
        if (shader == nullptr)
            why = "the device refused the source";
    }
    if (shader == nullptr) {
        xDebug::Warning(0, kCantCompile, format("Can't compile shader \"%1%\" : %2%") % path % why);
        return nullptr;
    }
    // Insert takes a reference of its own; the one from MakeShader goes to the caller. A failed
    // build is not stored, so the next request tries again.
    if (!debug)
        cache.Insert(key, shader, text);
    return static_cast<eShader*>(shader);
}

}  // namespace
}  // namespace xRender::xInternal::xShaderCache

namespace xRender::xShader {

using namespace xInternal::xShaderCache;

void Init()
{
    CountStart();
    xIo::xSystem::xPath::Create(CacheFolder());
    xIo::xRepository::Mount(CacheFolder(), CacheRoot(), kCacheFolderType);

    // Zeroed first, so that without a device the detected version is 0 and the maximum stays as it
    // was.
    D3DCAPS9 caps{};
    if (dev != nullptr)
        dev->Device()->GetDeviceCaps(&caps);
    // The major version is in the second byte and the minor in the lowest: 0xFFFF0300 gives 3 * 10
    // + 0 = 30.
    const int detected = int(((caps.PixelShaderVersion >> 8) & 0xFF) * 10 + (caps.PixelShaderVersion & 0xFF));
    int maximum = xShader::ShaderVersionMaximum();
    // Versions in between round down to a model that ProfileOf knows: 21 becomes 20.
    if (detected >= 40)
        maximum = 40;
    else if (detected >= 30)
        maximum = 30;
    else if (detected >= 20)
        maximum = 20;
    // A setting other than 0 wins over the detected model; a setting of 0 is filled in with the
    // model found.
    if (xInternal::psVersion.Value() != 0) {
        maximum = xInternal::psVersion.Value();
    } else if (maximum != 0) {
        xInternal::psVersion = maximum;
        xInternal::psVersion.OnChanged();
    }
    SetMaximum(maximum);
    // Must be set before the caches are loaded, since their file names and the check of their keys
    // depend on it.
    xShader::ShaderVersionEffective(maximum);
    PixelReadsVertexConstants(caps.PixelReadsVertexConstants != 0);
    if (maximum < 20)
        xDebug::Error(kMinimum, _LT("fail_minimum_reqirements"));

    // A variant's key names its file and defines but not the source text, so after an edit the old
    // keys would still match. Stale files therefore have to go before the loop below reads them.
    const uint32_t sources = SourcesChecksum();
    if (sources != StoredChecksum()) {
        xConsole::eWriter(0) << "Invalidating shader cache" << xConsole::endl;
        xIo::xSystem::xPath::Delete(CacheFolder(), true);
        xIo::xRepository::Unmount(CacheRoot());
        xIo::xSystem::xPath::Create(CacheFolder());
        std::unique_ptr<xIo::eStream> stream(
            xIo::GetStream(CacheFile(kChecksumFile), xIo::eModeWrite | xIo::eModeCreate, xIo::defaultBufferSize));
        *stream << sources;
    }
    // A cache without a file just starts empty. Load drops bad records itself and marks the cache
    // dirty.
    for (const eKind kind : {eKind::Vertex, eKind::Pixel}) {
        const eResourceName name = CacheFile(CacheName(kind));
        if (!xIo::xRepository::Exist(name))
            continue;
        std::unique_ptr<xIo::eStream> stream(xIo::GetStream(name, xIo::eModeRead, xIo::defaultBufferSize));
        string bytes(size_t(stream->Size()), '\0');
        stream->Read(bytes.data(), stream->Size());
        Cache(kind).Load(bytes, xShader::ShaderVersionEffective());
    }
}

void Release()
{
    CountStart();
    for (const eKind kind : {eKind::Vertex, eKind::Pixel}) {
        eShaderCache& cache = Cache(kind);
        // Dirty also covers records that Load rejected, so a damaged file is rewritten even when
        // no new variant was built.
        if (cache.Dirty()) {
            cache.Clean();
            xIo::xSystem::xPath::Create(CacheFolder());
            std::unique_ptr<xIo::eStream> stream(xIo::GetStream(CacheFile(CacheName(kind)),
                                                                xIo::eModeWrite | xIo::eModeCreate,
                                                                xIo::defaultBufferSize));
            // If the file can't be opened the variants are not stored, but the cache is still
            // emptied below.
            if (stream && stream->IsOpen() && !stream->Enabled(xIo::eStateFailed)) {
                const string bytes = cache.Store();
                stream->Write(bytes.data(), int(bytes.size()));
            }
        }
        // Comes after Store, which reads the entries. It gives up the cache's own references;
        // those handed to callers still count.
        cache.Clear();
    }
}

IDirect3DVertexShader9* CreateVertexShader(const char* file, const char* entry, const eDefineItem* defines)
{
    return xInternal::xShaderCache::Create<IDirect3DVertexShader9>(xInternal::xShaderCache::eKind::Vertex, file,
                                                                     entry, defines);
}

IDirect3DPixelShader9* CreatePixelShader(const char* file, const char* entry, const eDefineItem* defines)
{
    return xInternal::xShaderCache::Create<IDirect3DPixelShader9>(xInternal::xShaderCache::eKind::Pixel, file,
                                                                    entry, defines);
}

}  // namespace xRender::xShader
