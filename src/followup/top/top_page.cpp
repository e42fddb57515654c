/*
 * Builds one TOP page from its definition tables and answers what the user does on it. The
 * constructor lays out the choice of sex, class and winning sets, the stage columns and the button
 * bar, and keeps each group row's controls in slots_, indexed by group slot. Choosing a sex
 * empties the boxes; choosing a class fills them from the saved choice and the proposed names,
 * then looks the groups up and evaluates them. The controls themselves hold the page's data:
 * state() reads them into a PageState, from which builds, messages and readiness checks work.
 */
#include "followup/top/top_page.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QValidator>
#include <algorithm>
#include <memory>

#include "followup/bold_label.h"
#include "followup/group_wahl.h"
#include "followup/top/certificate_actions.h"
#include "followup/top/collective_group.h"
#include "followup/top/evaluation_marks.h"
#include "followup/top/group_code_gate.h"
#include "followup/top/info_messages.h"
#include "followup/top/name_proposals.h"
#include "followup/top/readiness.h"
#include "followup/top/source_choice.h"
#include "followup/top/stage_engine.h"
#include "followup/top/two_group_builders.h"
#include "graphic/graphic.h"
#include "platform/ctrl_alt_click.h"
#include "platform/named_button.h"
#include "platform/outcome.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "store/store_error.h"

