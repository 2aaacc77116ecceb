#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/guard.h"
#include "engine/scene/ref.h"

namespace engine {

/// Something to call that dies with its owner, an object or a component. Calling an empty one does nothing, and a
/// fault inside it ends only that call. It may replace itself while it runs.
///
///     Callback<int> a{this, &Door::Knock};                             // a member function
///     Callback<int> b{door, [](Door& self, int times) { ... }};        // a function that is handed the owner
///     Callback<int> c{this, [this](int times) { ... }};                // any other function
///
/// When the owner is copied along with the callback, the first two kinds call the copy and the third does nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <std::derived_from<Entity> Owner, class Function>
    Callback(Owner& owner, Function function) : owner_(&owner), call_(Bind(owner, std::move(function))) {}
    template <std::derived_from<Entity> Owner, class Function>
    Callback(Owner* owner, Function function) : Callback(*owner, std::move(function)) {}
    template <class Owner, class Function>
    Callback(const Ref<Owner>& owner, Function function) : Callback(*owner, std::move(function)) {}

    explicit operator bool() const { return static_cast<bool>(owner_); }
    bool IsOwnedBy(const Entity* owner) const { return owner_.Get() == owner; }

    void operator()(Args... args) const {
        Entity* owner = owner_.Get();
        if (!owner) return;
        const auto running = call_;
        Guard(owner, "a callback", [&] { (*running)(*owner, args...); });
    }

private:
    using Call = std::function<void(Entity&, Args...)>;

    template <class Owner, class Function>
    static std::shared_ptr<const Call> Bind(Owner& owner, Function function) {
        return std::make_shared<const Call>([function, madeFor = &owner](Entity& self, Args... args) mutable {
            if constexpr (std::invocable<Function&, Owner&, Args...>) {
                std::invoke(function, static_cast<Owner&>(self), args...);
            } else if (&self == madeFor) {
                function(args...);
            }
        });
    }

    Ref<Entity> owner_;
    std::shared_ptr<const Call> call_;
};

/// Calls its listeners in the order they were added. A copy starts without listeners.
template <class... Args>
class Event {
public:
    /// Takes what `Callback` takes. One added during a call waits for the next.
    template <class Owner, class Function>
    void Listen(Owner&& owner, Function function) {
        Listen(Callback<Args...>(owner, std::move(function)));
    }
    void Listen(Callback<Args...> listener) {
        if (*depth_ == 0) std::erase_if(*listeners_, [](const auto& old) { return !old; });
        listeners_->push_back(std::move(listener));
    }

    /// Drops every listener of that owner.
    void Forget(const Entity* owner) {
        for (auto& listener : *listeners_)
            if (listener.IsOwnedBy(owner)) listener = nullptr;
    }
    void Clear() {
        for (auto& listener : *listeners_) listener = nullptr;
    }

    void operator()(Args... args) {
        ++*depth_;
        for (std::size_t i = 0, count = listeners_->size(); i < count; ++i) (*listeners_)[i](args...);
        --*depth_;
    }

private:
    Transient<std::vector<Callback<Args...>>> listeners_;
    Transient<int> depth_;  ///< calls under way
};

}  // namespace engine
