#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "groupstage/certificate_data.h"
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

// One unlocked group as the group lists show it.
struct GroupListRow {
    QString gruppe;    // trimmed code
    QString mark;      // "^" when every unlocked game has a result, else blank
    int t2_5satz = 0;  // winning games
    int gr_sys = 0;    // seat count
    bool click_ball = false;
};

// The group-stage main screen: result entry of the round-robin groups, typed or scanned. It
// works in the main menu's session; the loaded group's game table is open as gru_input, is
// saved after every change and then copied to the display folder through Ext_xy_Speichern.
class ruv_hpt : public QWidget {
    Q_OBJECT
  public:
    // mode: "BAR-CODE" for scanner entry, anything else for keyboard and mouse.
    ruv_hpt(store::Session& session, const QString& mode, QWidget* parent = nullptr);
    ~ruv_hpt() override;

    // Opens the screen modeless as the main menu does, then the display-copy window
    // Ext_xy_Speichern unless that name holds one, then puts the focus into the group list.
    // parent: the window that opens the screen; a modal one keeps taking input only from
    // its own child windows, so the screen must be one of them.
    static ruv_hpt* open(store::Session& session, const QString& mode, QWidget* parent);

    void focusGroupList();
    bool barCodeAktiv() const { return bar_code_aktiv_; }
    const QString& gruInput() const { return gru_input_; }
    const std::vector<GroupListRow>& aTT_ausw() const { return aTT_ausw_; }
    const QString& nameGeaendert() const { return name_geandert_; }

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
    void fillGrid(int cursorRow);
    void refreshRow(int gridRow);
    void paintPlayersInPlay();
    void toggleCalled();
    void togglePairingSearch();
    void hidePairingSearch();
    void pairingChosen();
    bool commitScore(int gridRow, int saetze);
    void openExactEntry(int gridRow);
    // The warning pictures of pages 1, 2, 4 and 5.
    void showLockPictures(bool anyLocked);
    void copyToDisplay();
    void saveAndCopy();
    void gruppe_input_ende();
    void armTimer(int ms);
    void onTimer();
    void onSplitToggled(bool on);
    void showSplitView(bool on);
    void onEnde();
    void openLockPanel();
    void onLocksConfirmed(int freeGroups, bool anyLocked);
    void closeLockPanel();
    store::Table* gameTable();
    int gridRowOfRecord(int record) const;

    store::Session& session_;
    bool bar_code_aktiv_ = false;
    int e2_5satz_ = 0;
    bool click_ball_ = false;
    QString gru_input_;
    QString bc_gruppe_;
    QString snapshot_;
    std::vector<GroupListRow> aTT_ausw_;
    int list1Count_ = 0;
    std::vector<int> records_;  // table record of each grid row

    QStackedWidget* pages_ = nullptr;
    QPushButton* cmdInput_ = nullptr;
    QPushButton* cmdAuswertung_ = nullptr;
    QPushButton* cmdSonstiges_ = nullptr;
    QPushButton* cmdEnde_ = nullptr;
    QPushButton* cmdUrkunden_ = nullptr;
    QPushButton* cmdInfoUrkunde_ = nullptr;
    QPointer<InfoUrkundenSerienbrief> infoUrkunden_;
    PlaceOffsets placeOffsets_;  // keeps the place-offset file time between exports
    QListWidget* list1_ = nullptr;
    QListWidget* list4_ = nullptr;
    QCheckBox* splitten_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label3_ = nullptr;
    QLabel* imageSperren_ = nullptr;
    QPushButton* check1_ = nullptr;
    QPushButton* spiEinblenden_ = nullptr;
    QListWidget* list2_ = nullptr;
    QListWidget* list3_ = nullptr;
    QLabel* lblInfoList_ = nullptr;
    QLabel* lblPaarung_ = nullptr;
    int list2_nr_ = 0;
    int list3_nr_ = 0;
    bool xRot_Check_ = false;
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
    QString name_geandert_;
    bool evaluating_ = false;
    ParticipantUpdate participantUpdate_;
    QPushButton* cmdNachmeldungen_ = nullptr;
};

}  // namespace groupstage