namespace followup {
namespace {

// A group code is typed in capitals, at most four characters.
class CodeInput : public QValidator {
  public:
    using QValidator::QValidator;
    // The text is changed in place, so small letters are accepted and turn into capitals while
    // typing. Invalid makes the line edit refuse the keystroke; an empty text is acceptable, so
    // the box can be cleared.
    State validate(QString& input, int&) const override {
        input = input.toUpper();
        return input.size() > 4 ? Invalid : Acceptable;
    }
};

QColor boxColour(BoxColour colour, bool female) {
    switch (colour) {
        case BoxColour::Combo:
            return female ? QColor(255, 215, 185) : QColor(255, 255, 185);
        case BoxColour::First:
            return female ? QColor(255, 172, 132) : QColor(255, 255, 128);
        case BoxColour::Later:
            break;
    }
    // BoxColour::Later leaves the switch and ends here, which also gives the function a return
    // value for a number outside the enumerators.
    return female ? QColor(255, 128, 64) : QColor(255, 255, 0);
}

// Texts in the tables are UTF-8 and may be null. Null becomes an empty string, so optional tips
// and captions can be passed on without a check.
QString text(const char* s) {
    return s ? QString::fromUtf8(s) : QString();
}

// The name of a control from its path in the tables: "Cont2_m.Text1" gives "Text1".
QString leafName(const char* path) {
    const QString p = QString::fromLatin1(path);
    // Without a dot lastIndexOf gives -1, so the cut starts at -1 + 1 = 0 and the whole path is
    // the name.
    return p.mid(p.lastIndexOf(u'.') + 1);
}

// The height of one row of boxes, the same in a column's boxes and in its marks beside them.
int rowHeight() {
    // Measured once from throwaway widgets and then kept. Widgets need a running QApplication, so
    // the first call must not come before it exists.
    static const int h = [] {
        QLineEdit edit;
        QComboBox combo;
        QPushButton button(QStringLiteral("E="));
        return std::max({edit.sizeHint().height(), combo.sizeHint().height(),
                         button.sizeHint().height()}) +
               2;
    }();
    return h;
}

// The ids start at 1 and match the object names Option1, Option2 and so on. Other code counts on
// this: id 2 means female in the sex group and 4 winning sets in the games group, and the ids of
// the class group are the option numbers given to ageClassCaption.
QButtonGroup* optionGroup(QWidget* box, QLayout* layout, const QStringList& captions) {
    auto* group = new QButtonGroup(box);
    for (int i = 0; i < captions.size(); ++i) {
        auto* option = new QRadioButton(captions[i], box);
        option->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        group->addButton(option, i + 1);
        layout->addWidget(option);
    }
    return group;
}

// The answers are dropped, so this suits plain notices only. A question has to go to present()
// directly, as in certificateGesture.
void tell(TopContext& ctx, const std::vector<platform::Message>& messages) {
    for (const platform::Message& m : messages) ctx.messages.present(m);
}

}  // namespace

TopPage::TopPage(const SystemDef& system, TopContext& ctx, QWidget* parent)
    : QWidget(parent), system_(system), def_(topPageDef(system.id)), ctx_(ctx) {
    setObjectName(QStringLiteral("TopPage_") + QLatin1String(system.key));
    // Sized before the columns are built, because buildColumn writes straight into slots_[r.slot].
    // A slot without a row on this page gets no controls, which is why loops over slots_ test the
    // pointers.
    slots_.resize(system_.groupSlots.size());
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    container_ = new QFrame(this);
    container_->setObjectName(QLatin1String(system_.container));
    root->addWidget(container_);
    auto* page = new QVBoxLayout(container_);

    auto* head = new QHBoxLayout;
    disziplin_ = new QLineEdit(container_);
    disziplin_->setObjectName(QStringLiteral("Txt_Disziplin"));
    disziplin_->setReadOnly(true);
    disziplin_->setFocusPolicy(Qt::NoFocus);
    QFont big = disziplin_->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    disziplin_->setFont(big);
    // Measured after the larger bold font is set, since the width depends on it. The fixed width
    // keeps the heading from moving when a class name is written or cleared.
    disziplin_->setFixedWidth(
        disziplin_->fontMetrics().horizontalAdvance(QStringLiteral("Mädchen U18WW")) + 16);
    head->addWidget(disziplin_);
    hint_ = new QFrame(container_);
    hint_->setObjectName(QStringLiteral("Cont_Info_D"));
    auto* hintLayout = new QVBoxLayout(hint_);
    hintLayout->setContentsMargins(4, 0, 4, 0);
    auto* hintText = boldLabel(QStringLiteral("Bitte Disziplin auswählen !"), hint_);
    hintText->setStyleSheet(QStringLiteral("color: rgb(200, 0, 0);"));
    hintLayout->addWidget(hintText);
    auto* line = new QFrame(hint_);
    line->setObjectName(QStringLiteral("Line_Info_D"));
    line->setFrameShape(QFrame::HLine);
    line->setLineWidth(3);
    hintLayout->addWidget(line);
    head->addWidget(hint_);
    head->addStretch();
    page->addLayout(head);

    auto* columns = new QHBoxLayout;
    columns->addWidget(buildChoice(), 0, Qt::AlignTop);
    for (const ColumnDef& column : def_.columns)
        columns->addWidget(buildColumn(column), 0, Qt::AlignTop);
    columns->addStretch();
    page->addLayout(columns);
    if (def_.note) {
        auto* note = boldLabel(text(def_.note), container_);
        note->setObjectName(QStringLiteral("Lbl_Hinweis"));
        page->addWidget(note);
    }
    page->addWidget(buildButtons());
    page->addStretch();

    // Both calls come last because they read what was built above: the colours need the boxes in
    // slots_, and the readiness needs the build buttons as well as disziplin_ and winningGames_,
    // which state() reads.
    colourBoxes();
    updateReadiness();
}

QWidget* TopPage::buildChoice() {
    auto* side = new QWidget(container_);
    auto* col = new QVBoxLayout(side);
    col->setContentsMargins(0, 0, 0, 0);

    auto* sexBox = new QFrame(side);
    sexBox->setObjectName(QStringLiteral("Option_M_W"));
    sexBox->setFrameShape(QFrame::StyledPanel);
    auto* sexLayout = new QHBoxLayout(sexBox);
    auto* options = new QVBoxLayout;
    // The options have no captions of their own; the picture beside them and the tool tips tell
    // which is which.
    sex_ = optionGroup(sexBox, options, {QString(), QString()});
    sex_->button(1)->setToolTip(QStringLiteral("männlich"));
    sex_->button(2)->setToolTip(QStringLiteral("weiblich"));
    sex_->button(1)->setChecked(true);
    sexLayout->addLayout(options);
    auto* picture = new QLabel(sexBox);
    picture->setObjectName(def_.twoGroups ? QStringLiteral("Image1") : QStringLiteral("Image_duo"));
    picture->setPixmap(graphicPixmap("duo.gif"));
    if (def_.twoGroups) addSexAreas(picture);
    sexLayout->addWidget(picture);
    sexLayout->addStretch();
    // idClicked follows the user's click, not setChecked, so sexChosen can set the option itself
    // without being called again. It also comes when the checked option is clicked once more,
    // which the fresh start of a two-group page relies on.
    connect(sex_, &QButtonGroup::idClicked, this, [this](int id) { sexChosen(id == 2); });
    col->addWidget(sexBox);

    auto* classBox = new QFrame(side);
    classBox->setObjectName(QStringLiteral("Option_AK"));
    classBox->setFrameShape(QFrame::StyledPanel);
    auto* classLayout = new QVBoxLayout(classBox);
    QStringList captions;
    for (int option = 1; option <= kAgeOptions; ++option)
        captions << ageClassCaption(option, false);
    ageClass_ = optionGroup(classBox, classLayout, captions);
    ageClassBox_ = classBox;
    // A change of class toggles two options, the old one off and the new one on; only the one
    // switched on counts. Clicking the class already chosen toggles nothing and so does not reload
    // the page.
    connect(ageClass_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) classChosen(id);
    });
    col->addWidget(classBox);

    auto* gamesBox = new QFrame(side);
    gamesBox->setObjectName(QStringLiteral("Optiongroup_E"));
    gamesBox->setFrameShape(QFrame::StyledPanel);
    auto* gamesLayout = new QVBoxLayout(gamesBox);
    winningGames_ =
        optionGroup(gamesBox, gamesLayout,
                    {QStringLiteral("3-Gewinn Sätze"), QStringLiteral("4-Gewinn Sätze")});
    winningGames_->button(1)->setChecked(true);
    col->addWidget(gamesBox);
    col->addStretch();
    return side;
}

