#include <gtest/gtest.h>

#include <QDir>

#include "followup/top/readiness.h"
#include "followup/top/source_choice.h"
#include "followup/top/top_builders.h"
#include "platform/recording_messages.h"
#include "support/full_medium.h"
#include "support/immutable_file.h"
#include "top_fixture.h"

using followup::TopSystem;

namespace {

followup::PageState top24Page(const QStringList& targets = kEtoH) {
    return pageWith(TopSystem::Top24, kPrelims + targets + kPlaces16);
}

// Every file of the working folder with its bytes.
QMap<QString, QByteArray> folderBytes(const TopFolder& f) {
    QMap<QString, QByteArray> out;
    const QDir dir(f.work().dir());
    for (const QString& name : dir.entryList(QDir::Files)) out[name] = bytesOf(dir.filePath(name));
    return out;
}

// The closing words of a stage whose groups the disk refused.
QString notWritten(const QStringList& codes) {
    QStringList quoted;
    for (const QString& c : codes) quoted << u'\'' + c + u'\'';
    return QStringLiteral("Nicht erstellt (Schreibfehler):  ") +
           quoted.join(QStringLiteral(",  ")) +
           QStringLiteral("\n\nBitte die Ursache beheben und die Gruppen neu erzeugen !");
}

// Whether any message says that the groups can now be used.
bool toldReady(const QStringList& texts) {
    const QString all = texts.join(u'|');
    return all.contains(QStringLiteral("ausgedruckt werden")) ||
           all.contains(QStringLiteral("übernommen werden"));
}

void copyFolder(const QString& from, const QString& to) {
    const QDir dir(from);
    for (const QString& name : dir.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(dir.filePath(name), to + u'/' + name)) << name.toStdString();
}

}  // namespace

// A declined overwrite keeps the group exactly as it was: members, game table, group-list row
// and standings. The other groups are built anew.
TEST(StageFaults, DeclinedTargetStaysAsItWas) {
    TopFolder f;
    prelims(f, {6, 6, 6, 6});
    followup::t24e_erzeugen(top24Page(), f.ctx);
    playGroup(f.work(), QStringLiteral("J15E"));
    ASSERT_FALSE(f.marks.evaluate(f.work(), QStringLiteral("J15E")).failed);
    const QStringList eMembers = members(f.ttAlle(), QStringLiteral("J15E"));
    const QByteArray eTable = bytesOf(f.work().tablePath(QStringLiteral("J15E")));
    const QByteArray eStandings = bytesOf(f.work().tablePath(QStringLiteral("ENDE_J15E")));
    const QByteArray eRow = listRow(f, QStringLiteral("J15E"));

    // A2 now wins group A, so a rebuild would change E.
    turnGame(f.work(), QStringLiteral("J15A"), 1, 2);
    f.messages.clear();
    f.messages.script({platform::Answer::No, platform::Answer::Yes, platform::Answer::Yes,
                       platform::Answer::Yes});
    const followup::StageOutcome done = followup::t24e_erzeugen(top24Page(), f.ctx);
    ASSERT_EQ(done.targets.size(), 4u);
    EXPECT_EQ(done.targets[0].result, followup::TargetResult::Kept);

    EXPECT_EQ(members(f.ttAlle(), QStringLiteral("J15E")), eMembers);
    EXPECT_EQ(bytesOf(f.work().tablePath(QStringLiteral("J15E"))), eTable);
    EXPECT_EQ(bytesOf(f.work().tablePath(QStringLiteral("ENDE_J15E"))), eStandings);
    EXPECT_FALSE(eRow.isEmpty());
    EXPECT_EQ(listRow(f, QStringLiteral("J15E")), eRow);
    expectGroups(f, {{"J15F", {"A1@01", "B1@02", "C1@03", "D2@04"}, 6}});
    // Every question came before the first group was built.
    const QStringList t = f.messages.texts();
    ASSERT_EQ(t.size(), 4 + 3 + 1);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(t[i].contains(QStringLiteral("Überschreiben ?")));
    EXPECT_EQ(t.mid(4), (QStringList{built("J15F"), built("J15G"), built("J15H"), kPrintSheets}));
}

