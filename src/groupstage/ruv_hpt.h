#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

#include "groupstage/certificate_data.h"
#include "groupstage/group_stage_state.h"
#include "store/session.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class QTimer;

namespace groupstage {

class GameGrid;
class GroupLockPanel;
class PlayerLockPage;
class EvaluationPage;
class DurationPage;
class HtmlPage;
class ExcelResultsPage;
class UploadPage;
class InfoUrkundenSerienbrief;

// The group-stage main screen: result entry of the round-robin groups, typed or scanned. It
// works in the main menu's session and shows a GroupStageState, which holds the lists, the
// loaded group and the scan routing; its changes are copied to the display folder through
// the display feed.
class ruv_hpt : public QWidget {
    Q_OBJECT
  public:
    // mode: "BAR-CODE" for scanner entry, anything else for keyboard and mouse.
    ruv_hpt(store::Session& session, const QString& mode, QWidget* parent = nullptr);
    ~ruv_hpt() override;

    // Opens the screen modeless as the main menu does, then the display feed unless it is open,
    // then puts the focus into the group list.
    // parent: the window that opens the screen; a modal one keeps taking input only from
    // its own child windows, so the screen must be one of them.
    static ruv_hpt* open(store::Session& session, const QString& mode, QWidget* parent);

    void focusGroupList();
    const GroupStageState& state() const { return state_; }

    // Rebuilds the group lists from tt_ausw; any loaded group is unloaded.
    void x_init();
    // Loads the group of a row of List1 (second = false) or List4.
    void loadGroup(int listRow, bool second);
    // Evaluates what the scanner typed into Txt_BarCode.
    void evaluateScan();

    // Reads a later participant download into the running tournament. The update lives in a
    // library above this one, so whoever opens the screen hands it in; until then the button
    // that runs it stays disabled. It closes the given tables itself and calls refresh before
    // the hand matching window opens.
    using ParticipantUpdate =
        std::function<void(store::Session& tables, const std::function<void()>& refresh)>;
    void setParticipantUpdate(ParticipantUpdate update);
    // The help window on the results service, opened from the upload page.
    void setCttHelp(std::function<void(QWidget*)> help);

  protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    // What every button to a secondary page does first: nothing loaded, nothing open.
    void leaveForSecondaryPage();
    void backToFurtherPage();
    void buildMainBar(QWidget* bar);
    // The certificate buttons belong to the evaluation page only.
    void showCertificateButtons(int page);
    void writeCertificates();
    void openCertificateHelp();
    QWidget* buildEntryPage();
    QWidget* buildFurtherPage();
    void openPlayerPage(int page);
    void runParticipantUpdate();
    void showPage(int page);
    void fillLists();
    void unloadGroup(const QString& heading);
    // The entry page without a group: empty grid, the state's heading, no call, no search.
    void showNoGroup();
    void showLoad(const LoadOutcome& load);
    void fillGrid(int cursorRow);
    void refreshRow(int gridRow);
    void paintPlayersInPlay();
    void toggleCalled();
    void togglePairingSearch();
    void hidePairingSearch();
    // list: 2 or 3; nr: the chosen player's start number.
    void pairingChosen(int list, int nr);
    // Tells why a carried game is not changed here; false for any other game.
    bool refuseCarried(int gridRow);
    bool commitScore(int gridRow, int saetze);
    void tellSaveError(const GameChange& change);
    void openExactEntry(int gridRow);
    // The warning pictures of pages 1, 2, 4 and 5.
    void showLockPictures(bool anyLocked);
    void gruppe_input_ende();
    void armTimer(int ms);
    void onTimer();
    // The scanner types into the box now: the timer would give it the focus.
    bool boxTakesScannerKeys();
    void onSplitToggled(bool on);
    void showSplitView(bool on);
    void onEnde();
    void openLockPanel();
    void onLocksConfirmed(int freeGroups, bool anyLocked);
    void closeLockPanel();

    store::Session& session_;
    GroupStageState state_;

    QStackedWidget* pages_ = nullptr;
    QPushButton* cmdInput_ = nullptr;
    QPushButton* cmdAuswertung_ = nullptr;
    QPushButton* cmdSonstiges_ = nullptr;
    QPushButton* cmdEnde_ = nullptr;
    QPushButton* cmdUrkunden_ = nullptr;
    QPushButton* cmdInfoUrkunde_ = nullptr;
    QPointer<InfoUrkundenSerienbrief> infoUrkunden_;
    PlaceOffsets placeOffsets_;               // keeps the place-offset file time between exports
    QListWidget* groupList_ = nullptr;        // List1
    QListWidget* secondGroupList_ = nullptr;  // List4, the second half when split
    QCheckBox* splitSwitch_ = nullptr;        // Check_Splitten
    QLabel* groupHeading_ = nullptr;          // Label2
    QLabel* winningGames_ = nullptr;          // Label3
    QLabel* imageSperren_ = nullptr;
    QPushButton* callButton_ = nullptr;  // Check1: calls the current game to a table
    QPushButton* spiEinblenden_ = nullptr;
    QListWidget* pairingListA_ = nullptr;  // List2, red
    QListWidget* pairingListB_ = nullptr;  // List3, blue
    QLabel* lblInfoList_ = nullptr;
    QLabel* lblPaarung_ = nullptr;
    GameGrid* grid_ = nullptr;
    QLineEdit* txtBarCode_ = nullptr;
    QLabel* lblBarCode_ = nullptr;
    QTimer* timerBarCode_ = nullptr;
    GroupLockPanel* lockPanel_ = nullptr;
    QWidget* mainBar_ = nullptr;
    EvaluationPage* evalPage_ = nullptr;
    PlayerLockPage* lockPage_ = nullptr;
    PlayerLockPage* namePage_ = nullptr;
    DurationPage* durationPage_ = nullptr;
    HtmlPage* htmlPage_ = nullptr;
    ExcelResultsPage* excelPage_ = nullptr;
    UploadPage* uploadPage_ = nullptr;
    bool evaluating_ = false;
    ParticipantUpdate participantUpdate_;
    QPushButton* cmdNachmeldungen_ = nullptr;
};

}  // namespace groupstage