// Lays out one stage: the title, the box of group rows with an optional frame of marks beside it,
// and the build button below. Rows and marks sit in two separate layouts and stay level only
// because both use rowHeight(), the same margins and no spacing.
QWidget* TopPage::buildColumn(const ColumnDef& column) {
    auto* stage = new QWidget(container_);
    auto* col = new QVBoxLayout(stage);
    col->setContentsMargins(0, 0, 0, 0);
    QLabel* title = boldLabel(text(column.title), stage);
    if (column.titleName) title->setObjectName(QLatin1String(column.titleName));
    col->addWidget(title);

    auto* pair = new QHBoxLayout;
    pair->setSpacing(0);
    auto* box = new QFrame(stage);
    box->setObjectName(QLatin1String(column.container));
    box->setFrameShape(QFrame::StyledPanel);
    box->setToolTip(text(column.containerTip));
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setVerticalSpacing(0);
    auto* heading = new QLabel(text(column.heading), box);
    if (column.headingName) heading->setObjectName(QLatin1String(column.headingName));
    heading->setToolTip(text(column.headingTip));
    heading->setFixedHeight(rowHeight());
    grid->addWidget(heading, 0, 0, 1, 3);
    pair->addWidget(box);

    QVBoxLayout* marks = nullptr;
    if (column.marks) {
        auto* markBox = new QFrame(stage);
        markBox->setObjectName(QLatin1String(column.marks));
        markBox->setFrameShape(QFrame::StyledPanel);
        marks = new QVBoxLayout(markBox);
        marks->setContentsMargins(4, 4, 4, 4);
        marks->setSpacing(0);
        // Blank space as high as the heading row, so that the first mark stands beside the first
        // group and not beside the heading.
        marks->addSpacing(rowHeight());
        pair->addWidget(markBox);
    }

    // Row 0 holds the heading. The counter runs on past the groups, so the info buttons follow
    // directly below them.
    int row = 1;
    for (const RowDef& r : column.rows) {
        SlotControls& s = slots_[r.slot];
        // The handlers later read tips, prefixes and colours through these pointers, so the row
        // and column definitions must stay where they are as long as the page lives.
        s.row = &r;
        s.column = &column;
        grid->setRowMinimumHeight(row, rowHeight());
        // Slots below prelims are preliminary groups picked from a list, the others are later
        // groups whose names are typed. With prelims = 4, slots 0 to 3 get a combo box and slot 4
        // a line edit.
        if (r.slot < system_.prelims) {
            buildComboRow(s, box, grid, row);
        } else {
            buildNameRow(s, box, grid, row);
        }
        const SlotDef& slot = system_.groupSlots[r.slot];
        if (marks && slot.mark) {
            s.mark = new QCheckBox(marks->parentWidget());
            s.mark->setObjectName(leafName(slot.mark));
            s.mark->setFixedHeight(rowHeight());
            s.mark->setToolTip(r.markTip ? text(r.markTip)
                                         : text(column.markTip).arg(text(slot.letter)));
            // Preliminary groups are marked once chosen; the later ones can be ticked at once.
            s.mark->setEnabled(r.slot >= system_.prelims);
            // clicked comes from the user alone. Handlers that set a mark by setChecked do not
            // pass through here and call updateReadiness themselves.
            connect(s.mark, &QCheckBox::clicked, this, [this] { updateReadiness(); });
            marks->addWidget(s.mark);
        }
        ++row;
    }
    for (const char* name : column.infos) {
        const InfoDef* info = findInfo(def_, QLatin1String(name));
        if (!info) continue;
        grid->addWidget(infoButton(box, *info, text(info->caption), text(info->tip)), row++, 0, 1,
                        3);
    }
    // The empty row below the last one takes up spare height; otherwise the group rows would
    // spread and no longer match the marks.
    grid->setRowStretch(row, 1);
    if (marks) marks->addStretch();
    col->addLayout(pair);

    if (column.buildStage >= 0) {
        const StageDef& built = system_.stages[column.buildStage];
        const BuildButtonDef& b = def_.builds[column.buildStage];
        // The vector is indexed by stage, not by column, and grows as needed with null in the
        // gaps. If the first column builds stage 2, it gets three entries, and 0 and 1 stay null
        // until a column brings their buttons.
        if (static_cast<int>(buildButtons_.size()) <= column.buildStage)
            buildButtons_.resize(column.buildStage + 1, nullptr);
        const int stageIndex = column.buildStage;
        auto* button = platform::namedButton(stage, built.button, text(b.caption), text(b.tip),
                                             platform::AutoDefault::Off);
        connect(button, &QPushButton::clicked, this, [this, stageIndex] { build(stageIndex); });
        buildButtons_[column.buildStage] = button;
        col->addWidget(button);
    }
    col->addStretch();
    return stage;
}

QPushButton* TopPage::infoButton(QWidget* parent, const InfoDef& info, const QString& caption,
                                 const QString& tip) {
    auto* button =
        platform::namedButton(parent, info.button, caption, tip, platform::AutoDefault::Off);
    // The lambda keeps a reference to info, so the caller must pass an entry of the page
    // definition and not a temporary copy.
    connect(button, &QPushButton::clicked, this, [this, &info] { showInfo(info); });
    return button;
}

