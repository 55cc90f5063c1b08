#pragma once
// What a document loads through and saves through: one reader or writer per
// form, made for one load or save. Each holds the name of its source or
// target for messages; "<?}" stands for a missing name.
#include "base/string.h"
#include "game/game_api.h"

namespace DXML {

class Node;

// Nodes nest at most this deep in a file that is read; deeper is an error.
constexpr int maxReadDepth = 1000;

class GAME_API IReader {
public:
    explicit IReader(const char* name) : name_(name) {}
    virtual ~IReader();
    // Builds a tree and puts its root into the slot (left alone when the
    // source holds none). The root goes into the slot before its content is
    // read: after an error the caller owns, and drops, what was built.
    virtual void Load(Node*& root) = 0;
    // The name, or "<?}".
    const char* GetName() const;

protected:
    const char* name_;
};

class GAME_API IWriter {
public:
    explicit IWriter(const char* name) : name_(name) {}
    virtual ~IWriter();
    // Writes the whole document; a null root writes an empty one.
    virtual void Write(const Node* root) = 0;
    const char* GetName() const;

protected:
    // Throws ESyntaxError for a name that holds a NUL byte: no form gives
    // such a name back whole, so no write of one may pass for a success.
    void CheckName(const string& name) const;

    const char* name_;
};

} // namespace DXML
