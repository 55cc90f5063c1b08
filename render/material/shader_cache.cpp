// The in-memory shader caches and their file form. A record is the key
// (one length byte, or 0xFF and a 24-bit little-endian length), the text's
// 32-bit length, the text, then a checksum of key and text: a file from the
// profile folder is outside data, so a record counts only when its key is
// one of this shader model's, its length fits what remains and its checksum
// matches.
#include <cstring>

#include "advanced/crc.h"
#include "base/text.h"
#include "render/device/render_device.h"
#include "render/material/internal/shader_cache.h"

namespace xRender::xInternal::xShaderCache {

namespace {

constexpr uint32_t kLongKey = 0xFF;

uint32_t Checksum(const string& key, const string& bytes)
{
    eCRC crc;
    crc.Calculate(key.data(), key.size());
    crc.Calculate(bytes.data(), bytes.size());
    return crc.Value();
}

void PutDword(string* out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out->push_back(char((value >> (8 * i)) & 0xFF));
}

// Reads from a block of bytes; every read checks what remains first.
struct eReader {
    const string& data;
    size_t at = 0;

    size_t Left() const { return data.size() - at; }
    bool Bytes(size_t count, string* out)
    {
        if (count > Left())
            return false;
        out->assign(data, at, count);
        at += count;
        return true;
    }
    bool Number(size_t width, uint32_t* value)
    {
        if (width > Left())
            return false;
        *value = 0;
        for (size_t i = 0; i < width; ++i)
            *value |= uint32_t(uint8_t(data[at + i])) << (8 * i);
        at += width;
        return true;
    }
    bool Key(string* key)
    {
        uint32_t length = 0;
        if (!Number(1, &length))
            return false;
        if (length == kLongKey && !Number(3, &length))
            return false;
        return Bytes(length, key);
    }
};

// A key this cache could have made: lower-case, with its entry in brackets
// and the shader model last.
bool KeyFits(const string& key, xShader::eShaderVersion version)
{
    const string ending = "$ps_version#" + std::to_string(version);
    if (key.size() <= ending.size() || key.compare(key.size() - ending.size(), ending.size(), ending) != 0)
        return false;
    if (key.find('[') == string::npos || key.find(']') == string::npos)
        return false;
    string lower = key;
    AsciiLower(&lower);
    return lower == key && key.find('\\') == string::npos;
}

}  // namespace

IDeviceResource* MakeShader(eKind kind, const string& text)
{
    if (dev == nullptr)
        return nullptr;
    IDirect3DDevice9* device = dev->Device();
    if (kind == eKind::Vertex) {
        IDirect3DVertexShader9* shader = nullptr;
        return FAILED(device->CreateVertexShader(text.c_str(), &shader)) ? nullptr : shader;
    }
    IDirect3DPixelShader9* shader = nullptr;
    return FAILED(device->CreatePixelShader(text.c_str(), &shader)) ? nullptr : shader;
}

IDeviceResource* eShaderCache::Find(const string& key) const
{
    const auto found = entries_.find(key);
    if (found == entries_.end())
        return nullptr;
    found->second.shader->AddRef();
    return found->second.shader;
}

void eShaderCache::Insert(const string& key, IDeviceResource* shader, const string& bytes)
{
    if (entries_.count(key) != 0)
        return;
    shader->AddRef();
    entries_.emplace(key, eEntry{shader, bytes});
    dirty_ = true;
}

void eShaderCache::Load(const string& fileBytes, xShader::eShaderVersion version)
{
    eReader reader{fileBytes};
    while (reader.Left() > 0) {
        string key, bytes;
        uint32_t size = 0, checksum = 0;
        if (!reader.Key(&key) || !reader.Number(4, &size) || !reader.Bytes(size, &bytes) ||
            !reader.Number(4, &checksum)) {
            // The rest cannot be told apart from noise.
            dirty_ = true;
            return;
        }
        AsciiLower(&key);
        for (char& c : key)
            if (c == '\\')
                c = '/';
        IDeviceResource* shader = nullptr;
        if (checksum == Checksum(key, bytes) && KeyFits(key, version) &&
            std::memchr(bytes.data(), '\0', bytes.size()) == nullptr)
            shader = MakeShader(kind_, bytes);
        if (shader == nullptr) {
            dirty_ = true;
            continue;
        }
        const auto earlier = entries_.find(key);
        if (earlier != entries_.end()) {
            earlier->second.shader->Release();
            entries_.erase(earlier);
        }
        entries_.emplace(key, eEntry{shader, std::move(bytes)});
    }
}

string eShaderCache::Store() const
{
    string out;
    for (const auto& [key, entry] : entries_) {
        if (key.size() < kLongKey) {
            out.push_back(char(key.size()));
        } else {
            out.push_back(char(kLongKey));
            for (int i = 0; i < 3; ++i)
                out.push_back(char((key.size() >> (8 * i)) & 0xFF));
        }
        out += key;
        PutDword(&out, uint32_t(entry.bytes.size()));
        out += entry.bytes;
        PutDword(&out, Checksum(key, entry.bytes));
    }
    return out;
}

void eShaderCache::Clear()
{
    for (auto& [key, entry] : entries_)
        entry.shader->Release();
    entries_.clear();
}

}  // namespace xRender::xInternal::xShaderCache
