// The window registry and the document cache.
#include "game/guikit/guikit_window_registry.h"

#include "game/guikit/guikit_driver_interfaces.h"
#include "game/stdlib/stdlib_report.h"
#include "game/stdlib/stdlib_str_utils.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_node.h"

namespace GUI {
namespace {

constexpr xDebug::eWhere kCacheWhere{"GUI/TXMLCache", 0};

}  // namespace

void WindowRegistry::LoadFromNode(const DXML::Node& node)
{
    records_.clear();
    for (const DXML::Value& value : node.Values())
        if (value.GetType() == DXML::TYPE_STRING)
            records_[value.GetName()] = WindowRecord{value.GetName(), value.String()};
}

const WindowRecord* WindowRegistry::Find(const string& windowName) const
{
    const auto found = records_.find(windowName);
    return found == records_.end() ? nullptr : &found->second;
}

TXMLCache::TXMLCache(IFileStreamProvider* provider) : provider_(provider)
{
    for (auto& document : documents_)
        document = std::make_unique<DXML::Document>();
}

TXMLCache::~TXMLCache() = default;

const string& TXMLCache::GetFileName(size_t slot) const { return documents_[slot]->GetFileName(); }

const DXML::Node& TXMLCache::Get(const string& path)
{
    for (size_t slot = 0; slot < kSlots; ++slot) {
        if (useCounts_[slot] > 0 && documents_[slot]->GetFileName() == path) {
            ++useCounts_[slot];
            return documents_[slot]->GetRoot();
        }
    }
    size_t least = 0;
    for (size_t slot = 1; slot < kSlots; ++slot)
        if (useCounts_[slot] < useCounts_[least])
            least = slot;
    // A fresh document: a failed load must not keep the slot's old tree
    // under the new name.
    auto document = std::make_unique<DXML::Document>();
    if (!provider_ || !provider_->OpenTXML(*document, path, DXML::LOAD_DETECT)) {
        // An unreadable data file is skipped, not the end of the program.
        Game::ReportError(kCacheWhere, StrUtils::Format("Cannot load windows from '%s'", path.c_str()));
        return DXML::Node::Empty();
    }
    documents_[least] = std::move(document);
    useCounts_[least] = 1;
    return documents_[least]->GetRoot();
}

}  // namespace GUI