// The label of a row and the button that stands over it or in its place once the box is filled.
void TopPage::buildLabelCell(SlotControls& s, QWidget* box, QGridLayout* grid, int row) {
    s.label = new QLabel(text(s.row->label), box);
    if (s.row->labelName) s.label->setObjectName(QLatin1String(s.row->labelName));
    s.label->setToolTip(text(s.row->tip));
    grid->addWidget(s.label, row, 0);
    // A row that names no button, or one without an info entry, keeps the plain label, and
    // s.button is not set. The handlers therefore test it before use.
    const InfoDef* info = s.row->button ? findInfo(def_, QLatin1String(s.row->button)) : nullptr;
    if (!info) return;
    const QString tip = buttonTip(s);
    s.button = infoButton(box, *info, text(s.row->label), tip);
    s.button->setFixedWidth(s.label->sizeHint().width() + 24);
    // Label and button share one grid cell. With buttonAlways the button stands there from the
    // start; otherwise the label shows until the box is filled.
    s.button->setVisible(s.row->buttonAlways);
    s.label->setVisible(!s.row->buttonAlways);
    grid->addWidget(s.button, row, 0);
    // The column is as wide as the button from the start, so that nothing beside it moves when
    // the button comes.
    grid->setColumnMinimumWidth(0, std::max(grid->columnMinimumWidth(0), s.button->width()));
}

void TopPage::buildComboRow(SlotControls& s, QWidget* box, QGridLayout* grid, int row) {
    buildLabelCell(s, box, grid, row);
    s.combo = new QComboBox(box);
    s.combo->setObjectName(leafName(system_.groupSlots[s.row->slot].box));
    s.combo->setMaxVisibleItems(15);
    s.combo->setToolTip(text(s.row->tip));
    s.combo->setMinimumWidth(
        s.combo->fontMetrics().horizontalAdvance(QStringLiteral("WWWW   20  ")) + 30);
    const std::vector<WahlRow>& wahl = aWahl();
    // An empty list still offers one entry, the kFalseShown text. Picking it is no choice:
    // comboChanged recognises the value and clears the box again.
    if (wahl.empty()) s.combo->addItem(QLatin1String(kFalseShown), QLatin1String(kFalseShown));
    for (const WahlRow& w : wahl) {
        // The shown text carries code, system and mark, while the item data holds the trimmed code
        // alone. comboValue and setBox work with the data, so the shown text may change without
        // harm to them.
        s.combo->addItem(w.code + QStringLiteral("  ") + w.grSys + u' ' + w.mark, w.code.trimmed());
    }
    // Adding the first item to an empty combo box selects it, so the selection is taken back here.
    // This happens before the signal is connected, which keeps comboChanged from running while the
    // page is still being built.
    s.combo->setCurrentIndex(-1);
    // The filter sees the combo being moved or resized by the layout and lets the grey cover
    // follow.
    s.combo->installEventFilter(this);
    const int slot = s.row->slot;
    connect(s.combo, &QComboBox::currentIndexChanged, this, [this, slot] { comboChanged(slot); });
    grid->addWidget(s.combo, row, 1);

    // The page has one cover, made with the first combo row as a child of that row's box.
    if (!cover_) {
        // The combos stay out of reach until a class is chosen.
        cover_ = new QFrame(box);
        cover_->setObjectName(QStringLiteral("Shape_Cbo_verdeckt"));
        cover_->setFrameShape(QFrame::Box);
        cover_->setAutoFillBackground(true);
        QPalette p = cover_->palette();
        p.setColor(QPalette::Window, QColor(192, 192, 192));
        cover_->setPalette(p);
        cover_->setToolTip(QStringLiteral("Bitte zuerst  m/w  und Disziplin auswählen !"));
    }
    // The cover only keeps the mouse away; disabling keeps the keyboard out as well. classChosen
    // lifts both.
    s.combo->setEnabled(false);
}

void TopPage::buildNameRow(SlotControls& s, QWidget* box, QGridLayout* grid, int row) {
    const QString tip = text(s.row->tip);
    buildLabelCell(s, box, grid, row);
    s.edit = new QLineEdit(box);
    s.edit->setObjectName(leafName(system_.groupSlots[s.row->slot].box));
    s.edit->setMaxLength(4);
    s.edit->setValidator(new CodeInput(s.edit));
    s.edit->setToolTip(tip);
    s.edit->setFixedWidth(s.edit->fontMetrics().horizontalAdvance(QStringLiteral("WWWW")) + 16);
    // The filter trims the text when the box loses focus, in columns that ask for it.
    s.edit->installEventFilter(this);
    const int slot = s.row->slot;
    // textEdited comes from typing, not from setText. setBox can therefore fill the box without
    // running nameChanged, and classChosen calls it by hand where it is wanted.
    connect(s.edit, &QLineEdit::textEdited, this, [this, slot] { nameChanged(slot); });
    grid->addWidget(s.edit, row, 1);
    if (s.row->explanation) {
        auto* explanation = new QLabel(text(s.row->explanation), box);
        if (s.row->explanationName)
            explanation->setObjectName(QLatin1String(s.row->explanationName));
        explanation->setToolTip(tip);
        grid->addWidget(explanation, row, 2);
    }
}