// Codes that cannot be built are refused before anything changes, naming the box.
TEST(StageFaults, BadCodesRefuseTheStage) {
    const struct {
        QStringList targets;
        const char* message;
    } cases[] = {
        {{"J15A", "J15F", "J15G", "J15H"},
         "Gruppenname: 'J15A'  bei 'Gruppe E' steht schon bei 'Gruppe A':  aus dieser Gruppe "
         "nimmt die Runde ihre Spieler !"},
        {{"J15E", "J15F", "J15E", "J15H"},
         "Gruppenname: 'J15E'  doppelt vergeben  ('Gruppe E' und 'Gruppe G') !"},
        {{"J15E", "   ", "J15G", "J15H"}, "Gruppe F:\n\nKein Gruppenname eingetragen !"},
        {{"J15E", "..\\x", "J15G", "J15H"},
         "Gruppe F:\n\nZeichen: '.'  im Gruppennamen nicht erlaubt !!"},
        {{"J15E", "J15F", "___1", "J15H"},
         "Gruppe G:\n\n3 Unterstrich-Zeichen: '___1'  als Gruppenname intern reserviert !!"},
        {{"J15E", "J15F", "J15G", "A/B"},
         "Gruppe H:\n\nZeichen: '/'  im Gruppennamen nicht erlaubt !!"},
    };
    for (const auto& c : cases) {
        TopFolder f;
        prelims(f, {6, 6, 6, 6});
        const QMap<QString, QByteArray> before = folderBytes(f);
        const QStringList displayBefore = QDir(f.display.path()).entryList(QDir::Files);
        const followup::StageOutcome done = followup::t24e_erzeugen(top24Page(c.targets), f.ctx);
        EXPECT_FALSE(done.run) << c.message;
        ASSERT_EQ(f.messages.count(), 1) << c.message;
        EXPECT_TRUE(f.messages.last().text.startsWith(QString::fromUtf8(c.message)))
            << f.messages.last().text.toStdString();
        EXPECT_EQ(f.messages.last().icon, platform::Icon::Stop);
        EXPECT_EQ(folderBytes(f), before) << c.message;
        EXPECT_EQ(QDir(f.display.path()).entryList(QDir::Files), displayBefore) << c.message;
    }
}

// A result corrected after the group was evaluated reaches the build.
TEST(StageFaults, StaleStandingsAreEvaluatedAgain) {
    TopFolder f;
    prelims(f, {6, 6, 6, 6});
    for (const QString& c : kPrelims) ASSERT_FALSE(f.marks.evaluate(f.work(), c).failed);
    turnGame(f.work(), QStringLiteral("J15A"), 1, 2);
    followup::t24e_erzeugen(top24Page(), f.ctx);
    expectGroups(f, {{"J15E", {"A2@01", "B2@02", "C2@03", "D1@04"}, 6},
                     {"J15F", {"A1@01", "B1@02", "C1@03", "D2@04"}, 6}});
}

// The single-player rule needs a group of one; two unplayed members are named, not promoted.
TEST(StageFaults, SinglePlayerRuleOnlyForOnePlayer) {
    TopFolder f;
    prelims(f, {4, 4, 4, 4});
    const QStringList codes = kPrelims + kEtoH + kItoP + kPlaces16;
    const followup::PageState page = pageWith(TopSystem::Top16Spezial, codes);
    followup::t16z_erstellen(page, f.ctx);
    for (const QString& c : kEtoH) playGroup(f.work(), c);
    followup::t16e_erstellen(page, f.ctx);
    for (const QString& c : kItoP) playGroup(f.work(), c);
    // M lost its game table and its standings: its two players have not played.
    ASSERT_TRUE(f.work().removeTable(QStringLiteral("J15M")));
    f.messages.clear();
    followup::t16p_erstellen(page, f.ctx);
    EXPECT_EQ(f.messages.texts().first(),
              QStringLiteral("Gruppe: 'J15M'  ohne Auswertung - Spieler nicht übernommen !"));
    expectGroups(f, {{"5J09", {"B3@02"}, -1}, {"5J11", {"A4@02"}, -1}});
}

