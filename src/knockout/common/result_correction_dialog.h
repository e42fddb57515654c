#pragma once

#include <QDialog>
#include <optional>

class QFrame;
class QLabel;
class QLineEdit;

namespace knockout {

// The small dialog in which the operator retypes the stored result text of a decided match
// without touching its winner ("Eingabe Ergebnis für:", window name Form1). The text is from
// the winner's side; the dialog hands back the cleaned text once it makes a finished match
// under the winning games, or nothing when the operator cancels. It writes no table.
class ErgebnisDialog : public QDialog {
    Q_OBJECT
  public:
    ErgebnisDialog(const QString& current, int winningGames, QWidget* parent = nullptr,
                   const QString& heading = QStringLiteral("Ergebnis korrigieren !"));

    // The text to store; nothing while none was accepted.
    const std::optional<QString>& ok() const { return ok_; }

    // "ENTER" and the Enter key in the entry.
    void enterPressed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls(const QString& heading);
    void keyDigit(int value, bool negative);
    void liveCheck();
    void showMarker(const QColor& color);
    void showHelp();

    int w_;
    std::optional<QString> ok_;
    QLineEdit* ergebnis_ = nullptr;
    QFrame* marker_ = nullptr;
};

// Opens the dialog modally; the corrected text, or nothing when the operator cancelled.
std::optional<QString> askResultCorrection(QWidget* parent, const QString& current,
                                           int winningGames);

}  // namespace knockout