QWidget* TopPage::buildButtons() {
    auto* bar = new QWidget(container_);
    auto* rows = new QVBoxLayout(bar);
    rows->setContentsMargins(0, 0, 0, 0);
    auto* first = new QHBoxLayout;
    auto* save = platform::namedButton(
        bar, "Cmd_Save_T16s", QStringLiteral("Speichern VR-Auswahl"),
        QStringLiteral("Speichern der Vorrunden-Gruppenauswahl.  (Wichtig vorher  m/w  und  "
                       "Disziplin auswählen !)"),
        platform::AutoDefault::Off);
    connect(save, &QPushButton::clicked, this, &TopPage::saveChoice);
    first->addWidget(save);
    for (const CollectiveDef& c : def_.collective) {
        auto* button = platform::namedButton(
            bar, c.button, QStringLiteral("Sammel-Gruppe für Schiri-Zettel erstellen !"),
            text(c.tip), platform::AutoDefault::Off);
        button->setEnabled(false);
        connect(button, &QPushButton::clicked, this, [this, &c] { collect(c); });
        // The buttons are stored in the order of def_.collective; decideCollective finds a button
        // by the index of its definition.
        collectiveButtons_.push_back(button);
        first->addWidget(button);
    }
    if (def_.twoGroups) {
        carryOver_ = platform::namedButton(bar, "Cmd_Ergebn_Uebern",
                                           QStringLiteral("Vorrunden Ergebnisse übernehmen !"), {},
                                           platform::AutoDefault::Off);
        connect(carryOver_, &QPushButton::clicked, this, &TopPage::carryOver);
        first->addWidget(carryOver_);
    }
    first->addStretch();
    rows->addLayout(first);

    auto* group = new QFrame(bar);
    group->setObjectName(QStringLiteral("Cmdgroup1"));
    auto* groupLayout = new QHBoxLayout(group);
    groupLayout->setContentsMargins(0, 0, 0, 0);
    certificate_ = platform::namedButton(
        group, "Cmd_Serienbrief",
        QStringLiteral("Gruppen u. Teiln. für Urkunden-Serienbrief übertragen."),
        text(def_.certificate.tip), platform::AutoDefault::Off);
    certificate_->setEnabled(false);
    // An ordinary left click arrives through clicked. The right click with Ctrl and Alt does not,
    // so the event filter catches it.
    certificate_->installEventFilter(this);
    connect(certificate_, &QPushButton::clicked, this, &TopPage::certificateClicked);
    groupLayout->addWidget(certificate_);
    groupLayout->addStretch();
    certificateGroup_ = group;
    group->setVisible(def_.certificate.shown);
    rows->addWidget(group);
    return bar;
}

// ---- handlers ----------------------------------------------------------------------------------

void TopPage::selectorOpened() {
    // Takes the same path as a click on the male option, so the page opens with no class chosen
    // and with empty boxes.
    sexChosen(false);
}

void TopPage::sexChosen(bool female) {
    // Needed for clicks on the picture and for selectorOpened, which do not touch the option
    // themselves.
    sex_->button(female ? 2 : 1)->setChecked(true);
    // A two-group page starts afresh at every click, the four-group pages when the sex changes.
    if (female != female_ || def_.twoGroups) sexChanged(female);
    // Has to follow the comparison above, because it overwrites female_ and the change of sex
    // could no longer be seen.
    sexClicked(female);
    updateReadiness();
}

void TopPage::sexClicked(bool female) {
    female_ = female;
    classCaptions();
    {
        const QSignalBlocker block(ageClass_);
        // An exclusive group does not let its checked option be switched off, so exclusivity is
        // lifted for the moment. With no option left on, the same class can be chosen again and
        // then toggles as a new choice.
        ageClass_->setExclusive(false);
        for (QAbstractButton* option : ageClass_->buttons()) option->setChecked(false);
        ageClass_->setExclusive(true);
    }
    ageClassBox_->setProperty("Tag", QString());
    disziplin_->clear();
    // Emptying the boxes runs neither comboChanged nor nameChanged: setBox blocks the combo's
    // signal, and setText sends no textEdited.
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) setBox(static_cast<int>(slot), {});
}

void TopPage::sexChanged(bool female) {
    // Set before colourBoxes, which picks the shades by female_.
    female_ = female;
    colourBoxes();
    for (SlotControls& s : slots_) {
        if (s.mark) s.mark->setChecked(false);
        if (s.combo && s.button) s.button->hide();
    }
    certificate_->setEnabled(false);
    hint_->show();
}

