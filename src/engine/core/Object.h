#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>

namespace engine {

/// Base of everything that is shared by reference count. Create one with `make`, hold it with `Ref` or `Weak`.
/// The last `Ref` to go destroys the object at once.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int referenceCount() const { return _references; }
    /// The most derived C++ class, without its namespace.
    std::string className() const;
    /// How many objects exist. A figure that keeps growing is a leak.
    static int liveCount();

private:
    template <class T>
    friend class Ref;
    template <class T>
    friend class Weak;

    void addReference() const { ++_references; }
    void dropReference() const;
    std::shared_ptr<const bool> aliveFlag() const;

    // Starts at one, so that a constructor may hand `this` around, and a static instance is never deleted.
    mutable int _references = 1;
    mutable std::shared_ptr<bool> _alive;
};

/// A strong handle. It converts from and to `T*`, and can be a member while `T` is only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : Ref(pointer, pointer) {}
    Ref(const Ref& other) : Ref(other._pointer, other._counted) {}
    Ref(Ref&& other) noexcept { swap(other); }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (_counted)
            _counted->dropReference();
    }

    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    /// Takes over the reference that a newly allocated object starts with.
    static Ref adopt(T* fresh) {
        Ref handle;
        handle._pointer = fresh;
        handle._counted = fresh;
        return handle;
    }

    T* get() const { return _pointer; }
    T* operator->() const { return _pointer; }
    T& operator*() const { return *_pointer; }
    operator T*() const { return _pointer; }
    void reset() { Ref().swap(*this); }

    /// The same object as a `U`; null when it is none.
    template <class U>
    Ref<U> as() const {
        return dynamic_cast<U*>(_pointer);
    }

private:
    Ref(T* pointer, const Object* counted) : _pointer(pointer), _counted(counted) {
        if (_counted)
            _counted->addReference();
    }

    void swap(Ref& other) noexcept {
        std::swap(_pointer, other._pointer);
        std::swap(_counted, other._counted);
    }

    T* _pointer = nullptr;
    const Object* _counted = nullptr;
};

/// A handle that keeps nothing alive, and reads as null from the moment its object starts to be destroyed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* pointer) : _pointer(pointer) {
        if (const Object* object = pointer)
            _alive = object->aliveFlag();
    }
    template <class U>
    requires std::convertible_to<U*, T*> Weak(const Ref<U>& strong) : Weak(strong.get()) {}

    T* get() const { return _alive && *_alive ? _pointer : nullptr; }
    Ref<T> lock() const { return get(); }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }
    void reset() { *this = Weak(); }

private:
    T* _pointer = nullptr;
    std::shared_ptr<const bool> _alive;
};

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return Ref<T>::adopt(new T(std::forward<Args>(args)...));
}

/// Wraps `callback` so that it does nothing once `owner` is gone, and so that `owner` outlives each call.
template <class Callback>
auto whileAlive(Object* owner, Callback callback) {
    return [owner = Weak<Object>(owner), callback = std::move(callback)](auto&&... args) {
        if (const auto held = owner.lock())
            callback(std::forward<decltype(args)>(args)...);
    };
}

} // namespace engine
