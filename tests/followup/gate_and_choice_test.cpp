/*
 * Checks how preliminary groups are chosen as the source of a follow-up round. Typed text first
 * becomes a group code of at most four characters or a refusal, so unsuitable text does not end up
 * as a table name. The groups on offer come from the undeleted rows of tt_ausw. A choice is stored
 * in Spezial_tt with one row per slot, under system, discipline and sex, and is read back by the
 * same key. Empty slots keep their rows, so the position of a code in the choice survives saving
 * and loading.
 */
#include <gtest/gtest.h>

#include "followup/top/group_code_gate.h"
#include "followup/top/source_choice.h"
#include "prelim_fixture.h"

using followup::topCode;

// Accepted text is trimmed, upper-cased, has inner blanks replaced by underscores and is brought
// to four characters: "a 1" becomes "A_1 " and "5J01x" is cut to "5J01". Empty text is accepted
// and stays empty, without padding.
TEST(TopCodeGate, NormalisesOrRefusesEveryCode) {
    const struct {
        const char* text;
        const char* code;     // nullptr: refused
        const char* message;  // start of the refusal
    } cases[] = {
        {"a 1", "A_1 ", nullptr},
        {" AB", "AB  ", nullptr},
        {"j15e", "J15E", nullptr},
        {"5J01x", "5J01", nullptr},
        {"", "", nullptr},
        {"..\\x", nullptr, "Zeichen: '.'  im Gruppennamen nicht erlaubt !!"},
        {"A/B", nullptr, "Zeichen: '/'  im Gruppennamen nicht erlaubt !!"},
        {"A:B", nullptr, "Zeichen: ':'  im Gruppennamen nicht erlaubt !!"},
        // A letter the tables cannot hold never reaches a table name.
        {"Aě", nullptr, "Zeichen: 'Ě'  im Gruppennamen nicht erlaubt !!"},
        {"___1", nullptr,
         "3 Unterstrich-Zeichen: '___1'  als Gruppenname intern reserviert !!\n"
         "(Gruppename für Schiri-Zettel Sammelausdrucke.)"},
        {"___", nullptr, "3 Unterstrich-Zeichen: '___1'"},
        {"ZEIT", nullptr, "Wort: 'ZEIT'  als Gruppenname wegen KO-File nicht erlaubt !!"},
        {"____", nullptr, "Zeichen: '____'  als Gruppenname nicht erlaubt !!"},
    };
    for (const auto& c : cases) {
        const followup::TopCode got = topCode(QString::fromUtf8(c.text));
        // Tests the pointer and not the text: "" is an accepted empty code, while nullptr stands
        // for a refusal.
        if (c.code) {
            EXPECT_TRUE(got.accepted()) << c.text;
            EXPECT_EQ(got.code, QString::fromUtf8(c.code)) << c.text;
        } else {
            EXPECT_FALSE(got.accepted()) << c.text;
            // A refused code comes back empty, so a caller that overlooks the refusal has no
            // unsuitable name in hand.
            EXPECT_TRUE(got.code.isEmpty()) << c.text;
            EXPECT_TRUE(got.message.startsWith(QString::fromUtf8(c.message)))
                << c.text << ": " << got.message.toStdString();
        }
    }
    const platform::Message m =
        followup::topCodeRefusal(QStringLiteral("Gruppe E"), topCode(QStringLiteral("A/B")));
    // The refusal puts the label of the input field and an empty line before the message, so the
    // user sees which of several fields is meant.
    EXPECT_EQ(m.text,
              QStringLiteral("Gruppe E:\n\nZeichen: '/'  im Gruppennamen nicht erlaubt !!"));
    EXPECT_EQ(m.icon, platform::Icon::Stop);
}

TEST(SourceChoice, AWahlListsTheGroupsOrIsFalse) {
    TopFolder f;
    store::Table ausw = f.table(QStringLiteral("tt_ausw"));
    // Without a registered group there is no list but a false value. comboValue turns its text
    // form ".F." into an empty entry, so it does not appear as a group code.
    EXPECT_TRUE(followup::buildAWahl(ausw).isFalse());
    EXPECT_EQ(followup::comboValue(QStringLiteral(".F.")), QString());
    EXPECT_EQ(followup::comboValue(QStringLiteral("J15A")), QStringLiteral("J15A"));

    ASSERT_TRUE(groups::registerBuiltGroup(f.work(), QStringLiteral("J15A"), 6, 3, false).done);
    ASSERT_TRUE(groups::registerBuiltGroup(f.work(), QStringLiteral("J15B"), 4, 3, false).done);
    ausw = f.table(QStringLiteral("tt_ausw"));
    // Record 1 is J15B, the second group registered. Only the table in memory is changed, and that
    // is the object buildAWahl is given.
    ausw.setDeleted(1, true);
    const followup::AWahl list = followup::buildAWahl(ausw);
    ASSERT_EQ(list.rows.size(), 1u);
    EXPECT_EQ(list.rows[0].code, QStringLiteral("J15A"));
    // The 6 seats come back as text of width two, right-aligned.
    EXPECT_EQ(list.rows[0].grSys, QStringLiteral(" 6"));
    EXPECT_EQ(list.rows[0].mark, QStringLiteral(" "));
}

