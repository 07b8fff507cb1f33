#pragma once

#include "core/net/http_types.hpp"
#include "core/util/result.hpp"

namespace tellura::net {

// Blocking HTTP over libcurl's easy interface, called from worker threads. Safe to use from any number of
// threads at once: each thread keeps its own easy handle, whose connection cache lets later calls on that
// thread reuse a kept-alive connection.
//
// Only http and https are spoken, certificates are always checked, redirects are never followed and a
// failed call is never retried.
class HttpTransport {
public:
    explicit HttpTransport(TransportOptions options = {});

    // A failure means that no answer arrived at all. Once the status and headers have arrived the result is
    // an HttpResponse, with `body_error` set when the body then failed.
    Result<HttpResponse, TransportError> perform(const HttpRequest& request) const;

    const TransportOptions& options() const { return options_; }

private:
    TransportOptions options_;
};

} // namespace tellura::net
