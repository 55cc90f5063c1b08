/*
 * Merges an XML data file mounted a second time with the version already there, and keeps the
 * result in memory. NeedFileMerge chooses the rule by the resource name and passes it through the
 * context pointer to MergeFiles, which loads both versions, applies the rule and saves the
 * outcome. When any step throws, KeepPresent stores a copy of the earlier version instead. Both
 * ways end in Keep, where the merger takes ownership of the bytes and their stream, so it must
 * outlive the use of the streams it returns.
 */
#include "game/filesystem/filesystem_xml_merger.h"

#include <exception>

#include "game/filesystem/filesystem_merge.h"
#include "game/stdlib/stdlib_debug.h"
#include "game/stdlib/stdlib_file_utils.h"
#include "game/stdlib/stdlib_log.h"
#include "game/stdlib/stdlib_outside_data.h"
#include "game/stdlib/stdlib_stream_memory.h"
#include "game/utility/utility_engine_file_stream.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_node.h"
#include "io/buffer_stream.h"

namespace FileSystem {
namespace {

constexpr xDebug::eWhere kMergeRead{"FileSystem/XMLFileMerger", 0};

// Why two versions did not merge.
class MergeRefused : public std::exception {
public:
    // The text is owned here because the messages are built at run time; what() points into it and
    // is valid as long as the exception.
    explicit MergeRefused(string text) : text_(std::move(text)) {}
    const char* what() const noexcept override { return text_.c_str(); }

private:
    string text_;
};

// All the bytes of an engine stream.
std::vector<uint8_t> Contents(xIo::eStream& stream)
{
    // A negative size counts as empty, where a plain cast to size_t would ask for an enormous
    // vector.
    std::vector<uint8_t> bytes(size_t(std::max(stream.Size(), 0)));
    // A failed merge may have read part of the stream already, so the copy must start from the
    // beginning.
    stream.Reset();
    if (!bytes.empty())
        stream.Read(bytes.data(), int(bytes.size()));
    return bytes;
}

} // namespace

XMLFileMerger::XMLFileMerger()
{
    // Room for the usual case, not a limit.
    merged_.reserve(16);
}

// Defined here because the header only declares eBufferStream, and destroying the kept streams
// needs the complete type.
XMLFileMerger::~XMLFileMerger() = default;

bool XMLFileMerger::NeedFileMerge(const xIo::eName<xIo::eResourceNameTag>& name, xIo::xRepository::FolderType type,
                                  void** context)
{
    // Files of folder type 0 are never merged, so a base game patch replaces the file of its
    // package.
    if (!FileUtils::CheckFileExt(name.c_str(), "xml") || type == 0)
        return false;
    const int i = FindMergeFileRow(name.c_str());
    if (i < 0)
        return false;
    Assert(g_MergeFileInfo[i].pFunc != NULL);
    *context = const_cast<MergeFileInfo*>(&g_MergeFileInfo[i]);
    // MergeFiles is given no name, so its messages use this one; they are right only when it
    // follows the NeedFileMerge call for the same resource.
    pending_ = name;
    return true;
}

xIo::eStream* XMLFileMerger::Keep(std::unique_ptr<MergedFile> file)
{
    // Made once the bytes are final, as it is given their address: resizing them later would leave
    // it dangling. Growth of merged_ moves only the pointers, not the files.
    file->stream = std::make_unique<xIo::eBufferStream>(file->bytes.data(), file->bytes.size());
    merged_.push_back(std::move(file));
    return merged_.back()->stream.get();
}

xIo::eStream* XMLFileMerger::KeepPresent(xIo::eStream& mounted, const char* cause)
{
    // The half-made entry is gone; a copy of the version present stays the
    // resource's content (no answer would let the new version win).
    DEBUG_LOG(StdLib::LogManager::StdErr(), "FileSystem",
              "Cannot merge '" << pending_ << "', the version mounted before stays: " << cause);
    // A fresh entry, so nothing written by a failed save gets into the copy.
    auto file = std::make_unique<MergedFile>();
    file->bytes = Contents(mounted);
    return Keep(std::move(file));
}

xIo::eStream* XMLFileMerger::MergeFiles(xIo::eStream* mounted, xIo::eStream* added, void* context)
{
    const auto* fileInfo = static_cast<const MergeFileInfo*>(context);
    Assert(fileInfo != NULL);
    if (fileInfo != nullptr)
        Assert(fileInfo->pFunc != NULL);
    if (mounted == nullptr || added == nullptr)
        return nullptr;
    auto file = std::make_unique<MergedFile>();
    try {
        if (fileInfo == nullptr || fileInfo->pFunc == nullptr)
            throw MergeRefused("no merge rule");
        Utility::EngineFileStreamInWrap first(mounted, nullptr), second(added, nullptr);
        DXML::Document doc1, doc2;
        const bool read = Game::OutsideData::Run(kMergeRead, pending_.c_str(), [&] {
            doc1.Load(first, DXML::LOAD_DETECT, nullptr);
            doc2.Load(second, DXML::LOAD_DETECT, nullptr);
        });
        if (!read)
            throw MergeRefused("a version could not be read");
        // Checked before the rule runs, and the names must match exactly, case included.
        if (doc1.GetRoot().GetName() != doc2.GetRoot().GetName())
            throw MergeRefused("the roots differ ('" + doc1.GetRoot().GetName() + "' and '" +
                               doc2.GetRoot().GetName() + "')");
        // The mounted version is the destination: its children come first, and attributes of the
        // added one override. Two "/perks.xml" files with 3 and 2 children under the root give 5.
        fileInfo->pFunc(doc1, doc2, *fileInfo);
        StdLib::MemoryStreamOut out;
        out.Open(file->bytes, mounted->Size() + added->Size(), 4096, -1);
        doc1.Save(out, DXML::SAVE_BINARY, nullptr);
    } catch (const std::exception& e) {
        return KeepPresent(*mounted, e.what());
    } catch (...) {
        // Catches what does not derive from std::exception, so that no failure of a merge leaves
        // this method as an exception of another kind.
        return KeepPresent(*mounted, "an unknown failure");
    }
    return Keep(std::move(file));
}

void RegisterFileMergers()
{
    // The game's mergers, in the order the repository asks them.
    xIo::xRepository::RegisterFileMerger(new XMLFileMerger());
}

} // namespace FileSystem
