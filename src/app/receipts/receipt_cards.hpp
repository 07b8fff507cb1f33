#pragma once

#include "app/window/rows.hpp"
#include "core/records/receipts.hpp"

#include <QImage>
#include <QList>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tellura::app {

// The page lays receipts out three to a row; the last row is completed with filler cards.
inline constexpr int kReceiptCardsPerGroup = 3;

// The path under "/api/receipts/" whose picture a card shows, or none. A PDF has no picture; a thumbnail
// path that is present wins even when empty (the service means "no thumbnail" then, not "use the original").
std::optional<std::string> receipt_picture_path(const ReceiptItemDto& receipt);

// "05-03-2024  ·  Anna", "door Anna", "05-03-2024" or "".
std::string receipt_meta_text(const std::optional<std::string>& date,
                              const std::optional<std::string>& uploaded_by_name);

ReceiptCardData receipt_card_of(const ReceiptItemDto& receipt, const std::optional<QImage>& picture);

// The receipts three by three in the service's order. `pictures` pairs with `receipts` by position; a
// missing entry counts as no picture.
QList<ReceiptGroupData> receipt_groups_of(const std::vector<ReceiptItemDto>& receipts,
                                          const std::vector<std::optional<QImage>>& pictures);

} // namespace tellura::app