TEST(StageFaults, FailuresAreNotReportedAsSuccess) {
    TopFolder f;
    // Groups of two: G and H get nobody.
    prelims(f, {2, 2, 2, 2});
    followup::t24e_erzeugen(top24Page(), f.ctx);
    EXPECT_EQ(f.messages.texts(),
              (QStringList{"Nur  2 aktivierte Spieler in Gruppe: J15A",
                           "Nur  2 aktivierte Spieler in Gruppe: J15B",
                           "Nur  2 aktivierte Spieler in Gruppe: J15C",
                           "Nur  2 aktivierte Spieler in Gruppe: J15D", built("J15E"),
                           built("J15F"), failed("J15G"), failed("J15H"),
                           "Bei Gruppen ohne Fehlermeldung können \n\n"
                           "Schiri-Zettel und Spiele-Liste jetzt normal ausgedruckt werden !"}));
    EXPECT_EQ(f.messages.last().icon, platform::Icon::Exclamation);

    // A chosen group without standings is named.
    TopFolder g;
    prelims(g, {0, 6, 6, 6});
    followup::t24e_erzeugen(top24Page(), g.ctx);
    EXPECT_EQ(g.messages.texts().first(), QStringLiteral("Gruppe: 'J15A'  ohne Auswertung !"));
    EXPECT_TRUE(QFile::exists(g.display.file(QStringLiteral("Ext_tt_Ausw.dbf"))));
}

// A rebuilt group too small to play loses what its earlier members left behind.
TEST(StageFaults, GroupTooSmallAfterRebuildLeavesNothingStale) {
    TopFolder f;
    prelims(f, {6, 6, 6, 6});
    followup::t24e_erzeugen(top24Page(), f.ctx);
    playGroup(f.work(), QStringLiteral("J15H"));
    ASSERT_FALSE(f.marks.evaluate(f.work(), QStringLiteral("J15H")).failed);
    ASSERT_TRUE(f.exists(QStringLiteral("ENDE_J15H")));

    // Only A chosen: each intermediate group gets one player.
    followup::PageState page = top24Page();
    for (int i = 1; i < 4; ++i) page.boxes[i].clear();
    f.messages.clear();
    followup::t24e_erzeugen(page, f.ctx);
    expectGroups(f, {{"J15H", {"A4@01"}, -1}});
    EXPECT_FALSE(f.exists(QStringLiteral("ENDE_J15H")));
    const followup::AWahl list = followup::buildAWahl(f.table(QStringLiteral("tt_ausw")));
    for (const followup::WahlRow& r : list.rows) EXPECT_NE(r.code, QStringLiteral("J15H"));
    EXPECT_TRUE(f.messages.texts().contains(
        failed("J15H") +
        QStringLiteral("\n\nVom früheren Aufbau gelöscht:  'J15H.dbf',  'ENDE_J15H.dbf',  "
                       "Eintrag in 'tt_ausw'")))
        << f.messages.texts().join(u'|').toStdString();
}

TEST(StageFaults, ParticipantTableThatCannotBeWrittenChangesNothing) {
    TopFolder f;
    prelims(f, {6, 6, 6, 6});
    for (const QString& c : kPrelims) ASSERT_FALSE(f.marks.evaluate(f.work(), c).failed);
    const QMap<QString, QByteArray> before = folderBytes(f);
    const qint64 size = bytesOf(f.work().tablePath(QStringLiteral("tt_alle"))).size();
    followup::StageOutcome done;
    {
        const FileSizeLimit limit(size + 200);
        done = followup::t24e_erzeugen(top24Page(), f.ctx);
    }
    EXPECT_FALSE(done.run);
    EXPECT_EQ(folderBytes(f), before);
    ASSERT_EQ(f.messages.count(), 1);
    EXPECT_TRUE(f.messages.last().text.contains(QStringLiteral("tt_alle")))
        << f.messages.last().text.toStdString();
}

TEST(StageFaults, GameTableThatCannotBeWrittenLeavesItsGroupAlone) {
    TopFolder f;
    prelims(f, {6, 6, 6, 6});
    ASSERT_TRUE(QDir(f.work().dir()).mkdir(QStringLiteral("J15F.dbf")));
    const followup::StageOutcome done = followup::t24e_erzeugen(top24Page(), f.ctx);
    ASSERT_TRUE(done.run);
    EXPECT_EQ(done.targets[1].result, followup::TargetResult::Failed);
    expectGroups(f, {{"J15E", {"A1@01", "B2@02", "C2@03", "D1@04"}, 6},
                     {"J15G", {"A3@01", "B4@02", "C4@03", "D3@04"}, 6}});
    EXPECT_TRUE(members(f.ttAlle(), QStringLiteral("J15F")).isEmpty());
    const store::Table ausw = f.table(QStringLiteral("tt_ausw"));
    for (int r = 0; r < ausw.recordCount(); ++r)
        EXPECT_NE(ausw.trimmed(r, "gruppe"), QStringLiteral("J15F"));
    // F is named as not built, and no text says its sheets can be printed.
    EXPECT_EQ(f.messages.last().text, notWritten({"J15F"}));
    EXPECT_EQ(f.messages.last().icon, platform::Icon::Stop);
    EXPECT_FALSE(f.messages.texts().join(u'|').contains(QStringLiteral("ausgedruckt")));
    // No copy was left behind for F.
    const store::Table t = f.ttAlle();
    for (int r = 0; r < t.recordCount(); ++r) {
        if (!t.isDeleted(r)) {
            EXPECT_NE(t.trimmed(r, "gruppe"), QStringLiteral("J15F"));
        }
    }
}

