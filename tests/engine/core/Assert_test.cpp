/*
 * Checks that a failed ENGINE_ASSERT ends the process, printing its condition and then its reason
 * to stderr.
 */
#include "engine/core/Assert.h"

#include <gtest/gtest.h>

namespace {

int checkedHalf(int n) {
    ENGINE_ASSERT(n % 2 == 0, "only even counts are halved");
    return n / 2;
}

} // namespace

TEST(AssertDeathTest, AFailedAssertStopsWithItsConditionAndReason) {
    EXPECT_EQ(checkedHalf(8), 4);
    EXPECT_DEATH(checkedHalf(7), "n % 2 == 0.*only even counts are halved");
}
