#pragma once

#include <filesystem>
#include <functional>
#include <optional>

namespace tellura::app {

// The file-open dialog through which the user chooses a receipt. An interface so that the add action can be
// driven without a window system (tests give it a scripted picker).
class ReceiptFilePicker {
public:
    // The chosen file, or nothing when the dialog was closed without a choice.
    using Done = std::function<void(std::optional<std::filesystem::path>)>;

    virtual ~ReceiptFilePicker() = default;

    // UI thread. Opens the dialog and returns without waiting for it; `done` runs later on the UI thread,
    // exactly once per call while the picker exists.
    virtual void pick(Done done) = 0;
};

// The dialog's title and its one filter; Dutch in every language.
inline constexpr const char* kReceiptDialogTitle = "Kies een bonnetje";
inline constexpr const char* kReceiptDialogFilter = "Bonnetje (*.jpg *.jpeg *.png *.webp *.pdf)";

} // namespace tellura::app