// On a medium that is nearly full the build gets as far as the room goes. Whatever the disk
// refused is named, group by group, and never followed by the text that the groups are ready;
// a refused group stays out of the group list and has no game table. The room left is stepped
// from none until every group fits, so that the standings, the participant table, the game
// tables and the group list meet the full medium in turn.
TEST(StageFaults, ABuildOnANearlyFullMediumNamesTheGroupsNotBuilt) {
    TopFolder f;
    prelims(f, {6, 6, 6, 6});
    for (const QString& c : kPrelims) ASSERT_FALSE(f.marks.evaluate(f.work(), c).failed);
    bool refusedAfterTheParticipants = false, allBuilt = false;
    for (qint64 room = 0; room <= 256 * 1024 && !allBuilt; room += 2048) {
        SmallMedium medium;
        if (!medium.mounted()) GTEST_SKIP() << "mounting a tmpfs is not allowed here";
        copyFolder(f.work().dir(), medium.path());
        medium.fill(room);
        platform::RecordingMessages messages;
        followup::TopContext ctx{store::WorkFolder(medium.path()), f.marks, messages, f.ctx.today,
                                 f.display.path()};
        const followup::StageOutcome done = followup::t24e_erzeugen(top24Page(), ctx);
        const QStringList texts = messages.texts();
        SCOPED_TRACE(QStringLiteral("room %1: ").arg(room).toStdString() +
                     texts.join(u'|').toStdString());
        QFile::remove(medium.file(QStringLiteral("filler.bin")));
        if (!done.run) {
            EXPECT_FALSE(toldReady(texts));
            continue;
        }
        QStringList failed;
        for (const followup::TargetBuild& b : done.targets) {
            if (b.result == followup::TargetResult::Failed) failed << b.code.trimmed();
        }
        const store::Table ausw = store::Table::load(medium.file(QStringLiteral("tt_ausw.dbf")));
        QStringList listed;
        for (int r = 0; r < ausw.recordCount(); ++r) {
            if (!ausw.isDeleted(r)) listed << ausw.trimmed(r, "gruppe");
        }
        for (const QString& code : kEtoH) {
            const bool hasTable = QFile::exists(medium.file(code + QStringLiteral(".dbf")));
            EXPECT_EQ(listed.contains(code), !failed.contains(code)) << code.toStdString();
            EXPECT_EQ(hasTable, !failed.contains(code)) << code.toStdString();
        }
        if (failed.isEmpty()) {
            allBuilt = true;
            EXPECT_EQ(texts.last(), kPrintSheets);
            continue;
        }
        EXPECT_EQ(texts.last(), notWritten(failed));
        EXPECT_FALSE(toldReady(texts));
        refusedAfterTheParticipants = true;
    }
    EXPECT_TRUE(allBuilt);
    EXPECT_TRUE(refusedAfterTheParticipants);
}

// The group list refuses its save (another program holds it): every group of the stage is named
// as not built, after the one message that names the list, and all stays as it was.
TEST(StageFaults, AGroupListThatCannotBeSavedNamesEveryGroupOfTheStage) {
    TopFolder f;
    prelims(f, {6, 6, 6, 6});
    for (const QString& c : kPrelims) ASSERT_FALSE(f.marks.evaluate(f.work(), c).failed);
    const int participants = f.ttAlle().recordCount();
    const ImmutableFile held(f.work().tablePath(QStringLiteral("tt_ausw")));
    if (!held.active()) GTEST_SKIP() << "the immutable mark cannot be set here";
    const followup::StageOutcome done = followup::t24e_erzeugen(top24Page(), f.ctx);
    ASSERT_TRUE(done.run);
    const QStringList texts = f.messages.texts();
    ASSERT_EQ(texts.size(), 2) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts[0].contains(QStringLiteral("tt_ausw"))) << texts[0].toStdString();
    EXPECT_EQ(texts[1], notWritten(kEtoH));
    // The copies made for the groups are gone again, and nobody stands in them.
    const store::Table ttAlle = f.ttAlle();
    int live = 0;
    for (int r = 0; r < ttAlle.recordCount(); ++r) live += ttAlle.isDeleted(r) ? 0 : 1;
    EXPECT_EQ(live, participants);
    for (const QString& code : kEtoH) {
        EXPECT_TRUE(members(ttAlle, code).isEmpty()) << code.toStdString();
        EXPECT_FALSE(f.exists(code)) << code.toStdString();
    }
}

