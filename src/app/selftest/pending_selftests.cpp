/*
 * Gives seven of the self-test modes a body that only reports "Error: not built yet" on standard
 * error and returns status 1. A program can link just one definition of each mode.
 */
#include "app/selftest/console.hpp"
#include "app/selftest/modes.hpp"

namespace tellura::selftest {

int run_login_selftest()
{
    return creation_failure("not built yet");
}
int run_crud_selftest()
{
    return creation_failure("not built yet");
}
int run_thumb_selftest()
{
    return creation_failure("not built yet");
}
int run_receipt_upload_selftest()
{
    return creation_failure("not built yet");
}
int run_inzicht_selftest()
{
    return creation_failure("not built yet");
}
int run_savings_selftest()
{
    return creation_failure("not built yet");
}
int run_lists_selftest()
{
    return creation_failure("not built yet");
}

} // namespace tellura::selftest
