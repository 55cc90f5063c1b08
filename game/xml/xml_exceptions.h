#pragma once
// The exceptions every operation of the XML library raises. Each names the
// node, the operation and the item, so that a reader of game data that asked
// for a required item says exactly what was missing:
//
//     try { hp = unit.GetInt("hp"); }
//     catch (const DXML::DXMLException& e) { Game::ReportError(where, e.what()); }
#include <exception>

#include "base/string.h"
#include "game/game_api.h"

namespace DXML {

class Node;
class Value;

class GAME_API DXMLException : public std::exception {
public:
    explicit DXMLException(const string& message);
    // The prefix followed by the other exception's text.
    DXMLException(const string& prefix, const std::exception& other);
    DXMLException(const DXMLException&) = default;
    ~DXMLException() override;

    const char* what() const noexcept override;

private:
    string message_;
};

// An empty name or an index outside a list.
class GAME_API EInvalidArgument : public DXMLException {
public:
    EInvalidArgument(const Node& node, const char* text, const char* method);
    EInvalidArgument(const Node& node, int index, int count, const char* method);
};

// A value of another type than the one asked for.
class GAME_API EInvalidType : public DXMLException {
public:
    EInvalidType(const Node& node, const Value& value, int askedType, const char* method);
};

class GAME_API EValueNotFound : public DXMLException {
public:
    EValueNotFound(const Node& node, const char* valueName, const char* method);
};

class GAME_API ENodeNotFound : public DXMLException {
public:
    ENodeNotFound(const Node& node, const char* nodeText, const char* method);
};

// For callers that check the name of a node they were handed.
class GAME_API ENodeNameCheckFailed : public DXMLException {
public:
    ENodeNameCheckFailed(const Node& node, const char* requiredName);
};

class GAME_API EFileIOException : public DXMLException {
public:
    using DXMLException::DXMLException;
};

class GAME_API ESyntaxError : public DXMLException {
public:
    using DXMLException::DXMLException;
};

} // namespace DXML
