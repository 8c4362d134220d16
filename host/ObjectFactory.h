// The engine's object factory: print classes registered under the class names
// that the print template uses, each through an allocator that the factory owns,
// so that the engine can create a print object from a name alone.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/BaseObject.h"

namespace tarq::print2 {

class ObjectAllocatorBase {
public:
    virtual ~ObjectAllocatorBase() = default;
    // A new, unreferenced object.
    virtual BaseObject* create() const = 0;
    // Called by the factory on every object it created, before the engine uses it.
    virtual void initInstance(BaseObject& instance) const { static_cast<void>(instance); }
};

template <class T>
class ObjectAllocator : public ObjectAllocatorBase {
public:
    ~ObjectAllocator() override = default;
    BaseObject* create() const override { return new T(); }
};

// Not meant as a base: the destructor is not virtual.
class ObjectFactory final {
public:
    ObjectFactory() = default;
    ObjectFactory(const ObjectFactory&) = delete;
    ObjectFactory& operator=(const ObjectFactory&) = delete;
    // Frees the allocators; objects already created live on through their pointers.
    ~ObjectFactory() = default;

    // Null for an unknown name.
    virtual BaseIntrusivePtr<BaseObject> createObject(const std::string& className) const {
        const auto it = allocators_.find(className);
        if (it == allocators_.end()) {
            return nullptr;
        }
        BaseIntrusivePtr<BaseObject> object(it->second->create());
        it->second->initInstance(*object);
        return object;
    }
    virtual bool isRegistered(const std::string& className) const { return allocators_.count(className) != 0; }
    // In the order of registration.
    virtual std::vector<std::string> getClassNames() const { return order_; }
    // Takes ownership of the allocator in every case; a name already registered
    // keeps its first allocator and the answer is false.
    virtual bool registerAllocator(const std::string& className, ObjectAllocatorBase* allocator) {
        std::unique_ptr<ObjectAllocatorBase> owned(allocator);
        if (owned == nullptr || isRegistered(className)) {
            return false;
        }
        allocators_.emplace(className, std::move(owned));
        order_.push_back(className);
        return true;
    }

    template <class T>
    bool registerClass(const std::string& className) {
        return registerAllocator(className, new ObjectAllocator<T>());
    }

private:
    std::map<std::string, std::unique_ptr<ObjectAllocatorBase>> allocators_;
    std::vector<std::string> order_;
};

}  // namespace tarq::print2
