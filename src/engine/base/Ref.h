// References that cannot dangle: a `Ref` reads as empty once its target is destroyed.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <typeinfo>

namespace zv {

// Anything that can be the target of a `Ref` or own a subscription. A copy is a new object with its own life.
class Object {
public:
    Object() = default;
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { EndLife(); }

    const std::shared_ptr<bool>& Life() const { return life; }

protected:
    void EndLife() { *life = false; }

private:
    std::shared_ptr<bool> life = std::make_shared<bool>(true);
};

std::string TypeName(const std::type_info& type);  // As written in the code, for messages.
[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

// `T` may be only declared wherever the reference is stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : target(object), life(object ? object->Life() : nullptr) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return life && *life ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!Get()) ThrowEmptyRef(typeid(T*));
        return target;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target = nullptr;
    std::shared_ptr<bool> life;
};

}  // namespace zv