TEST(SourceChoice, SavedPerSystemSexAndClass) {
    TopFolder f;
    // The three keys differ in one part each: top24ges in the system, girls in the sex. "TOP24" is
    // also the beginning of "TOP24ges", so a comparison by prefix would mix up their rows.
    const followup::ChoiceKey top24{QStringLiteral("TOP24"), QStringLiteral("Jungen U15"), false};
    const followup::ChoiceKey top24ges{QStringLiteral("TOP24ges"), QStringLiteral("Jungen U15"),
                                       false};
    const followup::ChoiceKey girls{QStringLiteral("TOP24"), QStringLiteral("Jungen U15"), true};

    const platform::Outcome none = followup::saveChoice(
        f.work(), {QStringLiteral("TOP24"), QString(), false}, {QStringLiteral("J15A")});
    EXPECT_FALSE(none.done);
    ASSERT_EQ(none.messages.size(), 1u);
    EXPECT_EQ(none.messages[0].text, QStringLiteral("Abbruch:  Keine Disziplin ausgewählt !"));
    EXPECT_EQ(none.messages[0].icon, platform::Icon::Stop);
    // The refusal comes before anything is written, so the table stays empty.
    EXPECT_EQ(f.table(QStringLiteral("Spezial_tt")).recordCount(), 0);

    const platform::Outcome saved = followup::saveChoice(
        f.work(), top24,
        {QStringLiteral("J15A"), QStringLiteral("J15B"), QString(), QStringLiteral("J15D")});
    ASSERT_TRUE(saved.done);
    ASSERT_EQ(saved.messages.size(), 1u);
    EXPECT_EQ(saved.messages[0].text,
              QStringLiteral("Jungen U15 - Vorrunden Gruppennamen gespeichert !"));
    EXPECT_EQ(saved.messages[0].icon, platform::Icon::Exclamation);
    ASSERT_TRUE(followup::saveChoice(f.work(), top24ges,
                                     {QStringLiteral("X1"), QStringLiteral("X2"),
                                      QStringLiteral("X3"), QStringLiteral("X4")})
                    .done);

    // A further row of the key and a row with a code that may not name a group.
    store::Table sp = f.table(QStringLiteral("Spezial_tt"));
    // Four slots for each of two keys. The empty third slot of top24 has a row too, which is
    // record 2 below.
    ASSERT_EQ(sp.recordCount(), 8);
    sp.setText(2, "vorrunde", QStringLiteral("..\\x"));
    // Becomes record 8, the fifth row with the key of top24. Loading four slots must not return
    // its J15Z.
    const int extra = sp.appendBlank();
    sp.setLogical(extra, "fem", false);
    sp.setText(extra, "disziplin", QStringLiteral("Jungen U15"));
    sp.setText(extra, "vorrunde", QStringLiteral("J15Z"));
    sp.setText(extra, "turnierart", QStringLiteral("TOP24"));
    sp.save();

    sp = f.table(QStringLiteral("Spezial_tt"));
    // The third slot is empty because the code now in record 2 is refused on loading; the slots
    // after it do not move up.
    EXPECT_EQ(followup::loadChoice(sp, top24, 4),
              (QStringList{QStringLiteral("J15A"), QStringLiteral("J15B"), QString(),
                           QStringLiteral("J15D")}));
    EXPECT_EQ(followup::loadChoice(sp, top24ges, 4),
              (QStringList{QStringLiteral("X1"), QStringLiteral("X2"), QStringLiteral("X3"),
                           QStringLiteral("X4")}));
    // A key without rows still gives the requested number of slots, all empty.
    EXPECT_EQ(followup::loadChoice(sp, girls, 4), (QStringList{{}, {}, {}, {}}));

    // Saving again rewrites the first four rows of the key only.
    ASSERT_TRUE(followup::saveChoice(f.work(), top24,
                                     {QStringLiteral("J15E"), QString(), QString(), QString()})
                    .done);
    sp = f.table(QStringLiteral("Spezial_tt"));
    // 4 + 4 + 1 rows as before: the second save reuses the rows of its key and adds none. Record
    // 4, the first row of top24ges, and the extra record 8 keep their codes.
    EXPECT_EQ(sp.recordCount(), 9);
    EXPECT_EQ(sp.trimmed(0, "vorrunde"), QStringLiteral("J15E"));
    EXPECT_EQ(sp.trimmed(8, "vorrunde"), QStringLiteral("J15Z"));
    EXPECT_EQ(sp.trimmed(4, "vorrunde"), QStringLiteral("X1"));
}
