// Materials and their file.
#include "scene/entity/entity_material.h"

#include "base/debug.h"
#include "base/format.h"
#include "io/name.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"

namespace xEntity {
namespace {

// Builds materials from a settings file and finds them by name. GM_Create hands the file's reader
// to the table, which makes one material per item, and each material passes its nested blocks on
// to property objects. Lookups scan in file order, so the first of two equal names wins. Materials
// are allocated one by one, so a pointer to one outlives growth of the table but not Clear.
constexpr xDebug::eWhere kUnknownProperty{"entity_material", __LINE__};

}  // namespace

eMaterial::~eMaterial() = default;

void eMaterial::Load(xIo::xSdl::eReader& reader)
{
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        it.MarkHandled();
        const string name = it.Token().text;
        // A property named twice in one block is read into the same object, so for physics the
        // later values win and those not repeated stay.
        eMaterialProperty* property = E_Get(name.c_str());
        if (!property) {
            property = eMaterialProperty::E_Create(name.c_str());
            if (!property)
                xDebug::Error(kUnknownProperty, format("%1%: Unknown entity material property") % name);
            E_Add(property);
        }
        property->Load(it.Reader());
    }
}

eMaterialTable::eMaterialTable() = default;

eMaterialTable::~eMaterialTable() = default;

eMaterials::~eMaterials() = default;

void eMaterials::GM_Create()
{
    xIo::xSdl::eReader reader(xIo::eResourceName("/set/materials.set"), xIo::xSdl::eReader::optional);
    Load(reader);
}

void eMaterialTable::Load(xIo::xSdl::eReader& reader)
{
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        it.MarkHandled();
        // Held until it is read whole: a bad block leaves no half material.
        auto material = std::make_unique<eMaterial>(eTag(it.Token().text));
        material->Load(it.Reader());
        materials_.push_back(std::move(material));
    }
}

void eMaterialTable::Clear() { materials_.clear(); }

const eMaterial* eMaterialTable::Find(const eTag& name) const
{
    for (const auto& material : materials_)
        if (material->Name() == name)
            return material.get();
    return nullptr;
}

const eMaterial* eMaterialTable::Get(const eTag& name) const
{
    const eMaterial* found = Find(name);
    return found ? found : Dummy();
}

const eMaterial* eMaterialTable::Dummy()
{
    // Made on the first call and the same object ever after, so comparing with this address tells
    // whether Get found the name.
    static const eMaterial dummy;
    return &dummy;
}

}  // namespace xEntity
