#pragma once

namespace tellura::net {

// Shutdown switch: ends every running transfer (within about a second, through libcurl's progress
// callback) and makes every later one end at once with TransportErrorKind::Aborted. Thread-safe.
void abort_all_transfers();

// Whether abort_all_transfers() has been called (and not undone).
bool transfers_aborted();

// Lets transfers run again; for tests that abort and then continue in the same process.
void reset_transfer_abort();

} // namespace tellura::net
