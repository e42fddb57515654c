/*
 * Page buttons share one sequence: leaveForSecondaryPage closes what the screen has open, mainBar_
 * is hidden, pages_ switches to a fixed index and the target page is entered. The HTML and Excel
 * pages are entered before the switch because they can refuse. backToFurtherPage reverses the
 * switch and brings the bar back. The participant update stays on this page and runs a callable
 * that setParticipantUpdate has stored.
 */
#include "groupstage/ruv_hpt.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "groupstage/duration_page.h"
#include "groupstage/evaluation_page.h"
#include "groupstage/excel_results_page.h"
#include "groupstage/group_locks.h"
#include "groupstage/html_page.h"
#include "groupstage/player_lock_page.h"
#include "groupstage/upload_page.h"

// The further-functions page of the group-stage screen: the buttons to its secondary pages and
// the participant update.
namespace groupstage {

// The page gets pages_ as its parent but is not inserted into the stack here. Whoever takes the
// returned widget has to add it so that it lands at index 2, where backToFurtherPage looks for it.
QWidget* ruv_hpt::buildFurtherPage() {
    auto* page = new QWidget(pages_);
    page->setObjectName(QStringLiteral("Page3"));
    auto* column = new QVBoxLayout(page);
    auto* heading = new QLabel(QStringLiteral("Sonstiges"), page);
    heading->setObjectName(QStringLiteral("Label_Sonstiges"));
    column->addWidget(heading);
    auto* locks = new QPushButton(QStringLiteral("fehlende Teilnehmer sperren"), page);
    locks->setObjectName(QStringLiteral("Cmd_fehlende"));
    locks->setToolTip(QStringLiteral(
        "Die Gruppe wird nicht neu erstellt, sondern der Fehlende wird einfach gesperrt."));
    // The number is both the index in pages_ and the choice of page object in openPlayerPage: 3 is
    // lockPage_, 4 is namePage_.
    connect(locks, &QPushButton::clicked, this, [this] { openPlayerPage(3); });
    auto* names = new QPushButton(QStringLiteral("Änderungen  Name, Verein, Bezirk"), page);
    names->setObjectName(QStringLiteral("Cmd_Name_aendern"));
    connect(names, &QPushButton::clicked, this, [this] { openPlayerPage(4); });
    auto* dauer = new QPushButton(
        QStringLiteral("Turnierdauer   ------------   Anzahl fehlende Ergebnisse"), page);
    dauer->setObjectName(QStringLiteral("Cmd_Turnierdauer"));
    connect(dauer, &QPushButton::clicked, this, [this] {
        leaveForSecondaryPage();
        mainBar_->hide();
        pages_->setCurrentIndex(5);
        durationPage_->enter();
    });
    auto* html = new QPushButton(QStringLiteral("Als HTML-Datei speichern"), page);
    html->setObjectName(QStringLiteral("Cmd_Html"));
    html->setToolTip(QStringLiteral("Die Gruppen vorher auswerten !"));
    connect(html, &QPushButton::clicked, this, [this] {
        leaveForSecondaryPage();
        // enter() runs while this page is still showing. On false the handler returns with
        // mainBar_ and the page index untouched, so the user stays here.
        if (!htmlPage_->enter()) {
            session_.closeAll();
            return;
        }
        mainBar_->hide();
        pages_->setCurrentIndex(6);
    });
    auto* excel = new QPushButton(QStringLiteral("Nach Excel übernehmen."), page);
    excel->setObjectName(QStringLiteral("Command1"));
    excel->setToolTip(QStringLiteral("Die Gruppen vorher auswerten !"));
    connect(excel, &QPushButton::clicked, this, [this] {
        leaveForSecondaryPage();
        if (!excelPage_->enter()) {
            session_.closeAll();
            return;
        }
        mainBar_->hide();
        pages_->setCurrentIndex(7);
    });
    auto* upload = new QPushButton(QStringLiteral("Ergebnisse für Click-tt aufbereiten."), page);
    upload->setObjectName(QStringLiteral("Cmd_Click_tt"));
    upload->setToolTip(QStringLiteral(
        "Nach Turnier-Ende die Ergebnisse  zum Einlesen in  Click-tt  aufbereiten !  (Leider will "
        "Click-TT alle Ergebnisse auf einmal. Deshalb darauf achten, daß bis dahin alle Spieler "
        "aktualisiert sind. Fehlende Ergebnisse sind danach von Hand einzugeben) "));
    connect(upload, &QPushButton::clicked, this, [this] {
        leaveForSecondaryPage();
        mainBar_->hide();
        pages_->setCurrentIndex(8);
        uploadPage_->enter();
    });
    cmdNachmeldungen_ = new QPushButton(QStringLiteral("Nachmel- dungen aus Click-tt"), page);
    cmdNachmeldungen_->setObjectName(QStringLiteral("Cmd_Click_tt_Nachmelungen"));
    cmdNachmeldungen_->setToolTip(QStringLiteral(
        "Eine berichtigte Click-tt  Teilnehmer-Datei  in das bestehendes oder beendete Turnier "
        "einlesen , damit auch die noch fehlenden Spiele in  Click-tt  eingelesen werden "
        "können !  "));
    // Stays disabled until setParticipantUpdate supplies a callable, since a click before that
    // would do nothing.
    cmdNachmeldungen_->setEnabled(false);
    connect(cmdNachmeldungen_, &QPushButton::clicked, this, &ruv_hpt::runParticipantUpdate);
    column->addWidget(locks);
    column->addWidget(names);
    column->addWidget(dauer);
    column->addWidget(html);
    column->addWidget(excel);
    column->addWidget(upload);
    column->addWidget(cmdNachmeldungen_);
    column->addStretch();
    return page;
}

// Runs before the target page's enter(), so closeAll() cannot close what that page opens in the
// session.
void ruv_hpt::leaveForSecondaryPage() {
    closeLockPanel();
    evalPage_->clear();
    unloadGroup(QString());
    session_.closeAll();
}

void ruv_hpt::backToFurtherPage() {
    pages_->setCurrentIndex(2);
    mainBar_->show();
    session_.closeAll();
}

void ruv_hpt::setCttHelp(std::function<void(QWidget*)> help) {
    uploadPage_->setHelp(std::move(help));
}

// Needs buildFurtherPage to have run, because it dereferences cmdNachmeldungen_. Passing an empty
// function switches the button off again.
void ruv_hpt::setParticipantUpdate(ParticipantUpdate update) {
    participantUpdate_ = std::move(update);
    cmdNachmeldungen_->setEnabled(static_cast<bool>(participantUpdate_));
}

void ruv_hpt::runParticipantUpdate() {
    if (!participantUpdate_) return;
    // The update rewrites the identities in every group table, so nothing of this screen may
    // stay open over it, the group loaded for entry least of all.
    closeLockPanel();
    unloadGroup(QString());
    session_.closeAll();
    // The callable runs inside the click handler, so it is given repaint(), which paints at once
    // without waiting for the event loop.
    participantUpdate_(session_, [this] { repaint(); });
    session_.closeAll();
}

void ruv_hpt::openPlayerPage(int page) {
    leaveForSecondaryPage();
    mainBar_->hide();
    pages_->setCurrentIndex(page);
    // Any number other than 3 gets namePage_, so a further player page needs its own branch here.
    // setGroups comes first so that the page has the current groups when it is entered.
    auto* p = page == 3 ? lockPage_ : namePage_;
    p->setGroups(state_.aTT_ausw());
    p->enter();
}

}  // namespace groupstage
