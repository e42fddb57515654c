#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

#include "groups/group_overview.h"
#include "store/session.h"
#include "store/work_folder.h"

class QComboBox;
class QMenu;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace groups {

// Public name under which the group building window holds the side window.
inline constexpr const char* kExtXyGruppen = "Ext_xy_Gruppen";

// The group overview beside the group building window: every group with its players in
// start-number order. It keeps its own set of open tables and never writes participant data;
// the group building window keeps it in step through the four operations below and carries out
// what the operator asks here (opening a group, removing or moving a player) on the signals.
class GruppenExtern : public QWidget {
    Q_OBJECT

  public:
    explicit GruppenExtern(const store::WorkFolder& work, QWidget* parent = nullptr);
    ~GruppenExtern() override;

    // Opens the window under the public name, or returns the one the name already holds.
    static GruppenExtern* open(const store::WorkFolder& work, QWidget* parent = nullptr);
    // The window the public name holds, or nullptr: the callers skip their call then.
    static GruppenExtern* instance();

    void Spi_nach_Gruppe(const QString& code, int k, const QString& name, const QString& club,
                         const QString& rating);
    void Spi_entf_Gruppe(const QString& code, int k);
    bool Gruppe_markieren(const QString& code, bool wantsResult);
    void Gruppe_erneuern(const QString& code);

    const GroupOverview& overview() const { return *overview_; }
    // Group and position of the player being moved.
    QString _Gruppe;
    int _Nr = 0;

  signals:
    // A double click on a group: open it for editing.
    void gruppeGewaehlt(const QString& code);
    // The row menu: remove player k of the group, or move it to another group.
    void spielerEntfernen(const QString& code, int k);
    void spielerVerschieben(const QString& code, int k);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void refresh();
    void refreshPrefixes();
    void syncFilterControls();
    void showRowMenu(int row, int line, const QPoint& globalPos);
    void showHelp();

    store::Session session_;
    int linePixels_;  // one shown player line, drawn and hit alike
    std::unique_ptr<GroupOverview> overview_;
    QTableWidget* grid_ = nullptr;
    QSpinBox* spinner_ = nullptr;
    QComboBox* combo_ = nullptr;
    QPushButton* filterAus_ = nullptr;
    QPointer<QMenu> menu_;
};

}  // namespace groups
