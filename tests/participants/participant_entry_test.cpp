/*
 * Tests how one participant's entry is checked, written, copied and buffered. Most cases build an
 * EntryFolder with a few rows, load its table from disk, call one function and then read the
 * fields back from that table in memory. writeParticipant and changeAndSave work on the table they
 * are handed, while EntryBuffer gets its own one-record table through a Session. Where a change
 * calls for a warning, the function returns it as a message, and the tests check that nothing was
 * shown.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "participants/entry_folder.h"
#include "participants/participant_entry.h"
#include "platform/recording_messages.h"
#include "store/compare.h"
#include "store/session.h"
#include "store/store_error.h"
#include "support/qt_print.h"

using namespace participants;

namespace {

// All other values keep their defaults, so a test sets just what it is about.
EntryValues named(const QString& name, const QString& ak = {}) {
    EntryValues v;
    v.name = name;
    v.ak = ak;
    return v;
}

}  // namespace

// Each case appends its own record to the same table, so r differs from round to round.
TEST(WriteParticipant, AlignsALeadingNumberAndTrimsTheTexts) {
    const std::pair<const char*, const char*> cases[] = {
        {"5 Beispiel", "  5 Beispiel"},
        {"12-Übung,Test", " 12-Übung,Test"},
        {"123 X", "123 X"},
        {"0 X", "0 X"},
        {"  Beispiel", "Beispiel"},
        {"5 Abcdefghijklmnopqr", "  5 Abcdefghijklmnop"},  // 20 typed: cut to the field
    };
    EntryFolder f;
    store::Table t = f.onDisk();
    for (auto [typed, stored] : cases) {
        const int r = t.appendBlank();
        EntryValues v = named(QString::fromUtf8(typed));
        v.club = QStringLiteral("  TTC ");
        writeParticipant(f.folder(), t, r, v);
        // Trimmed on the right only: a full trim would also remove the leading blanks that the
        // alignment is about.
        EXPECT_EQ(store::rtrimmed(t.text(r, "name")).toString(), QString::fromUtf8(stored))
            << typed;
        EXPECT_EQ(t.trimmed(r, "verein"), QStringLiteral("TTC"));
    }
}

// The class must match an entry of the age class table as a whole. An unknown or empty class is
// stored as typed but leaves the age group as it was.
TEST(WriteParticipant, SetsTheAgeGroupOfTheClassFromTheAgeClassTable) {
    struct Case {
        const char* ak;
        const char* internalNr;
        const char* ageGroupBefore;
        const char* ageGroupAfter;
        // True only if the participant has an internal number and the age group really changes.
        // "Mäd. 19" turns "Jungen 19" into "Mädchen 19" in two cases, but only the one with NU123
        // warns.
        bool warns;
    };
    const Case cases[] = {
        {"Jungen", "", "", "Jungen", false},  // not the group of "Jungen 19"
        {"Jung", "", "", "", false},          // a mere beginning of a class
        {"Mäd. 19", "", "Jungen 19", "Mädchen 19", false},
        {"Mäd. 19", "NU123", "Jungen 19", "Mädchen 19", true},
        {"Jungen 19", "NU123", "Jungen 19", "Jungen 19", false},
        {"Phantasie", "NU123", "Jungen 19", "Jungen 19", false},
        {"", "NU123", "Jungen 19", "Jungen 19", false},
    };
    for (const Case& c : cases) {
        platform::ScopedMessages msgs;
        EntryFolder f({{.name = "X", .internalNr = c.internalNr, .ageGroup = c.ageGroupBefore}});
        store::Table t = f.onDisk();
        const std::optional<platform::Message> warning =
            writeParticipant(f.folder(), t, 0, named(QStringLiteral("X"), QString::fromUtf8(c.ak)));
        EXPECT_EQ(t.trimmed(0, "age_group"), QString::fromUtf8(c.ageGroupAfter)) << c.ak;
        EXPECT_EQ(t.trimmed(0, "ak"), QString::fromUtf8(c.ak));
        EXPECT_EQ(msgs->count(), 0) << c.ak;
        // Stops the test on a mismatch, since the lines below read the warning through the
        // optional.
        ASSERT_EQ(warning.has_value(), c.warns) << c.ak;
        if (c.warns) {
            EXPECT_EQ(warning->text, ageGroupChangeWarning());
            EXPECT_EQ(warning->title, QStringLiteral("INFO:"));
            EXPECT_EQ(warning->icon, platform::Icon::Stop);
        }
    }
}

TEST(DuplicateParticipant, CopiesThePersonWithoutGroupClassAndIdentity) {
    EntryFolder f({{.gruppe = "A1",
                    .name = "Meier",
                    .club = "TTC",
                    .district = "Ost",
                    .ak = "Herren",
                    .ttr = "1500",
                    .birthYear = "1980",
                    .internalNr = "NU42",
                    .lfdnr = "03",
                    .ageGroup = "Herren"}});
    store::Table t = f.onDisk();
    // Filled so that the checks below mean something: j and player must come out blank in the
    // copy, geboren and pkte must be carried over.
    t.setText(0, "j", QStringLiteral("P"));
    t.setText(0, "player", QStringLiteral("PL1"));
    t.setDate(0, "geboren", QDate(1980, 5, 4));
    t.setText(0, "pkte", QStringLiteral("12"));
    const int copy = duplicateParticipant(t, 0);
    EXPECT_EQ(copy, 1);
    for (const char* same :
         {"name", "verein", "bezirk", "geboren", "pkte", "ttr", "geb_jahr", "internalnr"}) {
        // Compares the raw field contents, so padding and the stored form of the date have to
        // agree as well.
        EXPECT_EQ(t.raw(copy, same), t.raw(0, same)) << same;
    }
    for (const char* blank : {"gruppe", "ak", "lfdnr", "j", "player", "age_group"}) {
        EXPECT_TRUE(t.isBlank(copy, blank)) << blank;
    }
}

// Checks both sides of the limit for the name: 20 letters pass, 21 are refused with the text
// quoted in the message. The club has its own limit, so 15 digits are one too many for 14.
TEST(EntryValuesCheck, RefusesTextsLongerThanTheirFieldsAndDatesThatAreNone) {
    EXPECT_EQ(entryProblem(named(QStringLiteral("Abcdefghijklmnopqrst"))), QString());
    EXPECT_EQ(entryProblem(named(QStringLiteral("Abcdefghijklmnopqrstu"))),
              QStringLiteral("Name: höchstens 20 Zeichen erlaubt !\n\n'Abcdefghijklmnopqrstu'  "
                             "ist zu lang."));
    EntryValues longClub = named(QStringLiteral("X"));
    longClub.club = QStringLiteral("123456789012345");
    EXPECT_TRUE(entryProblem(longClub).startsWith(QStringLiteral("Verein: höchstens 14")));

    struct Case {
        const char* typed;
        bool valid;
        QDate date;
    };
    // An untouched date mask is valid and gives a null date, which means no birth date. That
    // differs from an empty optional, which refuses the text: a day or month that does not exist,
    // or a missing year.
    const Case dates[] = {
        {"24.12.2008", true, QDate(2008, 12, 24)},
        {"..", true, QDate()},
        {"  .  .    ", true, QDate()},
        {"31.02.2001", false, {}},
        {"12.13.2000", false, {}},
        {"01.02.", false, {}},
    };
    for (const Case& c : dates) {
        const auto d = parseBirthDate(QString::fromLatin1(c.typed));
        ASSERT_EQ(d.has_value(), c.valid) << c.typed;
        if (c.valid) {
            EXPECT_EQ(*d, c.date) << c.typed;
        }
    }
}

TEST(EntryBuffer, KeepsExactlyOneRecordThatStartsBlank) {
    EntryFolder f;
    {
        store::Table b = store::Table::load(f.tmp.file(QStringLiteral("gnd_g_tn.dbf")));
        b.setText(b.appendBlank(), "name", QStringLiteral("Alt"));
        b.save();
    }
    store::Session s(f.folder());
    EntryBuffer buffer(s);
    // The old record is reused and not joined by a second one.
    EXPECT_EQ(s.get(QStringLiteral("gnd_g_tn")).recordCount(), 1);
    EXPECT_TRUE(buffer.values().name.trimmed().isEmpty()) << "an old record is blanked";
    EntryValues v = named(QStringLiteral("Neu"));
    v.geboren = QDate(2000, 1, 2);
    buffer.setValues(v);
    EXPECT_EQ(buffer.values().name.trimmed(), QStringLiteral("Neu"));
    EXPECT_EQ(buffer.values().geboren, QDate(2000, 1, 2));
}

TEST(TournamentName, IsFramedByBlanksOrEmptyWithoutTheRow) {
    EXPECT_EQ(tournamentName(EntryFolder({}, true, QStringLiteral(" Pokal ")).folder()),
              QStringLiteral(" Pokal "));
    // Without a name the result is empty, not a pair of blanks around nothing.
    EXPECT_EQ(tournamentName(EntryFolder({}, true, QString()).folder()), QString());
}

TEST(ChangeAndSave, PutsTheTableBackWhenWritingFails) {
    EntryFolder f({{.name = "Meier"}});
    store::Table t = f.onDisk();
    // The table's file cannot be replaced: its folder is gone.
    t.setPath(f.tmp.file(QStringLiteral("gone/tt_alle.dbf")));
    // The change is made in memory first and only then saved. When saving throws, the old value is
    // put back, and the exception still reaches the caller.
    EXPECT_THROW(changeAndSave(t, [&] { t.setText(0, "name", QStringLiteral("Schulz")); }),
                 store::StoreError);
    EXPECT_EQ(t.trimmed(0, "name"), QStringLiteral("Meier"));
}

// The width is five, so 2 gets four blanks in front and 12 gets three.
TEST(RemoveTexts, CountRightAlignedInFiveCharacters) {
    EXPECT_EQ(
        removeQuestion(2),
        QStringLiteral("    2  Teilnehmer mit Löschmarkierung !\n\nDaten wirklich löschen ?"));
    EXPECT_EQ(removedMessage(12), QStringLiteral("   12   Teilnehmer gelöscht !"));
}
