// tellura-fake-service: the fake service with demo data on 127.0.0.1, for trying the program locally.
//
//   tellura-fake-service [--port N] [--access-token-lifetime SECONDS] [--quiet]
//
// Prints the bound port alone on the first line of standard output, then one line per request on standard
// error (method and path only: never headers, bodies or query values). Stops on SIGTERM or SIGINT.
#include "fake_service/fake_service.hpp"

#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <mutex>
#include <pthread.h>
#include <string_view>

namespace {

std::optional<long> parse_number(std::string_view text, long max)
{
    long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < 0 || value > max) {
        return std::nullopt;
    }
    return value;
}

int usage()
{
    std::cerr << "usage: tellura-fake-service [--port N] [--access-token-lifetime SECONDS] [--quiet]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    using tellura::testing::FakeService;

    long port = 0;
    long lifetime = 900;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if ((arg == "--port" || arg == "--access-token-lifetime") && i + 1 < argc) {
            const auto value = parse_number(argv[++i], arg == "--port" ? 65535 : 31'536'000);
            if (!value) {
                return usage();
            }
            (arg == "--port" ? port : lifetime) = *value;
        } else if (arg == "--quiet") {
            quiet = true;
        } else {
            return usage();
        }
    }

    // Block the stop signals before any thread starts, so that every thread inherits the mask and only
    // sigwait below receives them.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGTERM);
    sigaddset(&stop_signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

    std::unique_ptr<FakeService> service;
    try {
        service = FakeService::with_demo_data({static_cast<std::uint16_t>(port), true});
    } catch (const std::exception& e) {
        std::cerr << "tellura-fake-service: " << e.what() << '\n';
        return 1;
    }
    service->state().set_access_token_lifetime(std::chrono::seconds(lifetime));

    if (!quiet) {
        auto out = std::make_shared<std::mutex>();
        // A pass-through route sees every request; only the path is written, queries and bodies are the
        // user's data and headers carry tokens.
        service->on_call("*", "*", [out](const tellura::testing::LoggedRequest& request) {
            std::lock_guard lock(*out);
            std::cerr << request.method << ' ' << request.path << '\n';
            return std::optional<tellura::testing::ScriptedResponse>();
        });
    }

    std::cout << service->port() << std::endl; // flushed: the run script reads it while we keep running
    std::cerr << "tellura-fake-service: serving demo data on " << service->base_url() << " (user \"demo\")\n";

    int received = 0;
    sigwait(&stop_signals, &received);
    std::cerr << "tellura-fake-service: stopping\n";
    service->stop();
    return 0;
}
