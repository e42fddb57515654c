/*
 * Builds the child widgets of the draw canvas from a DrawBoard and later changes them by name. The
 * constructor creates them from back to front, since Qt stacks later siblings above earlier ones,
 * and files those that change later in hashes; result labels are keyed by their winner slot. A
 * repaint calls resetLinesAndResults first and paint second, because paint adds red lines and
 * results but takes none back. Names without a widget are passed over. Clicks and drops of the
 * labels go out as the area's own signals.
 */
#include "knockout/common/draw_area.h"

#include <QLabel>

#include "graphic/graphic.h"
#include "knockout/common/slot_label.h"

namespace knockout {
namespace {

// Trimming the padded name gives the same short key, such as "P2", that setResultsReachable looks
// up.
QString nameOf(engine::SlotName s) {
    return QString::fromStdString(s.padded()).trimmed();
}

}  // namespace

// The Top48 board is a function-local static, so it outlives the area as the other constructor
// requires.
DrawArea::DrawArea(QWidget* parent) : DrawArea(top48Board(), parent) {}

DrawArea::DrawArea(const DrawBoard& b, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Zeichenflaeche"));
    setFixedSize(b.canvas);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 96));
    pal.setColor(QPalette::WindowText, QColor(255, 255, 255));
    setPalette(pal);

    // The containers lie beneath everything else, so that the slot labels above them take
    // their own clicks.
    for (const ContainerDef& c : b.containers) {
        auto* box = new QWidget(this);
        box->setObjectName(c.name);
        box->setGeometry(c.rect);
        containers_.insert(c.name, box);
    }
    for (const MatchDef& m : b.matches) {
        auto* line = new ConnectorLine(m, this);
        lines_.insert(m.lineName, line);
    }
    for (const CaptionDef& c : b.captions) {
        auto* label = new QLabel(c.initial, this);
        label->setObjectName(c.name);
        label->setGeometry(c.rect);
        QFont f = label->font();
        f.setPointSize(7);
        label->setFont(f);
        QPalette p = label->palette();
        // Three underscores mark the draw headings (N___1), which are yellow; N_1, N__1 and the
        // seed captions N11 fail the test and become pale blue.
        p.setColor(QPalette::WindowText, c.name.startsWith(QLatin1String("N___"))
                                             ? QColor(255, 255, 0)
                                             : QColor(200, 220, 255));
        label->setPalette(p);
        captions_.insert(c.name, label);
    }
    for (const PictureDef& pic : b.pictures) {
        auto* label = new QLabel(this);
        label->setObjectName(pic.name);
        label->setGeometry(pic.rect);
        label->setPixmap(graphicPixmap(pic.file));
    }
    for (const SlotLabelDef& s : b.slotDefs) {
        auto* label = new SlotLabel(s, this);
        connect(label, &SlotLabel::rightClicked, this, &DrawArea::slotRightClicked);
        connect(label, &SlotLabel::dropped, this, &DrawArea::slotDropped);
        slots_.insert(s.name, label);
    }
    for (const MatchDef& m : b.matches) {
        // A container name that is not empty must be among the board's containers, as
        // addContainers ensures; otherwise the lookup gives null and the next lines fail.
        QWidget* holder = m.container.isEmpty() ? this : containers_.value(m.container);
        auto* label = new ResultLabel(m, holder);
        // Board rectangles are canvas coordinates, but a child is placed relative to its parent: a
        // result at (140, 69) in a container at (138, 67) goes to (2, 2).
        const QPoint origin = holder == this ? QPoint() : holder->pos();
        label->setGeometry(m.resultRect.translated(-origin));
        label->setText(QStringLiteral("ohne"));
        connect(label, &ResultLabel::doubleClicked, this, &DrawArea::resultDoubleClicked);
        results_.insert(nameOf(m.winner), label);
    }
    // A result label placed on the area itself reaches up into the bottom edge of its winner
    // slot; the slot stays on top there, so a right click anywhere on it opens its menu.
    for (SlotLabel* s : std::as_const(slots_)) s->raise();
}

void DrawArea::setCaptions(const std::vector<Caption>& captions) {
    for (const Caption& c : captions)
        if (QLabel* l = captions_.value(c.name)) l->setText(c.text);
}

void DrawArea::resetLinesAndResults() {
    for (ConnectorLine* l : std::as_const(lines_)) l->setBorderColor(kLineWhite);
    for (ResultLabel* r : std::as_const(results_)) r->clear();
}

void DrawArea::paint(const PartPaint& p) {
    for (const auto& [name, s] : p.slotPaints) {
        // A name without a label (a damaged row) is passed over.
        if (SlotLabel* l = slots_.value(name)) l->paint(s.caption, s.color);
    }
    for (const auto& [slot, text] : p.results)
        if (ResultLabel* r = results_.value(slot)) r->setText(text);
    for (const QString& line : p.redLines)
        if (ConnectorLine* l = lines_.value(line)) l->setBorderColor(kLineRed);
    const auto& names = seedNames_;
    // A caption beyond the end of the tips gets an empty one, so no tooltip of the part shown
    // before remains.
    for (std::size_t k = 0; k < names.size(); ++k)
        if (QLabel* c = captions_.value(names[k]))
            c->setToolTip(k < p.seedTips.size() ? p.seedTips[k] : QString());
}

void DrawArea::setResultsReachable(bool reachable) {
    for (const char* c : {"Cont_R", "Cont_S", "Cont_F"})
        if (QWidget* w = containers_.value(QLatin1String(c))) w->setVisible(reachable);
    // Cont_P is disabled, not hidden: its result labels stay in view but get no mouse events.
    if (QWidget* p = containers_.value(QStringLiteral("Cont_P"))) p->setEnabled(reachable);
    for (const char* s : {"P2", "P6", "P10"})
        if (ResultLabel* r = results_.value(QLatin1String(s))) r->setVisible(reachable);
}

void DrawArea::setAllResultsVisible(bool visible) {
    for (QWidget* c : std::as_const(containers_)) c->setVisible(visible);
    // Labels inside a container follow its visibility; only those placed directly on the canvas
    // need their own call.
    for (ResultLabel* r : std::as_const(results_))
        if (r->parentWidget() == this) r->setVisible(visible);
}

}  // namespace knockout
