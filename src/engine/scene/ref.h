#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

class Entity;

namespace detail {

struct Handle {
    std::uint32_t slot = 0;  ///< slot 0 is never filled
    std::uint32_t generation = 0;
};

struct Slot {
    Entity* entity = nullptr;
    std::uint32_t generation = 0;
};

class CopyMap;

inline std::vector<Slot> slots(1);
inline const CopyMap* copyInProgress = nullptr;

/// The handle of the copy, if `handle` leads into the tree that is being copied.
Handle Repoint(Handle handle);
[[noreturn]] void RaiseEmptyRef(const std::type_info& type);

}  // namespace detail

/// Anything that a `Ref` can point at: an object or a component.
class Entity {
public:
    virtual ~Entity();
    Entity& operator=(const Entity&) = delete;

    /// Names it for the log.
    virtual std::string Describe() const = 0;

protected:
    Entity();
    Entity(const Entity& original);

private:
    template <class T>
    friend class Ref;
    friend class detail::CopyMap;

    detail::Handle handle_;
};

/// A reference that reads as empty once its target is destroyed. Using an empty one is a fault.
/// When a tree of objects is copied, every `Ref` in its components that leads into the tree leads into the copy.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : handle_(target ? static_cast<const Entity*>(target)->handle_ : detail::Handle()) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    Ref(const Ref& other) : handle_(detail::copyInProgress ? detail::Repoint(other.handle_) : other.handle_) {}
    Ref(Ref&&) noexcept = default;
    Ref& operator=(const Ref&) = default;
    Ref& operator=(Ref&&) noexcept = default;
    ~Ref() = default;

    /// Null when empty. Good until the end of the frame: keep the `Ref`, not the pointer.
    T* Get() const { return static_cast<T*>(Target()); }
    explicit operator bool() const { return Target() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) detail::RaiseEmptyRef(typeid(T));
        return *target;
    }

    /// Empty references are all equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Target() == b.Target(); }

private:
    Entity* Target() const {
        const detail::Slot& slot = detail::slots[handle_.slot];
        return slot.generation == handle_.generation ? slot.entity : nullptr;
    }

    detail::Handle handle_;
};

/// A field that a copy of its component does not inherit, such as a handle into a system: the copy starts afresh.
template <class T>
class Transient {
public:
    Transient() = default;
    Transient(const Transient& /*original*/) {}
    Transient& operator=(const Transient&) = delete;
    ~Transient() = default;

    T& operator*() { return value_; }
    const T& operator*() const { return value_; }
    T* operator->() { return &value_; }
    const T* operator->() const { return &value_; }

private:
    T value_{};
};

}  // namespace engine
