// The flag painter's frame: the records of the registered entities (their
// flags and emotion icons), nearest last, written through the batch.
#include <algorithm>
#include <array>
#include <cmath>

#include "base/console.h"
#include "game/ai/ai_emotions.h"
#include "game/ai/ai_emotions_manager.h"
#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_flag_layers.h"
#include "game/diplomacy/diplomacy_flag_view.h"
#include "game/diplomacy/diplomacy_flag_view_painter.h"
#include "game/diplomacy/diplomacy_flag_view_settings.h"
#include "game/diplomacy/diplomacy_fog_of_war.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/diplomacy/internal/diplomacy_flag_view_render.h"
#include "game/gamestates/gamestates_application.h"
#include "game/gui/gui_preview_flags.h"
#include "loombase/quant.h"
#include "render/context/camera.h"
#include "render/context/context.h"
#include "render/sprite/sprite_batch.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extenders.h"
#include "scene/entity/entity_linker.h"
#include "scene/entity/entity_opacity.h"
#include "scene/scene/scene.h"

namespace Game::Flags {
namespace {

using Internal::PaintRecord;

constexpr xConsole::eMode kInfo = 0;
// Entities fainter than this are not drawn over.
constexpr float kLeastOpacity = 0.1f;
constexpr uint8_t kFlagsPerKind = 6;
constexpr uint32_t kMarkerFrames = 8;
constexpr int32_t kExplore = 3;

// The colour groups' reference colours.
constexpr uint8_t kReferences[6][3] = {{108, 171, 255}, {144, 87, 96},  {143, 225, 203},
                                       {255, 99, 94},   {255, 159, 98}, {221, 155, 255}};

// A colour scaled to 0...1 and made of length 1; one of no length is +Z.
Vec3 Direction(uint8_t red, uint8_t green, uint8_t blue)
{
    Vec3 v(float(red) / 255.0f, float(green) / 255.0f, float(blue) / 255.0f);
    v.Unify();
    return v;
}

float Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// What one frame works with.
struct Frame {
    const Kingdom* kingdom = nullptr;
    const Kingdoms* kingdoms = nullptr;
    uint16_t hovered = VhFlagViewPainter::kNone;
    uint16_t selected = VhFlagViewPainter::kNone;
    uint8_t markerFrame = 0;
    bool validOnly = false;
    std::array<PaintRecord, VhFlagViewPainter::kMaxRecords>* records = nullptr;
    size_t count = 0;
    // The kingdoms looked up in this frame with their colour groups: a
    // frame shows the flags of a few kingdoms many times.
    struct Known {
        eTag tag;
        const Kingdom* kingdom = nullptr;
        uint8_t group = 0;
    };
    static constexpr size_t kKnown = 16;
    std::array<Known, kKnown> known;
    size_t knownCount = 0;
    size_t knownNext = 0;

    // The entry's kingdom (null when gone) and its colour group.
    const Known* KingdomOf(const KingdomDescriptor& descriptor)
    {
        for (size_t i = 0; i < knownCount; ++i)
            if (known[i].tag == descriptor.tag)
                return &known[i];
        const Kingdom* kingdom = kingdoms->FindKingdom(descriptor);
        // Full: the oldest looked up makes room.
        const size_t at = knownCount < kKnown ? knownCount++ : knownNext++ % kKnown;
        known[at] = Known{descriptor.tag, kingdom,
                          uint8_t(kingdom ? VhFlagViewPainter::ColourGroup(kingdom->Color()) : 0)};
        return &known[at];
    }

