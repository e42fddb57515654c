#include <gtest/gtest.h>

#include <QStringList>

#include "groups/group_forming.h"

namespace {

QStringList withLast(const QString& three, QChar from, QChar to) {
    QStringList out;
    for (char16_t c = from.unicode(); c <= to.unicode(); ++c) out << three + QChar(c);
    return out;
}

QStringList twoDigits(int from, int to) {
    QStringList out;
    for (int n = from; n <= to; ++n) out << QString::number(n).rightJustified(2, u'0');
    return out;
}

}  // namespace

// The group-name proposal of an age class: the stored proposal first, then its candidates by
// its length (26 for a fourth letter "A", 9 for another fourth character, 9 for three
// characters, 99 for two, 1 for one); the first one not in use, or none when all are taken.
TEST(GroupNameProposal, TheFirstFreeCandidateByTheProposalsLength) {
    struct Case {
        const char* stored;
        QStringList used;
        const char* proposed;  // "" when every candidate is taken
    };
    const Case cases[] = {
        {"J15A", {}, "J15A"},
        {"J15A", {"J15A", "J15B"}, "J15C"},
        {"J15A", withLast("J15", u'A', u'Y'), "J15Z"},
        {"J15A", withLast("J15", u'A', u'Z'), ""},  // 26 candidates
        {"J15B", {"J15B"}, "J152"},
        {"J15B", QStringList{"J15B"} + withLast("J15", u'2', u'8'), "J159"},
        {"J15B", QStringList{"J15B"} + withLast("J15", u'2', u'9'), ""},  // 9 candidates
        {"J15B", {"J15B", "J15C"}, "J152"},  // no letters after another fourth character
        {"J15", {}, "J15 "},
        {"J15", {"J15"}, "J12 "},
        {"J15", withLast("J1", u'2', u'8'), "J19 "},
        {"J15", withLast("J1", u'2', u'9'), ""},  // P and its 8 companions
        {"01", {}, "01  "},
        {"01", {"01"}, "02  "},
        {"01", twoDigits(1, 98), "99  "},
        {"01", twoDigits(1, 99), ""},  // 99 candidates
        {"A", {}, "A   "},
        {"A", {"A"}, ""},  // 1 candidate
        {"A", {"A1", "B"}, "A   "},
    };
    for (const Case& c : cases) {
        QStringList used;
        for (const QString& u : c.used) used << u.leftJustified(4, u' ');
        EXPECT_EQ(groups::proposeGroupName(QString::fromLatin1(c.stored), used),
                  QString::fromLatin1(c.proposed))
            << c.stored << " with " << c.used.join(u',').toStdString();
    }
}
