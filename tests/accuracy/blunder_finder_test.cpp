/*
 * Tests the search for a single misread reading that would explain a check diagonal disagreeing
 * with its prediction. Each case builds the check from the true readings with PredictDiagonal and
 * falsifies one reading with WithLength. It then asks FindBlunders which reading, changed alone,
 * makes prediction and check agree. Suspects carry the solving value, a rank, a distance in
 * uncertainties and, where the change is a round slip, its kind. The asymmetric set keeps readings
 * from explaining a check alike, while the symmetric start values show ties, readings that cannot
 * explain a change, and readings the across diagonal cannot see.
 */
#include "accuracy/blunder_finder.h"

#include "accuracy_fixtures.h"
#include "geometry/reading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

namespace accuracy {
namespace {

// Unwraps the prediction. std::get throws std::bad_variant_access if the set has none, which fails
// the test.
double Predicted(const geometry::Measurements& m, CheckDiagonal diagonal)
{
    return std::get<double>(PredictDiagonal(m, diagonal));
}

// Keeps the rank-1 suspects in the search's order; more than one means the readings tie.
std::vector<Suspect> FirstRanked(const BlunderSearch& search)
{
    std::vector<Suspect> first;
    for (const Suspect& s : search.suspects)
        if (s.rank == 1)
            first.push_back(s);
    return first;
}

// One parameter case: a name that becomes the test's suffix, the reading to falsify, the slip, and
// the kind the search should name.
struct Slip {
    std::string name;
    geometry::Reading reading;
    double change; // true value minus reading
    MisreadingKind kind;
};

// Lets googletest print a failing case by its name, reading key and change instead of raw bytes.
void PrintTo(const Slip& slip, std::ostream* out)
{
    *out << slip.name << ": " << geometry::KeyOf(slip.reading) << " off by " << slip.change;
}

class MisreadOnce : public testing::TestWithParam<Slip> {};

// The check from bottom left to top right, measured right on the real plot;
// one reading taken wrong: that reading comes first, with the true value as
// its solution and the slip that explains it.
TEST_P(MisreadOnce, NamesTheMisreadReadingFirst)
{
    const Slip& slip = GetParam();
    const double check = Predicted(asymmetric, CheckDiagonal::BottomLeftToTopRight);
    const double truth = geometry::LengthOf(asymmetric, slip.reading);
    // The read value is the truth minus the change, so a positive change means the tape was read
    // short. For example, the left side 22 with change 1 is read as 21.
    const geometry::Measurements misread =
        geometry::WithLength(asymmetric, slip.reading, truth - slip.change);

    const BlunderSearch search =
        FindBlunders(misread, unknownTape, CheckDiagonal::BottomLeftToTopRight, check);

    ASSERT_FALSE(search.suspects.empty());
    EXPECT_TRUE(search.HasLikelyMisreading());
    const std::vector<Suspect> first = FirstRanked(search);
    const auto named = std::find_if(first.begin(), first.end(),
                                    [&](const Suspect& s) { return s.reading == slip.reading; });
    ASSERT_NE(named, first.end());
    // The solution must restore the true length. The distance in uncertainties must be near zero,
    // since the needed change is exactly the slip.
    EXPECT_NEAR(named->solution, truth, 1e-9);
    EXPECT_DOUBLE_EQ(named->read, truth - slip.change);
    ASSERT_TRUE(named->misreading.has_value());
    EXPECT_EQ(named->misreading->kind, slip.kind);
    EXPECT_NEAR(named->misreading->change, slip.change, 1e-12);
    EXPECT_LT(named->distanceInU, 1e-6);
    // The diagonal from bottom left to top right depends on every reading, so none is reported
    // unseen.
    EXPECT_TRUE(search.unseen.empty());
}

// Every reading is tried once a whole metre short and once a metre long. A half metre, a decimetre
// and swapped digits complete the kinds. For the swapped digits, 17 − 10.7 = 6.3 is the change.
// The lambda turns each case's name into the test's name suffix.
INSTANTIATE_TEST_SUITE_P(
    Asymmetric, MisreadOnce,
    testing::Values(
        Slip{"left_1m_short", geometry::Reading::Left, 1.0, MisreadingKind::WholeMetre},
        Slip{"left_1m_long", geometry::Reading::Left, -1.0, MisreadingKind::WholeMetre},
        Slip{"right_1m_short", geometry::Reading::Right, 1.0, MisreadingKind::WholeMetre},
        Slip{"right_1m_long", geometry::Reading::Right, -1.0, MisreadingKind::WholeMetre},
        Slip{"top_1m_short", geometry::Reading::Top, 1.0, MisreadingKind::WholeMetre},
        Slip{"top_1m_long", geometry::Reading::Top, -1.0, MisreadingKind::WholeMetre},
        Slip{"bottom_1m_short", geometry::Reading::Bottom, 1.0, MisreadingKind::WholeMetre},
        Slip{"bottom_1m_long", geometry::Reading::Bottom, -1.0, MisreadingKind::WholeMetre},
        Slip{"part_left_1m_short", geometry::Reading::PartLeft, 1.0, MisreadingKind::WholeMetre},
        Slip{"part_left_1m_long", geometry::Reading::PartLeft, -1.0, MisreadingKind::WholeMetre},
        Slip{"part_bottom_1m_short", geometry::Reading::PartBottom, 1.0,
             MisreadingKind::WholeMetre},
        Slip{"part_bottom_1m_long", geometry::Reading::PartBottom, -1.0,
             MisreadingKind::WholeMetre},
        Slip{"cross_piece_1m_short", geometry::Reading::CrossPiece, 1.0,
             MisreadingKind::WholeMetre},
        Slip{"cross_piece_1m_long", geometry::Reading::CrossPiece, -1.0,
             MisreadingKind::WholeMetre},
        Slip{"top_half_metre_short", geometry::Reading::Top, 0.5, MisreadingKind::HalfMetre},
        Slip{"cross_piece_10cm_long", geometry::Reading::CrossPiece, -0.1,
             MisreadingKind::Decimetre},
        // 17,00 on the ground read as 10,70.
        Slip{"right_digits_swapped", geometry::Reading::Right, 17.0 - 10.7,
             MisreadingKind::SwappedDigits}),
    [](const testing::TestParamInfo<Slip>& slip) { return slip.param.name; });

// The start values are the same plot seen from either side of the diagonal
// from bottom left to top right: left and bottom, top and right, and the two
// partial lengths explain a wrong check alike, so they tie.
TEST(FindBlunders, ListsReadingsThatTieTogether)
{
    // One metre added to the exact prediction: the readings are right and the check is a whole
    // metre off.
    const double check = Predicted(startValues, CheckDiagonal::BottomLeftToTopRight) + 1.0;
    const BlunderSearch search =
        FindBlunders(startValues, unknownTape, CheckDiagonal::BottomLeftToTopRight, check);

    // Returns rank 0 after a failed expectation when a reading is missing, so the comparisons
    // below fail instead of dereferencing the end.
    auto rankOf = [&](geometry::Reading reading) {
        const auto found = std::find_if(search.suspects.begin(), search.suspects.end(),
                                        [&](const Suspect& s) { return s.reading == reading; });
        EXPECT_NE(found, search.suspects.end());
        return found == search.suspects.end() ? 0 : found->rank;
    };
    EXPECT_EQ(rankOf(geometry::Reading::PartLeft), rankOf(geometry::Reading::PartBottom));
    EXPECT_EQ(rankOf(geometry::Reading::Top), rankOf(geometry::Reading::Right));
    EXPECT_NE(rankOf(geometry::Reading::PartLeft), rankOf(geometry::Reading::Top));
    // Misreading the left or the bottom side alone cannot lengthen this
    // diagonal by a metre within 0 … 40 m.
    EXPECT_EQ(search.unexplained,
              (std::vector<geometry::Reading>{geometry::Reading::Left, geometry::Reading::Bottom}));
}

// The corner triangle 5, 4, 6 read as 4, 4, 6 has the angle of 4, 5, 6:
// the two partial lengths explain the check equally well.
TEST(FindBlunders, TiesReadingsThatExplainTheCheckEquallyWell)
{
    // The check fits the true set, and the left partial length 5 is read as 4.
    const double check = Predicted(asymmetric, CheckDiagonal::BottomLeftToTopRight);
    const BlunderSearch search =
        FindBlunders(geometry::WithLength(asymmetric, geometry::Reading::PartLeft, 4.0),
                     unknownTape, CheckDiagonal::BottomLeftToTopRight, check);
    const std::vector<Suspect> first = FirstRanked(search);
    // Exactly two readings tie at rank 1, with the misread one first. Solving the bottom partial
    // length gives 5, which makes the triangle 4, 5, 6.
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].reading, geometry::Reading::PartLeft);
    EXPECT_EQ(first[1].reading, geometry::Reading::PartBottom);
    EXPECT_NEAR(first[1].solution, 5.0, 1e-9);
}

