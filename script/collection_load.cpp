// Loading the modules of a resource folder into a collection.
#include "base/text.h"
#include "io/name.h"
#include "io/repository.h"
#include "io/sdl_reader.h"
#include "script/collection.h"
#include "script/module.h"

namespace xScript {

void eCollection::LoadCollection(const xIo::eName<xIo::eResourceNameTag>& folder, const char* mask)
{
    // Stays in force for the whole loop, and its destructor restores the previous collection and
    // base even when a load throws.
    eChangeCollection current(this, nullptr);
    string pattern(mask);
    AsciiLower(&pattern);
    // With the lower-casing above, a mask of Ui\Menu* selects as ui/menu*.
    for (char& c : pattern)
        if (c == '\\')
            c = '/';
    for (xIo::xRepository::eSelect select(folder, xIo::eName<xIo::eResourceNameTag>(pattern)); select.Valid();
         select.Next()) {
        const xIo::eName<xIo::eResourceNameTag> resource = select.Name();
        string name(resource.c_str());
        xIo::Trim(&name, folder.c_str());
        auto module = std::make_unique<eModule>(xIo::GetItem(name, xIo::eItemNoExtension));
        xIo::xSdl::eReader reader(resource, 0);
        module->Load(reader, this);
        // Added only once Load returns: a module whose load throws is destroyed here, while those
        // loaded before it stay.
        ModuleAdd(std::move(module));
    }
}

}  // namespace xScript
