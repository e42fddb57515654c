#pragma once

#include <QLineEdit>

namespace knockout {

// A box of fixed form such as "T 99" or "99:99": each 9 takes a digit or stays blank, every
// other character is fixed. Typing overwrites; a position is blanked, never removed, so a
// blank stays where it stood (" 5" is not " 5" moved to "5 "), which the masks of the line
// edit do not keep.
class MaskedBox : public QLineEdit {
    Q_OBJECT
  public:
    MaskedBox(const QString& mask, QWidget* parent = nullptr);

    const QString& mask() const { return mask_; }
    // Shows the text cut or padded to the mask; characters that do not fit it become blanks.
    void setValue(const QString& text);

  signals:
    // The operator changed the text (not setValue).
    void edited(const QString& text);

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

  private:
    bool editable(int pos) const;
    int nextEditable(int from) const;  // -1: none
    int previousEditable(int before) const;
    void put(int pos, QChar c, int cursorAfter);

    QString mask_;
    bool clickFocused_ = false;
};

}  // namespace knockout
