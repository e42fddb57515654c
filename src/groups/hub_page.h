#pragma once

#include <QWidget>

// The page the group formation screen opens on: the way to each step and out.
namespace groups {

class HubPage : public QWidget {
    Q_OBJECT
  public:
    explicit HubPage(QWidget* parent = nullptr);

  signals:
    void zuordnen();
    void grErstellen();
    void ausdrucke();
    void excel();
    void beenden();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace groups
