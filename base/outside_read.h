#pragma once
// Reading outside data (assets, settings, documents from maps, mods or
// half-saved files): a fatal error that the engine raises while a guarded
// read runs unwinds that read, the read's caller reports it and goes on.
//
//     constexpr xDebug::eWhere kBadMeshFile{"mesh_serialize", 64};
//     const bool whole = xDebug::ReadOutside(kBadMeshFile, "/models/.mesh", [&] { container.Read(); });
//     // false, with a warning (level 0):
//     // "/models/.mesh: Invalid mesh file format! (mesh_serialize, 64)"
//
// While a guard lives on a thread, the error channel unwinds that thread's
// read with an eOutsideError; the handler that was in force is made current
// again when the guard ends, however it ends. On other threads errors go to
// that handler as before. Guards nest.
#include "base/base_api.h"
#include "base/debug.h"
#include "base/string.h"

namespace xDebug {

// What a fatal error raises inside a guard. Not a std::exception: a
// reader's own catch of the standard library's exceptions lets it through
// to the guard.
class BASE_API eOutsideError {
public:
    eOutsideError(string place, string message);

    // The data file and line being read ("\"/set/a.set\", 3"), from the
    // check points; empty when they named none.
    const string& Place() const { return place_; }
    // The error's first line with its source ("SDL: unexpected token (sdl_reader, 625)").
    const string& Message() const { return message_; }
    // The place, or the name given when there is none, then ": " and the message.
    string Text(const char* name) const;

private:
    string place_;
    string message_;
};

class BASE_API eOutsideRead {
public:
    // Makes the guard's handler current on this thread's behalf.
    eOutsideRead();
    // Makes the handler in force before the guard current again.
    ~eOutsideRead();
    eOutsideRead(const eOutsideRead&) = delete;
    eOutsideRead& operator=(const eOutsideRead&) = delete;

    // Runs read inside a guard: true when it ran to its end; false after
    // report(error) when the error channel raised a fatal error. Other
    // exceptions pass through.
    template <class Read, class Report>
    static bool Run(Read&& read, Report&& report)
    {
        try {
            eOutsideRead guard;
            read();
            return true;
        } catch (const eOutsideError& error) {
            report(error);
            return false;
        }
    }

private:
    eErrorHandler* previous_;
    eOutsideRead* outer_;
};

// Runs read inside a guard; a fatal error in it becomes a warning of level 0
// at where, "<place or name>: <message>", and the answer false.
template <class Read>
bool ReadOutside(const eWhere& where, const char* name, Read&& read)
{
    return eOutsideRead::Run(read, [&](const eOutsideError& error) { Warning(0, where, error.Text(name)); });
}

} // namespace xDebug
