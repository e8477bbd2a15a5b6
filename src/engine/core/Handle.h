#pragma once

#include "engine/core/Callback.h"

#include <concepts>

namespace korvi {

/// Ends the running hook, routine or queued call and logs a fault; the frame goes on.
[[noreturn]] void failOnAbsentObject(const char* where);

/// A weak reference to an `Owner`: a destroyed object counts as absent. `T` may be merely declared
/// wherever the handle is only stored. Test a handle that may be absent before using it.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Handle(U* object) : object_(object), existence_(object ? object->existence() : Lifetime{}) {}
    template <std::derived_from<T> U>
    Handle(U& object) : Handle(&object) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other) : Handle(other.get()) {}

    T* get() const { return existence_.expired() ? nullptr : object_; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (existence_.expired()) failOnAbsentObject(__PRETTY_FUNCTION__);
        return object_;
    }

    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& other) const { return get() == other.get(); }

private:
    T* object_ = nullptr;
    Lifetime existence_;
};

} // namespace korvi
