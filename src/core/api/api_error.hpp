#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace tellura::api {

// The failure of every service call. The carried descriptions of Network and Decode are for logs and
// tests only; the window shows display_text(), which is Dutch in every language.
class ApiErrorKind {
public:
    // No answer: connection, TLS, time-out or a request that could not be built.
    struct Network {
        std::string description;
        friend bool operator==(const Network&, const Network&) = default;
    };
    // The service answered 401, or the session could not be renewed.
    struct Unauthorized {
        friend bool operator==(const Unauthorized&, const Unauthorized&) = default;
    };
    // Any other status outside 200..299.
    struct Server {
        std::uint16_t status = 0;
        std::string message;
        friend bool operator==(const Server&, const Server&) = default;
    };
    // A 2xx answer whose body could not be read or decoded.
    struct Decode {
        std::string description;
        friend bool operator==(const Decode&, const Decode&) = default;
    };

    using Variant = std::variant<Network, Unauthorized, Server, Decode>;

    ApiErrorKind(Network value)
        : value_(std::move(value))
    {
    }
    ApiErrorKind(Unauthorized value)
        : value_(value)
    {
    }
    ApiErrorKind(Server value)
        : value_(std::move(value))
    {
    }
    ApiErrorKind(Decode value)
        : value_(std::move(value))
    {
    }

    static ApiErrorKind network(std::string description) { return Network{std::move(description)}; }
    static ApiErrorKind unauthorized() { return Unauthorized{}; }
    static ApiErrorKind server(std::uint16_t status, std::string message)
    {
        return Server{status, std::move(message)};
    }
    static ApiErrorKind decode(std::string description) { return Decode{std::move(description)}; }

    bool is_network() const { return std::holds_alternative<Network>(value_); }
    bool is_unauthorized() const { return std::holds_alternative<Unauthorized>(value_); }
    bool is_server() const { return std::holds_alternative<Server>(value_); }
    bool is_decode() const { return std::holds_alternative<Decode>(value_); }

    // Null unless the error is of that variant.
    const Network* as_network() const { return std::get_if<Network>(&value_); }
    const Server* as_server() const { return std::get_if<Server>(&value_); }
    const Decode* as_decode() const { return std::get_if<Decode>(&value_); }

    const Variant& variant() const { return value_; }

    // The text the window shows for this failure.
    std::string display_text() const;

    // For logs: the variant and its description or status, never a body.
    std::string log_text() const;

    friend bool operator==(const ApiErrorKind&, const ApiErrorKind&) = default;

private:
    Variant value_;
};

inline constexpr const char* kNetworkErrorText =
    "Geen verbinding — controleer je internet en probeer opnieuw.";
inline constexpr const char* kUnauthorizedErrorText = "Niet ingelogd";
inline constexpr const char* kDecodeErrorText = "Er ging iets mis. Probeer het opnieuw.";

} // namespace tellura::api
