/*
 * Builds a framed panel from a heading, the letter rows and a button that hides it, and fills the
 * group lists. The rows come from a GroupRows object, whose two callbacks the panel passes on as
 * its signals. fillGroupLists is a free function, which GroupRows calls for its own lists.
 */
#include "knockout/common/group_panel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>

#include "platform/named_button.h"

namespace knockout {
namespace {

// The label names of the letters: Label1-Label4 for A-D, Label6-Label9 for E-H (Label5 is the
// title).
QString letterLabelName(int k) {
    return QStringLiteral("Label%1").arg(k <= 4 ? k : k + 1);
}

}  // namespace

GroupPanel::GroupPanel(QWidget* parent)
    : GroupPanel(parent, 8, QStringLiteral("A-H  6er  Gruppen")) {}

GroupPanel::GroupPanel(QWidget* parent, int lists, const QString& title) : QFrame(parent) {
    setObjectName(QStringLiteral("Cont1_m"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    auto* grid = new QGridLayout(this);
    auto* heading = new QLabel(title, this);
    heading->setObjectName(QStringLiteral("Label5"));
    grid->addWidget(heading, 0, 0, 1, 4);
    rows_.build(
        this, grid, lists, letterLabelName, [this](int k) { emit chosen(k); },
        [this](int k) { emit placesRequested(k); });
    auto* hide = platform::namedButton(this, "Command1", QStringLiteral("Aus- blenden"));
    // The heading takes grid row 0 and the letters rows 1 to lists, so this is the first free row.
    grid->addWidget(hide, lists + 1, 0, 1, 4);
    connect(hide, &QPushButton::clicked, this, &QWidget::hide);
    reset(false);
}

void fillGroupLists(const std::vector<QComboBox*>& lists,
                    const std::vector<followup::WahlRow>& rows) {
    for (QComboBox* combo : lists) {
        // The combo owns the model, and setModel deletes the previous one it owned, so repeated
        // fills do not pile up.
        auto* model = new QStandardItemModel(0, 3, combo);
        if (rows.empty()) {
            model->appendRow({new QStandardItem(QString::fromLatin1(followup::kFalseShown)),
                              new QStandardItem(), new QStandardItem()});
        }
        for (const followup::WahlRow& r : rows)
            model->appendRow({new QStandardItem(r.code.trimmed()), new QStandardItem(r.grSys),
                              new QStandardItem(r.mark)});
        combo->setModel(model);
        combo->setModelColumn(0);
        // setModel selects the first entry by itself; without this line the lists would start with
        // a group nobody chose.
        combo->setCurrentIndex(-1);
    }
}

}  // namespace knockout
