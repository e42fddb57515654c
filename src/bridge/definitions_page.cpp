/*
 * Shows page 4 and leads the operator through its four steps: enter the groups, collect the
 * qualifiers, view the draw, save it. Entering runs openDefinitions and fills the discipline list;
 * choosing a discipline fills the group list, and the collection then works on exactly that
 * listing. The chosen code and the draw folder live in the window, while the page keeps the
 * listing and the name of the open draw table. That name is empty whenever no draw of the chosen
 * discipline is open, so every change of discipline, new collection, save or exit goes through
 * closeDraw.
 */
#include "bridge/definitions_page.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "bridge/collection_run.h"
#include "bridge/definitions_open.h"
#include "bridge/draw_file.h"
#include "bridge/draw_page.h"
#include "bridge/groups_page.h"
#include "bridge/page_parts.h"
#include "bridge/start_page.h"
#include "bridge/z_ruv_ko.h"
#include "platform/messages.h"
#include "platform/named_button.h"
#include "platform/outcome.h"
#include "shell/table_defs.h"
#include "store/store_error.h"

namespace bridge {

namespace {

// Captions wrap so that the long German texts do not force the columns wide. The object name is
// set only where one is given.
QLabel* label(QWidget* parent, const QString& text, const char* name = nullptr) {
    auto* l = new QLabel(text, parent);
    if (name) l->setObjectName(QLatin1String(name));
    l->setWordWrap(true);
    return l;
}

}  // namespace

DefinitionsPage::DefinitionsPage(z_ruv_ko& window) : QWidget(nullptr), window_(window) {
    setObjectName(QStringLiteral("Page4"));
    auto* root = new QHBoxLayout(this);

    auto* left = new QVBoxLayout;
    auto* heads = new QHBoxLayout;
    heads->addWidget(label(this, QStringLiteral("KO-Diszipline"), "Label3"));
    heads->addStretch();
    heads->addWidget(label(this, QStringLiteral("Gr.Anz"), "Label1"));
    left->addLayout(heads);
    lstDisz_ =
        pageList(this, "Lst_Disz",
                 {QStringLiteral("Disz."), QStringLiteral("Bezeichnung"), QStringLiteral("Gr.")},
                 QStringLiteral("Auswahl der KO-Disziplin für die Bearbeitung."));
    // itemClicked comes from the user's mouse alone. Selecting a row in code does not reach
    // chooseDiscipline, so such places have to call grup_listing themselves.
    connect(lstDisz_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        chooseDiscipline(lstDisz_->indexOfTopLevelItem(item));
    });
    left->addWidget(lstDisz_, 1);
    container1_ = new QFrame(this);
    container1_->setObjectName(QStringLiteral("Container1"));
    static_cast<QFrame*>(container1_)->setFrameShape(QFrame::Box);
    auto* c1 = new QVBoxLayout(container1_);
    for (const char* t : {"Bitte im KO-Programm  die KO-Diszipline eintragen !",
                          "( Ohne Eintrag keine Auswahl möglich )", "oder Pfad zum KO falsch"}) {
        c1->addWidget(label(container1_, QString::fromUtf8(t)));
    }
    // Stays hidden until enter learns that the discipline file lists no singles.
    container1_->hide();
    left->addWidget(container1_);
    root->addLayout(left, 2);

