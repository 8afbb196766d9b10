// The bench's timber checks against hand calculations by the limit state
// method for timber (EN 1995-1-1), service class 1, permanent load:
// f_d = 0.6 f_k / 1.3, design load 1.35 x characteristic. The arithmetic of
// each case is in its comment.
#include "core/safety/TimberCheck.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace kvistborg;
using namespace kvistborg::timber;

TEST(TimberCheckTest, StrengthClassesAndDesignStrength)
{
    // EN 338: C24 f_m,k 24, f_c,0,k 21, E_0,mean 11,000, E_0,05 7,400;
    //         C16 f_m,k 16, f_c,0,k 17, E_0,mean 8,000, E_0,05 5,400.
    const Grade c24 = GradeOf(StrengthClass::C24);
    const Grade c16 = GradeOf(StrengthClass::C16);
    EXPECT_EQ(c24.bending, 24);
    EXPECT_EQ(c24.compression, 21);
    EXPECT_EQ(c24.modulus, 11000);
    EXPECT_EQ(c24.modulus05, 7400);
    EXPECT_EQ(c16.bending, 16);
    EXPECT_EQ(c16.modulus05, 5400);
    // 0.6 x 24 / 1.3 = 11.0769 N/mm2.
    EXPECT_NEAR(DesignStrength(24), 11.0769, 1e-4);
}

TEST(TimberCheckTest, StrutsInBendingByHand)
{
    struct Case {
        const char* name;
        double moment;  // characteristic, N mm
        Section section;
        StrengthClass strengthClass;
        double utilisation;
    };
    const Case cases[] = {
        // W = 45 x 95^2 / 6 = 67,687.5 mm3; sigma_d = 1.35 x 1,000,000 / 67,687.5
        // = 19.945 N/mm2; f_m,d = 0.6 x 24 / 1.3 = 11.077; 19.945 / 11.077 = 1.8006.
        {"45 x 95 C24 under 1 kNm", 1e6, {45, 95}, StrengthClass::C24, 1.8006},
        // W = 45 x 70^2 / 6 = 36,750 mm3; sigma_d = 1.35 x 200,000 / 36,750
        // = 7.3469; f_m,d = 0.6 x 16 / 1.3 = 7.3846; 7.3469 / 7.3846 = 0.9949:
        // just holds.
        {"45 x 70 C16 under 0.2 kNm", 2e5, {45, 70}, StrengthClass::C16, 0.9949},
        // The 2000 x 800 x 800 tank (1,490 kg) on the 45 x 45 bench: each of the
        // two lengthwise struts takes q = 1490 x 9.81 / 2 / 2000 = 3.6542 N/mm
        // over spans of L = (2000 - 45) / 2 = 977.5 mm; M = q L^2 / 8 =
        // 436,454 N mm; W = 45^3 / 6 = 15,187.5; sigma_k = 28.74 N/mm2 (above
        // f_m,k = 24), sigma_d = 38.80; 38.80 / 11.077 = 3.5024.
        {"the big tank's strut", 3.6542250 * 977.5 * 977.5 / 8, {45, 45}, StrengthClass::C24, 3.5024},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(BendingUtilisation(c.moment, c.section, GradeOf(c.strengthClass)), c.utilisation, 1e-4);
    }
    // A strut of no section holds nothing.
    EXPECT_GT(BendingUtilisation(1, {0, 45}, GradeOf(StrengthClass::C24)), 1e9);
    EXPECT_EQ(BendingUtilisation(0, {45, 45}, GradeOf(StrengthClass::C24)), 0);
}

TEST(TimberCheckTest, CreepAddsSixTenthsAndCanGovern)
{
    // Span 1000 mm, 3 mm at once: 3 / (1000 / 300) = 0.90; with creep
    // 3 x 1.6 = 4.8 mm, 4.8 / (1000 / 250) = 1.20: the final one governs
    // and the strut sags too far although its first sag is within limits.
    const Deflection d = CheckDeflection(3, 1000);
    EXPECT_DOUBLE_EQ(d.instantaneous, 3);
    EXPECT_NEAR(d.final, 4.8, 1e-12);
    EXPECT_NEAR(d.utilisation, 1.2, 1e-12);
    // 1 mm over 1000: 0.3 at once, 1.6 / 4 = 0.4 in the end.
    EXPECT_NEAR(CheckDeflection(1, 1000).utilisation, 0.4, 1e-12);
}

TEST(TimberCheckTest, LegBucklingByHand)
{
    // 45 x 45 C24, 600 mm pin-ended: i = 45 / sqrt(12) = 12.990 mm,
    // lambda = 600 / 12.990 = 46.19, lambda_rel = 46.19 / pi x sqrt(21 / 7400)
    // = 0.7832; k = 0.5 (1 + 0.2 (0.7832 - 0.3) + 0.7832^2) = 0.8550;
    // k_c = 1 / (0.8550 + sqrt(0.8550^2 - 0.7832^2)) = 0.8347.
    const Grade c24 = GradeOf(StrengthClass::C24);
    EXPECT_NEAR(BucklingFactor(600, 45, c24), 0.8347, 1e-4);
    // Under 10 kN: sigma_c,d = 1.35 x 10,000 / 2,025 = 6.667 N/mm2;
    // k_c f_c,0,d = 0.8347 x 0.6 x 21 / 1.3 = 8.090; 6.667 / 8.090 = 0.8240.
    EXPECT_NEAR(CompressionUtilisation(10000, 600, {45, 45}, c24), 0.8240, 1e-4);
    // A stocky leg does not buckle: lambda_rel <= 0.3 for 100 mm of 45 x 45
    // (lambda = 7.70, lambda_rel = 0.13), so k_c = 1.
    EXPECT_EQ(BucklingFactor(100, 45, c24), 1);
    // The thinner side governs: a 45 x 95 leg buckles about its 45 mm.
    EXPECT_NEAR(CompressionUtilisation(10000, 600, {95, 45}, c24),
                1.35 * 10000 / (95 * 45) / (0.8347 * DesignStrength(21)), 1e-3);
}

}  // namespace
