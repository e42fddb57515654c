#pragma once

// A working folder with a participant table for the tests of the lists and exports.

#include <QDate>
#include <QString>
#include <initializer_list>
#include <memory>

#include "participants/participant_view.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "store/session.h"
#include "support/temp_folder.h"

struct Participant {
    const char* gruppe = "";
    const char* name = "";
    const char* verein = "";
    const char* bezirk = "";
    const char* ak = "";
    const char* lfdnr = "";
    const char* ttr = "";
    const char* internalnr = "";
    QDate geboren = {};
    const char* age_group = "";
};

class ParticipantFolder {
  public:
    ParticipantFolder() : session_(std::make_unique<store::Session>(tmp_.folder())) {}

    const TempFolder& tmp() const { return tmp_; }
    store::WorkFolder work() const { return tmp_.folder(); }
    store::Session& session() { return *session_; }

    // Writes tt_alle with the rows, in this order, and opens it in the session.
    store::Table& participants(std::initializer_list<Participant> rows) {
        store::Table t =
            store::Table::create(tmp_.file(QStringLiteral("tt_alle.dbf")), tables::ttAlle());
        for (const Participant& p : rows) {
            const int r = t.appendBlank();
            t.setText(r, "gruppe", QString::fromUtf8(p.gruppe));
            t.setText(r, "name", QString::fromUtf8(p.name));
            t.setText(r, "verein", QString::fromUtf8(p.verein));
            t.setText(r, "bezirk", QString::fromUtf8(p.bezirk));
            t.setText(r, "ak", QString::fromUtf8(p.ak));
            t.setText(r, "lfdnr", QString::fromUtf8(p.lfdnr));
            t.setText(r, "ttr", QString::fromUtf8(p.ttr));
            t.setText(r, "internalnr", QString::fromUtf8(p.internalnr));
            t.setText(r, "age_group", QString::fromUtf8(p.age_group));
            t.setDate(r, "geboren", p.geboren);
        }
        t.save();
        store::Table& open = session_->open(QStringLiteral("tt_alle"));
        tables::addTtAlleTags(open);
        return open;
    }

    void tournamentName(const QString& name) {
        store::Table s =
            store::Table::create(tmp_.file(QStringLiteral("f_vari_g.dbf")), tables::settings());
        tables::writeSetting(s, QStringLiteral("TURNIERNAME"), name);
        s.save();
    }

    participants::ParticipantView view(store::RowFilter filter = {}, QString order = {}) {
        return participants::ParticipantView{*session_, std::move(filter), std::move(order), 0};
    }

    store::Table reloaded() const {
        return store::Table::load(tmp_.file(QStringLiteral("tt_alle.dbf")));
    }

  private:
    TempFolder tmp_;
    std::unique_ptr<store::Session> session_;
};
