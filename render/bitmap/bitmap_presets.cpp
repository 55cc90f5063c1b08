// The bitmap presets: item paths read from "/texture/presets.set".
#include "render/bitmap/bitmap_presets.h"

#include "io/sdl_reader.h"

namespace xRender::xBitmap {

// "/texture/presets.set": blocks of blocks of "add" items.
void ePresets::GM_Create()
{
    using namespace xIo::xSdl;
    eReader r(xIo::eResourceName("/texture/presets.set"), eReader::optional);
    if (!r.Opened())
        return;
    // A level whose normalised name is empty adds nothing to the path, not even a slash, so
    // "interface" followed by an empty name still gives "/interface".
    const auto path = [](const string& name) {
        string p = name;
        xIo::NormalizeName(&p);
        return p.empty() ? string() : "/" + p;
    };
    while (r.Start()) {
        r.GetToken(lexBlockStart);
        const string first = path(r.Test(lexString) ? r.GetString() : r.GetIdent(false));
        while (r.Start()) {
            r.GetToken(lexBlockStart);
            const string second = first + path(r.Test(lexString) ? r.GetString() : r.GetIdent(false));
            while (r.Start()) {
                r.GetToken(lexBlockStart);
                // Only "add" blocks are understood. The contents of any other block are skipped up
                // to its end, so that the closing token read below is that block's own.
                if (r.GetIdent(true) == "add") {
                    const string resource = r.GetString();
                    string item = r.GetString();
                    xIo::NormalizeName(&item);
                    // The same item path given twice keeps the later resource. With "interface",
                    // "icons" and "sword" the key is "/interface/icons/sword".
                    items_[second + "/" + item] = xIo::eResourceName(resource);
                } else {
                    r.SkipBlock(true);
                }
                r.GetToken(lexBlockEnd);
            }
            r.GetToken(lexBlockEnd);
        }
        r.GetToken(lexBlockEnd);
    }
}

const xIo::eResourceName* ePresets::GetItem(const string& item) const
{
    // The argument is not normalised here, so it must already have the form of the stored keys.
    const auto it = items_.find(item);
    return it == items_.end() ? nullptr : &it->second;
}

const string* ePresets::ItemPath(const xIo::eResourceName& resource) const
{
    // The map is keyed by path, so finding a resource is a linear scan. The pointer handed out is
    // to the map's own key and lasts as long as that entry.
    for (const auto& [path, name] : items_)
        if (name == resource)
            return &path;
    return nullptr;
}

}  // namespace xRender::xBitmap
