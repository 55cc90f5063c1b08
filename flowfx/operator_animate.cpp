// The animation operator.
#include "flowfx/operator_animate.h"

#include <cmath>

#include "base/debug.h"
#include "flowfx/internal/library_records.h"
#include "flowfx/internal/random_sources.h"
#include "flowfx/particle.h"
#include "flowfx/quant_time.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_token.h"

namespace xParticleFlow {

namespace {
// Loads and runs animations that blend channels or effects between two ends over a duration. Load
// builds records through SetUp, and LoadEnd keeps those that act in the pass being read. Process
// turns the particle's stage time into a fraction tau, shares it with effects through
// effectContext, and writes channel values itself. Once tau reaches 1 the end list runs.
constexpr xDebug::eWhere kInvalidDuration{"operator_animate", 77};

// Sets the end up for the name: an effect of that name, else the channel
// (its default value and start; an unknown name is the channel list's
// error). With a reader the end's value is read and marked given.
void SetUp(eFLOWFX_Animate::eEnd& end, const string& name, xIo::xSdl::eReader* reader)
{
    // Effect names are tried first, so an effect hides a channel of the same name.
    end.effect.reset(eEffectCustom::IR_Create(name.c_str()));
    if (!end.effect) {
        end.channel = uint32_t(eChannel::Find(name.c_str()).GetId());
        const eChannelInfo& info = ChannelInfo(end.channel);
        end.value = eRandomValue{info.value, 0};
        end.start = info.start;
        if (reader) {
            end.value = LoadRandomValue(*reader);
            // Centre and spread both need the unit, or the random range would not match its
            // centre: with unit 0.01, centre 50 and spread 10 become 0.5 and 0.1.
            end.value.centre *= info.unit;
            end.value.spread *= info.unit;
        }
    } else if (reader) {
        end.effect->Load(*reader);
    }
    end.given = reader != nullptr;
}

uint32_t PassesOf(const eFLOWFX_Animate::eEnd& end) { return end.effect ? end.effect->Passes() : ePassPaint; }
}  // namespace

const eOperator::eInfo* eFLOWFX_Animate::IR_Info() const { return &xRecords::Animate(); }

void eFLOWFX_Animate::Load(xIo::xSdl::eReader& reader)
{
    duration = LoadRandomValue(reader);
    // The lowest possible draw is checked because Process divides by the duration. Centre 1 with
    // spread 1 could draw 0 and is reported.
    if (duration.centre - duration.spread < 1e-5f)
        xDebug::Error(kInvalidDuration, "animate: Invalid duration");
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("on_end")) {
            LoadOperatorList(reader, onEnd);
        } else if (item.IsKey("loop")) {
            loop = reader.GetBool();
        } else if (item.IsKey("async")) {
            async = reader.GetBool();
        } else {
            item.MarkHandled();
            const string name = item.Token().text;
            string option;
            if (reader.Test(xIo::xSdl::lexIdent))
                option = reader.GetIdent(false);
            else if (reader.Test(xIo::xSdl::lexString))
                option = reader.GetString();
            auto record = std::make_unique<eRecord>();
            for (auto part = reader.begin(); part != reader.end(); ++part) {
                if (part.IsKey("from")) {
                    SetUp(record->from, name, &reader);
                } else if (part.IsKey("to")) {
                    SetUp(record->to, name, &reader);
                } else {
                    part.MarkHandled();
                    record->interpolation = ReadInterpolation(part.Token().text, reader);
                }
            }
            // A record without "to" aims at the channel's default value. A missing "from" stays
            // not given, and Process then begins at the channel's start value.
            if (!record->to.given)
                SetUp(record->to, name, nullptr);
            // The option waits until both ends are set up, since their effects do not exist before
            // that.
            if (!option.empty())
                for (const eEnd* end : {&record->from, &record->to})
                    if (end->effect)
                        end->effect->Option(option.c_str());
            records.push_back(std::move(record));
        }
    }
}

void eFLOWFX_Animate::LoadEnd()
{
    // Channels count as paint work: in the quant pass 2 & 1 is 0 and the record goes, in the paint
    // pass 2 & 2 keeps it.
    std::erase_if(records, [](const auto& record) { return !(PassesOf(record->to) & loading.pass); });
    // The surviving records must be noted in the pass stack before the base LoadEnd, which derives
    // this operator's passes and random source from it.
    if (!records.empty() && !loading.passStack.empty())
        loading.passStack.back() |= loading.pass;
    eDualOperator::LoadEnd();
}

void eFLOWFX_Animate::Process(eParticle& particle)
{
    eRandomSource& own = xInternal::SourceOf(SourceNumber());
    const float d = duration.Draw(own);
    // Subtracting as unsigned and then reading the result as signed survives a wrap of the
    // millisecond counter: now 5 and stageTime 4294967291 give 10, or 0.01 s.
    float t = float(int32_t(now - particle.stageTime)) * 0.001f;
    if (async)
        t += float(own.Draw()) * (1.0f / 16777216.0f) * d;
    // With d = 2, a time of 5 becomes 1 and tau 0.5. The remainder stays below d, so a looping
    // animation does not reach its end list.
    if (loop)
        t = std::fmod(t, d);
    effectContext.particle = &particle;
    effectContext.t = t;
    effectContext.duration = d;
    effectContext.tau = t / d;
    // Past the end the fraction is held at 1, so the target value keeps being applied;
    // effectContext.t itself is not clamped.
    if (effectContext.tau > 1)
        effectContext.tau = 1;
    const bool ended = effectContext.tau >= 1;
    for (const auto& record : records) {
        effectContext.interpolation = record->interpolation.Linear() ? nullptr : &record->interpolation;
        if (record->to.effect) {
            // The "to" effect drives the blend and is passed null when "from" has no effect.
            record->to.effect->Interpolate(record->from.effect.get());
            continue;
        }
        eRandomSource& source = xInternal::Sources()[eGeneralSource];
        const float base = record->from.given ? record->from.value.Draw(source) : record->to.start;
        const float target = record->to.value.Draw(source);
        const float tau = effectContext.tau;
        // A linear blend from 1 to 0 at tau 0.25 writes 0.75.
        const float value = record->interpolation.Linear()
                                ? base + (target - base) * tau
                                : Interpolation(record->interpolation, base, target, tau, source);
        WriteChannel(record->to.channel, value);
    }
    // Cleared so that the shared context does not keep a pointer into this operator's records.
    effectContext.interpolation = nullptr;
    if (ended)
        onEnd.Run(particle);
}

}  // namespace xParticleFlow
