/*
 * Checks TapeModel::UncertaintyOf, which splits a reading's uncertainty into two parts. The
 * independent part is the class's fixed limit over √3, combined by hypot with the model's second
 * value. The shared part is the per-metre limit times the started metres over √3.
 */
#include "accuracy/tape_model.h"

#include <gtest/gtest.h>

#include <cmath>

namespace accuracy {
namespace {

TEST(TapeModel, ClassLimitCountsPerStartedMetreAsARectangularDistribution)
{
    const double root3 = std::sqrt(3.0);
    struct Case {
        TapeClass tapeClass;
        double length;
        double fixed;
        double perMetre;
        double metres;
    };
    // Started metres are the magnitude rounded up: 20.01 counts 21, 0.3 counts 1, −7.5 counts 8
    // and 0 counts 0. Unknown takes class III's limits.
    const Case cases[] = {
        {TapeClass::I, 20.0, 0.0001, 0.0001, 20}, {TapeClass::II, 20.01, 0.0003, 0.0002, 21},
        {TapeClass::III, 0.3, 0.0006, 0.0004, 1}, {TapeClass::Unknown, 14.14, 0.0006, 0.0004, 15},
        {TapeClass::III, 0.0, 0.0006, 0.0004, 0}, {TapeClass::I, -7.5, 0.0001, 0.0001, 8},
    };
    for (const Case& c : cases) {
        const TapeModel tape{c.tapeClass, 0.01};
        const ReadingUncertainty u = tape.UncertaintyOf(c.length);
        EXPECT_DOUBLE_EQ(u.independent, std::hypot(c.fixed / root3, 0.01));
        EXPECT_DOUBLE_EQ(u.shared, c.perMetre * c.metres / root3);
        EXPECT_DOUBLE_EQ(u.Combined(), std::hypot(u.independent, u.shared));
    }
    // With a second value of 0, the independent part is the fixed limit over √3 alone.
    EXPECT_DOUBLE_EQ(TapeModel({TapeClass::I, 0.0}).UncertaintyOf(5).independent, 0.0001 / root3);
}

} // namespace
} // namespace accuracy
