#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "store/session.h"
#include "store/work_folder.h"

// Participants as the print tests write them into tt_alle.
struct Participant {
    QString gruppe;
    QString lfdnr;
    QString name;
    QString verein = QStringLiteral("TTC Musterstadt");
    QString bezirk = QStringLiteral("Nord");
    QString ak = QStringLiteral("Jungen 15");
    QDate geboren = {};
    QString pkte = {};
};

inline void fillTtAlle(store::Table& t, const std::vector<Participant>& people) {
    for (const Participant& p : people) {
        const int r = t.appendBlank();
        t.setText(r, "gruppe", p.gruppe);
        t.setText(r, "lfdnr", p.lfdnr);
        t.setText(r, "name", p.name);
        t.setText(r, "verein", p.verein);
        t.setText(r, "bezirk", p.bezirk);
        t.setText(r, "ak", p.ak);
        t.setDate(r, "geboren", p.geboren);
        t.setText(r, "pkte", p.pkte);
    }
}

// Writes tt_alle into the folder and returns its path.
inline QString writeTtAlle(const store::WorkFolder& folder,
                           const std::vector<Participant>& people) {
    store::Table t = store::Table::create(folder.tablePath(QString::fromLatin1(tables::kTtAlle)),
                                          tables::ttAlle());
    fillTtAlle(t, people);
    t.save();
    return t.path();
}

// Writes tt_alle and opens it in the session with its tags, as the participant screen does.
inline store::Table& openTtAlle(store::Session& session, const std::vector<Participant>& people) {
    writeTtAlle(session.folder(), people);
    store::Table& t = session.open(QStringLiteral("tt_alle"));
    tables::addTtAlleTags(t);
    return t;
}
