/*
 * Puts the follow-up window together from three stacked pages and switches between them on their
 * signals. The constructor closes the session's tables, builds aWahl and then creates the pages in
 * both modes; the argument only decides which page is shown first. Page 1 leads to page 2 and
 * back, while page 3 receives its system from the selector placed inside it. Pages 1 and 3 can ask
 * for the window to close. open adds what the constructor leaves out: deletion on close, placement
 * and activation.
 */
#include "followup/erg_uebern.h"

#include <QEvent>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "followup/carry_page.h"
#include "followup/follow_up_page.h"
#include "followup/group_wahl.h"
#include "followup/special_page.h"
#include "followup/special_selector.h"
#include "groupstage/start_auswertung.h"
#include "platform/outcome.h"
#include "platform/program_flags.h"
#include "platform/screen_fit.h"
#include "platform/screen_registry.h"
#include "platform/window_placement.h"
#include "store/store_error.h"

namespace followup {

namespace {

constexpr QSize kPreferredSize(1180, 860);

// The message service in place at each message, not the one at the window's opening.
class CurrentMessages : public platform::Messages {
  public:
    platform::Answer present(const platform::Message& message) override {
        return platform::messages().present(message);
    }
};

platform::Messages& currentMessages() {
    // One static object lasts until the program ends, so a reference to it stays valid after a
    // window is gone.
    static CurrentMessages service;
    return service;
}

}  // namespace

// displayDir is not moved into topContext_, because pages 1 and 2 still need it below.
erg_uebern::erg_uebern(const store::WorkFolder& work, const QString& argument, QWidget* parent,
                       QString displayDir)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      work_(work),
      session_(work),
      topContext_{work, programMarks(), currentMessages(), QDate::currentDate(), displayDir},
      special_(argument.startsWith(QLatin1String("Spezial"))) {
    setObjectName(QLatin1String(kFormName));
    setWindowTitle(QStringLiteral("Ergebnissübernahme aus Vorrunde."));
    platform::screens().add(this);

    session_.closeAll();
    try {
        // The list outlives this window, so a failure empties it instead of leaving the groups of
        // an earlier opening. The window opens all the same.
        aWahl() = buildAWahl(work_);
    } catch (const store::StoreError& e) {
        aWahl().clear();
        platform::messages().tell(e.message(), QStringLiteral("FEHLER:"));
    }

    auto* root = new QVBoxLayout(this);
    pages_ = new QStackedWidget(this);
    pages_->setObjectName(QStringLiteral("PFrame"));
    // Page 1 lists the preliminary groups in both modes, so a missing game table is told
    // about at opening also in special mode.
    page1_ = new FollowUpPage(
        work_, displayDir,
        [this](const PrelimGroup& g) { start_auswertung(g.code, g.seats, g.winningGames); },
        pages_);
    connect(page1_, &FollowUpPage::closeRequested, this, &QWidget::close);
    pages_->addWidget(page1_);
    page2_ = new CarryPage(work_, displayDir, pages_);
    pages_->addWidget(page2_);
    connect(page1_, &FollowUpPage::carryRequested, this, [this] {
        session_.closeAll();
        // Filled before the switch, so page 2 appears with its fresh list.
        page2_->enter(page1_->newGroupName());
        pages_->setCurrentWidget(page2_);
    });
    connect(page2_, &CarryPage::backRequested, this, [this] { pages_->setCurrentWidget(page1_); });
    page3_ = new SpecialPage(topContext_, pages_);
    connect(page3_, &SpecialPage::closeRequested, this, [this] {
        session_.closeAll();
        close();
    });
    pages_->addWidget(page3_);
    auto* choice = new QVBoxLayout(page3_->innerFrame()->widget(0));
    selector_ = new SpecialSelector(work_, programMarks(), page3_->innerFrame()->widget(0));
    choice->addWidget(selector_);
    connect(selector_, &SpecialSelector::topSystemChosen, page3_, &SpecialPage::showSystem);
    root->addWidget(pages_);
    // The two page types have no common pointer type for the conditional, so one side is cast to
    // QWidget.
    pages_->setCurrentWidget(special_ ? static_cast<QWidget*>(page3_) : page1_);
}

// An exception leaving a destructor would end the program, so whatever closeAll throws stops here.
erg_uebern::~erg_uebern() {
    try {
        session_.closeAll();
    } catch (...) {
        // The window writes its tables as it goes; nothing is left to save here.
    }
}

erg_uebern* erg_uebern::open(const store::WorkFolder& work, const QString& argument,
                             QWidget* parent) {
    auto* window = new erg_uebern(work, argument, parent);
    // The window deletes itself when closed: the caller must not delete the returned pointer
    // afterwards or use it any longer.
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The selector stays open beneath the knock-out windows it opens.
    if (window->specialMode())
        platform::placeBeneathOthers(window, kPreferredSize);
    else
        platform::fitOnScreen(window, kPreferredSize);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

// The messages shown are the only way the evaluation's outcome gets out of here.
bool erg_uebern::start_auswertung(const QString& group, int seats, int winningGames) {
    platform::show(groupstage::start_auswertung(work_, group, seats, winningGames).messages);
    return true;
}

void erg_uebern::setRoundOrderDialog(GameListPanel::RoundOrderDialog dialog) {
    page1_->gameListPanel()->setRoundOrderDialog(std::move(dialog));
}

// Runs at each activation, not just the first, so coming back from another window clears the
// owners again. The event still goes on to QWidget.
bool erg_uebern::event(QEvent* event) {
    // While this window is in use no other window takes the scanner's input.
    if (event->type() == QEvent::WindowActivate) platform::flags().clearScannerOwners();
    return QWidget::event(event);
}

}  // namespace followup
