#pragma once
// File-name filters by extension and a collector of the files of a folder
// that pass them (the GUI's lists of one kind of file).
//
//     FileUtils::FileSelector saves(new FileUtils::FileMaskFilter(".sav"), "save", false);
//     saves.Scan();
//     for (const string& file : saves.results) ...   // "save\Slot1.sav", ...
#include <memory>
#include <vector>

#include "base/string.h"
#include "game/game_api.h"
#include "game/stdlib/stdlib_file_utils.h"

namespace FileUtils {

class GAME_API IFilter {
public:
    virtual string GetDescription() const = 0;
    // Gives the name the filter's extension.
    virtual void ApplyExtension(string& name) const = 0;
    virtual bool Accept(const char* name) const = 0;
    // The filter as a file dialog's filter: the description, a zero, "*."
    // and the extension (cut to the room left, no zero after it); the count
    // written up to and including the first zero. The buffer holds at least
    // the description, its zero and "*.".
    virtual int GetFilterString(char* buffer, int size) const = 0;
    virtual ~IFilter();
};

// Accepts the names with one extension, with or without its leading '.'.
class GAME_API FileMaskFilter : public IFilter {
public:
    explicit FileMaskFilter(const char* extension) : extension_(extension) {}

    // The extension without one leading '.', then " - files".
    string GetDescription() const override;
    void ApplyExtension(string& name) const override;
    bool Accept(const char* name) const override;
    int GetFilterString(char* buffer, int size) const override;

private:
    string extension_;
};

// The files of a folder that one of its filters accepts (all files with
// no filter), collected once by Scan in the order they are found.
class GAME_API FileSelector : public FileApplierInterface {
public:
    // Adopts the filter when there is one.
    FileSelector(IFilter* filter, const char* folder, bool recursive);

    // The first call collects; later calls do nothing.
    void Scan();
    // Collects the path (or only its file name) once, when a filter accepts it.
    void Apply(const string& path) override;

    bool fullPath = true;
    string folder;
    strings results;
    std::vector<std::unique_ptr<IFilter>> filters;
    bool recursive = false;
    // The sub-folder levels a recursive scan enters.
    int depth = 10;

private:
    bool dirty_ = true;
};

} // namespace FileUtils
