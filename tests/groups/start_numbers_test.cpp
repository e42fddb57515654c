/*
 * Checks the proposal that spreads club members over the start numbers. lfdnr_autom gets one club
 * name per list row and returns an order indexed by start number - 1 whose values are list rows,
 * along with the rows it could not place and any message. Fixed examples pin down exact results,
 * and a search over all club sizes up to 20 members checks the general rule that every member is
 * either placed or reported missing.
 */
#include <gtest/gtest.h>

#include "support/qt_print.h"

#include <QStringList>
#include <functional>
#include <vector>

#include "groups/start_numbers.h"

using groups::lfdnr_autom;
using groups::StartNumberProposal;

namespace {

// Handed to every call; the one message text checked below does not contain it.
const QString kMail = QStringLiteral("hilfe@example.org");

// Clubs given as one letter per member: 'a'..'z' a club of that letter, '-' no club, digits
// one-member clubs of their own ("Solo1" ...).
QStringList clubs(const char* letters) {
    // "a-1" gives "TTC a", an empty name and "Solo1". A digit may appear only once in a list,
    // since a second one would name the same club again.
    QStringList out;
    for (const char* c = letters; *c; ++c) {
        if (*c == '-')
            out << QString();
        else if (*c >= '0' && *c <= '9')
            out << QStringLiteral("Solo%1").arg(QLatin1Char(*c));
        else
            out << QStringLiteral("TTC %1").arg(QLatin1Char(*c));
    }
    return out;
}

}  // namespace

// The worked examples: each list of clubs and the order of list rows it must give, start number
// 1 first (-1: no member on that number).
TEST(StartNumberProposal, ReproducesTheWorkedExamples) {
    // In `order` the place is the start number and the value the list row. For "aabb", {2, 0, 1,
    // 3} puts row 2 on number 1 and row 3 on number 4, so club b holds 1 and 4 and club a holds 2
    // and 3.
    struct Case {
        const char* what;
        const char* clubs;
        std::vector<int> order;
    };
    const Case cases[] = {
        {"A, A, B, B give B, A, A, B", "aabb", {2, 0, 1, 3}},
        {"two of one club at 1 and 2 in a group of 10 meet in round 1",
         "aa--------",
         {0, 2, 3, 4, 5, 6, 7, 8, 9, 1}},
        {"a club of four in a group of 8 takes 2 to 5 in list order",
         "a-a--a-a",
         {1, 0, 2, 5, 7, 3, 4, 6}},
        {"three of one club at 1, 9, 10 take 4, 5, 6; number 2 stays",
         "a1234567aa",
         {2, 1, 3, 0, 8, 9, 4, 5, 6, 7}},
        {"two clubs of three: the first gets 2, 8, 9, the second 4, 5, 6",
         "aaabbb----",
         {6, 0, 7, 3, 4, 5, 8, 1, 2, 9}},
        {"the same when the second club's name sorts first",
         "zzzbbb----",
         {6, 0, 7, 3, 4, 5, 8, 1, 2, 9}},
        {"a group of 3: the pair takes 2 and 3", "aa-", {2, 0, 1}},
        {"a group of 3 whose first member is alone keeps it on 1", "1aa", {0, 1, 2}},
        {"a member alone at 1 comes back by exchange with one without a club",
         "0bbbcc----",
         {0, 6, 4, 1, 2, 3, 7, 5, 8, 9}},
    };
    for (const Case& c : cases) {
        const QStringList list = clubs(c.clubs);
        const StartNumberProposal p = lfdnr_autom(list, kMail);
        EXPECT_TRUE(p.changed) << c.what;
        EXPECT_EQ(p.order, c.order) << c.what;
        EXPECT_TRUE(p.complete()) << c.what;
        EXPECT_TRUE(p.messages.empty()) << c.what;
    }
}

TEST(StartNumberProposal, ClubsAreTheSameWhateverTheirCaseAndTrailingBlanks) {
    const QStringList list = {QStringLiteral("TTC Mainz"), QStringLiteral("ttc mainz   "),
                              QStringLiteral("SV Nord"), QStringLiteral("sv nord")};
    // The same order as for "aabb" in the examples, so both spellings count as one club.
    EXPECT_EQ(lfdnr_autom(list, kMail).order, (std::vector<int>{2, 0, 1, 3}));
}

