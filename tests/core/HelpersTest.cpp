/*
 * Pins down how small shared helpers behave on missing keys, ties and limits: an ordered pair
 * table, list lookups and the price multiplier. The tables are built afresh in each test, whereas
 * the price multiplier is static state, so it is set again before each price.
 */
#include <gmock/gmock.h>

#include "core/Dictionary2.h"
#include "core/Extension.h"
#include "core/model/GameEconomy.h"

namespace zv {
namespace {

using testing::ElementsAre;

TEST(Dictionary2Test, FindsTheEarliestPairAndFallsBackToTheFirst) {
    Dictionary2<std::string, int> table;
    EXPECT_THROW(table.Get("A"), std::out_of_range);
    table.Add("A", 1);
    table.Add("B", 2);
    table.Add("A", 3);
    table.Set("C", 9);

    EXPECT_EQ(table.Get("A"), 1);
    EXPECT_EQ(table.Get("B"), 2);
    // Set on the absent key C added nothing, so Get falls back to the first pair, A with 1.
    EXPECT_EQ(table.Get("C"), 1);
    EXPECT_FALSE(table.Contains("C"));
    table.Remove("A");
    EXPECT_THAT(table.GetKeys(), ElementsAre("B", "A"));
    EXPECT_THAT(table.GetValues(), ElementsAre(2, 3));
}

TEST(Dictionary2Test, AddingSharesPairsWhereCopyingDoesNot) {
    Dictionary2<int, int> source, joined;
    source.Add(1, 10);
    joined.Add(source);
    const Dictionary2<int, int> copy = source;

    // Joined holds the same pair objects and sees 11, while the copy made earlier keeps 10.
    source.Set(1, 11);

    EXPECT_EQ(joined.Get(1), 11);
    EXPECT_EQ(copy.Get(1), 10);
}

TEST(ExtensionTest, WeightedNumbersGatherInTheMiddle) {
    const std::pair<float, double> cases[] = {{0, 29.29}, {0.25f, 50}, {0.5f, 0}, {0.75f, 50}, {1, 70.71}};
    for (const auto& [draw, expected] : cases) EXPECT_NEAR(Extension::WeightedNumber(0, 100, draw), expected, 0.01);
}

TEST(ExtensionTest, LookupsReportTheFirstMatchOrNone) {
    const std::vector<char> all{'a', 'b', 'c'};
    EXPECT_THAT(Extension::getIndOfParts(all, {'c', 'x'}), ElementsAre(2, -1));
    EXPECT_THAT(Extension::getPartsOfInd(all, {2, -1, 0, 3}), ElementsAre('c', 'a'));
    EXPECT_THAT(Extension::smallest(std::array{3.f, 1.f, 1.f}), ElementsAre(1, 1));
    EXPECT_THAT(Extension::biggest(std::array{2.f, 5.f, 5.f}), ElementsAre(5, 1));
}

TEST(GameEconomyTest, PricesRoundHalfToEvenWithinTheLimits) {
    struct Case {
        float multiplier;
        int base, charged;
    };
    // 150.5 goes down to 150 and 151.5 up to 152, both even. 900 is cut to 500 and 50 raised to
    // 100.
    for (const Case& c :
         {Case{0.5f, 301, 150}, {0.5f, 303, 152}, {9, 100, 500}, {0, 5000, 500}, {1, 50, 100}, {1, 250, 250}}) {
        GameEconomy::SetPriceMultiplier(c.multiplier);
        EXPECT_EQ(GameEconomy::ApplyPriceMultiplier(c.base), c.charged) << c.multiplier << " x " << c.base;
    }
}

}  // namespace
}  // namespace zv
