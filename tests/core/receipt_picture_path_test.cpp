/*
 * Checks which receipt picture paths is_safe_receipt_picture_path lets through, using one table it
 * must accept and one it must refuse.
 */
#include "core/api/endpoints/receipt_picture_path.hpp"

#include <gtest/gtest.h>

namespace tellura::api {
namespace {

TEST(ReceiptPicturePath, AcceptsThePathsTheServiceHandsOut)
{
    // Dots are refused only as a whole segment "..", so "..jpg" and "x..y/z" pass.
    for (const std::string_view path : {"thumb/42.jpg", "7/receipt-2025-03-01.pdf", "bon_é.png", "a/./b.jpg",
                                        "..jpg", "x..y/z", "%41.png"}) {
        EXPECT_TRUE(is_safe_receipt_picture_path(path)) << path;
    }
}

TEST(ReceiptPicturePath, RefusesWhatCouldLeaveTheFolderOrChangeTheRequest)
{
    using namespace std::string_view_literals;
    // The sv suffix matters for "a\0b": a view built from the plain literal would end at the zero
    // byte and test "a" instead.
    const std::string_view refused[] = {
        ""sv,        "..",        "../userDetails", "a/../../x",     "a/..",
        "%2e%2e/x",  "a/%2E%2e",  "..%2fx",         "a?b",           "a#b",
        "a\\b",      "..\\x",     "a%5c..",         "a b",           "a\tb",
        "a\nb",      "a%0Ab",     "a%20b",          "a\0b"sv,        "a\x7f",
        "a\xC2\x85", "a\xC2\xA0", "a\xE2\x80\x83",  "a\xE3\x80\x80", "\xFF\xFE",
        "a%3fb",     "a%23b",
    };
    for (const std::string_view path : refused) {
        EXPECT_FALSE(is_safe_receipt_picture_path(path)) << path;
    }
}

} // namespace
} // namespace tellura::api
