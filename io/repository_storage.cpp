/*
 * Turns what is known about a resource's bytes, on disk or in memory, into streams. GetStream()
 * opens a lone storage directly through CreateStream(); a chain of parts is joined in memory in
 * chain order and can only be read. Next() grows the chain, in which each part owns the one behind
 * it, and NewObject() with CopyFrom() duplicates it class by class.
 */
#include "io/repository_storage.h"

#include "base/debug.h"
#include "base/format.h"
#include "io/buffer_stream.h"
#include "io/file_stream.h"
#include "io/system.h"

namespace {

// Where this file reports from.
constexpr char kFile[] = "repository_storage";
constexpr xDebug::eWhere kMultiPartWrite{kFile, 47};

}  // namespace

namespace xIo::xRepository {
namespace {

// A copy of a storage and its chain; null when the class cannot be
// duplicated.
std::unique_ptr<eStorage> Duplicate(const eStorage* storage)
{
    if (!storage)
        return nullptr;
    std::unique_ptr<eStorage> copy(storage->NewObject());
    // CopyFrom() calls Duplicate() again for the part behind, so the chain is copied link by link;
    // a null copy ends it there.
    if (copy)
        copy->CopyFrom(storage);
    return copy;
}

}  // namespace

eStorage::~eStorage() = default;

eStorage* eStorage::NewObject() const
{
    return new eStorage();
}

eName<eFileNameTag> eStorage::FileName(const eName<eFileNameTag>& name) const
{
    return name;
}

bool eStorage::Same(const eStorage*) const
{
    return false;
}

void eStorage::CopyFrom(const eStorage* other)
{
    size_ = other->size_;
    next_ = Duplicate(other->next_.get());
}

string eStorage::Dump() const
{
    return string();
}

eStream* eStorage::CreateStream(int, int)
{
    return nullptr;
}

void eStorage::RefuseMultiPartWrite() const
{
    xDebug::Error(kMultiPartWrite, format("Can't write multi-part resource '%1%'") % Dump());
}

eStream* eStorage::GetStream(int mode, int bufferSize)
{
    if (!next_)
        return CreateStream(mode, bufferSize);
    if (Writes(mode))
        RefuseMultiPartWrite();
    auto whole = std::make_unique<eMemoryStream>();
    // Calls CreateStream() and not GetStream(), which would add the rest of the chain again for
    // each part. Parts of 3 and 5 bytes give one stream of 8.
    for (eStorage* part = this; part; part = part->next_.get()) {
        std::unique_ptr<eStream> stream(part->CreateStream(mode, bufferSize));
        // A part that cannot be opened adds nothing.
        if (stream && stream->IsOpen())
            whole->CopyFrom(*stream, -1);
    }
    whole->Reset();
    return whole.release();
}

eStorage* eStorage::Next(eStorage* part)
{
    std::unique_ptr<eStorage> owned(part);
    // The search starts behind this storage, which is therefore never replaced itself. In a chain
    // A, B, C a new part that is the same as B gives A, new, C.
    std::unique_ptr<eStorage>* link = &next_;
    while (*link) {
        if ((*link)->Same(part)) {
            // The tail must move first: assigning to the link destroys the old part together with
            // everything it still owns.
            owned->next_ = std::move((*link)->next_);
            *link = std::move(owned);
            return part;
        }
        link = &(*link)->next_;
    }
    *link = std::move(owned);
    return part;
}

eStorage* eFileStorage::NewObject() const
{
    return new eFileStorage();
}

eName<eFileNameTag> eFileStorage::FileName(const eName<eFileNameTag>&) const
{
    return path_;
}

bool eFileStorage::Same(const eStorage* other) const
{
    auto* file = dynamic_cast<const eFileStorage*>(other);
    // The cast also accepts derived classes; comparing typeid keeps a plain file and a derived
    // storage with the same path apart.
    return file && typeid(*file) == typeid(*this) && file->path_ == path_;
}

void eFileStorage::CopyFrom(const eStorage* other)
{
    eStorage::CopyFrom(other);
    if (auto* file = dynamic_cast<const eFileStorage*>(other)) {
        path_ = file->path_;
        spelled_ = file->spelled_;
    }
}

string eFileStorage::Dump() const
{
    return path_;
}

eStream* eFileStorage::CreateStream(int mode, int bufferSize)
{
    if (Writes(mode)) {
        eName<eFileNameTag> folder(GetItem(path_, eItemFolder));
        if (!folder.empty())
            xSystem::xPath::Create(folder);
    }
    auto* stream = new eFileStream();
    // Writing uses the normalized path, reading the spelling found at mount time.
    stream->Open(Writes(mode) ? path_ : ReadName(), mode, bufferSize);
    return stream;
}

eName<eFileNameTag> eFileStorage::ReadName() const
{
    if (spelled_.empty())
        return path_;
    // Kept as the disk spells it: the disk layer finds an exact name first.
    eName<eFileNameTag> name;
    // Assigned through the string base so that the letter case survives.
    static_cast<string&>(name) = spelled_;
    return name;
}

MemoryStreamStorage::MemoryStreamStorage() = default;

MemoryStreamStorage::MemoryStreamStorage(const eName<eResourceNameTag>& name, eStream& content)
    : name_(name), content_(std::make_unique<eMemoryStream>())
{
    // The given stream may stand anywhere, so it is rewound to copy all of it; the copy is then
    // rewound too.
    content.Reset();
    content_->CopyFrom(content, -1);
    content_->Reset();
    size_ = content_->Size();
}

MemoryStreamStorage::~MemoryStreamStorage() = default;

eStorage* MemoryStreamStorage::NewObject() const
{
    return new MemoryStreamStorage();
}

eName<eFileNameTag> MemoryStreamStorage::FileName(const eName<eFileNameTag>&) const
{
    // This is the resource name in the type of a file name, not a disk path; Remount() hands it to
    // mergers when merged content is merged again.
    return eName<eFileNameTag>(static_cast<const string&>(name_));
}

bool MemoryStreamStorage::Same(const eStorage* other) const
{
    auto* memory = dynamic_cast<const MemoryStreamStorage*>(other);
    return memory && memory->name_ == name_;
}

void MemoryStreamStorage::CopyFrom(const eStorage* other)
{
    eStorage::CopyFrom(other);
    auto* memory = dynamic_cast<const MemoryStreamStorage*>(other);
    // From a storage of another class only the size and the chain are taken.
    if (!memory)
        return;
    name_ = memory->name_;
    content_ = std::make_unique<eMemoryStream>();
    if (memory->content_) {
        memory->content_->Reset();
        content_->CopyFrom(*memory->content_, -1);
        content_->Reset();
    }
}

string MemoryStreamStorage::Dump() const
{
    return name_;
}

eStream* MemoryStreamStorage::CreateStream(int, int)
{
    // Each caller owns a separate copy, so whatever the mode, writing to it leaves the held
    // content unchanged. Without content the stream is empty, not null.
    auto* stream = new eMemoryStream();
    if (content_) {
        content_->Reset();
        stream->CopyFrom(*content_, -1);
    }
    stream->Reset();
    return stream;
}

ICachedStorage::~ICachedStorage() = default;

}  // namespace xIo::xRepository
