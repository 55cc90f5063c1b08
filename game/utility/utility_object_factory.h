#pragma once
// Objects made by class name: for a base class T, the factory maps class
// names to creators, each of which makes one concrete subclass of T. Every
// instance of the factory is reached through its one global pointer, null
// until the first class registers; its definition sits in one source file
// of the base class's owner:
//
//     template <> Utility::ObjectFactory<Game::AI::Task, string>*
//         Utility::ObjectFactory<Game::AI::Task, string>::instance = nullptr;
//
//     using Factory = Utility::ObjectFactory<Game::AI::Task, string>;
//     Factory::RegisterClass<WaitingTask>("WaitingTask", new Game::AI::TaskCreator<WaitingTask>);
//     std::unique_ptr<Game::AI::Task> task(Factory::instance->Create("WaitingTask"));
//     Factory::instance->Create("Nope");   // throws EClassNotFound "Class Nope not found"
//     Factory::UnregisterClass("WaitingTask");   // the last name: the factory goes
#include <map>
#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "base/debug.h"
#include "base/string.h"

namespace Utility {

// Makes one concrete class of T.
template <class T>
class BaseObjectCreator {
public:
    virtual ~BaseObjectCreator() = default;
    // A new object; the caller owns it.
    virtual T* Create() const = 0;
    // The class name.
    virtual string GetName() const = 0;
    // A static text of the class name, or null.
    virtual const char* GetClassName() const = 0;
};

// Derived by its default constructor; no static class name.
template <class Derived, class T>
class TrivialConstructorObjectCreator : public BaseObjectCreator<T> {
public:
    explicit TrivialConstructorObjectCreator(string name = string()) : name_(std::move(name)) {}
    T* Create() const override { return new Derived; }
    string GetName() const override { return name_; }
    const char* GetClassName() const override { return nullptr; }

private:
    string name_;
};

template <class T, class Key = string>
class ObjectFactory {
public:
    class EClassNotFound : public std::runtime_error {
    public:
        explicit EClassNotFound(const Key& name) : std::runtime_error("Class " + name + " not found") {}
    };
    class EDublicateError : public std::runtime_error {
    public:
        EDublicateError(const Key& name, const string& type)
            : std::runtime_error("Class " + name + " already registered with alias " + type)
        {
        }
    };

    ObjectFactory() = default;
    ObjectFactory(const ObjectFactory&) = delete;
    ObjectFactory& operator=(const ObjectFactory&) = delete;
    virtual ~ObjectFactory() = default;

    // Takes the creator of Derived under the name; a name registered
    // already: the creator is deleted and EDublicateError thrown.
    template <class Derived>
    void Register(const Key& name, BaseObjectCreator<T>* creator)
    {
        std::unique_ptr<BaseObjectCreator<T>> owned(creator);
        if (creators_.count(name))
            throw EDublicateError(name, xDebug::TypeName(typeid(Derived)));
        index_.emplace(name, owned.get());
        creators_.emplace(name, std::move(owned));
        names_.push_back(name);
    }
    // Deletes the name's creator; an unknown name throws EClassNotFound.
    void Unregister(const Key& name)
    {
        const auto found = creators_.find(name);
        if (found == creators_.end())
            throw EClassNotFound(name);
        index_.erase(name);
        creators_.erase(found);
        for (auto it = names_.begin(); it != names_.end(); ++it)
            if (*it == name) {
                names_.erase(it);
                break;
            }
    }
    // A new object of the name's class (the caller owns it); an unknown
    // name throws EClassNotFound.
    T* Create(const Key& name) const
    {
        const auto found = index_.find(name);
        if (found == index_.end())
            throw EClassNotFound(name);
        return found->second->Create();
    }
    // The name's creator, or null.
    const BaseObjectCreator<T>* Find(const Key& name) const
    {
        const auto found = index_.find(name);
        return found == index_.end() ? nullptr : found->second;
    }
    // The registered names in registration order.
    const std::vector<Key>& Names() const { return names_; }

    // The registration protocol: the factory is made on the first class,
    // then the creator registered (EDublicateError passes to the caller).
    template <class Derived>
    static void RegisterClass(const Key& name, BaseObjectCreator<T>* creator)
    {
        if (!instance)
            instance = new ObjectFactory;
        instance->template Register<Derived>(name, creator);
    }
    // Unregisters the name; the factory goes with its last name. Nothing
    // without a factory.
    static void UnregisterClass(const Key& name)
    {
        if (!instance)
            return;
        instance->Unregister(name);
        if (instance->names_.empty()) {
            delete instance;
            instance = nullptr;
        }
    }

    // The instance, defined once in its base class owner's source file.
    static ObjectFactory* instance;

private:
    // Ordered by name; they own the creators.
    std::map<Key, std::unique_ptr<BaseObjectCreator<T>>> creators_;
    // The same creators by hashed name: a creation looks its name up here.
    std::unordered_map<Key, BaseObjectCreator<T>*> index_;
    std::vector<Key> names_;
};

}  // namespace Utility
