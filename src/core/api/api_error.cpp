/*
 * Turns a failure into text by visiting the variant it holds, once for the window and once for the
 * logs. Both visits handle the four alternatives by type, so a new alternative does not compile
 * until it has a text in each.
 */
#include "core/api/api_error.hpp"

#include "core/api/status_text.hpp"

namespace tellura::api {

namespace {
// Joins several lambdas into one callable; the using line makes their call operators overloads, so
// std::visit picks one by the alternative's type.
template <class... F> struct Overloaded : F... {
    using F::operator()...;
};
template <class... F> Overloaded(F...) -> Overloaded<F...>;
} // namespace

std::string ApiErrorKind::display_text() const
{
    // Only Server carries its own message to the window.
    return std::visit(Overloaded{
                          [](const Network&) { return std::string(kNetworkErrorText); },
                          [](const Unauthorized&) { return std::string(kUnauthorizedErrorText); },
                          [](const Server& s) { return s.message; },
                          [](const Decode&) { return std::string(kDecodeErrorText); },
                      },
                      value_);
}

std::string ApiErrorKind::log_text() const
{
    return std::visit(Overloaded{
                          [](const Network& n) { return "network: " + n.description; },
                          [](const Unauthorized&) { return std::string("unauthorized"); },
                          [](const Server& s) { return "server status " + status_number(s.status); },
                          [](const Decode& d) { return "decode: " + d.description; },
                      },
                      value_);
}

} // namespace tellura::api
