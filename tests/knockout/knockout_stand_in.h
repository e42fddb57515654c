#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

#include "knockout/common/knockout_window.h"
#include "platform/screen_registry.h"

// A knock-out window as the table windows meet it: registered under its form name, it records
// every call in order and hands the winner entry and the take-back to the test.
class KnockoutStandIn : public QWidget, public knockout::KnockoutWindow {
  public:
    explicit KnockoutStandIn(const char* formName) {
        setObjectName(QString::fromLatin1(formName));
        setWindowTitle(objectName());
        setProperty("skipWindowWatch", true);
        platform::screens().add(this);
    }

    void selectPartition(const knockout::TablePartition& p) override {
        calls << QStringLiteral("select %1 %2 %3 '%4' %5")
                     .arg(p.d0)
                     .arg(p.d1, p.d2.isEmpty() ? QStringLiteral("-") : p.d2, p.bemerkung,
                          p.feld816.isEmpty() ? QStringLiteral("-") : p.feld816);
        selected = p;
    }
    void rc_gewinner(const QString& slot) override {
        calls << QStringLiteral("rc_gewinner ") + slot;
        if (onWinner) onWinner(slot);
    }
    void rc_spielzurueck(const QString& slot) override {
        calls << QStringLiteral("rc_spielzurueck ") + slot;
        if (onTakeBack) onTakeBack(slot);
    }

    QStringList calls;
    std::optional<knockout::TablePartition> selected;
    std::function<void(const QString&)> onWinner, onTakeBack;
};
