// The chassis manager's block: its chassis by sub-name and the current one.
#include <algorithm>
#include <string>

#include "features/chassis_manager.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_token.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extenders.h"

namespace xEntity {

void eChassisManager::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (item.Flags() & xIo::xSdl::eReaderIterator::closing) {
        AdoptAttached();
        return;
    }
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem))
        return;
    if (item.IsKey("current")) {
        item >> current_;
        return;
    }
    const std::string name = item.Token().text;
    item.MarkHandled();
    GetChassis(name.c_str())->Load(item.Reader());
}

// A chassis the entity's own block attached before this one joins the list
// as the current one, and waits for the spawn to be attached again.
void eChassisManager::AdoptAttached()
{
    if (!Owner())
        return;
    auto* own = static_cast<eChassis*>(Owner()->ExtenderFind(eChassis::FastId()));
    if (!own || own->Dummy() || std::find(chassis_.begin(), chassis_.end(), own) != chassis_.end())
        return;
    if (FindChassis(own->Subname()))
        return;
    current_ = int32_t(chassis_.size());
    Append(own);
    // The table's holding passes to the manager.
    Owner()->Extenders()->Replace(eChassis::BaseName(), nullptr);
}

void eChassisManager::Store(xIo::xSdl::eWriter& writer, const eResource* base) const
{
    using namespace xIo::xSdl;
    const auto* prototype = dynamic_cast<const eChassisManager*>(base);
    for (size_t i = 0; i < chassis_.size(); ++i) {
        const eChassis* other = prototype && i < prototype->chassis_.size() ? prototype->chassis_[i] : nullptr;
        const char* sub = chassis_[i]->Subname();
        writer << begb << ident(sub ? sub : "") << endl;
        chassis_[i]->Store(writer, other);
        writer << endb << endl;
    }
    if (!prototype || prototype->current_ != current_)
        writer["current"] << current_;
}

void eChassisManager::MakeInstance(const eResource* base, unsigned long key)
{
    eExtender::MakeInstance(base, key);
    const auto* prototype = dynamic_cast<const eChassisManager*>(base);
    if (!prototype)
        return;
    for (const eChassis* chassis : prototype->chassis_)
        if (auto* instance = dynamic_cast<eChassis*>(chassis->GetInstance(1))) {
            instance->SetOwner(Owner());
            chassis_.push_back(instance);
        }
    current_ = prototype->current_;
}

}  // namespace xEntity