    auto* middle = new QVBoxLayout;
    head_ = label(this, kNoDiscipline, "Label_Disz_head");
    QFont big = head_->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    head_->setFont(big);
    middle->addWidget(head_);
    list1_ = pageList(this, "List1",
                      {QStringLiteral("Gruppe"), QStringLiteral("^"), QStringLiteral("Anz."),
                       QStringLiteral("Quote"), QString()},
                      QStringLiteral("Liste nur zur Info."));
    // The rows are for reading only; which groups are collected is decided by listing_, not by a
    // selection.
    list1_->setSelectionMode(QAbstractItemView::NoSelection);
    middle->addWidget(list1_, 1);
    auto* info = platform::namedButton(this, "Cmd_Info_Ausw", QStringLiteral("Info"), {},
                                       platform::AutoDefault::Off);
    connect(info, &QPushButton::clicked, this, [] {
        platform::messages().tell(QStringLiteral(
            "Erklärung der Anzeige:\r\r"
            "Spalte 1:   Gruppe\r"
            "Spalte 2:   ^ = Ergebiseingabe vollständig\r"
            "Spalte 3:   Anzahl Spieler in dieser Gruppe\r"
            "Spalte 4:  Quote\r\r"
            "Fehlt das Zeichen \"^\", wurde verm. ein fehlender Spieler nicht gesperrt.\r\r"
            "Wurde eine Gruppe aber aus dem Turnier genommen, muß sie auch hier entfernt werden, "
            "weil sonst Spieler davon weiter kommen !"));
    });
    middle->addWidget(info, 0, Qt::AlignLeft);
    root->addLayout(middle, 2);

    auto* steps = new QVBoxLayout;
    auto* box = new QFrame(this);
    box->setObjectName(QStringLiteral("Cont_Schritte"));
    box->setFrameShape(QFrame::Box);
    auto* grid = new QGridLayout(box);
    const struct {
        const char* number;
        const char* name;
        const char* caption;
        const char* tip;
    } defs[] = {
        {"1.", "Cmd_input_Gruppen", "Eingabe der Gruppen für diese KO-Disziplin",
         "Eingabe der Gruppen und ihre Quote kann schon vor Turnierbeginn eingegeben werden"},
        {"2.", "Cmd_einsammeln",
         "Alle qualifizierten Spieler fürs KO zusammenfassen, und die KO-Disziplin daraus "
         "erstellen.",
         "Aus den  zugeordneten Gruppen werden die qualif. Spieler eingesammelt, und ein KO-Feld "
         "erstellt."},
        {"3.", "Cmd_Ko_anzeigen", "Erstellte KO-Disziplin anzeigen.",
         "Eventuelle Änderungen können dann im KO-Setzprogramm  nach der Übernahme erledigt "
         "werden !"},
        {"4.", "Cmd_Uebernehmen", "Feld für Übernahme ins KO speichern.",
         "Nach dem Speichern, kann die fertige KO-Disziplin im KO-Progr. eingelesen werden. (Im "
         "Hauptmenü unter \"Extern erstellte Felder aufnehmen\")"},
    };
    QPushButton* buttons[4] = {};
    int row = 0;
    // Buttons take the even grid rows 0, 2, 4 and 6, so row / 2 is the index of the button: the
    // third step sits in row 4 and becomes buttons[2]. The odd rows between them stay free for
    // hints, of which rows 1 and 3 are used below.
    for (const auto& d : defs) {
        grid->addWidget(label(box, QString::fromLatin1(d.number)), row, 0);
        buttons[row / 2] =
            platform::namedButton(box, d.name, QString::fromUtf8(d.caption),
                                  QString::fromUtf8(d.tip), platform::AutoDefault::Off);
        grid->addWidget(buttons[row / 2], row, 1);
        row += 2;
    }
    grid->addWidget(
        label(box, QStringLiteral("(Setzfolge nach System (1.Gr 1, 1.Gr 2, 1.Gr 3 ... 2.Gr 1, 2.Gr "
                                  "2 ...3.Gr 1, 3.Gr 2 ...)")),
        3, 1);
    grid->addWidget(label(box, QStringLiteral("(Spielstärkste Gruppe an 1. und schwächste an "
                                              "letzter Stelle der Eingabe legen.)")),
                    1, 1);
    // The handlers are tied to positions in defs, so reordering that table without these lines
    // would put a caption on the wrong action.
    connect(buttons[0], &QPushButton::clicked, this, [this] { window_.groupsPage()->enter(); });
    connect(buttons[1], &QPushButton::clicked, this, &DefinitionsPage::Cmd_einsammeln);
    connect(buttons[2], &QPushButton::clicked, this, &DefinitionsPage::Cmd_Ko_anzeigen);
    connect(buttons[3], &QPushButton::clicked, this, &DefinitionsPage::Cmd_Uebernehmen);

