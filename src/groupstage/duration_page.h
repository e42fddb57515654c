#pragma once

#include <QDateTime>
#include <QWidget>
#include <array>
#include <functional>

#include "store/work_folder.h"

class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTimer;

namespace groupstage {

// How far the group stage has come and when it will end; recomputes itself every 30 seconds
// while shown and keeps the day's start time and tables in f_vari_g.
class DurationPage : public QWidget {
    Q_OBJECT
  public:
    using Clock = std::function<QDateTime()>;
    explicit DurationPage(store::WorkFolder work, QWidget* parent = nullptr);

    // Tests set the clock; the page reads it at every computation.
    void setClock(Clock clock) { clock_ = std::move(clock); }

    // Restores today's stored start and tables, starts the timer and computes.
    void enter();
    void compute();
    void leave();
    // Writes today's date, the start and the tables into the setting.
    void saveSetting();

  signals:
    void left();

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    QString startDigits() const;

    store::WorkFolder work_;
    Clock clock_;
    QLineEdit* tBeginn_ = nullptr;
    QSpinBox* spTische_ = nullptr;
    QDoubleSpinBox* spMinuten_ = nullptr;
    QLineEdit* zeitAktuell_ = nullptr;
    std::array<QLabel*, 10> rowCaption_{}, rowGames_{}, rowShare_{}, rowSets_{};
    QLabel *gesSpiele_, *gesSaetze_, *erlProz_, *fehlSpiele_, *fehlProz_, *zCount_, *sperr_;
    QLabel *proSpiel_, *proSatz_, *ende1_, *ende1Date_, *ende2_, *ende2Date_;
    QTimer* timer_ = nullptr;
    bool asking_ = false;  // the box asking for the start is open
};

}  // namespace groupstage
