#pragma once
// Grass patterns: the list that grass cells name by position, read from
// "/set/grass.set". A pattern offers models; each model is the skeleton of
// a prototype entity whose poly-view meshes are flattened once into one
// small vertex and index list, placed per cell into the cluster meshes.
//
//     grass_a {models {"nature/grass_a" "dry"  nature/grass_b} dencity 0.5 canburn}
//
//     const xScene::xLand::xGrass::ePatterns* patterns = xScene::xLand::xGrass::ePatterns::Get();
//     const xScene::xLand::xGrass::ePattern::eModel& m = patterns->List()[p].models[0];
#include <cstdint>
#include <vector>

#include "base/global_module.h"
#include "base/string.h"
#include "geometry/box.h"
#include "geometry/vec3.h"
#include "io/sdl_fwd.h"
#include "loombase/tag.h"
#include "scene/scene_api.h"

class eSkeleton;

namespace xScene::xLand::xGrass {

// One vertex of a grass model and of a cluster mesh (vertex format 39, 44
// bytes): the second coordinate pair holds the height fraction and the
// wave phase the wind shader bends by.
struct eGrassVertex {
    Vec3 position;
    Vec3 normal;
    uint32_t color;
    float u, v;
    float height;
    float phase;
};
static_assert(sizeof(eGrassVertex) == 44);

// Position, normal, one colour and two coordinate pairs.
constexpr uint32_t kGrassVertexFormat = 39;

class SCENE_API ePattern {
public:
    class SCENE_API eModel {
    public:
        eModel() = default;
        eModel(const eModel& other);
        eModel& operator=(const eModel& other);
        ~eModel();

        // The skeleton instance, made on first use. A prototype that cannot
        // be had throws std::runtime_error.
        eSkeleton* Skeleton();
        // The flattened lists, made on first use (through Skeleton).
        void Flatten();
        // The lists made from the skeleton given: every poly view's mesh,
        // placed by its bone relative to the root.
        void Flatten(eSkeleton& skeleton);
        // Lets the skeleton instance go; the lists stay.
        void ReleaseSkeleton();

        // The prototype's raw id: lower case, forward slashes.
        string name;
        eTag tag;
        int32_t triangles = 0;
        std::vector<eGrassVertex> vertices;
        std::vector<uint16_t> indices;
        // The skeleton's box, from the ground up.
        xGeometry::eBox3 box{Vec3(ZERO_VALUE), Vec3(ZERO_VALUE)};
        // Set once the lists are made; lists given ahead are taken as made.
        bool flattened = false;

    private:
        eSkeleton* skeleton_ = nullptr;
    };

    string name;
    std::vector<eModel> models;
    // Read and held; nothing uses them.
    float density = 1.0f;
    bool strictAngle = false;
    bool canBurn = false;
};

class SCENE_API ePatterns : public eGlobalModule {
public:
    static const char* const file_name;

    // The module, made (and "/set/grass.set" read) on first use.
    static ePatterns* Get() { return static_cast<ePatterns*>(GM_Get(id)); }
    static ePatterns* GM_Find() { return static_cast<ePatterns*>(eGlobalModule::GM_Find(id)); }
    // Reads file_name when it exists.
    void GM_Create() override;
    int GM_Id() const override { return id; }

    // Reads a grass settings text: each item a pattern, extended when its
    // name is listed already.
    void Load(xIo::xSdl::eReader& reader);
    // Makes sure every model's prototype is loaded.
    void Preload();
    // Releases every model's skeleton instance.
    void Clear();
    // The position of the pattern of that exact name, or -1.
    int Find(const string& name) const;

    std::vector<ePattern>& List() { return list_; }
    const std::vector<ePattern>& List() const { return list_; }

    static int id;

private:
    std::vector<ePattern> list_;
};

}  // namespace xScene::xLand::xGrass
