#pragma once

#include <QWidget>

#include "store/dbf_table.h"

class QLabel;
class QTableWidget;

namespace bridge {

class z_ruv_ko;

// Page 6: the draw just built, one line per position (byes included), read only.
class DrawPage : public QWidget {
    Q_OBJECT
  public:
    explicit DrawPage(z_ruv_ko& window);

    // Shows the draw under the discipline's heading and brings the page to the front.
    void present(const store::Table& draw, const QString& heading);
    // "Zurück" (also Esc): the grid emptied, the draw table closed, back to page 4.
    void cancel();

  private:
    z_ruv_ko& window_;
    QLabel* head_ = nullptr;
    QTableWidget* grid_ = nullptr;
};

}  // namespace bridge
