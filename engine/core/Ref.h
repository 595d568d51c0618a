#pragma once

#include <utility>

namespace engine {

// Base of everything that has several owners. Only Ref touches the count.
class RefCounted {
public:
    RefCounted() = default;
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;
    virtual ~RefCounted() = default;

    bool isShared() const { return owners_ > 1; }

private:
    template <class T>
    friend class Ref;

    void retain() const { ++owners_; }
    void release() const;

    mutable int owners_ = 0;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object_(object) {
        if (object_) object_->retain();
    }
    template <class Derived>
    Ref(const Ref<Derived>& other) : Ref(other.get()) {}
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~Ref() {
        if (object_) object_->release();
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    T* object_ = nullptr;
};

// Keeps the object alive until the end of the frame.
void autorelease(Ref<const RefCounted> object);
void drainAutoreleased();

// A new object that lives until the end of the frame, and longer if something adopts it.
template <class T, class... Arguments>
T* make(Arguments&&... arguments) {
    T* object = new T(std::forward<Arguments>(arguments)...);
    autorelease(object);
    return object;
}

}  // namespace engine
