/*
 * Drives the group formation screen in tests by finding its controls by object name and sending
 * the signals a user would cause. Records the screen should start with go into the folder before
 * open(), which builds the session and the screen; the helpers that take a page name need that
 * screen. control() is the base of the list, click and typing helpers. stored() and numbers() go
 * past the screen and load tt_alle.dbf, so they see what has been saved.
 */
#pragma once

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <algorithm>
#include <memory>

#include "groups/tab_erstellen.h"
#include "platform/path_map.h"
#include "platform/recording_messages.h"
#include "store/session.h"
#include "tournament_folder.h"

// The group formation screen over a fresh working folder, its display copies in the folder too.
struct GroupScreen {
    TournamentFolder f;
    platform::ScopedMessages msgs;
    // Read while the members are initialised, so it holds the value from before the constructor
    // body overwrites the variable.
    QByteArray drivesBefore = qgetenv("RUV_LAUFWERKE");
    std::unique_ptr<store::Session> session;
    std::unique_ptr<groups::TabErstellen> screen;

    GroupScreen() {
        qputenv("RUV_LAUFWERKE", f.tmp.path().toUtf8());
        QDir().mkpath(platform::displayFolder());
    }
    ~GroupScreen() {
        // The screen was given the session, so it has to go first; f is the first member and so
        // outlives both.
        screen.reset();
        session.reset();
        qputenv("RUV_LAUFWERKE", drivesBefore);
    }

    groups::TabErstellen& open() {
        session = std::make_unique<store::Session>(f.folder());
        screen = std::make_unique<groups::TabErstellen>(*session);
        screen->show();
        return *screen;
    }

    QWidget* page(const char* name) const {
        return screen->findChild<QWidget*>(QLatin1String(name));
    }
    // A missing control is a non-fatal failure and yields null, so the test runs on and callers
    // have to check the pointer before using it.
    template <class T>
    T* control(const char* pageName, const char* name) const {
        T* c = page(pageName)->findChild<T*>(QLatin1String(name));
        if (!c) ADD_FAILURE() << "no control " << name << " on " << pageName;
        return c;
    }
    void click(const char* pageName, const char* name) const {
        if (auto* b = control<QPushButton>(pageName, name)) b->click();
    }
    QString front() const { return screen->currentPage()->objectName(); }

    // Rows of a list as its visible values, trailing blanks cut, joined by "|".
    QStringList rows(const char* pageName, const char* list) const {
        // Hidden columns drop out, so the result follows the layout the list has at that moment;
        // blanks at the front of a value stay.
        QStringList out;
        auto* l = control<QTreeWidget>(pageName, list);
        for (int i = 0; l && i < l->topLevelItemCount(); ++i) {
            QStringList values;
            for (int c = 0; c < l->columnCount(); ++c) {
                if (l->isColumnHidden(c)) continue;
                QString v = l->topLevelItem(i)->text(c);
                while (v.endsWith(u' ')) v.chop(1);
                values << v;
            }
            out << values.join(u'|');
        }
        return out;
    }
    // Double click on the row whose first value, trimmed, is text.
    bool doubleClick(const char* pageName, const char* list, const QString& text) const {
        auto* l = control<QTreeWidget>(pageName, list);
        for (int i = 0; l && i < l->topLevelItemCount(); ++i) {
            QTreeWidgetItem* it = l->topLevelItem(i);
            if (it->text(0).trimmed() == text) {
                // Emitting the signal sends no mouse events, so the current item is set by hand
                // first, as a real double click would have done.
                l->setCurrentItem(it);
                emit l->itemDoubleClicked(it, 0);
                return true;
            }
        }
        ADD_FAILURE() << "no row " << qPrintable(text) << " in " << list;
        return false;
    }
    void selectRows(const char* pageName, const char* list, std::initializer_list<int> rows) const {
        auto* l = control<QTreeWidget>(pageName, list);
        l->clearSelection();
        for (const int r : rows) l->topLevelItem(r)->setSelected(true);
    }
    void typeGroup(const QString& text) const {
        auto* box = control<QLineEdit>("Page1", "Text2");
        box->setText(text);
        // setText() does not emit editingFinished, so the signal that ends the input is sent by
        // hand.
        emit box->editingFinished();
    }

    // The group's members in tt_alle as "name=lfdnr", in start-number order.
    QStringList stored(const QString& code) const {
        const store::Table t = f.load(QStringLiteral("tt_alle.dbf"));
        QList<QPair<QString, QString>> members;
        for (int r = 0; r < t.recordCount(); ++r) {
            if (t.text(r, "gruppe").trimmed() == code) {
                members.append({t.text(r, "lfdnr"), t.trimmed(r, "name")});
            }
        }
        // Numbers compare as text, which matches their numeric order as long as they have two
        // digits: "02" before "10". Equal numbers keep table order.
        std::stable_sort(members.begin(), members.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        QStringList out;
        for (const auto& m : members) out << m.second + u'=' + m.first;
        return out;
    }
    // The start numbers of the group, sorted.
    QStringList numbers(const QString& code) const {
        const store::Table t = f.load(QStringLiteral("tt_alle.dbf"));
        QStringList out;
        for (int r = 0; r < t.recordCount(); ++r) {
            if (t.text(r, "gruppe").trimmed() == code) out << t.text(r, "lfdnr");
        }
        out.sort();
        return out;
    }
};

// "01".."n"
inline QStringList startNumbers(int n) {
    QStringList out;
    for (int i = 1; i <= n; ++i) out << QString::number(i).rightJustified(2, u'0');
    return out;
}

inline ParticipantRow person(const QString& name, const QString& club = {},
                             const QString& gruppe = {}, int lfdnr = 0) {
    ParticipantRow p;
    p.name = name;
    p.club = club;
    p.gruppe = gruppe;
    // 0 means no start number and leaves the field as ParticipantRow sets it; 7 becomes "07".
    if (lfdnr > 0) p.lfdnr = QString::number(lfdnr).rightJustified(2, u'0');
    return p;
}
