/*
 * Writes the self-test lines, each joined with its line break into one fwrite call and then
 * flushed. creation_failure uses the same path and returns 1, which the self-tests pass on as
 * their exit status.
 */
#include "app/selftest/console.hpp"

#include <cstdio>
#include <string>

namespace tellura::selftest {
namespace {

void write_line(std::FILE* stream, std::string_view line)
{
    std::string text(line);
    text.push_back('\n');
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

} // namespace

void print_line(std::string_view line)
{
    write_line(stdout, line);
}

void print_error_line(std::string_view line)
{
    write_line(stderr, line);
}

int creation_failure(std::string_view description)
{
    print_error_line(std::string("Error: ").append(description));
    return 1;
}

} // namespace tellura::selftest