TEST(FindBlunders, NamesTheReadingsTheAcrossDiagonalCannotSee)
{
    // The bottom side 19 is read as 18 and then checked across from top left to bottom right.
    const geometry::Measurements misread =
        geometry::WithLength(asymmetric, geometry::Reading::Bottom, 18.0);
    const double check = Predicted(asymmetric, CheckDiagonal::TopLeftToBottomRight);
    const BlunderSearch search =
        FindBlunders(misread, unknownTape, CheckDiagonal::TopLeftToBottomRight, check);
    // Right and top are listed unseen in that order, and neither may appear as a suspect. The
    // bottom side must rank first.
    EXPECT_EQ(search.unseen,
              (std::vector<geometry::Reading>{geometry::Reading::Right, geometry::Reading::Top}));
    for (const Suspect& s : search.suspects)
        EXPECT_TRUE(s.reading != geometry::Reading::Top && s.reading != geometry::Reading::Right);
    ASSERT_FALSE(search.suspects.empty());
    EXPECT_EQ(search.suspects.front().reading, geometry::Reading::Bottom);
}

// The prediction need not be monotonic in a reading: every solution counts,
// and each makes prediction and check agree.
TEST(FindBlunders, KeepsEverySolutionOfAReading)
{
    // The cross piece 6 is read as 7. Two cross pieces solve the check, and each, put back into
    // the set, must reproduce the check within 1e-9 m.
    const geometry::Measurements misread =
        geometry::WithLength(asymmetric, geometry::Reading::CrossPiece, 7.0);
    const double check = Predicted(asymmetric, CheckDiagonal::BottomLeftToTopRight);
    const BlunderSearch search =
        FindBlunders(misread, unknownTape, CheckDiagonal::BottomLeftToTopRight, check);
    std::vector<double> crossPieces;
    for (const Suspect& s : search.suspects)
        if (s.reading == geometry::Reading::CrossPiece)
            crossPieces.push_back(s.solution);
    ASSERT_EQ(crossPieces.size(), 2u);
    for (double solution : crossPieces) {
        const geometry::Measurements solved =
            geometry::WithLength(misread, geometry::Reading::CrossPiece, solution);
        EXPECT_NEAR(Predicted(solved, CheckDiagonal::BottomLeftToTopRight), check, 1e-9);
        EXPECT_GE(solution, 0.0);
        EXPECT_LE(solution, 14.0);
    }
}

