// Copy and paste of vector items through the clipboard text: "[RIXV]->",
// the signature, "\r\n", then one block with the item's marks, its name and
// its stored properties.
#include <cstring>
#include <memory>

#include "base/format.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/generic_vector.h"
#include "rix/internal/deliver_tagged.h"
#include "rix/internal/item_name.h"
#include "rix/service.h"
#include "rix/vector_request.h"

namespace xRix {

using namespace xRequest;

namespace {

constexpr const char prefix[] = "[RIXV]->";
constexpr size_t prefixLength = sizeof prefix - 1;
// Where a refused pasted name is reported.
constexpr const char* pasteSource = "generic_vector";
constexpr int pasteNameLine = 140;
// The numbered names a paste into a named vector tries.
constexpr int lastNumber = 99;

string Rest(xIo::eStream& stream)
{
    string text(size_t(stream.Left() > 0 ? stream.Left() : 0), '\0');
    stream.Read(text.data(), int(text.size()));
    return text;
}

}  // namespace

const char* PasteData(const char* text, const char* signature)
{
    if (!text || !signature)
        return nullptr;
    const size_t length = std::strlen(text);
    const size_t signatureLength = std::strlen(signature);
    if (length <= prefixLength || std::strncmp(text, prefix, prefixLength) != 0 || signatureLength == 0 ||
        signatureLength >= length - prefixLength || std::strncmp(text + prefixLength, signature, signatureLength) != 0)
        return nullptr;
    return text + prefixLength + signatureLength;
}

void eGenericVector::Copy(eRequestSingle& request, int index)
{
    eServer* item = Item(index);
    eVectorItemInfo info;
    Item_Info(item, info);
    if (!info.signature)
        return;
    auto stream = std::make_unique<xIo::eMemoryStream>(256);
    stream->Write(prefix, int(prefixLength));
    stream->Write(info.signature, int(std::strlen(info.signature)));
    stream->Write("\r\n", 2);
    {
        string marks;
        if (!Item_Turn(static_cast<const eServer*>(item)))
            marks += '#';
        if (Item_Minimize(static_cast<const eServer*>(item)))
            marks += '+';
        xIo::xSdl::eWriter writer(stream.get());
        writer << xIo::xSdl::begb << xIo::xSdl::grate(marks.c_str()) << NameOf(item);
        xService::Store(item, writer);
        writer << xIo::xSdl::endbl;
    }
    static_cast<eVectorCopyPaste&>(request).stream = std::move(stream);
    request.SetDone();
}

void eGenericVector::Paste(eRequestSingle& request)
{
    const string text = Rest(*static_cast<eVectorCopyPaste&>(request).stream);
    const char* data = GetPasteData(text.c_str());
    if (!data)
        return;
    xIo::eBufferStream source(data, static_cast<unsigned long>(std::strlen(data)));
    xIo::xSdl::eReader reader(&source);
    xInternal::eDeliverTagged tagged(reader);
    reader >> xIo::xSdl::begb;
    const string tag = reader.Grate().tag;
    string name = reader.GetString();
    if (Named()) {
        const size_t depth = request.path.Size();
        if (request.target.Size() > depth && !request.target[depth].name.empty())
            name = request.target[depth].name;
        const string base = name;
        name.clear();
        for (int number = 1; number <= lastNumber && name.empty(); ++number)
            if (string candidate = format("%s_%02d") % base.c_str() % number; Item_Find(candidate) < 0)
                name = candidate;
        if (name.empty())
            return;
    }
    xInternal::CheckFolderItemName(pasteSource, pasteNameLine, name);
    eServer* item = Item_New(name);
    if (!item)
        return;
    Items().push_back(item);
    if (tag.find('#') != string::npos)
        Item_Turn(item, false);
    if (tag.find('+') != string::npos)
        Item_Minimize(item, true);
    LoadItem(item, reader);
    reader >> xIo::xSdl::endb;
    // The new item is unsaved work: a store of changed items writes it.
    Item_Changed(item, true);
    SetChanged();
    request.SetDone();
}

}  // namespace xRix
