#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace korvi {

/// Expires when its owner ends.
using Lifetime = std::weak_ptr<const void>;

/// A function tied to an owner. Made by `Owner::bind` or `unowned`; converts to any fitting `Callback`.
template <class Function>
struct Bound {
    Lifetime lifetime;
    Function function;
};

Lifetime wholeRun();

/// For static functions, and lambdas that capture nothing that can die.
template <class Function>
Bound<Function> unowned(Function function) {
    return {wholeRun(), std::move(function)};
}

/// A call for later that is safe to keep: it does nothing when empty or once its owner has ended.
/// The function may take all of the arguments, or none.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
    requires std::is_invocable_v<Function&, Args...> || std::is_invocable_v<Function&> Callback(Bound<Function> bound)
        : lifetime_(std::move(bound.lifetime)) {
        if constexpr (std::is_invocable_v<Function&, Args...>)
            function_ = std::move(bound.function);
        else
            function_ = [function = std::move(bound.function)](const Args&...) mutable { function(); };
    }

    void operator()(Args... args) const {
        if (!*this) return;
        const auto running = function_; // the call may replace or destroy this callback
        running(std::forward<Args>(args)...);
    }

    explicit operator bool() const { return !lifetime_.expired(); }
    const Lifetime& lifetime() const { return lifetime_; }

private:
    Lifetime lifetime_;
    std::function<void(Args...)> function_;
};

} // namespace korvi
