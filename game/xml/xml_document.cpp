#include "game/stdlib/stdlib_encoding.h"
#include "game/stdlib/stdlib_str_utils.h"
#include "game/stdlib/stdlib_stream_file.h"
#include "game/xml/internal/xml_dispatch.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_exceptions.h"
#include "game/xml/xml_io.h"

namespace DXML {

Document::Document() = default;

Document::~Document() = default;

Node& Document::GetRoot() const
{
    return root_ ? *root_ : Node::Empty();
}

void Document::SetRoot(Node* root)
{
    root_.reset(root);
}

Node& Document::CreateRoot(const string& name, bool replace)
{
    if (root_ && !replace)
        return *root_;
    auto root = std::make_unique<Node>(name);
    root_ = std::move(root);
    return *root_;
}

void Document::SetRootName(const char* name)
{
    if (root_)
        root_->SetNameUnchecked(string(name));
}

void Document::Clear()
{
    root_.reset();
    fileName_.clear();
}

bool Document::Load(IReader& reader)
{
    // The new tree replaces the old one only once it is whole.
    Node* built = nullptr;
    try {
        reader.Load(built);
    } catch (...) {
        delete built;
        throw;
    }
    root_.reset(built);
    fileName_ = reader.GetName();
    return true;
}

bool Document::Load(StdLib::IStreamIn& in, int format, const char* name)
{
    fileName_ = name && *name ? string(name) : in.GetName();
    if (!in.IsOpen())
        throw EFileIOException(
            StrUtils::Format("Cannot load DXML from not opened stream '%s'!", fileName_.c_str()));
    const string readerName = fileName_;
    std::unique_ptr<IReader> reader = xInternal::MakeReader(in, format, readerName.c_str());
    return Load(*reader);
}

bool Document::Load(const char* fileName, int format, bool rethrow)
{
    try {
        StdLib::FileStreamIn file(fileName);
        fileName_ = fileName ? fileName : "";
        if (!file.IsOpen())
            throw EFileIOException(StrUtils::Format("Cannot open DXML file '%s'", fileName_.c_str()));
        return Load(file, format, nullptr);
    } catch (const DXMLException& e) {
        xInternal::LogCaught(__FILE__, __LINE__, "Load", e.what());
        if (rethrow)
            throw;
        return false;
    }
}

bool Document::Load(const wchar_t* fileName, int format, bool rethrow)
{
    const string name = StrUtils::WideToANSI(fileName ? fileName : L"", StdLib::Encoding::CP_THREAD_ACP);
    return Load(name.c_str(), format, rethrow);
}

bool Document::Save(IWriter& writer)
{
    writer.Write(root_.get());
    fileName_ = writer.GetName();
    return true;
}

bool Document::Save(StdLib::IStreamOut& out, int format, const char* name)
{
    if (name && *name)
        fileName_ = name;
    if (!out.IsOpen())
        throw EFileIOException(StrUtils::Format("Cannot save DXML to not opened stream '%s'!", fileName_.c_str()));
    const string writerName = fileName_;
    std::unique_ptr<IWriter> writer = xInternal::MakeWriter(out, format, writerName.c_str());
    return Save(*writer);
}

bool Document::Save(const char* fileName, int format)
{
    if (!fileName || !*fileName)
        throw EFileIOException("Filename is empty");
    const string name = fileName; // the caller may pass our own name
    StdLib::FileStreamOut file;
    file.OpenAtomic(name.c_str());
    fileName_ = name;
    if (!file.IsOpen())
        throw EFileIOException(StrUtils::Format("Cannot save DXML file '%s'", name.c_str()));
    Save(file, format, nullptr);
    // A write that fell short, a failed flush or a failed rename leave the
    // old file as it was.
    if (!file.Commit())
        throw EFileIOException(StrUtils::Format("Cannot save DXML file '%s'", name.c_str()));
    return true;
}

bool Document::Save(const wchar_t* fileName, int format)
{
    const string name = StrUtils::WideToANSI(fileName ? fileName : L"", StdLib::Encoding::CP_THREAD_ACP);
    return Save(name.c_str(), format);
}

bool Document::SaveSwappedBinary(const string& fileName)
{
    StdLib::FileStreamOut file;
    file.OpenAtomic(fileName.c_str());
    if (!file.IsOpen())
        return false;
    std::unique_ptr<IWriter> writer = xInternal::MakeWriter(file, SAVE_BINARY_SWAPPED, fileName.c_str());
    Save(*writer);
    fileName_ = fileName;
    return file.Commit();
}

} // namespace DXML
