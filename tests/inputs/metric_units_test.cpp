// The page's values in metric units: converted from the value the page prints,
// then rounded as the unit says.
#include "inputs/metric_units.h"

#include <gtest/gtest.h>

namespace nbl::inputs {
namespace {

TEST(MetricUnits, PageValuesConvertedFromWhatThePagePrints) {
  // 1115 ft/sec is 339.852 m/s; 59240 ft-lbs/in^3 is 4901.3 J/cm^3; 3.937
  // inches is 99.9998 mm.
  EXPECT_EQ(page_value_text(1115, PageUnit::Velocity, true), "340");
  EXPECT_EQ(page_value_text(1115, PageUnit::Velocity, false), "1115");
  EXPECT_EQ(page_value_text(59240, PageUnit::KeDensity, true), "4901");
  EXPECT_EQ(page_value_text(3.937f, PageUnit::Length, true), "100");
  EXPECT_EQ(page_value_text(1.5f, PageUnit::Length, true), "38.1");
  EXPECT_EQ(page_value_text(-1996, PageUnit::Velocity, true), "-608");
  EXPECT_EQ(page_value_text(0.9476f, PageUnit::None, true), "0.9476");
  EXPECT_EQ(page_value_text(2.840192e37f, PageUnit::Velocity, true), "8.656905E+36");
}

}  // namespace
}  // namespace nbl::inputs
