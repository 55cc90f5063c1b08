#pragma once
// How a host hands a track its Ogg data: its own stream object and five
// callbacks, each given the address of the user-data field inside the
// track's copy of this record. seek, tell and size may be null: the track
// then cannot rewind, seek or measure its duration.
//
//     TrackSource source{file, closeFile, readFile, seekFile, tellFile, sizeFile};
//     av::AVVideo* track = av::createOggTrack(source, av::modeBoth);
#include <cstdint>

struct TrackSource {
    void* userData;
    // Ends the host's stream; may clear the field.
    void (*close)(void** userData);
    // Bytes read into destination, 0 at the end.
    int32_t (*read)(void** userData, void* destination, int32_t count);
    // True when the stream moved to the absolute position.
    bool (*seek)(void** userData, int64_t position);
    int64_t (*tell)(void** userData);
    int64_t (*size)(void** userData);
};
