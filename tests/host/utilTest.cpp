/*
 * Checks small utilities by example: converting text to numbers and back, splitting it, matching
 * entity types against patterns, and calling lists of callbacks. The tests share no state.
 */
#include "host/util/callbackList.h"
#include "host/util/entityType.h"
#include "host/util/text.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

using testing::ElementsAre;

TEST(Text, EveryDoubleReadsBackExactly)
{
    using Limits = std::numeric_limits<double>;
    for (double const value : {0.1, -0.0, 1e15, 1.0 / 3, Limits::max(), Limits::denorm_min(), -Limits::infinity()}) {
        auto const read = DtString(value).toDouble();
        EXPECT_EQ(read, value);
        // -0.0 equals 0.0, so the comparison above would not notice a lost sign. NaN equals
        // nothing, not even itself, and is tested on its own below.
        EXPECT_EQ(std::signbit(read.value()), std::signbit(value));
    }
    EXPECT_TRUE(std::isnan(DtString(Limits::quiet_NaN()).toDouble().value()));
    EXPECT_EQ(DtString(100000.0), "100000");
}

TEST(Text, StrictReadsRefuseWhatLeadingReadsAccept)
{
    EXPECT_EQ(DtString(" +12x").toInt(), std::nullopt);
    EXPECT_EQ(DtString(" +12x").leadingInt(), 12);
    // A negative number is refused rather than wrapped round to a large one.
    EXPECT_EQ(DtString("-1").toUInt(), std::nullopt);
    EXPECT_EQ(DtString("x1").leadingDouble(), 0);
}

TEST(Text, SplittingKeepsEmptyFields)
{
    // Three separators make four fields, the empty ones at both ends included.
    EXPECT_THAT(DtString(";a;;").tokenize(';'), ElementsAre("", "a", "", ""));
}

TEST(EntityType, MinusOneMatchesAnyValue)
{
    DtEntityType const tank("1:1:225:1:1:3:0");
    EXPECT_TRUE(tank.matchPattern(DtEntityType("1:1:-1:1:-1:-1:-1")));
    EXPECT_FALSE(tank.matchPattern(DtEntityType("1:2:-1:-1:-1:-1:-1")));
    // The unreadable second field and the four absent ones become 0, not the wildcard -1.
    EXPECT_EQ(DtEntityType("1:x:3").string(), "1:0:3:0:0:0:0");
}

TEST(CallbackList, ACallbackRemovedDuringARoundIsNotCalled)
{
    struct Round {
        DtCallbackList<> callbacks;
        int calls = 0;
        static void count(void* round) { ++static_cast<Round*>(round)->calls; }
        static void dropCount(void* round) { static_cast<Round*>(round)->callbacks.remove(count, round); }
    } round;

    round.callbacks.add(Round::count, &round);
    round.callbacks.add(Round::dropCount, &round);
    round.callbacks.invoke();
    EXPECT_EQ(round.calls, 1);

    // Added again, count now stands behind dropCount, which removes it before its turn, so the
    // number of calls stays at 1.
    round.callbacks.add(Round::count, &round);
    round.callbacks.invoke();
    EXPECT_EQ(round.calls, 1);
}
