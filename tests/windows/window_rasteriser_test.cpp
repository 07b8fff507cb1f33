#include "core/platform/window_rasteriser.hpp"

#include <gtest/gtest.h>

namespace tellura {
namespace {

using platform::Rasteriser;
using platform::window_rasteriser;

// The tests run under Wine without a display, where the graphics interface lists no adapter: the question
// goes through DXGI all the same and ends in "cannot be told", which leaves the renderer choice to Qt.
TEST(WindowsRasteriser, WithoutAnAdapterNothingCanBeTold)
{
    EXPECT_EQ(window_rasteriser("windows"), Rasteriser::Unknown);
    EXPECT_EQ(window_rasteriser("xcb"), Rasteriser::Unknown) << "only Windows windows are asked about";
}

} // namespace
} // namespace tellura
