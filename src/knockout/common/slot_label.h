#pragma once

#include <QColor>
#include <QFrame>
#include <QLabel>

#include "knockout/common/draw_board.h"

class QMimeData;

// The controls of the Top48 draw area: slot labels that are right-clicked, dragged and dropped
// on, result labels that are double-clicked, and the connector lines that turn red for a match
// whose umpire sheet was printed.
namespace knockout {

class SlotLabel : public QLabel {
    Q_OBJECT
  public:
    SlotLabel(const SlotLabelDef& def, QWidget* parent);

    const SlotLabelDef& def() const { return def_; }
    bool isFinal() const { return def_.kind == SlotKind::Final; }
    // `Tag` and `Comment` of the label.
    const QString& tag() const { return def_.tag; }
    const QString& comment() const { return def_.comment; }
    void paint(const QString& caption, const QColor& color);
    QColor color() const;

    // What a drag of a slot label carries: the label's name.
    static QString mimeType() { return QStringLiteral("application/x-top48-slot"); }
    static QMimeData* dragData(const QString& slotName);

  signals:
    void rightClicked(const QString& slot, const QPoint& globalPos);
    void dropped(const QString& source, const QString& target);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    SlotLabelDef def_;
};

class ResultLabel : public QLabel {
    Q_OBJECT
  public:
    ResultLabel(const MatchDef& def, QWidget* parent);
    const MatchDef& def() const { return def_; }
    // `Tag`: the part row of the match row.
    int tag() const { return def_.tag; }

  signals:
    void doubleClicked(const QString& winnerSlot);

  protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    MatchDef def_;
};

class ConnectorLine : public QFrame {
    Q_OBJECT
  public:
    ConnectorLine(const MatchDef& def, QWidget* parent);
    // `BorderColor`.
    void setBorderColor(const QColor& color);
    QColor borderColor() const { return color_; }

  private:
    QColor color_;
};

}  // namespace knockout
