#pragma once

#include <vector>

#include "federation/download_import.h"
#include "store/dbf_table.h"
#include "store/layout_text.h"
#include "support/strings.h"
#include "support/temp_folder.h"

// The imported participants and the rating list, as the certificate exports read them.
struct Person {
    const char* surname;
    const char* firstName;
    const char* club;
    const char* internalNr;
    const char* sex;
    const char* type0;
};

// spieler_ttr as the participant download writes it.
inline void participants(const TempFolder& tmp, const std::vector<Person>& persons) {
    store::Table t(tmp.folder().path(QStringLiteral("Spieler_ttr.dbf")),
                   federation::spielerTtrLayout(4, 5, 15));
    for (const Person& p : persons) {
        const int r = t.appendBlank();
        t.setText(r, "nachname", s(p.surname));
        t.setText(r, "vorname", s(p.firstName));
        t.setText(r, "verein", s(p.club));
        t.setText(r, "internalnr", s(p.internalNr));
        t.setText(r, "sex", s(p.sex));
        t.setText(r, "type0", s(p.type0));
        t.setText(r, "bezirk", s("Bezirk Nord"));
    }
    t.save();
}

// ttr_tabelle with the rating list's field widths, a district among them.
inline void ratingTable(const TempFolder& tmp) {
    store::Table t(tmp.folder().path(QStringLiteral("ttr_tabelle.dbf")),
                   store::parseLayout(QStringLiteral(
                       "Vorname C 20\nNachname C 30\nVerein C 30\nBezirk C 30\nInternalNr C 13")));
    const int r = t.appendBlank();
    t.setText(r, "Vorname", s("Jörg"));
    t.setText(r, "Nachname", s("Groß"));
    t.setText(r, "Verein", s("TTV Süd"));
    t.setText(r, "Bezirk", s("Mitte"));
    t.setText(r, "InternalNr", s("NU77"));
    t.save();
}
