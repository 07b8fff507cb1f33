#pragma once

#include <cassert>
#include <type_traits>
#include <utility>
#include <variant>

namespace tellura {

// Failures are values: every fallible operation of the core returns a Result instead of throwing.
// (std::expected would do, but it needs C++23.)
template <typename E> struct Failure {
    E error;
};

template <typename E> Failure<std::decay_t<E>> fail(E&& error)
{
    return {std::forward<E>(error)};
}

template <typename T, typename E> class [[nodiscard]] Result {
public:
    Result(T value)
        : state_(std::in_place_index<0>, std::move(value))
    {
    }
    template <typename F>
    requires std::is_convertible_v<F, E> Result(Failure<F> failure)
        : state_(std::in_place_index<1>, E(std::move(failure.error)))
    {
    }

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() &
    {
        assert(ok());
        return std::get<0>(state_);
    }
    const T& value() const&
    {
        assert(ok());
        return std::get<0>(state_);
    }
    T&& value() &&
    {
        assert(ok());
        return std::get<0>(std::move(state_));
    }
    const E& error() const
    {
        assert(!ok());
        return std::get<1>(state_);
    }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

private:
    std::variant<T, E> state_;
};

// Result of an operation that yields nothing but can fail.
struct Unit {
    friend bool operator==(Unit, Unit) = default;
};

template <typename E> using Status = Result<Unit, E>;

} // namespace tellura
