// The stored forms of sound descriptors: the "desc" block and a variant's
// XML attributes.
#include "game/extenders/extenders_extender.h"
#include "game/sound/sound_desc.h"
#include "game/xml/xml_node.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game::Sound {

// Reads and writes descriptors as nested SDL items, and reads a variant's fields from XML
// attributes. SoundDesc handles the outer block and passes "param" on to SoundDescParam. Flags are
// stored by their presence alone, and loading resets nothing, so a missing item leaves its field
// as it was; a fresh record gets its defaults that way.
void SoundDescParam::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("name"))
            item >> name;
        else if (item.IsKey("looped"))
            looped = true;
        else if (item.IsKey("posi"))
            posi = true;
        else
            // "hnd" with whatever it carries, and any other item.
            SkipItem(item);
    }
}

void SoundDescParam::Store(xIo::xSdl::eWriter& writer) const
{
    using namespace xIo::xSdl;
    if (!name.empty())
        writer << begb << ident("name") << name << endb << endl;
    if (looped)
        writer << begb << ident("looped") << endb << endl;
    if (posi)
        writer << begb << ident("posi") << endb << endl;
}

void SoundDescParam::LoadXML(const DXML::Node& node)
{
    name = node.GetString("name");
    // Unlike the SDL form, an attribute carries its value, so it can also turn a flag off; without
    // it the flag keeps its value.
    if (node.HasValue("looped"))
        looped = node.GetBool("looped");
    if (node.HasValue("posi"))
        posi = node.GetBool("posi");
}

void SoundDesc::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("template"))
            item >> templateName;
        else if (item.IsKey("param"))
            param.Load(item.Reader());
        else
            SkipItem(item);
    }
}

void SoundDesc::Store(xIo::xSdl::eWriter& writer) const
{
    using namespace xIo::xSdl;
    writer << begb << ident("desc") << endl;
    // The template wins: with one set, the name and flags in param are not written.
    if (!templateName.empty()) {
        writer << begb << ident("template") << templateName << endb << endl;
    } else {
        writer << begb << ident("param") << endl;
        param.Store(writer);
        writer << endb << endl;
    }
    writer << endb << endl;
}

}  // namespace Game::Sound