    auto* options = new QFrame(box);
    options->setObjectName(QStringLiteral("Optgroup1"));
    auto* optCol = new QVBoxLayout(options);
    target_ = new QButtonGroup(options);
    const struct {
        const char* name;
        const char* caption;
        const char* tip;
        SaveTarget value;
    } choices[] = {
        {"Option1", "auf Festplatte ",
         "Mit dem KO-Programm auf demselben Rechner geht die Datei direkt ins Unterverzeichnis "
         "ruv__n__ko des KO-Verzeichnisses, mit einem Netzwerkpfad immer ins Unterverzeichnis "
         "vom__RUV__erzeugte__KO-Endrunden des Anzeige-Verzeichnisses. Auf andere Rechner wird "
         "nicht gespeichert: der zweite Rechner holt die Datei dort ab.",
         SaveTarget::HardDisk},
        {"Option2", "USB - Stick", "zB.:  Memory-Stick", SaveTarget::Medium},
        {"Option3", "Diskette (Lw A:)", "", SaveTarget::Floppy},
    };
    for (const auto& c : choices) {
        auto* b = new QRadioButton(QString::fromUtf8(c.caption), options);
        b->setObjectName(QLatin1String(c.name));
        if (*c.tip) b->setToolTip(QString::fromUtf8(c.tip));
        // The enum value serves as the button id, which lets target() cast the checked id straight
        // back.
        target_->addButton(b, static_cast<int>(c.value));
        optCol->addWidget(b);
    }
    // One choice has to be checked from the start, because checkedId() returns -1 when none is,
    // and that is not the id of a choice here.
    target_->button(static_cast<int>(SaveTarget::HardDisk))->setChecked(true);
    // Only clicks arrive here, not the preset above; the first text of the note comes from
    // comeBack.
    connect(target_, &QButtonGroup::idClicked, this, [this] { refreshNote(); });
    grid->addWidget(options, 7, 1);
    note_ = label(box, {}, "Lbl_Info_Festplatte");
    grid->addWidget(note_, 8, 1);
    steps->addWidget(box);
    steps->addStretch();
    auto* back = platform::namedButton(this, "Cmd_Abbr3", QStringLiteral("Beenden und Zurück"), {},
                                       platform::AutoDefault::Off);
    connect(back, &QPushButton::clicked, this, &DefinitionsPage::cancel);
    steps->addWidget(back, 0, Qt::AlignRight);
    root->addLayout(steps, 3);
}

SaveTarget DefinitionsPage::target() const {
    return static_cast<SaveTarget>(target_->checkedId());
}

QString DefinitionsPage::heading() const {
    return head_->text();
}

// The text depends on both the save target and the draw folder, so it has to be refreshed after
// either changes. When there is nothing to say, the frame goes as well and no empty box remains.
void DefinitionsPage::refreshNote() {
    const QString text = hardDiskNote(target(), window_.path_ruv_ko);
    note_->setText(text);
    // Opaque only while it says something.
    note_->setAutoFillBackground(!text.isEmpty());
    note_->setFrameShape(text.isEmpty() ? QFrame::NoFrame : QFrame::Box);
}

