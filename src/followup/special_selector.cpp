/*
 * Lays out two columns of buttons from the selector's tables and acts on their clicks. A knock-out
 * button goes straight to launchKnockout; a TOP button runs prepareEvaluation and then emits
 * topSystemChosen, leaving the change of page to whoever is connected. Both routes work on the
 * same folder and on the marks handed in by the owner. An event filter on the two column headings
 * waits for one combination of keys and mouse button that reveals a picture.
 */
#include "followup/special_selector.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "followup/knockout_launch.h"
#include "graphic/graphic.h"
#include "platform/named_button.h"

namespace followup {
namespace {

QLabel* heading(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    QFont f = label->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    label->setFont(f);
    return label;
}

QFrame* framed(QWidget* parent, const char* name) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setLineWidth(2);
    return frame;
}

QPushButton* selectorButton(QWidget* parent, const SelectorButtonDef& def) {
    QPushButton* b =
        platform::namedButton(parent, def.name, QString::fromUtf8(def.caption),
                              QString::fromUtf8(def.tooltip), platform::AutoDefault::Off);
    b->setMinimumHeight(34);
    return b;
}

}  // namespace

// The folder is kept as a member of its own, but marks is held by reference and must outlive this
// widget, because the click handlers use it.
SpecialSelector::SpecialSelector(const store::WorkFolder& work, EvaluationMarks& marks,
                                 QWidget* parent)
    : QWidget(parent), work_(work), marks_(marks) {
    setObjectName(QStringLiteral("TOP_Auswahl"));
    auto* root = new QHBoxLayout(this);
    root->addWidget(knockoutColumn(), 1);
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::VLine);
    root->addWidget(line);
    root->addWidget(topPageColumn(), 1);
}

QWidget* SpecialSelector::knockoutColumn() {
    QFrame* column = framed(this, "Shape1");
    auto* box = new QVBoxLayout(column);
    label3_ = heading(column, "Label3", QStringLiteral("Spezial-KO Systeme  nach der Vorrunde."));
    // A QLabel has no signal for a plain mouse press, so the heading's events are watched through
    // eventFilter.
    label3_->installEventFilter(this);
    box->addWidget(label3_);
    for (const SelectorButtonDef& def : knockoutButtons()) {
        QPushButton* b = selectorButton(column, def);
        // Here def refers to an entry of the static table, not to a copy made by the loop, so the
        // captured reference is still valid when the button is clicked later.
        connect(b, &QPushButton::clicked, this,
                [this, &def] { launchKnockout(def, work_, marks_); });
        box->addWidget(b);
    }
    image_ = new QLabel(column);
    image_->setObjectName(QStringLiteral("Image1"));
    image_->setPixmap(graphicPixmap("underconstruction00002.gif"));
    image_->setToolTip(QStringLiteral("In Bearbeitung !!!"));
    // Only eventFilter shows the picture, and nothing in this class hides it again.
    image_->hide();
    box->addWidget(image_, 0, Qt::AlignHCenter);
    box->addStretch();
    return column;
}

QWidget* SpecialSelector::topPageColumn() {
    QFrame* column = framed(this, "Shape2");
    auto* box = new QVBoxLayout(column);
    label1_ = heading(
        column, "Label1",
        QStringLiteral("Unterstützung bei der Erstellung der   neuen Gruppen nach der Vorrunde."));
    label1_->installEventFilter(this);
    box->addWidget(label1_);
    for (const SelectorButtonDef& def : topPageButtons()) {
        QPushButton* b = selectorButton(column, def);
        connect(b, &QPushButton::clicked, this, [this, &def] {
            // The evaluation comes before the signal, because a directly connected receiver runs
            // inside the emit and would otherwise start from the earlier marks.
            prepareEvaluation(work_, marks_);
            emit topSystemChosen(def.system, QString::fromUtf8(def.indicator));
        });
        box->addWidget(b);
    }
    auto* note = new QLabel(
        QStringLiteral("Eigene Varianten von neuen Gruppen nach der Vorrunde werden mit der "
                       "normalen Funktion \"Endrunde in Gruppen\" erstellt."),
        column);
    note->setObjectName(QStringLiteral("Label2"));
    note->setWordWrap(true);
    box->addSpacing(12);
    box->addWidget(note);
    box->addStretch();
    return column;
}

bool SpecialSelector::eventFilter(QObject* watched, QEvent* event) {
    // Ctrl+Alt and the right button on either heading shows the picture; nothing else happens.
    if ((watched == label1_ || watched == label3_) && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        // The modifiers are compared as a whole, so Ctrl+Alt+Shift with the right button does not
        // count.
        if (press->button() == Qt::RightButton &&
            press->modifiers() == (Qt::ControlModifier | Qt::AltModifier))
            image_->show();
    }
    // The press is passed on and not swallowed, so the heading still receives it.
    return QWidget::eventFilter(watched, event);
}

}  // namespace followup