TEST(StageFaults, ReadinessFollowsThePage) {
    using followup::PageState;
    const struct {
        const char* what;
        TopSystem system;
        int stage;
        bool (*rule)(const PageState&);
        int unticked;  // slot whose mark is taken away, -1 none
        int emptied;   // slot whose box is blanked, -1 none
        bool building;
        bool ready;
    } cases[] = {
        {"all there", TopSystem::Top24, 0, followup::t24_e_button, -1, -1, false, true},
        {"mark of D", TopSystem::Top24, 0, followup::t24_e_button, 3, -1, false, false},
        {"box of H blank", TopSystem::Top24, 0, followup::t24_e_button, -1, 7, false, false},
        {"a build runs", TopSystem::Top24, 0, followup::t24_e_button, -1, -1, true, false},
        {"placement box 8", TopSystem::Top24, 1, followup::t24_p_button, -1, 15, false, false},
        {"mark of A not read", TopSystem::Top24, 1, followup::t24_p_button, 0, -1, false, true},
        {"K and L boxes", TopSystem::Top24Gesamt, 0, followup::t24ges_e_button, -1, 9, false,
         false},
        {"mark of L", TopSystem::Top24Gesamt, 1, followup::t24ges_p_button, 9, -1, false, false},
        {"box 12", TopSystem::Top24Gesamt, 1, followup::t24ges_p_button, -1, 21, false, false},
        {"all there", TopSystem::Top24Gesamt, 1, followup::t24ges_p_button, -1, -1, false, true},
        {"mark of C", TopSystem::Top16Spezial, 0, followup::t16_z_button, 2, -1, false, false},
        {"semifinal box P", TopSystem::Top16Spezial, 1, followup::t16_e_button, -1, 15, false,
         false},
        {"semifinal mark not read", TopSystem::Top16Spezial, 1, followup::t16_e_button, 15, -1,
         false, true},
        {"mark of P", TopSystem::Top16Spezial, 2, followup::t16_p_button, 15, -1, false, false},
        {"final box 15", TopSystem::Top16Spezial, 2, followup::t16_p_button, -1, 23, false, false},
        {"all there", TopSystem::Top16_8_8, 0, followup::t16_button, -1, -1, false, true},
        {"mark of B", TopSystem::Top16_8_8, 0, followup::t16_button, 1, -1, false, false},
        {"box of D blank", TopSystem::Top16_8_8, 0, followup::t16_button, -1, 3, false, false},
        {"all there", TopSystem::Top16_4_8_4, 0, followup::t16_484_button, -1, -1, false, true},
        {"box of E blank", TopSystem::Top16_4_8_4, 0, followup::t16_484_button, -1, 4, false,
         false},
        {"mark of A", TopSystem::Top12_6_6, 0, followup::t12_button, 0, -1, false, false},
        {"box of C blank", TopSystem::Top12_6_6, 0, followup::t12_button, -1, 2, false, false},
        {"a build runs", TopSystem::Top12_6_6, 0, followup::t12_button, -1, -1, true, false},
    };
    for (const auto& c : cases) {
        const followup::SystemDef& def = followup::systemDef(c.system);
        PageState page = PageState::of(def);
        for (auto& b : page.boxes) b = QStringLiteral("X");
        page.marks.assign(page.marks.size(), true);
        if (c.unticked >= 0) page.marks[c.unticked] = false;
        if (c.emptied >= 0) page.boxes[c.emptied] = QStringLiteral("   ");
        page.building = c.building;
        EXPECT_EQ(c.rule(page), c.ready) << c.what;
        EXPECT_EQ(followup::stageReady(def, c.stage, page), c.ready) << c.what;
    }
}