// Nothing on the page is replaced until the opening has succeeded and the typed path is saved.
// Each earlier return leaves the window on the page it was showing, with the old lists in place.
void DefinitionsPage::enter() {
    const QString path = window_.pathInUse();
    DefinitionsOpening opening;
    try {
        opening = openDefinitions(window_.work(), window_.session(), path, window_.io().today(),
                                  window_.io().probeMs, askThroughMessages());
    } catch (const store::StoreError& e) {
        // The opening can fail after it has put ruv_def into the session, so the tables are closed
        // before the error is told.
        window_.session().closeAll();
        platform::messages().tell(e.message(), QStringLiteral("FEHLER:"), platform::Icon::Stop);
        return;
    }
    if (!platform::show(opening.outcome)) return;
    // Must be set before comeBack, whose note is worked out from this folder.
    window_.path_ruv_ko = opening.pathRuvKo;
    if (!window_.saveTypedPath()) return;
    disciplines_ = std::move(opening.disciplines);
    container1_->setVisible(opening.noDisciplines);
    fillDisciplines();
    listing_.clear();
    list1_->clear();
    // A discipline chosen before stays chosen while it is listed.
    int chosen = -1;
    for (std::size_t i = 0; i < disciplines_.size(); ++i) {
        if (disciplines_[i].code == window_.disz_gewaehlt) chosen = static_cast<int>(i);
    }
    if (chosen >= 0) {
        lstDisz_->topLevelItem(chosen)->setSelected(true);
        // Called directly because the selection set above sends no click.
        grup_listing();
    } else {
        endChoice();
    }
    comeBack();
}

// Refreshes the note first, so the page never appears with the text of an earlier folder.
void DefinitionsPage::comeBack() {
    refreshNote();
    window_.showPage(this);
}

void DefinitionsPage::cancel() {
    // Closing the tables alone would leave drawAlias_ naming a draw that is no longer open.
    closeDraw();
    window_.session().closeAll();
    window_.showPage(window_.startPage());
}

// Clearing the tree destroys its items and with them the selection, so the chosen code is selected
// again while the rows are rebuilt. Their order matches disciplines_, which chooseDiscipline
// relies on when it uses the row as an index.
void DefinitionsPage::fillDisciplines() {
    lstDisz_->clear();
    for (const DisciplineEntry& d : disciplines_) {
        auto* item =
            new QTreeWidgetItem(lstDisz_, {d.code, d.description + QStringLiteral("  "), d.count});
        if (d.code == window_.disz_gewaehlt) item->setSelected(true);
    }
}

void DefinitionsPage::chooseDiscipline(int row) {
    // indexOfTopLevelItem gives -1 for an item it does not find, which must not be used as an
    // index.
    if (row < 0 || row >= static_cast<int>(disciplines_.size())) return;
    // Another discipline's draw is never shown or saved under this one's name.
    if (disciplines_[row].code != window_.disz_gewaehlt) closeDraw();
    // The draw had to be dealt with before these lines, since the old code is overwritten here.
    // Clicking the same discipline again keeps its draw open and only reads the group list anew.
    window_.disz_bemerkung = disciplines_[row].description.trimmed();
    window_.disz_gewaehlt = disciplines_[row].code;
    head_->setText(window_.disz_bemerkung);
    grup_listing();
}

// Emptying the code makes Cmd_Ko_anzeigen answer that no discipline is chosen. The draw is closed
// along with it, as it belonged to the code just given up.
void DefinitionsPage::endChoice() {
    head_->setText(kNoDiscipline);
    lstDisz_->clearSelection();
    window_.disz_gewaehlt.clear();
    closeDraw();
}