TEST(StartNumberProposal, TooManyOfOneClubIsToldAndLeavesTheRestWithoutNumbers) {
    const StartNumberProposal p = lfdnr_autom(clubs("aaaaaaabbb"), kMail);
    ASSERT_TRUE(p.changed);
    // The seven members of the large club take 2 to 8. Numbers 1, 9 and 10 stay at -1, and rows 7,
    // 8 and 9 are returned as unplaced.
    EXPECT_EQ(p.order, (std::vector<int>{-1, 0, 1, 2, 3, 4, 5, 6, -1, -1}));
    EXPECT_EQ(p.unplaced, (std::vector<int>{7, 8, 9}));
    EXPECT_FALSE(p.complete());
    ASSERT_EQ(p.messages.size(), 1u);
    const platform::Message& m = p.messages.front();
    EXPECT_EQ(m.text, QStringLiteral(
                          "Nicht möglich !\n\nZu viele vom selben Verein !    Bitte abbrechen !"));
    EXPECT_EQ(m.kind, platform::Message::Kind::Timed);
    EXPECT_EQ(m.timeoutMs, 2000);
    EXPECT_TRUE(m.title.isEmpty());
}

TEST(StartNumberProposal, NothingToSeparateLeavesTheListAsItWas) {
    // No members, four without a club, and a single one: members without a club are not treated as
    // clubmates. An unchanged result still counts as complete.
    for (const QStringList& list : {QStringList(), clubs("----"), clubs("-")}) {
        const StartNumberProposal p = lfdnr_autom(list, kMail);
        EXPECT_FALSE(p.changed) << list.size();
        EXPECT_TRUE(p.messages.empty());
        EXPECT_TRUE(p.complete());
    }
}

// Large groups with several clubs of odd size run the fronts into numbers that were filled by
// the fall-backs; no member may drop out of the proposal silently. Every division of every group
// size into clubs is tried.
TEST(StartNumberProposal, NoMemberIsEverLostWithoutAMessage) {
    // Declared as a std::function before it is assigned, because the lambda calls itself by this
    // name.
    std::function<void(int, int, std::vector<int>&)> each;
    int tried = 0;
    auto check = [&](const std::vector<int>& sizes) {
        QStringList list;
        // Clubs are written as blocks, so sizes 2 and 1 give the list 00, 00, 01.
        for (int c = 0; c < static_cast<int>(sizes.size()); ++c) {
            for (int k = 0; k < sizes[c]; ++k)
                list << QStringLiteral("Club %1").arg(c, 2, 10, QLatin1Char('0'));
        }
        const int n = static_cast<int>(list.size());
        const StartNumberProposal p = lfdnr_autom(list, kMail);
        ++tried;
        // A message is allowed only together with an incomplete order; the checks for a full order
        // then do not apply.
        if (!p.messages.empty()) {
            EXPECT_FALSE(p.complete());
            return;
        }
        ASSERT_TRUE(p.changed);
        // Counts how often each row is used. With n numbers filled and each row seen exactly once,
        // the order is a permutation of the list.
        std::vector<int> seen(n, 0);
        for (int row : p.order) {
            // Must come before the count, as -1 would index in front of the vector. A failure
            // leaves only the lambda, and the search goes on.
            ASSERT_GE(row, 0) << "a number without a member, n=" << n;
            ++seen[row];
        }
        for (int r = 0; r < n; ++r) ASSERT_EQ(seen[r], 1) << "member " << r << ", n=" << n;
    };
    // Builds the divisions with sizes that never increase, so each appears once: 4 gives 4, 3+1,
    // 2+2, 2+1+1 and 1+1+1+1.
    each = [&](int rest, int largest, std::vector<int>& sizes) {
        if (rest == 0) {
            // The largest club stands first, so a first size of 1 means that all clubs have one
            // member. There is nothing to separate then, and `changed` would be false.
            if (sizes.front() > 1) check(sizes);
            return;
        }
        for (int c = std::min(rest, largest); c >= 1; --c) {
            sizes.push_back(c);
            // Passing c as the new upper limit keeps the sizes from rising. The pop afterwards
            // restores the shared vector for the next size.
            each(rest - c, c, sizes);
            sizes.pop_back();
        }
    };
    for (int n = 2; n <= 20; ++n) {
        std::vector<int> sizes;
        each(n, n, sizes);
    }
    // Guards against a search that quietly skips cases. The sizes 2 to 20 have 2712 divisions;
    // without the 19 made up of single members, 2693 are tried.
    EXPECT_GT(tried, 2000);
}
