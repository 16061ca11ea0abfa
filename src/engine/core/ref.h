/// `Ref<T>`: the one way to keep an object or a component. It is a slot and a generation, so it
/// turns empty once its target is gone and never reaches whatever takes the slot afterwards.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace engine {

/// Thrown by using an empty `Ref`.
class EmptyRefError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// The base of everything that a `Ref` can point at. Main thread only.
class Referent {
public:
    Referent(const Referent&) = delete;
    Referent& operator=(const Referent&) = delete;
    virtual ~Referent();

protected:
    Referent();

private:
    template <class T>
    friend class Ref;

    struct Id {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;  ///< No live target has 0.
    };
    struct Slot {
        Referent* target = nullptr;
        std::uint32_t generation = 1;
    };

    static Referent* Resolve(Id id) {
        return id.generation != 0 && slots[id.slot].generation == id.generation
                   ? slots[id.slot].target
                   : nullptr;
    }
    [[noreturn]] static void ThrowEmpty(bool wasSet);

    // The table outlives every run, so that a `Ref` from one run is empty in the next.
    static inline std::vector<Slot> slots;
    static inline std::vector<std::uint32_t> freeSlots;

    Id refId;
};

/// Cheap to copy and to test. A field may be a `Ref` to a type that is only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) id = static_cast<const Referent*>(target)->refId;
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.Get()) {}

    /// The target, or null.
    T* Get() const { return static_cast<T*>(Referent::Resolve(id)); }
    T& operator*() const {
        T* target = Get();
        if (!target) Referent::ThrowEmpty(id.generation != 0);
        return *target;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return Referent::Resolve(id) != nullptr; }

    /// All empty references are equal.
    bool operator==(const Ref& other) const {
        return Referent::Resolve(id) == Referent::Resolve(other.id);
    }

private:
    Referent::Id id;
};

}  // namespace engine
