#pragma once

#include "engine/core/Object.h"

namespace engine {

/// Whom a timer or a listener belongs to: any address, usually `this`. An `Object` is also watched, so that its
/// callbacks end with it and it stays alive while one of them runs. Any other owner cancels its own.
class Owner {
public:
    template <class T>
    Owner(const T* address) {
        if constexpr (std::derived_from<T, Object>) {
            _object = address;
            _identity = _object;
        } else {
            _identity = address;
        }
    }
    template <class T>
    Owner(const Ref<T>& object) : Owner(object.get()) {}

    const void* identity() const { return _identity; }
    const Object* object() const { return _object; }

private:
    const void* _identity = nullptr;
    const Object* _object = nullptr;
};

/// An `Owner` as it is kept beside a callback.
class WatchedOwner {
public:
    explicit WatchedOwner(Owner owner) : _object(owner.object()), _watched(owner.object() != nullptr) {}

    bool isGone() const { return _watched && !_object; }
    Ref<const Object> hold() const { return _object.lock(); }

private:
    Weak<const Object> _object;
    bool _watched;
};

} // namespace engine
