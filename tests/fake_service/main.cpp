// tellura-fake-service: the fake service with demo data on 127.0.0.1, for trying the program locally.
//
//   tellura-fake-service [--port N] [--access-token-lifetime SECONDS] [--two-factor-lifetime SECONDS]
//                        [--start-day DAY] [--quiet]
//
// --two-factor-lifetime sets how long a sign-in that waits for its second factor stays open (default 300).
// --start-day gives the demo account a budget period that starts on that day (1 to 31).
// Prints the bound port alone on the first line of standard output, then one line per request on standard
// error (method and path only: never headers, bodies or query values). Stops on SIGTERM or SIGINT.
// SIGUSR1 ends every session on the service side, so the program's next token renewal is refused.
#include "fake_service/fake_service.hpp"

#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <mutex>
#include <optional>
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
    std::cerr << "usage: tellura-fake-service [--port N] [--access-token-lifetime SECONDS] "
                 "[--two-factor-lifetime SECONDS] [--start-day DAY] [--quiet]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    using tellura::testing::FakeService;

    long port = 0;
    long lifetime = 900;
    long two_factor_lifetime = 300;
    std::optional<long> start_day;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if ((arg == "--port" || arg == "--access-token-lifetime") && i + 1 < argc) {
            const auto value = parse_number(argv[++i], arg == "--port" ? 65535 : 31'536'000);
            if (!value) {
                return usage();
            }
            (arg == "--port" ? port : lifetime) = *value;
        } else if (arg == "--two-factor-lifetime" && i + 1 < argc) {
            const auto value = parse_number(argv[++i], 86'400);
            if (!value) {
                return usage();
            }
            two_factor_lifetime = *value;
        } else if (arg == "--start-day" && i + 1 < argc) {
            start_day = parse_number(argv[++i], 31);
            if (!start_day || *start_day < 1) {
                return usage();
            }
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
    sigaddset(&stop_signals, SIGUSR1);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

    std::unique_ptr<FakeService> service;
    tellura::testing::DemoData demo;
    try {
        service = std::make_unique<FakeService>(FakeService::Options{static_cast<std::uint16_t>(port), true});
        demo = tellura::testing::DemoData::load(service->state());
    } catch (const std::exception& e) {
        std::cerr << "tellura-fake-service: " << e.what() << '\n';
        return 1;
    }
    service->state().set_access_token_lifetime(std::chrono::seconds(lifetime));
    service->state().set_two_factor_lifetime(std::chrono::seconds(two_factor_lifetime));
    if (start_day) {
        service->state().set_custom_start_day(demo.demo_user_id, static_cast<int>(*start_day));
    }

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
    while (sigwait(&stop_signals, &received) == 0 && received == SIGUSR1) {
        service->state().end_all_sessions();
        std::cerr << "tellura-fake-service: every session ended\n";
    }
    std::cerr << "tellura-fake-service: stopping\n";
    service->stop();
    return 0;
}