// Fills the page for the chosen class in a fixed order: saved groups, proposed names, then the
// checks. The boxes are filled without signals and the handlers called afterwards, so the first
// group is evaluated only when the whole page is filled.
void TopPage::classChosen(int option) {
    const QString klasse = ageClass_->button(option)->text().trimmed();
    ageClassBox_->setProperty("Tag", klasse);
    // Written early because state() and saveChoice take the class from this field.
    disziplin_->setText(klasse);
    hint_->hide();

    QStringList saved;
    try {
        // A missing file leaves the list empty without a message. An unreadable one is told, and
        // the page then carries on as if nothing had been saved.
        const QString path = ctx_.work.find(QLatin1String(tables::kSpezialTt));
        if (!path.isEmpty()) {
            saved = loadChoice(store::Table::load(path),
                               {QLatin1String(system_.key), klasse, female_}, system_.prelims);
        }
    } catch (const store::StoreError& e) {
        ctx_.messages.present(
            platform::toTell(e.message(), QStringLiteral("ACHTUNG:"), platform::Icon::Stop));
    }
    // Slots beyond the saved list are emptied, so nothing is left from the class before. With 4
    // preliminary slots and 2 saved values, slots 2 and 3 become empty.
    for (int slot = 0; slot < system_.prelims; ++slot)
        setBox(slot, slot < saved.size() ? saved[slot] : QString());

    if (cover_) cover_->hide();
    // The marks are cleared first and ticked again by the checks below. Rows without a prefix get
    // no proposed name and keep what their box holds.
    for (SlotControls& s : slots_) {
        if (s.combo) s.combo->setEnabled(true);
        if (s.mark) s.mark->setChecked(false);
        if (s.row && s.row->prefix != Prefix::None)
            setBox(s.row->slot, proposedName(s.row->prefix, s.row->suffix, option, female_));
    }
    certificate_->setEnabled(true);

    // The chosen groups are checked and evaluated, then the names of the stages they feed.
    for (int slot = 0; slot < system_.prelims; ++slot) comboChanged(slot);
    // Only typed rows with a mark have something to look up here.
    for (const SlotControls& s : slots_) {
        if (s.edit && s.mark) nameChanged(s.row->slot);
    }
    for (const CollectiveDef& c : def_.collective) decideCollective(c);
    decideCarryOver();
    updateReadiness();
    update();
}

// Checks a preliminary group after the user picks it, and once per slot when a class is chosen. An
// existing group is marked and evaluated; anything else empties the row's mark.
void TopPage::comboChanged(int slot) {
    SlotControls& s = slots_[slot];
    const QString value = comboValue(s);
    if (!value.isEmpty()) {
        if (s.button) {
            s.button->show();
            s.button->raise();
        }
        // A group without a game table cannot be one of the page's groups: the choice goes.
        const TopCode code = topCode(value);
        // Three answers are possible. Nothing, which also stands for a text that names no group,
        // drops the choice; false leaves the mark clear and true ticks it, and in both of these
        // cases the group is evaluated.
        const std::optional<bool> complete =
            code.named() ? groupComplete(ctx_.work, code.trimmed()) : std::nullopt;
        if (value == QLatin1String(kFalseShown) || !complete) {
            // setBox blocks the combo's signal, so clearing the choice does not call this handler
            // again.
            setBox(slot, {});
            emptyMark(s);
        } else {
            if (s.mark) {
                s.mark->setChecked(*complete);
                s.mark->setEnabled(true);
            }
            evaluate(code.trimmed());
        }
    } else {
        emptyMark(s);
    }
    updateReadiness();
}

// Runs while the user types and, for rows with a mark, when a class is chosen. It swaps label and
// button as the box fills or empties, and looks up the group as soon as the text names one.
void TopPage::nameChanged(int slot) {
    SlotControls& s = slots_[slot];
    const QString name = s.edit->text();
    // A button that is always shown has no label to change places with.
    const bool toggles = s.button && !s.row->buttonAlways;
    if (!name.trimmed().isEmpty()) {
        if (toggles) {
            s.label->hide();
            s.button->show();
        }
        // While typing, a text that may not name a group is simply no group yet; the build
        // tells why it refuses it.
        const TopCode code = topCode(name);
        if (s.mark && code.named()) {
            if (const std::optional<bool> complete = groupComplete(ctx_.work, code.trimmed())) {
                s.mark->setChecked(*complete);
                s.mark->setEnabled(true);
                evaluate(code.trimmed());
            }
        }
    } else {
        if (toggles) {
            s.button->hide();
            s.label->show();
        }
        if (s.mark) emptyMark(s);
    }
    updateReadiness();
}

// Runs one stage and then decides anew which buttons are usable, since the build may have created
// tables that they depend on.
void TopPage::build(int stage) {
    QPushButton* button = buildButtons_[stage];
    button->setEnabled(false);
    // state() copies this flag into the page, so both the readiness check and the stage engine see
    // that a build is running. It must be false again before the last updateReadiness.
    building_ = true;
    updateReadiness();
    runStage(system_, stage, state(), ctx_);
    building_ = false;
    // A collective button is decided again only after the stage its definition names; the
    // carry-over button is decided after every build.
    for (const CollectiveDef& c : def_.collective) {
        if (c.decidedAfterStage == stage) decideCollective(c);
    }
    decideCarryOver();
    updateReadiness();
}

void TopPage::showInfo(const InfoDef& info) {
    tell(ctx_, infoMessage(ctx_.work, system_, info, state()).messages);
}

