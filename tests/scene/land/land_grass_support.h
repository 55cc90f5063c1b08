#pragma once
// What the grass tests share: the bytes of a ".grass" file made at run
// time, models given as ready vertex lists, the common texture of the
// bitmap group "grass" on the headless device, and a scene whose grass
// manager is made with it.
//
//     class GrassTest : public xGrassTest::eGrassScene {};
//     Patterns({{"Meadow", 1}, {"Dry", 2}});
//     Grass().Create(Box(0, 0, 10, 10), 1);
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/global_module.h"
#include "io/repository.h"
#include "loombase/tag.h"
#include "render/bitmap/bitmap_groups.h"
#include "render/device/render_device.h"
#include "render/surface/surface.h"
#include "scene/land/land_grass.h"
#include "scene/land/land_grass_patterns.h"
#include "tests/scene/scene_fixture.h"
#include "tests/support/repository_fixture.h"

namespace xGrassTest {

using xScene::xLand::xGrass::eManager;
using xScene::xLand::xGrass::ePattern;
using xScene::xLand::xGrass::ePatterns;
using eCell = eManager::eCell;

inline eManager::eBox2 Box(float x0, float y0, float x1, float y1) { return {Vec2(x0, y0), Vec2(x1, y1)}; }

// A ".grass" file: the pattern table (none when names is null), the
// rectangle, the cell size and the words.
struct eFile {
    bool table = true;
    std::vector<std::string> names;
    int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float cellSize = 1;
    std::vector<uint32_t> words;

    std::string Bytes() const
    {
        std::string b = "GRAS";
        const auto put = [&b](const void* p, size_t n) { b.append(static_cast<const char*>(p), n); };
        const auto put32 = [&put](uint32_t v) { put(&v, 4); };
        if (table) {
            b += "PMAP";
            put32(uint32_t(names.size()));
            for (const std::string& n : names) {
                b.push_back(char(uint8_t(n.size())));
                b += n;
            }
        }
        for (int32_t v : {x0, y0, x1, y1})
            put32(uint32_t(v));
        put(&cellSize, 4);
        for (uint32_t w : words)
            put32(w);
        return b;
    }
};

// A model of one upright triangle, 1 high, its lists given.
inline ePattern::eModel Triangle(const std::string& name, int triangles = 1)
{
    ePattern::eModel m;
    m.name = name;
    for (int t = 0; t < triangles; ++t) {
        const uint16_t base = uint16_t(m.vertices.size());
        for (const Vec3& p : {Vec3(-0.2f, 0, 0), Vec3(0.2f, 0, 0), Vec3(0, 0, 1)}) {
            xScene::xLand::xGrass::eGrassVertex v{};
            v.position = p;
            v.color = 0xFFFFFFFF;
            v.height = p.z;
            m.vertices.push_back(v);
        }
        for (uint16_t i = 0; i < 3; ++i)
            m.indices.push_back(uint16_t(base + i));
    }
    m.triangles = triangles;
    m.box = {Vec3(-0.2f, -0.2f, 0), Vec3(0.2f, 0.2f, 1)};
    m.flattened = true;
    return m;
}

// A scene with the grass texture group and a grass manager; the patterns
// are the test's.
class eGrassScene : public RepositoryTest {
protected:
    eGrassScene()
    {
        GlobalDestroy("mod");
        texture_ = new xRender::eSurface({64, 64}, {xRender::ST_MANAGED_TEXTURE,
                                                    xRender::SF_ALPHA | xRender::SF_MIPMAPS});
        xRender::xBitmap::GroupAdd(eTag("grass"), texture_, {}, {});
    }
    ~eGrassScene() override
    {
        scene_.reset();
        xRender::xBitmap::GroupClear();
        texture_->Release();
        GlobalDestroy("mod");
    }

    // Patterns by name with as many one-triangle models.
    void Patterns(const std::vector<std::pair<std::string, int>>& patterns)
    {
        std::vector<ePattern>& list = ePatterns::Get()->List();
        list.clear();
        for (const auto& [name, models] : patterns) {
            ePattern p;
            p.name = name;
            for (int m = 0; m < models; ++m)
                p.models.push_back(Triangle(name + "/model" + std::to_string(m)));
            list.push_back(std::move(p));
        }
    }
    // The test's folder "d" as the resources, once: files written before
    // are found.
    void Mount()
    {
        if (!mounted_)
            xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
        mounted_ = true;
    }
    eManager& Grass()
    {
        Mount();
        if (!scene_)
            scene_ = std::make_unique<xTest::eSceneFixture>();
        return *eManager::Get();
    }
    // The texture's levels, as the grass manager found them.
    xRender::eSurface* Texture() const { return texture_; }

    xRender::eHeadlessDevice headless;

private:
    xRender::eSurface* texture_ = nullptr;
    std::unique_ptr<xTest::eSceneFixture> scene_;
    bool mounted_ = false;
};

}  // namespace xGrassTest
