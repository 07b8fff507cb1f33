#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

namespace tellura::app {

// How a file dialog ended: with a file, closed without a choice by the user, or never shown at all (which the
// add reports as a failure, never as the user's cancel).
struct ReceiptPick {
    enum class Kind { Chosen, Cancelled, Unavailable };
    Kind kind = Kind::Cancelled;
    std::filesystem::path file; // Chosen
    std::string reason;         // Unavailable: why, for the log

    static ReceiptPick chosen(std::filesystem::path file) { return {Kind::Chosen, std::move(file), {}}; }
    static ReceiptPick cancelled() { return {}; }
    static ReceiptPick unavailable(std::string reason) { return {Kind::Unavailable, {}, std::move(reason)}; }
};

// The file-open dialog through which the user chooses a receipt. An interface so that the add action can be
// driven without a window system (tests give it a scripted picker).
class ReceiptFilePicker {
public:
    using Done = std::function<void(ReceiptPick)>;

    virtual ~ReceiptFilePicker() = default;

    // UI thread. Opens the dialog and returns without waiting for it; `done` runs later on the UI thread,
    // exactly once per call while the picker exists.
    virtual void pick(Done done) = 0;
};

// The dialog's title and its one filter; Dutch in every language.
inline constexpr const char* kReceiptDialogTitle = "Kies een bonnetje";
inline constexpr const char* kReceiptDialogFilter = "Bonnetje (*.jpg *.jpeg *.png *.webp *.pdf)";

} // namespace tellura::app