void TopPage::saveChoice() {
    QStringList values;
    // One value goes in per preliminary slot, empty where nothing is chosen. Leaving empty ones
    // out would shift the rest, because classChosen puts the saved values back by position.
    for (int slot = 0; slot < system_.prelims; ++slot) values << comboValue(slots_[slot]);
    // The namespace is needed because the member function of the same name hides the free one.
    // System key, class and sex must be given as in classChosen, or the choice is not found again.
    tell(ctx_, followup::saveChoice(
                   ctx_.work, {QLatin1String(system_.key), disziplin_->text(), female_}, values)
                   .messages);
}

void TopPage::collect(const CollectiveDef& def) {
    const PageState page = state();
    QStringList boxes;
    // The boxes go in the order of def.gathered, with an empty text for a slot that is not filled.
    for (int slot : def.gathered) boxes << page.box(slot);
    tell(ctx_,
         buildCollectiveGroup(ctx_.work, boxes, QLatin1String(def.fallback), page.winningGames())
             .outcome.messages);
}

void TopPage::carryOver() {
    tell(ctx_, carryOverFinalGroups(system_, state(), ctx_));
}

void TopPage::certificateClicked() {
    tell(ctx_, exportFinalGroups(system_, state(), female_, ctx_));
}

void TopPage::certificateGesture() {
    // Without a question the system offers no gesture here. Any answer but Yes ends it before a
    // window opens or a file is written.
    const std::optional<platform::Message> question = gestureQuestion(system_, ctx_.work);
    if (!question || ctx_.messages.present(*question) != platform::Answer::Yes) return;
    // The certificate file's lines stand in a small window while the file is written.
    std::unique_ptr<QPlainTextEdit> lines;
    if (def_.certificate.gesture == CertificateGesture::AllPlayersCsv) {
        lines = std::make_unique<QPlainTextEdit>(this);
        // With this flag the child stands as a window of its own, while the page still owns it as
        // its parent.
        lines->setWindowFlag(Qt::Window);
        lines->setObjectName(QStringLiteral("Serienbrief_Daten"));
        lines->setWindowTitle(QStringLiteral("Serienbrief-Daten"));
        lines->setReadOnly(true);
        lines->resize(480, 320);
        lines->show();
    }
    const GestureDone done = runGesture(system_, state(), female_, ctx_);
    if (lines) {
        lines->setPlainText(done.lines.join(u'\n'));
        // Control does not return to the event loop before the window is closed, so an ordinary
        // update would never be painted. repaint draws the lines at once.
        lines->repaint();
        // Closed before the messages, so that it does not stand beside them.
        lines.reset();
    }
    tell(ctx_, done.messages);
}

// Serves the sex areas, the certificate button, the typed boxes and the combos. Returning true
// swallows the event; whatever is not swallowed goes on to the widget as usual.
bool TopPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (int i = 0; i < 2; ++i) {
            // On pages without the two areas these pointers match no watched object, and the loop
            // does nothing.
            if (watched != sexAreas_[i]) continue;
            sexChosen(i == 1);
            return true;
        }
    }
    if (watched == certificate_ && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (platform::isCtrlAltRightClick(*mouse)) {
            // With the button disabled the gesture does nothing, but the click is swallowed all
            // the same.
            if (certificate_->isEnabled()) certificateGesture();
            return true;
        }
    }
    if (event->type() == QEvent::FocusOut) {
        for (SlotControls& s : slots_) {
            // The box is compared first: a slot without a row has no column, and s.column may only
            // be read once the edit has matched.
            if (s.edit != watched || !s.column->trimOnLeave) continue;
            // Leaving the box drops surrounding blanks; nothing else runs.
            if (s.edit->text() != s.edit->text().trimmed())
                s.edit->setText(s.edit->text().trimmed());
        }
    }
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
        // Line edits and other watched widgets also send these events; only the combos decide
        // where the cover lies.
        if (qobject_cast<QComboBox*>(watched)) updateCover();
    }
    return QWidget::eventFilter(watched, event);
}

// ---- helpers
// -------------------------------------------------------------------------------------

void TopPage::setBox(int slot, const QString& value) {
    // Fills or empties a box from code without running its handler. A caller that wants the group
    // checked has to call comboChanged or nameChanged afterwards.
    SlotControls& s = slots_[slot];
    if (s.edit) {
        s.edit->setText(value);
        return;
    }
    if (!s.combo) return;
    const QSignalBlocker block(s.combo);
    if (value.trimmed().isEmpty()) {
        s.combo->setCurrentIndex(-1);
        return;
    }
    // The search goes by item data, which holds trimmed codes, so the value is trimmed as well:
    // "A1  " finds the entry stored as "A1".
    int index = s.combo->findData(value.trimmed());
    if (index < 0) {
        // A saved group the list does not offer (built after the window opened) still shows.
        s.combo->addItem(value.trimmed(), value.trimmed());
        index = s.combo->count() - 1;
    }
    s.combo->setCurrentIndex(index);
}