    PaintRecord* NewRecord(const Vec3& anchor, const Vec3& host, const Vec2& offset, float alpha)
    {
        if (count >= records->size())
            return nullptr;
        PaintRecord& record = (*records)[count++];
        record.anchor = anchor;
        record.host = host;
        record.offset = offset;
        record.alpha = alpha;
        record.slots.fill(PaintRecord::kEmpty);
        record.top = 0;
        return &record;
    }
};

bool Seen(const xEntity::eEntity* entity)
{
    return entity->Visible() && xEntity::xOpacity::Get(entity) > kLeastOpacity;
}

// A registered entity of the frame: its flag view and the view's host,
// whether the host is seen and whether the entity shows emotions.
struct Subject {
    const xEntity::eEntity* entity = nullptr;
    const FlagView* view = nullptr;
    const xEntity::eEntity* host = nullptr;
    bool visible = false;
    bool emotions = false;
};

// The fast ids of the extenders a frame asks of every registered entity,
// taken once a frame.
struct Lookups {
    int death = Death::FastId();
    int view = FlagView::FastId();
    int linker = xEntity::eLinker::FastId();
};

// The subject of an entity, as IsDead, FlagView::Get and
// FlagView::GetHostEntity answer, through one look at its extender table;
// false for the dead.
bool MakeSubject(const Lookups& ids, const xEntity::eEntity* entity, Subject& subject)
{
    subject.entity = entity;
    subject.view = nullptr;
    subject.host = nullptr;
    const xEntity::eExtenders* table = entity->Extenders();
    if (!table)
        return true;
    if (const auto* death = static_cast<const Death*>(table->FindFast(ids.death)); death && !death->IsAlive())
        return false;
    subject.view = static_cast<const FlagView*>(table->FindFast(ids.view));
    if (!subject.view)
        return true;
    // The view's host: its owner (this entity), or the owner's uplink.
    if (subject.view->Owner() != entity) {
        subject.host = subject.view->GetHostEntity();
        return true;
    }
    const auto* linker = static_cast<const xEntity::eLinker*>(table->FindFast(ids.linker));
    const xEntity::eEntity* uplink = linker ? linker->Uplink() : nullptr;
    subject.host = uplink ? uplink : entity;
    return true;
}

void AddFlagRecords(Frame& frame, const Subject& subject, bool fogged)
{
    const xEntity::eEntity* entity = subject.entity;
    const FlagView* view = subject.view;
    const xEntity::eEntity* host = subject.host;
    if (!host || !frame.kingdoms)
        return;
    const uint16_t id = entity->Id().Get();
    const bool marked = id == frame.hovered || id == frame.selected;
    const bool ownHas = frame.kingdom && view->HasFlag(frame.kingdom->Descriptor());
    const bool visible = subject.visible;
    PaintRecord* record = nullptr;
    size_t n = 0;
    for (const FlagEntry& entry : view->Entries()) {
        // Kinds beyond explore (the none kind, or one from a bad file) have
        // no icon.
        if (entry.kind < 0 || entry.kind > kExplore)
            continue;
        if (!((visible && !fogged) || entry.kind == kExplore))
            continue;
        const Frame::Known* owner = frame.KingdomOf(entry.kingdom);
        if (!owner->kingdom)
            continue;
        const bool own = frame.kingdom && entry.kingdom.tag == frame.kingdom->Descriptor().tag;
        if (frame.validOnly && !own && !entry.active)
            continue;
        const size_t slot = marked && n > 0 ? n + 1 : n;
        if (n == 0) {
            record = frame.NewRecord(entity->Position(), host->Position(), Vec2(0.0f, view->HeightOffset()), 1.0f);
            if (!record)
                return;
            if (marked)
                record->Set(1, uint8_t(VhFlagViewPainter::kMarkerFrame +
                                       (id == frame.selected ? frame.markerFrame : 0)));
        }
        record->Set(slot, uint8_t(entry.kind * kFlagsPerKind + owner->group));
        // The player's own flag goes first.
        if (ownHas && slot != 0 && own)
            std::swap(record->slots[0], record->slots[slot]);
        ++n;
    }
}

int EmoteIndex(const eTag& emotion)
{
    for (size_t i = 0; i < VhFlagViewPainter::kEmotions; ++i)
        if (emotion == VhFlagViewPainter::EmotionTag(i))
            return int(i);
    return -1;
}

// The emotion icon's alpha u seconds into its cycle of show time s: it
// fades in and out over the fade time; none past s.
float EmotionAlpha(float u, float s)
{
    const float fade = FlagViewSettings::fadeTime;
    if (!(fade > 0.0f))
        return 1.0f;
    return std::min(std::clamp(u, 0.0f, fade), std::clamp(s - u, 0.0f, fade)) / fade;
}

void AddEmotionRecord(Frame& frame, const Subject& subject, bool fogged)
{
    // The cheapest tests first: most registered entities are flags without
    // emotions; an entity that hosts its own view is seen as its host is.
    const xEntity::eEntity* entity = subject.entity;
    if (fogged || !subject.emotions || !(subject.host == entity ? subject.visible : Seen(entity)))
        return;
    const AI::EmotionsManager& emotions = AI::EmotionsManager::Get(entity);
    const int index = EmoteIndex(emotions.Emotion());
    eSkeleton* skeleton = entity->Skeleton();
    if (index < 0 || !skeleton)
        return;
    const xBone::eBone* head = skeleton->Find(eTag("head_fx_point"));
    if (!head)
        return;
    const AI::EmotionInfo& info = AI::FindEmotion(Application::Instance().GetEmotions(), emotions.Emotion());
    const float cycle = info.time + info.pause;
    // A cycle of no length shows nothing (and divides by nothing).
    if (!(cycle > 0.0f))
        return;
    const float now = float(eQuantImpl::current) * 0.001f;
    const float u = std::fmod(now - emotions.ChangeTime(), cycle);
    if (!(u <= info.time))
        return;
    const float size = FlagViewSettings::size;
    PaintRecord* record =
        frame.NewRecord(head->Position(), entity->Position(),
                        Vec2(FlagViewSettings::emoteOffset.x * size, -FlagViewSettings::emoteOffset.y * size),
                        EmotionAlpha(u, info.time));
    if (record)
        record->Set(0, uint8_t(VhFlagViewPainter::kEmotionFrame + index));
}

const xEntity::eEntity* EntityOf(uint16_t id)
{
    const xScene::eScene* scene = xScene::eScene::the;
    if (const xEntity::eEntity* entity = scene ? scene->FindEntity(xEntity::eEntityId(id)) : nullptr)
        return entity;
    return Ui::PreviewFlags::Find(id);
}

// The records' order: by the near plane's value at the anchor, rounded to
// thousandths (halves away from zero); equal values keep their order. The
// key holds the rounded value in its upper bits and the record's index in
// its lower 16, so that plain integer order is that order.
using SortKey = uint64_t;

// Rounded values beyond this many thousandths are held at it; a value that
// is no number counts 0.
constexpr float kDepthLimit = 1.0e14f;

SortKey KeyOf(const xGeometry::ePlaneGeneric<Vec3>* plane, const Vec3& point, size_t index)
{
    float scaled = plane ? plane->Distance(point) * 1000.0f : 0.0f;
    if (!(scaled == scaled))
        scaled = 0.0f;
    // Held first: the limit is a whole number, so holding and rounding
    // commute. Rounded without a library call: the truncated value and the
    // part cut off (exact in a float) decide the step away from zero.
    scaled = std::clamp(scaled, -kDepthLimit, kDepthLimit);
    int64_t rounded = int64_t(scaled);
    const float rest = scaled - float(rounded);
    rounded += rest >= 0.5f ? 1 : rest <= -0.5f ? -1 : 0;
    const auto biased = uint64_t(rounded + int64_t(kDepthLimit));
    return (biased << 16) | uint64_t(index);
}

uint16_t IndexOf(SortKey key) { return uint16_t(key & 0xFFFF); }

bool Enabled(const xRender::eContext& context, const xRender::eOperationId& id)
{
    const xRender::eOperation* operation = context.Find(id);
    return operation && !operation->Disabled();
}

void Submit(Internal::FlagViewRender& batch, const std::array<PaintRecord, VhFlagViewPainter::kMaxRecords>& records,
            const std::array<SortKey, VhFlagViewPainter::kMaxRecords>& order, size_t count)
{
    const xRender::eContext* context = xRender::eContext::Current();
    if (!context || !Enabled(*context, xRender::eOperationId(&xRender::xSprite::eBatching::description)) ||
        !Enabled(*context, FlagLayerFirst()))
        return;
    int room = 0;
    bool open = false;
    for (size_t i = 0; i < count; ++i) {
        const PaintRecord& record = records[IndexOf(order[i])];
        batch.marker = record.slots[1] != PaintRecord::kEmpty && record.slots[1] >= VhFlagViewPainter::kMarkerFrame;
        for (int slot = int(record.top) - 1; slot >= 0; --slot) {
            if (record.slots[size_t(slot)] == PaintRecord::kEmpty)
                continue;
            if (room == 0) {
                if (open)
                    batch.End();
                room = batch.Start(int(count - i));
                open = room > 0;
                if (!open) {
                    xConsole::eWriter(kInfo) << VhFlagViewPainter::kBatchFullLine << xConsole::endl;
                    return;
                }
            }
            batch.slot = uint32_t(slot);
            batch.Add(&record);
            --room;
        }
    }
    if (open)
        batch.End();
}

// The fetches ahead of the entity at i: its extender table sixteen
// entities ahead, the table's entries eight ahead, its flag view (both
// lines the painter reads) four ahead. Inlined where it is called: a call
// of a function that only fetches counts as one without effect and would
// be dropped.
[[gnu::always_inline]] inline void FetchAhead(const Lookups& ids, const std::array<const xEntity::eEntity*, VhFlagViewPainter::kMaxIds>& entities,
                size_t count, size_t i)
{
    if (i + 16 < count)
        __builtin_prefetch(entities[i + 16]->Extenders());
    if (i + 8 < count)
        if (const xEntity::eExtenders* table = entities[i + 8]->Extenders())
            table->FetchFast();
    if (i + 4 < count)
        if (const xEntity::eExtenders* table = entities[i + 4]->Extenders())
            if (const xEntity::eExtender* view = table->FindFast(ids.view)) {
                __builtin_prefetch(view);
                __builtin_prefetch(reinterpret_cast<const char*>(view) + 64);
            }
}

}  // namespace

int VhFlagViewPainter::ColourGroup(uint32_t color)
{
    const Vec3 colour = Direction(uint8_t(color >> 16), uint8_t(color >> 8), uint8_t(color));
    // The references made of length 1 once.
    static const std::array<Vec3, 6> references = [] {
        std::array<Vec3, 6> made;
        for (size_t group = 0; group < made.size(); ++group)
            made[group] = Direction(kReferences[group][0], kReferences[group][1], kReferences[group][2]);
        return made;
    }();
    int best = 0;
    float bestDot = -2.0f;
    for (int group = 0; group < 6; ++group) {
        const float dot = Dot(colour, references[size_t(group)]);
        // Strictly larger: the lower group wins a tie.
        if (dot > bestDot) {
            bestDot = dot;
            best = group;
        }
    }
    return best;
}

void VhFlagViewPainter::Paint()
{
    Internal::FlagViewRender* batch = Batch();
    if (!batch)
        return;
    std::array<PaintRecord, kMaxRecords> records;
    Frame frame;
    frame.records = &records;
    // A delay of 0 would divide by nothing: the marker then stays on its
    // first frame.
    const uint32_t delay = FlagViewSettings::animFrameDelay;
    frame.markerFrame = delay > 0 ? uint8_t((eQuantImpl::current / delay) % kMarkerFrames) : 0;
    frame.kingdom = GetCurrentKingdom();
    frame.kingdoms = Kingdoms::SE_Find();
    frame.hovered = hovered_;
    frame.selected = selected_;
    frame.validOnly = showValidOnly_;
    // The entities first, their memory fetched while the others are found.
    // Then each one's records in one go, so that its memory is read while
    // it is at hand: ahead of its turn its extender table, the table's
    // entries and its flag view are fetched in steps.
    std::array<const xEntity::eEntity*, kMaxIds> entities;
    size_t found = 0;
    for (const uint16_t id : Registered())
        if (const xEntity::eEntity* entity = EntityOf(id)) {
            entity->SyncAhead(false);
            entities[found++] = entity;
        }
    const Lookups ids;
    // The emotions are asked beside the host's opacity: both read the same
    // properties when the entity hosts its own view.
    const bool emote = FlagViewSettings::showEmote;
    for (size_t i = 0; i < found; ++i) {
        FetchAhead(ids, entities, found, i);
        Subject subject;
        if (!MakeSubject(ids, entities[i], subject))
            continue;
        subject.visible = subject.host && Seen(subject.host);
        subject.emotions = emote && AI::EmotionsManager::Has(subject.entity);
        const bool fogged = frame.kingdom && FogOfWar::IsFogged(subject.entity, frame.kingdom->Descriptor());
        AddFlagRecords(frame, subject, fogged);
        AddEmotionRecord(frame, subject, fogged);
    }
    const xRender::eCamera* camera = xRender::cameraPerspective;
    const auto* plane = camera ? &camera->Frustum().planes[xGeometry::eFrustum::eNear] : nullptr;
    std::array<SortKey, kMaxRecords> order;
    const bool again = frame.count == lastCount_;
    for (size_t i = 0; i < frame.count; ++i) {
        const size_t index = again ? lastOrder_[i] : i;
        order[i] = KeyOf(plane, records[index].anchor, index);
    }
    const auto end = order.begin() + ptrdiff_t(frame.count);
    if (!std::is_sorted(order.begin(), end))
        std::sort(order.begin(), end);
    for (size_t i = 0; i < frame.count; ++i)
        lastOrder_[i] = IndexOf(order[i]);
    lastCount_ = frame.count;
    Submit(*batch, records, order, frame.count);
}

}  // namespace Game::Flags
