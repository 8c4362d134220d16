// The base of every object the print engine creates or holds: an intrusive
// reference count that BaseIntrusivePtr keeps, and a dump for diagnostics. The
// last release deletes the object through its virtual destructor.
#pragma once

#include <atomic>
#include <string>

#include <boost/intrusive_ptr.hpp>

namespace tarq::print2 {

class BaseObject {
public:
    BaseObject() = default;
    // A copy is a new object: it starts without references.
    BaseObject(const BaseObject&) : references_(0) {}
    BaseObject& operator=(const BaseObject&) { return *this; }
    virtual ~BaseObject() = default;

    // A short description of the object for the engine's diagnostics.
    virtual std::string dump() const { return "BaseObject"; }

    long getReferenceCount() const { return references_.load(); }

    friend void intrusive_ptr_add_ref(const BaseObject* object) { object->references_.fetch_add(1); }
    friend void intrusive_ptr_release(const BaseObject* object) {
        if (object->references_.fetch_sub(1) == 1) {
            delete object;
        }
    }

private:
    mutable std::atomic<long> references_{0};
};

template <class T>
using BaseIntrusivePtr = boost::intrusive_ptr<T>;

}  // namespace tarq::print2