void TopPage::emptyMark(SlotControls& s) {
    if (!s.mark) return;
    s.mark->setChecked(false);
    s.mark->setEnabled(false);
}

void TopPage::evaluate(const QString& code) {
    tell(ctx_, spez_auswertung(ctx_.marks, ctx_.work, code).messages);
}

void TopPage::decideCollective(const CollectiveDef& def) {
    const PageState page = state();
    // One existing table among the gathered groups is enough; the others may still be empty or not
    // built.
    bool any = false;
    for (int slot : def.gathered) {
        const TopCode code = topCode(page.box(slot));
        if (code.named() && ctx_.work.tableExists(code.trimmed())) any = true;
    }
    for (std::size_t i = 0; i < def_.collective.size(); ++i) {
        // The definition is recognised by its address, so callers must pass an element of
        // def_.collective itself. A copy would match no button.
        if (&def_.collective[i] == &def) collectiveButtons_[i]->setEnabled(any);
    }
}

void TopPage::decideCarryOver() {
    // The button exists on two-group pages only.
    if (carryOver_) carryOver_->setEnabled(anyFinalGameTable(system_, state(), ctx_.work));
}

void TopPage::addSexAreas(QLabel* picture) {
    // Two areas over the picture, the male sign above the female one, each choosing its sex.
    constexpr int kAreaHeight = 38;
    // The label becomes 2 * 38 = 76 pixels high, whatever the height of the picture, and at least
    // 38 wide. The areas then start at 0 and 38 and cover it without a gap.
    picture->setFixedSize(std::max(picture->pixmap().width(), kAreaHeight), 2 * kAreaHeight);
    picture->setAlignment(Qt::AlignCenter);
    const char* names[] = {"Shape_man", "Shape_fem"};
    for (int i = 0; i < 2; ++i) {
        auto* area = new QWidget(picture);
        area->setObjectName(QLatin1String(names[i]));
        area->setGeometry(0, i * kAreaHeight, picture->width(), kAreaHeight);
        area->setCursor(Qt::PointingHandCursor);
        area->installEventFilter(this);
        // Index 0 is male and 1 female; eventFilter derives the sex from it.
        sexAreas_[i] = area;
    }
}

QString TopPage::buttonTip(const SlotControls& s) const {
    if (!s.column->buttonTip) return {};
    // The letter of the slot replaces the placeholder in the column's tip, so one text serves all
    // rows of the column.
    return text(s.column->buttonTip).arg(text(system_.groupSlots[s.row->slot].letter));
}

void TopPage::colourBoxes() {
    for (SlotControls& s : slots_) {
        QWidget* box = s.combo ? static_cast<QWidget*>(s.combo) : s.edit;
        if (!box) continue;
        QPalette p = box->palette();
        const QColor c = boxColour(s.column->colour, female_);
        // Line edits and combo boxes do not take their background from the same palette role in
        // every style, so both roles get the colour.
        p.setColor(QPalette::Base, c);
        p.setColor(QPalette::Button, c);
        box->setPalette(p);
    }
}

void TopPage::classCaptions() {
    for (int option = 1; option <= kAgeOptions; ++option)
        ageClass_->button(option)->setText(ageClassCaption(option, female_));
}

void TopPage::updateReadiness() {
    // Read once, so that all stages are judged by the same state of the page.
    const PageState page = state();
    for (std::size_t stage = 0; stage < buildButtons_.size(); ++stage) {
        if (buildButtons_[stage])
            buildButtons_[stage]->setEnabled(stageReady(system_, static_cast<int>(stage), page));
    }
}

QString TopPage::comboValue(const SlotControls& s) const {
    // Index -1 means that nothing is chosen and gives an empty text. Otherwise the code from the
    // item data is returned, not the longer text shown in the list.
    if (!s.combo || s.combo->currentIndex() < 0) return {};
    return s.combo->currentData().toString();
}

void TopPage::updateCover() {
    if (!cover_) return;
    QRect area;
    for (const SlotControls& s : slots_) {
        // Uniting with the empty starting rectangle gives the first combo's own, so no special
        // case is needed.
        if (s.combo) area = area.united(s.combo->geometry());
    }
    // The cover reaches 2 pixels past the combos on each side: an area at (10, 20) of 100 by 60
    // becomes (8, 18) with 104 by 64.
    cover_->setGeometry(area.adjusted(-2, -2, 2, 2));
    cover_->raise();
}

// Takes a snapshot of the controls; later changes on the page do not reach it, so each handler
// asks for a new one.
PageState TopPage::state() const {
    PageState page = PageState::of(system_);
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
        const SlotControls& s = slots_[slot];
        // Typed names are passed on as they stand, possibly with blanks, so users of the page trim
        // them where it matters.
        page.boxes[slot] = s.combo ? comboValue(s) : s.edit ? s.edit->text() : QString();
        page.marks[slot] = s.mark && s.mark->isChecked();
    }
    // Everything but the second option counts as 1, even if no option were checked.
    page.optionE = winningGames_->checkedId() == 2 ? 2 : 1;
    page.klasse = disziplin_->text();
    page.building = building_;
    return page;
}

}  // namespace followup
