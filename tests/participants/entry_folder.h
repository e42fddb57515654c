#pragma once

#include <QString>
#include <vector>

#include "shell/age_classes.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "support/temp_folder.h"

// A working folder as the entry screen finds it after start-up: tt_alle with the given
// participants, the empty entry buffer, the age-class table and the settings with a tournament
// name.
struct Person {
    const char* gruppe = "";
    const char* name = "";
    const char* verein = "";
    const char* bezirk = "";
    const char* ak = "";
    const char* ttr = "";
    const char* gebJahr = "";
    const char* internalnr = "";
    const char* lfdnr = "";
    const char* ageGroup = "";
    bool deleted = false;
};

class EntryFolder {
  public:
    explicit EntryFolder(const std::vector<Person>& people = {}, bool withBuffer = true,
                         const QString& tournament = QStringLiteral("Stadtmeisterschaft")) {
        store::Table t =
            store::Table::create(tmp.file(QStringLiteral("tt_alle.dbf")), tables::ttAlle());
        for (const Person& p : people) add(t, p);
        t.save();
        if (withBuffer)
            store::Table::create(tmp.file(QStringLiteral("gnd_g_tn.dbf")), tables::entryBuffer());
        shell::writeAgeClassTable(tmp.folder());
        store::Table s =
            store::Table::create(tmp.file(QStringLiteral("f_vari_g.dbf")), tables::settings());
        tables::writeSetting(s, QStringLiteral("PFAD"), QStringLiteral("C:\\X\\"));
        if (!tournament.isEmpty())
            tables::writeSetting(s, QStringLiteral("TURNIERNAME"), tournament);
        s.save();
    }

    static int add(store::Table& t, const Person& p) {
        const int r = t.appendBlank();
        t.setText(r, "gruppe", QString::fromUtf8(p.gruppe));
        t.setText(r, "name", QString::fromUtf8(p.name));
        t.setText(r, "verein", QString::fromUtf8(p.verein));
        t.setText(r, "bezirk", QString::fromUtf8(p.bezirk));
        t.setText(r, "ak", QString::fromUtf8(p.ak));
        t.setText(r, "ttr", QString::fromUtf8(p.ttr));
        t.setText(r, "geb_jahr", QString::fromUtf8(p.gebJahr));
        t.setText(r, "internalnr", QString::fromUtf8(p.internalnr));
        t.setText(r, "lfdnr", QString::fromUtf8(p.lfdnr));
        t.setText(r, "age_group", QString::fromUtf8(p.ageGroup));
        t.setDeleted(r, p.deleted);
        return r;
    }

    store::WorkFolder folder() const { return tmp.folder(); }
    // tt_alle as it is on disk.
    store::Table onDisk() const {
        return store::Table::load(tmp.file(QStringLiteral("tt_alle.dbf")));
    }
    QByteArray bytes() const { return readFile(tmp.file(QStringLiteral("tt_alle.dbf"))); }

    TempFolder tmp;
};
