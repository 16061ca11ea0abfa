/// Statics that live for one run of the game: made at first use, dropped with the `Application`.
/// There is no other mutable static, which is what lets a test restart the game in one process.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

/// What all `PerRun` values share. Main thread only.
class PerRunBase {
public:
    PerRunBase(const PerRunBase&) = delete;
    PerRunBase& operator=(const PerRunBase&) = delete;

    /// Ends the run: drops every value, the youngest first.
    static void DropAll();

protected:
    PerRunBase() = default;
    ~PerRunBase();
    void NoteMade();

private:
    virtual void Drop() = 0;

    static inline PerRunBase* youngest = nullptr;
    PerRunBase* older = nullptr;
};

/// Declared as a static and used like a pointer: `static inline PerRun<int> lives{3}; --*lives;`
template <class T>
class PerRun final : public PerRunBase {
public:
    PerRun() : make([] { return std::make_unique<T>(); }) {}
    explicit PerRun(T initial)
        : make([initial = std::move(initial)] { return std::make_unique<T>(initial); }) {}

    T& operator*() {
        if (!value) [[unlikely]] {
            value = make();
            NoteMade();
        }
        return *value;
    }
    T* operator->() { return &**this; }

    /// The value if this run has made it, else null.
    T* IfMade() { return value.get(); }

private:
    void Drop() override { value.reset(); }

    std::function<std::unique_ptr<T>()> make;
    std::unique_ptr<T> value;
};

/// A singleton's static instance: `static inline PerRunRef<Tent> Instance;`. Every object dies
/// with its run and so empties the `Ref`; the name only says that the static is meant.
template <class T>
using PerRunRef = Ref<T>;

}  // namespace engine