// The list on screen and listing_ are emptied together before anything can fail. If ruv_def is not
// open or a table cannot be read, both stay empty, and no groups of an earlier discipline are left
// for the collection.
void DefinitionsPage::grup_listing() {
    list1_->clear();
    listing_.clear();
    store::Table* ruvDef = window_.session().find(QStringLiteral("ruv_def"));
    if (!ruvDef) return;
    try {
        listing_ = groupListing(*ruvDef, window_.disz_gewaehlt, window_.work(),
                                builtGroups(window_.work()));
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message(), QStringLiteral("FEHLER:"), platform::Icon::Stop);
        return;
    }
    for (const ListedGroup& g : listing_) {
        auto* item =
            new QTreeWidgetItem(list1_, {g.code, g.mark, g.players, g.quota,
                                         g.unbuilt ? QStringLiteral("nicht erstellt") : QString()});
        // Incomplete groups stand out.
        if (g.mark.trimmed().isEmpty()) {
            // A tree item takes its background per column, so the whole row has to be coloured
            // cell by cell. The mark is also blank for a group whose game table is absent or
            // unreadable, so those rows are coloured too.
            for (int c = 0; c < list1_->columnCount(); ++c) {
                item->setBackground(c, QColor(255, 255, 160));
            }
        }
    }
}

void DefinitionsPage::afterSaving() {
    if (store::Table* ruvDef = window_.session().find(QStringLiteral("ruv_def"))) {
        // The caller name matters when the last row was removed: only with "Cmd_Speichern" does
        // countGroups then blank the count of the chosen discipline.
        countGroups(*ruvDef, disciplines_, QStringLiteral("Cmd_Speichern"), window_.disz_gewaehlt);
    }
    // Has to follow the counting, because the tree shows copies of the counts and would otherwise
    // keep the old numbers.
    fillDisciplines();
    comeBack();
    grup_listing();
}

// Can be called at any time: with no draw open the alias is empty and nothing is closed.
void DefinitionsPage::closeDraw() {
    if (!drawAlias_.isEmpty()) window_.session().close(drawAlias_);
    drawAlias_.clear();
}

void DefinitionsPage::Cmd_einsammeln() {
    // The run is about to write KO_<code> anew, so the session must not still hold the previous
    // draw of that name.
    closeDraw();
    CollectionRun run;
    try {
        run = collectAndBuild(window_.work(), window_.session().find(QStringLiteral("ruv_def")),
                              window_.disz_gewaehlt, listing_);
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message(), QStringLiteral("FEHLER:"), platform::Icon::Stop);
        return;
    }
    // Shown before the result is tested, so the operator also learns why no draw was built.
    platform::show(run.messages);
    if (!run.drawBuilt) return;
    drawSize_ = run.size;
    drawAlias_ = drawTableName(window_.disz_gewaehlt);
    try {
        window_.session().open(drawAlias_);
    } catch (const store::StoreError& e) {
        // The alias was set in advance; it is taken back so that a filled alias continues to mean
        // an open table.
        drawAlias_.clear();
        platform::messages().tell(e.message(), QStringLiteral("FEHLER:"), platform::Icon::Stop);
    }
}

void DefinitionsPage::Cmd_Ko_anzeigen() {
    if (window_.disz_gewaehlt.isEmpty()) {
        platform::messages().tell(QStringLiteral("Keine KO-Disziplin ausgewählt !!"),
                                  QStringLiteral("INFO:"));
        return;
    }
    // Without a draw from step 2 there is nothing to present, and the click ends without a
    // message.
    store::Table* draw = drawAlias_.isEmpty() ? nullptr : window_.session().find(drawAlias_);
    if (!draw) return;
    window_.drawPage()->present(*draw, heading());
}

void DefinitionsPage::Cmd_Uebernehmen() {
    // The draw table is written and closed before its file is copied.
    closeDraw();
    // Everything saveDraw needs is gathered here from the window and the page. As the draw was
    // closed above and its alias cleared, step 2 has to run again before step 3 can show it.
    DrawSave s(window_.work());
    s.code = window_.disz_gewaehlt;
    s.heading = heading();
    s.pathRuvKo = window_.path_ruv_ko;
    s.target = target();
    // The machine name source is optional; when it is not set, an empty name is passed on.
    s.machineName = window_.io().machineName ? window_.io().machineName() : QString();
    s.chooseFile = window_.io().chooseSaveFile;
    saveDraw(s, askThroughMessages());
}

}  // namespace bridge
