#pragma once

#include <QDialog>
#include <vector>

#include "federation/hand_matching.h"
#include "store/work_folder.h"

class QFrame;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace federation {

inline const QString kHandMatchingCaption =
    QStringLiteral("Austausch der Teilnehmer die nicht von Click-TT importiert wurden  !");
inline const QString kTakeOverQuestion = QStringLiteral(
    "Sollen die nicht zugeordneten importierten Click-TT Spieler\nals neue "
    "Teilnehmer ins RUV-Programm übernommen werden ?");
inline const QString kTakeOverTitle = QStringLiteral("Teilnehmer ins RUV-Programm übernehmen ?");

// The hand pairing of participants and download entries left over by the update. Every pair
// is written at once; the screen is left only through "BEENDEN".
class AustauschHandInput : public QDialog {
    Q_OBJECT
  public:
    explicit AustauschHandInput(store::WorkFolder work, QWidget* parent = nullptr);

    // True when the download entries left unpaired are to become new participants.
    bool var_alles_ok() const { return allesOk_; }

    void reject() override {}  // Escape does not leave the screen

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void init_austausch_hand();
    void fillLists();
    void chooseParticipant(int index);
    void chooseEntry(int index);
    void propose(QListWidget* list, const std::vector<HandRow>& rows, const std::vector<bool>& done,
                 const QString& name);
    void updateFrame();
    void transfer();
    void finish();

    store::WorkFolder work_;
    std::vector<HandRow> curAlle_, curTtr_;
    std::vector<bool> alleErl_, ttrErl_;
    int alleChosen_ = -1, ttrChosen_ = -1;  // indices into curAlle_ / curTtr_
    bool allesOk_ = true;
    bool leaving_ = false;

    QListWidget* lstAlle_ = nullptr;
    QListWidget* lstTtr_ = nullptr;
    QLineEdit* datenAlle_ = nullptr;
    QLineEdit* datenTtr_ = nullptr;
    QFrame* shape_ = nullptr;
    QPushButton* tausch_ = nullptr;
};

// Opens the screen modally and returns its result.
bool runHandMatching(const store::WorkFolder& work);

}  // namespace federation
