// Reading prototypes: the top level of a description, and the first use of
// a raw id, which reads and caches its prototype.
#include <memory>

#include "base/debug.h"
#include "base/format.h"
#include "base/text.h"
#include "io/buffer_stream.h"
#include "io/repository.h"
#include "io/sdl_reader.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_raw.h"
#include "scene/entity/internal/entity_raw_registry.h"
#include "scene/scene/scene_state.h"

namespace xEntity::xRaw {
namespace {

constexpr xDebug::eWhere kParametersOfDef{"entity_raw", __LINE__};
constexpr xDebug::eErrorHandlerMode kBracketMode = 4;

// The error-handler bracket around a prototype's load, popped however the
// load ends.
class eBracket {
public:
    eBracket()
    {
        const int mode = xInternal::rawEntityExceptions;
        on_ = mode != 0 && !(xScene::state.Loading() && mode == 1);
        if (on_)
            xDebug::PushErrorHandler(kBracketMode, string());
    }
    ~eBracket()
    {
        if (on_)
            xDebug::PopErrorHandler();
    }
    eBracket(const eBracket&) = delete;
    eBracket& operator=(const eBracket&) = delete;

private:
    bool on_;
};

// The same-named model of a ".def" in its own folder, the base it refines.
void LoadModel(eEntity& entity, const eId& id)
{
    const eDesc* desc = id.Desc();
    if (!desc || !desc->IsDef())
        return;
    const xIo::eResourceName model(xIo::GetItem(desc->file, xIo::eItemNoExtension) + ".mdl");
    if (!xIo::xRepository::Exist(model))
        return;
    xIo::xSdl::eReader reader(model, 0);
    entity.Load(reader);
}

// Reads the descriptor's prototype into desc.prototype, which holds it
// while it is read, so that a description naming its own id meets it there.
void Read(eDesc& desc, const eId& id)
{
    std::unique_ptr<xIo::eBufferStream> text;
    std::unique_ptr<xIo::xSdl::eReader> reader;
    // A model is the body of an "entity" block. The name goes in escaped,
    // so that no character of it ends the string early.
    string name = desc.file;
    ConvertEscSequence(&name, true);
    const string wrapper = format("{entity (include \"%1%\")}") % name;
    if (desc.IsDef()) {
        reader = std::make_unique<xIo::xSdl::eReader>(desc.file, 0);
    } else {
        text = std::make_unique<xIo::eBufferStream>(wrapper.data(), wrapper.size());
        reader = std::make_unique<xIo::xSdl::eReader>(text.get());
    }
    Load(*reader, &desc.prototype, id);
    eEntity& prototype = *desc.prototype;

    const string folder = xIo::GetItem(desc.file, xIo::eItemFolder);
    const xIo::eResourceName parameters(folder + ".parameters");
    if (xIo::xRepository::Exist(parameters)) {
        if (desc.IsDef()) {
            xDebug::Warning(0, kParametersOfDef,
                            format("\"%1%\": \".parameters\" file not supported for entities constructed from %2%") %
                                id.Text() % ".def");
        } else {
            reader = std::make_unique<xIo::xSdl::eReader>(parameters, 0);
            prototype.Load(*reader);
        }
    }
    if (eSkeleton* skeleton = prototype.Skeleton())
        skeleton->LoadAnimations(folder.c_str());
    prototype.OnSetup();
}

}  // namespace

void Load(xIo::xSdl::eReader& reader, eEntity** out, const eId& id)
{
    auto* entity = new eEntity;
    *out = entity;
    try {
        entity->RawId(id);
        LoadModel(*entity, id);
        for (auto it = reader.begin(); it != reader.end(); ++it) {
            if (it.IsKey("entity")) {
                entity->Load(it.Reader());
                continue;
            }
            it.MarkHandled();
            const string name = it.Token().text;
            eExtender* extender = entity->ExtenderCreate(name.c_str());
            if (extender)
                extender->Load(it.Reader());
            else
                it.Reader().SkipBlock(true);
        }
        eExtender::AutoCreate(entity);
    } catch (...) {
        // No half-read prototype is left behind.
        *out = nullptr;
        entity->Destroy();
        throw;
    }
}

eEntity* eId::Entity() const
{
    eDesc* desc = xInternal::Lookup(*this);
    if (!desc || desc->prototype || desc->failed)
        return desc ? desc->prototype : nullptr;
    try {
        const eBracket bracket;
        Read(*desc, *this);
    } catch (...) {
        // Reported by whoever raised it; the description is not read again
        // until the prototype is destroyed or purged.
        if (eEntity* prototype = desc->prototype) {
            desc->prototype = nullptr;
            prototype->Destroy();
        }
        desc->failed = true;
        throw;
    }
    return desc->prototype;
}

}  // namespace xEntity::xRaw
