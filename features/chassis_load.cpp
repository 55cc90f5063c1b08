// The chassis block: what a description sets, what a save stores, what an
// instance takes from its prototype.
#include <cmath>

#include "base/debug.h"
#include "features/chassis.h"
#include "features/tracks.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/tag_list.h"
#include "scene/scene/scene_manager_flags.h"

namespace xEntity {

namespace {

// Reads the chassis items of a description, writes them back on saving and fills an instance from
// its prototype. LoadIt takes one item at a time and passes blocks on to the tracks, LoadSwitch or
// LoadDamping. Store and MakeInstance depend on each other: a flag that an instance inherits is
// not written again. The switch condition is shared between prototype and instance by a count,
// while driver and damping are assigned to the instance.
constexpr xDebug::eWhere kSwitchWord{"chassis", 700};

// A flag item: the item's own number when one follows, else on.
bool Flag(xIo::xSdl::eReaderIterator& item)
{
    bool on = true;
    item >> on;
    return on;
}

}  // namespace

void eChassis::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem))
        return;
    xIo::xSdl::eReader& reader = item.Reader();
    if (item.IsKey("track")) {
        if (!tracks_)
            tracks_ = std::make_unique<eTracks>();
        tracks_->Load(reader);
    } else if (item.IsKey("track_size")) {
        // Sizes apply to tracks that exist already, so "track" has to come first; without tracks
        // the block is skipped and marked as handled.
        if (tracks_) {
            tracks_->Setup(reader);
        } else {
            reader.SkipBlock(true);
            item.MarkHandled();
        }
    } else if (item.IsKey("broken")) {
        Set(F_Broken, Flag(item));
    } else if (item.IsKey("movementmode")) {
        // Starting from the present value keeps the mode when no number follows the key.
        int32_t mode = movementMode_;
        item >> mode;
        movementMode_ = eMovementMode(mode);
    } else if (item.IsKey("movementmodelimit")) {
        int32_t mode = modeLimit_;
        item >> mode;
        modeLimit_ = eMovementMode(mode);
    } else if (item.IsKey("movementspeed")) {
        item >> movementSpeed_;
    } else if (item.IsKey("switch")) {
        LoadSwitch(reader);
    } else if (item.IsKey("disableforward")) {
        Set(F_ForwardDisabled, Flag(item));
    } else if (item.IsKey("disablebackward")) {
        Set(F_BackwardDisabled, Flag(item));
    } else if (item.IsKey("ignorepatherbounds")) {
        Set(F_IgnorePatherBounds, Flag(item));
    } else if (item.IsKey("driver")) {
        // Earlier places, such as those copied from a prototype, are dropped before the block's
        // own are read.
        driver_.places.clear();
        ::Load(reader, driver_.places, nullptr);
    } else if (item.IsKey("terraindamping")) {
        LoadDamping(reader);
    }
}

void eChassis::LoadSwitch(xIo::xSdl::eReader& reader)
{
    if (!switch_)
        switch_ = new eSwitchCondition;
    for (xIo::xSdl::eReaderIterator it = reader.begin(); it != reader.end(); ++it) {
        if (it.IsKey("terrain")) {
            // In {terrain not "water"} the word sets invert, which covers all the names of the
            // condition. Names are appended, so repeated terrain items add up.
            if (reader.Test(xIo::xSdl::lexIdent)) {
                if (reader.GetIdent(true) != "not")
                    xDebug::Error(kSwitchWord, xIo::xSdl::eReader::defaultError);
                switch_->invert = true;
            }
            while (reader.Test(xIo::xSdl::lexString))
                switch_->terrain.emplace_back(reader.GetString());
        } else if (it.IsKey("exitfromwater")) {
            switch_->exitFromWater = Flag(it);
        }
    }
}

void eChassis::LoadDamping(xIo::xSdl::eReader& reader)
{
    // A leading number is the default; after it come pairs of type and number. With 0.5 "sand" 0.8
    // the default is 0.5 and sand gets 0.8. A type given twice keeps the last number.
    if (reader.Test(xIo::xSdl::lexFloat))
        damping_.defaultValue = reader.GetFloat();
    while (reader.Test(xIo::xSdl::lexString)) {
        const eTag type(reader.GetString());
        damping_.byType[type] = reader.GetFloat();
    }
}

void eChassis::Store(xIo::xSdl::eWriter& writer, const eResource* base) const
{
    using namespace xIo::xSdl;
    const auto* prototype = dynamic_cast<const eChassis*>(base);
    // F_Broken is not among the flags MakeInstance copies, so it is written without looking at the
    // prototype. The two flags below are copied, and are written when the prototype lacks them.
    if (Broken())
        writer << begb << ident("broken") << endb << endl;
    if (DisableForward() && !(prototype && prototype->DisableForward()))
        writer << begb << ident("disableforward") << endb << endl;
    if (DisableBackward() && !(prototype && prototype->DisableBackward()))
        writer << begb << ident("disablebackward") << endb << endl;
    if (!xScene::Storing(xScene::ESF_STATE))
        return;
    if (movementMode_ != MM_Normal)
        writer["movementmode"] << int(movementMode_);
    if (modeLimit_ != MM_Fast)
        writer["movementmodelimit"] << int(modeLimit_);
    if (std::fabs(movementSpeed_) >= 0.00001f)
        writer["movementspeed"] << movementSpeed_;
}

void eChassis::MakeInstance(const eResource* base, unsigned long key)
{
    eExtender::MakeInstance(base, key);
    const auto* prototype = dynamic_cast<const eChassis*>(base);
    if (!prototype)
        return;
    forth_ = prototype->forth_;
    CopyTracks(*prototype);
    if (prototype->switch_ != switch_) {
        // The new share is counted before the old condition is released. The pointer test above
        // leaves the count alone when both hold the same condition already.
        if (prototype->switch_)
            ++prototype->switch_->count;
        ReleaseSwitch();
        switch_ = prototype->switch_;
    }
    constexpr uint16_t kCopied = F_IgnorePatherBounds | F_ForwardDisabled | F_BackwardDisabled | F_NotStored;
    // The mask takes the copied bits from the prototype, set or clear, and keeps the instance's
    // own others, such as F_Broken.
    flags_ = uint16_t((flags_ & ~kCopied) | (prototype->flags_ & kCopied));
    driver_ = prototype->driver_;
    damping_ = prototype->damping_;
}

eResource* eChassis::NewObject(unsigned long) const { return new eChassis; }

}  // namespace xEntity
