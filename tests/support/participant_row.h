/*
 * Lets a test write participant records by naming just the columns it cares about: a blank record
 * is appended, the given values go over it, and its number comes back for later lookups.
 */
#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "store/dbf_table.h"

// One participant row of tt_alle as a test writes it; what is not given stays blank.
struct ParticipantRow {
    QString gruppe = {};
    QString name = {};
    QString club = {};
    QString district = {};
    QString ak = {};
    QString ttr = {};
    QString birthYear = {};
    QDate geboren = {};
    QString pkte = {};
    QString player = {};
    QString internalNr = {};
    QString lfdnr = {};  // "01".."20"
    QString ageGroup = {};
    bool deleted = false;
};

// Appends the row to tt_alle and returns its number.
inline int appendParticipant(store::Table& t, const ParticipantRow& p) {
    const int r = t.appendBlank();
    // The values are references into p, so no string is copied and the list is good only within
    // this call.
    const struct {
        const char* field;
        const QString& value;
    } texts[] = {{"gruppe", p.gruppe},         {"name", p.name},   {"verein", p.club},
                 {"bezirk", p.district},       {"ak", p.ak},       {"ttr", p.ttr},
                 {"geb_jahr", p.birthYear},    {"pkte", p.pkte},   {"player", p.player},
                 {"internalnr", p.internalNr}, {"lfdnr", p.lfdnr}, {"age_group", p.ageGroup}};
    for (const auto& f : texts) {
        // An empty text is not written, so the column keeps what appendBlank left there.
        if (!f.value.isEmpty()) t.setText(r, f.field, f.value);
    }
    // A default-built QDate is invalid and so counts as not given.
    if (p.geboren.isValid()) t.setDate(r, "geboren", p.geboren);
    t.setDeleted(r, p.deleted);
    return r;
}

// Rows is deduced, so pass a container such as a vector; a bare braced list does not compile. The
// record numbers are dropped.
template <typename Rows>
void appendParticipants(store::Table& t, const Rows& rows) {
    for (const ParticipantRow& p : rows) appendParticipant(t, p);
}
