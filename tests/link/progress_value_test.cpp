#include "link/tracker_link.h"

#include <gtest/gtest.h>

namespace vormel {
namespace {

struct TProgressCase {
    int Address;
    int LastAddress;
    int Expected;
};

class ProgressValueTest : public ::testing::TestWithParam<TProgressCase> {};

TEST_P(ProgressValueTest, RoundsToNearestWithHalvesToEven) {
    const TProgressCase& c = GetParam();
    EXPECT_EQ(ProgressValue(c.Address, c.LastAddress), c.Expected)
        << c.Address << " of 0.." << c.LastAddress;
}

INSTANTIATE_TEST_SUITE_P(KnownValues, ProgressValueTest,
                         ::testing::Values(
                             // First and last of a transfer.
                             TProgressCase{0, 127, 0}, TProgressCase{127, 127, 100},
                             TProgressCase{0, 8, 0}, TProgressCase{8, 8, 100},
                             // Below and above a half.
                             TProgressCase{3, 127, 2}, // 2.36
                             TProgressCase{2, 127, 2}, // 1.57
                             TProgressCase{1, 3, 33},  // 33.3
                             TProgressCase{2, 3, 67},  // 66.7
                             // Exact halves go to the even neighbour, up or down.
                             TProgressCase{1, 8, 12},      // 12.5
                             TProgressCase{3, 8, 38},      // 37.5
                             TProgressCase{5, 8, 62},      // 62.5
                             TProgressCase{7, 8, 88},      // 87.5
                             TProgressCase{1, 200, 0},     // 0.5
                             TProgressCase{3, 200, 2},     // 1.5
                             TProgressCase{199, 200, 100}, // 99.5
                             TProgressCase{1, 40, 2},      // 2.5
                             // A transfer of address 0 alone is complete after its one request.
                             TProgressCase{0, 0, 100}));

} // namespace
} // namespace vormel
