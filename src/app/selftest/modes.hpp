#pragma once

// One function per self-test; each prints its own lines and gives the exit status.
namespace tellura::selftest {

int run_service_selftest();
int run_store_selftest();
int run_login_selftest();
int run_crud_selftest();
int run_thumb_selftest();
int run_receipt_upload_selftest();
int run_receipts_raw_selftest();
int run_inzicht_selftest();
int run_savings_selftest();
int run_lists_selftest();
int run_i18n_selftest();
int run_language_preference_selftest();

} // namespace tellura::selftest
