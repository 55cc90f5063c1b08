// Property blocks in entity files.
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity_property.h"

namespace xEntity {

void eProperties::Store(xIo::xSdl::eWriter& writer, const eProperties* base) const
{
    const std::vector<eProperty*>& properties = E_Objects();
    for (size_t id = 0; id < properties.size(); ++id) {
        const eProperty* property = properties[id];
        const eProperty* from = base ? base->E_Get(static_cast<int>(id)) : nullptr;
        // The index is the class id, so a slot is null where the set lacks that class.
        if (!property || !property->Stores(from))
            continue;
        // Quoted: the reader takes no '.' in a bare name.
        writer << xIo::xSdl::begb << string(string(".") + property->E_Name()) << xIo::xSdl::endl;
        property->Store(writer, from);
        writer << xIo::xSdl::endb << xIo::xSdl::endl;
    }
}

bool eProperties::LoadBlock(xIo::xSdl::eReaderIterator& item)
{
    const string& name = item.Token().text;
    if (name.empty() || name[0] != '.')
        return false;
    // Skips the dot: ".pushing" looks up "pushing". The pointer runs into the token's own string
    // and is last used before Load reads on.
    const char* className = name.c_str() + 1;
    eProperty* property = E_Get(className);
    if (!property) {
        property = eProperty::E_Create(className);
        // Leaves before MarkHandled, so an unknown class stays unhandled.
        if (!property)
            return false;
        // Added before it loads, so the set already holds it should Load throw.
        E_Add(property);
    }
    item.MarkHandled();
    property->Load(item.Reader());
    return true;
}

}  // namespace xEntity
