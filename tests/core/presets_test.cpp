// The command line's presets as read, beyond what the controls can hold.
#include "core/presets.h"

#include <gtest/gtest.h>

#include <variant>

namespace {

TEST(PresetReading, TenthsOverflowingAnIntStayExact) {
    const Preset preset = ParsePreset("s2=2147483647,5");
    const auto* satellite = std::get_if<SatellitePreset>(&preset);
    ASSERT_NE(satellite, nullptr);
    EXPECT_EQ(satellite->group, 1);
    EXPECT_EQ(satellite->tenths, 21474836475LL);
}

} // namespace
