#pragma once
// The shader module's internals: the variant key, the profiles of a shader
// model, the source reader with its includes, the two caches and the
// start-up and release steps the device runs.
#include <cstdint>
#include <map>
#include <string>

#include "base/string.h"
#include "render/material/shader.h"
#include "render/render_api.h"

namespace xRender::xInternal::xShaderCache {

enum class eKind { Vertex, Pixel };

// The profiles and the cache files' sub-name of a shader model.
struct eProfile {
    const char* vertex;
    const char* pixel;
    const char* subName;
};
RENDER_LOCAL eProfile ProfileOf(xShader::eShaderVersion version);

// Title of file, "[" entry "]", "$" name and "#" value of each define with
// a name (the value only when not empty); lower-cased, "\" as "/".
RENDER_LOCAL string VariantKey(const char* file, const char* entry, const xShader::eDefineItem* complete);

// The GLSL text the device is given: a profile line, the defines as
// "#define" lines in list order, the source with its includes put in place
// and the entry point called from main. False with the reason in *why when
// the source or an include is missing, leaves "/shader" or nests deeper
// than 16.
RENDER_LOCAL bool Preprocess(const string& path, const char* entry, const xShader::eDefineItem* complete,
                             const char* profile, string* text, string* why);

// One kind's cache: key to the shader (one reference held) and the text it
// was made from.
class RENDER_LOCAL eShaderCache {
public:
    struct eEntry {
        IDeviceResource* shader;
        string bytes;
    };

    eShaderCache(eKind kind, const char* suffix) : kind_(kind), suffix_(suffix) {}
    ~eShaderCache() { Clear(); }
    eShaderCache(const eShaderCache&) = delete;
    eShaderCache& operator=(const eShaderCache&) = delete;

    eKind Kind() const { return kind_; }
    const char* Suffix() const { return suffix_; }
    bool Dirty() const { return dirty_; }
    const std::map<string, eEntry>& Entries() const { return entries_; }

    // The cached shader with a reference for the caller, or null.
    IDeviceResource* Find(const string& key) const;
    // Keeps the shader (adding a reference) under key unless it is there.
    void Insert(const string& key, IDeviceResource* shader, const string& bytes);
    // Reads a cache file: each record whose key, length and checksum hold
    // and whose text the device takes; any record refused marks the cache
    // dirty so that the file is written anew.
    void Load(const string& fileBytes, xShader::eShaderVersion version);
    // The file form of the entries, in key order.
    string Store() const;
    // Releases every shader and empties the map.
    void Clear();
    // After the file was written.
    void Clean() { dirty_ = false; }

private:
    eKind kind_;
    const char* suffix_;
    bool dirty_ = false;
    std::map<string, eEntry> entries_;
};

// The device's shader object made from text, or null when it refuses it.
RENDER_LOCAL IDeviceResource* MakeShader(eKind kind, const string& text);

// Counts the shader module's starts and releases, from 1: a variant that
// did not build may build once the number moved (sources mounted, another
// shader model chosen).
RENDER_LOCAL uint32_t Starts();
RENDER_LOCAL void CountStart();

// The caches, the maximum version and the include folder.
RENDER_LOCAL eShaderCache& Cache(eKind kind);
RENDER_LOCAL void SetMaximum(xShader::eShaderVersion version);
// Whether the device's pixel shaders read the vertex registers too, as its
// caps said when the module started.
RENDER_LOCAL bool PixelReadsVertexConstants();
RENDER_LOCAL void PixelReadsVertexConstants(bool reads);
RENDER_LOCAL extern const char* const kShaderFolder;  // "/shader"
RENDER_LOCAL extern const char* const kCacheRoot;     // "@/shader_cache/"

}  // namespace xRender::xInternal::xShaderCache