TEST(FindBlunders, RanksLikelySlipsFirstThenByTheSizeOfTheChange)
{
    // The top side 24 is read as 25. The loop checks the order pair by pair: ranks never fall, and
    // a suspect with a slip never follows one without. Within the same group, distances never
    // shrink.
    const double check = Predicted(asymmetric, CheckDiagonal::BottomLeftToTopRight);
    const BlunderSearch search =
        FindBlunders(geometry::WithLength(asymmetric, geometry::Reading::Top, 25.0), unknownTape,
                     CheckDiagonal::BottomLeftToTopRight, check);
    ASSERT_GT(search.suspects.size(), 3u);
    for (std::size_t i = 1; i < search.suspects.size(); ++i) {
        const Suspect& before = search.suspects[i - 1];
        const Suspect& after = search.suspects[i];
        EXPECT_GE(after.rank, before.rank);
        EXPECT_FALSE(!before.misreading && after.misreading);
        if (before.misreading.has_value() == after.misreading.has_value()) {
            EXPECT_LE(before.distanceInU, after.distanceInU);
        }
        // Without a slip, the distance is the size of the needed change in uncertainties. That is
        // the change divided by the combined uncertainty of the read length, not of the solution.
        if (!after.misreading) {
            EXPECT_DOUBLE_EQ(after.distanceInU, std::fabs(after.changeInU));
            const double u = unknownTape.UncertaintyOf(after.read).Combined();
            EXPECT_NEAR(after.changeInU, (after.solution - after.read) / u, 1e-9);
        }
    }
}

// A check 0.37 m off the start values: no reading explains that by a round
// slip within two uncertainties, so several readings could.
TEST(FindBlunders, SaysWhenNoSlipStandsOut)
{
    // An offset of 0.37 m is neither a whole metre, a half metre nor a decimetre. Suspects exist,
    // but none is a likely misreading.
    const double check = Predicted(startValues, CheckDiagonal::BottomLeftToTopRight) + 0.37;
    const BlunderSearch search =
        FindBlunders(startValues, unknownTape, CheckDiagonal::BottomLeftToTopRight, check);
    EXPECT_FALSE(search.suspects.empty());
    EXPECT_FALSE(search.HasLikelyMisreading());
}

} // namespace
} // namespace accuracy
