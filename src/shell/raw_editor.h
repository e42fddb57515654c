#pragma once

#include <QDialog>
#include <memory>

#include "store/dbf_table.h"
#include "store/work_folder.h"

class QComboBox;
class QLabel;
class QTableView;

namespace shell {

class RawTableModel;

// The raw table editor: one table in a grid, every field editable in place, with pack, append
// and insert of blank rows and no checks of its own. Opened with "tt_ausw" or "tt_alle" for that
// table, or with "Gruppen" to choose a group's game table or another table. Exactly one table is
// shown at a time; choosing another closes the one before, choosing the same one again reads
// it afresh. Modal.
class KorrHand : public QDialog {
    Q_OBJECT

  public:
    KorrHand(store::WorkFolder work, const QString& mode, QWidget* parent = nullptr);
    ~KorrHand() override;

    // The tables offered under "Sonstige", in their order, as far as their files exist.
    static QStringList otherTables();

    const QString& dbfFile() const { return dbf_file_; }
    const QString& altGruppe() const { return alt_gruppe_; }
    int thisRecno() const { return this_recno_; }
    const store::Table* shownTable() const { return shown_.get(); }

  public slots:
    void done(int result) override;

  private:
    void buildControls();
    void fillGroups();
    void fillOthers();
    bool showTable(const QString& name);
    void detachGrid();
    void closeShown();
    void attachGrid();
    void onGroupChosen(int index);
    void onOtherChosen(int index);
    void onPack();
    void onAppend();
    void onInsert();
    bool save();
    void notice(const QString& text, int ms);

    store::WorkFolder work_;
    QString dbf_file_;
    QString alt_gruppe_;
    int this_recno_ = 1;
    std::unique_ptr<store::Table> shown_;
    RawTableModel* model_ = nullptr;
    QLabel* heading_ = nullptr;
    QComboBox* groups_ = nullptr;
    QComboBox* others_ = nullptr;
    QLabel* groupsLabel_ = nullptr;
    QLabel* othersLabel_ = nullptr;
    QTableView* grid_ = nullptr;
};

}  // namespace shell
