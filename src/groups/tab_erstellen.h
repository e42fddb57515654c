#pragma once

#include <QDialog>
#include <QPoint>

class QShortcut;
class QStackedWidget;
namespace store {
class Session;
class Table;
}  // namespace store

namespace groups {

class ExcelPage;
class GameListPage;
class GroupPage;
class HubPage;
class PrintPage;
class StartNumberPage;

// Public name under which the main menu keeps the group formation screen.
inline constexpr const char* kTabXyErstellen = "Tab_xy_erstellen";

// The group formation screen: a modal window of six pages without tabs in which the operator
// forms the groups, fixes their start numbers, builds their game tables, prints and exports
// them. It works in the main menu's set of open tables; every change goes to the tables at once.
class TabErstellen : public QDialog {
    Q_OBJECT
  public:
    TabErstellen(store::Session& session, QWidget* parent = nullptr);
    ~TabErstellen() override;

    QStackedWidget* pages() const { return frame_; }
    QWidget* currentPage() const;
    GroupPage* groupPage() const { return groupPage_; }
    StartNumberPage* startNumberPage() const { return startPage_; }
    GameListPage* gameListPage() const { return gamePage_; }
    ExcelPage* excelPage() const { return excelPage_; }

    // Screen values other windows read.
    const QString& speichern_name() const;
    int lfdnr_anzahl_tln() const { return lfdnrAnzahl_; }
    bool aGruppe1() const { return hasGroups_; }
    const QString& turnier_name() const { return turnierName_; }

    // Page preparations, also reached from the hub.
    void init_page2();
    void init_page1();

  public slots:
    void reject() override;  // Escape: the end button of the page in front

  protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void showPage(QWidget* page);
    void setWidths(int width);
    void fitWidthToPage();
    void openZuordnen();
    void openGrErstellen();
    void openAusdrucke();
    void openExcel();
    void openStartNumbers();
    void acceptStartNumbers();
    void beenden();
    void moveMenuUnder();
    store::Table* ttAusw();

    store::Session& session_;
    store::Table& ttAlle_;
    QStackedWidget* frame_ = nullptr;
    HubPage* hub_ = nullptr;
    GroupPage* groupPage_ = nullptr;
    GameListPage* gamePage_ = nullptr;
    PrintPage* printPage_ = nullptr;
    StartNumberPage* startPage_ = nullptr;
    ExcelPage* excelPage_ = nullptr;
    QShortcut* f4_ = nullptr;
    QShortcut* f5_ = nullptr;
    int lfdnrAnzahl_ = 0;
    bool hasGroups_ = false;
    bool closing_ = false;
    QString turnierName_;
    QPoint menuHome_;
    bool menuHomeKnown_ = false;
};

}  // namespace groups
