/*
 * Carries out the commands that the main and consolation windows share, as free functions that get
 * the window's state as arguments. The checks before a command run from the cheapest condition to
 * the table itself, and each refusal tells the operator why and leaves the data untouched. The
 * functions for the table window all go by the program flag `Tisch_Show`, so the choice made in
 * one window holds for the other as well.
 */
#include "knockout/common/main_consolation_commands.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "knockout/common/group_assignment_dialog.h"
#include "knockout/common/tisch_belegung.h"
#include "platform/messages.h"
#include "platform/program_flags.h"
#include "platform/screen_registry.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"

namespace knockout {

namespace {

// The group assignment that is open, for either main and consolation window.
Hpt_Tro_Gru_Def* openGroupAssignment() {
    // Hidden dialogs are passed over, because a closed one can remain among the top-level widgets
    // until it is deleted. The object name is raised to capitals before the comparison, so
    // `kFormGruppendef` has to be in capitals.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* d = qobject_cast<Hpt_Tro_Gru_Def*>(w);
        if (d && d->isVisible() && d->objectName().toUpper() == QLatin1String(kFormGruppendef))
            return d;
    }
    return nullptr;
}

}  // namespace

QString noDisciplineChosenText() {
    return QStringLiteral(
        "Noch keine KO-Disziplin erstellt oder ausgewählt !\n\n    ( erstellen mit:    "
        "'Disziplin'  ->  'NEU' )");
}

QString noDisciplineMadeText() {
    return QStringLiteral(
        "Noch keine KO-Disziplin erstellt !\n\n    ( erstellen mit:    'Disziplin'  ->  'NEU' )");
}

void groupAssignmentCommand(DrawKind kind, DisciplineHost& host, const store::Table* bracket,
                            bool disciplineShown, QWidget* window, QFrame* groupMenu) {
    if (!disciplineShown) {
        platform::messages().tell(noDisciplineChosenText(), {}, platform::Icon::Question);
        groupMenu->hide();
        return;
    }
    // The null test comes first, so the row count is read only from an open table. Fewer rows than
    // one block of this kind means that no whole discipline exists. The group menu stays open
    // here, unlike in the refusal above.
    if (!bracket || bracket->recordCount() < blockRows(kind)) {
        platform::messages().tell(noDisciplineMadeText(), {}, platform::Icon::Question);
        return;
    }
    if (Hpt_Tro_Gru_Def* open = openGroupAssignment()) {
        // The text names the caller's own draws, though the open dialog is the other window's.
        if (open->assignment().kind() != kind)
            platform::messages().tell(
                QStringLiteral("Gruppenauswahl ist schon bei den %1-Feldern geöffnet !\n\n"
                               "Bitte Vorgänger-Aufruf schießen und erneut aufrufen !")
                    .arg(kindText(kind)),
                QStringLiteral("Doppelter Aufruf !"), platform::Icon::Stop);
        // Reached for a dialog of either kind: the open one comes to the front and no second one
        // is made.
        open->raise();
        open->activateWindow();
        return;
    }
    Hpt_Tro_Gru_Def::openFor(kind, host, window);
}

bool drawBuildingAllowed(DrawKind kind, const store::WorkFolder& work, bool disciplineShown,
                         bool bracketOpen, QFrame* groupMenu) {
    if (!disciplineShown) {
        platform::messages().tell(noDisciplineChosenText(), {}, platform::Icon::Question);
        groupMenu->hide();
        return false;
    }
    // The file and the caller's open table are checked separately, since a file can exist although
    // opening it has failed.
    if (!work.tableExists(bracketTableName(kind)) || !bracketOpen) {
        platform::messages().tell(QStringLiteral("Noch keine Disziplin erstellt !"));
        return false;
    }
    return true;
}

Rebuild askRebuild(const store::Table& bracket, const engine::PartitionRef& half, int seats,
                   bool mainDraw) {
    bool seated = false;
    // Seats count from 1 and `tableRow` turns them into rows of the table. A single seat with a
    // non-blank `Spi` is enough to make the draw count as taken.
    for (int r = 1; r <= seats; ++r)
        seated |= !bracket.trimmed(half.tableRow(r), "Spi").trimmed().isEmpty();
    if (!seated) return Rebuild::Empty;
    const QString text =
        (mainDraw ? QStringLiteral("ACHTUNG:  KO-Hauptfeld hat schon Teilnehmer !!")
                  : QStringLiteral("ACHTUNG:  KO-Trostfeld hat schon Teilnehmer !!")) +
        QStringLiteral("\n\nvorhandene KO-Teilnehmer löschen und die neuen Teilnehmern einfügen ?");
    // Only a Yes gives Replace. Every other answer gives Keep, so players are not removed without
    // the operator's consent.
    return platform::messages().ask(text, QStringLiteral("ACHTUNG:"), platform::Icon::Stop,
                                    platform::Buttons::YesNo,
                                    platform::Answer::No) == platform::Answer::Yes
               ? Rebuild::Replace
               : Rebuild::Keep;
}

void showMessages(const std::vector<platform::Message>& messages) {
    for (const platform::Message& m : messages) platform::messages().present(m);
}

QFrame* buildHelpPanel(QWidget* window) {
    auto* info = new QFrame(window);
    info->setObjectName(QStringLiteral("Cont_Info1"));
    info->setFrameShape(QFrame::Box);
    info->setAutoFillBackground(true);
    auto* col = new QVBoxLayout(info);
    // The lines are plain char literals with umlauts, hence the conversion from UTF-8 for each
    // label.
    for (const char* line : {"Menü aufrufen:", "Mit Click der rechten Maustaste auf den Namen.",
                             "Ergebnisse korrigieren:   mit DblClick auf das Ergebniss !",
                             "Teilnehmer verschieben (1.Runde) per Drag/Drop"})
        col->addWidget(new QLabel(QString::fromUtf8(line), info));
    auto* off = new QPushButton(QStringLiteral("Info ausblenden."), info);
    off->setObjectName(QStringLiteral("Cmd_Info_Aus"));
    // In a dialog, Enter would otherwise press this button and hide the panel.
    off->setAutoDefault(false);
    col->addWidget(off);
    QObject::connect(off, &QPushButton::clicked, info, &QWidget::hide);
    info->move(60, 80);
    info->adjustSize();
    info->hide();
    return info;
}

void switchTableWindow(const store::WorkFolder& work, bool on) {
    // The flag is set first because it outlasts this call: showTableWindowBeside() and the
    // windows' refreshes read it later.
    platform::flags().Tisch_Show = on;
    if (!on) {
        platform::screens().release(QLatin1String(kTischanzeigeSpezial));
    } else if (Tisch_Belegung* t = Tisch_Belegung::instance()) {
        t->show();
    } else {
        Tisch_Belegung::open(work);
    }
}

void showTableWindowBeside(const store::WorkFolder& work, QWidget* menu) {
    if (!platform::flags().Tisch_Show) return;
    Tisch_Belegung* tables = Tisch_Belegung::instance();
    // A table window that is already open is only shown and keeps its parent; just a newly opened
    // one is tied to the menu below.
    if (tables) {
        tables->show();
    } else if (work.exists(QLatin1String(tables::kHptTroTisch))) {
        tables = Tisch_Belegung::open(work);
        // The table window outlives the window; beside the modal menu it must belong to it.
        if (tables && menu && !tables->parentWidget()) {
            // The window flags are passed along because setParent() without them would turn the
            // window into an embedded child of the menu. Changing the parent also hides a widget,
            // so it has to be shown again.
            tables->setParent(menu, tables->windowFlags());
            tables->show();
        }
    }
}

}  // namespace knockout
