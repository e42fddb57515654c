/*
 * Supplies the layouts of the shared tables, the index tags of tt_alle and the access to settings
 * rows. A layout is built on the first call into a static local, which the language guards against
 * concurrent first calls; later calls return the same object, so callers may keep the reference.
 * Tags are made afresh on each call, because they are moved into the table that receives them. The
 * two settings functions pick a row by the same test and work on the open table in memory, so the
 * caller loads it before and saves it after a change.
 */
#include "shell/table_defs.h"

#include "store/compare.h"
#include "store/layout_text.h"

namespace tables {

// A record takes 119 bytes: one for the deletion mark and 118 for the fields. entryBuffer() takes
// its fields from the front of this list, so the order here decides both layouts.
const store::Layout& ttAlle() {
    static const store::Layout l = store::parseLayout(QStringLiteral(R"(
        gruppe     C 4
        name       C 20
        verein     C 14
        bezirk     C 5
        ak         C 9
        geboren    D
        pkte       C 4
        lfdnr      C 2
        j          C 1
        ttr        C 4
        geb_jahr   C 4
        player     C 10
        age_group  C 20
        internalnr C 13
    )"));
    return l;
}

const store::Layout& entryBuffer() {
    // Fields one to eleven, gruppe to geb_jahr; player, age_group and internalnr stay out. A field
    // inserted before geb_jahr would push that one out of the buffer, so the 11 has to move with
    // it.
    static const store::Layout l(ttAlle().begin(), ttAlle().begin() + 11);
    return l;
}

const store::Layout& ttAusw() {
    static const store::Layout l = store::parseLayout(QStringLiteral(R"(
        gruppe     C 4
        gr_sp      L
        add        L
        gr_sys     N 2
        t2_5satz   N 1
        sort       C 3
        click_ball L
    )"));
    return l;
}

const store::Layout& gameTable() {
    // The Ä of SÄTZE lies outside ASCII: headBytes() writes it in the case it has in the layout,
    // and a lookup by this name goes through the full name table in fieldIndex().
    static const store::Layout l = store::parseLayout(QStringLiteral(R"(
        runde      N 2
        nr_a       N 2
        name_a     C 20
        verein_a   C 14
        nr_b       N 2
        name_b     C 20
        verein_b   C 14
        SÄTZE      N 2
        gruppe     C 4
        satz_a     N 2
        satz_b     N 2
        punkt_a    N 2
        punkt_b    N 2
        satz_diff  N 3
        spiel      N 3
        sperr      L
        tisch      C 2
        zeit       C 5
        satz_1     C 4
        satz_2     C 4
        satz_3     C 4
        satz_4     C 4
        satz_5     C 4
        m_satz     L
        bezirk_a   C 5
        bezirk_b   C 5
        satz_6     C 4
        satz_7     C 4
        satz_8     C 4
        satz_9     C 4
        ak_group_a C 20
        ak_group_b C 20
        player_a   C 10
        internr_a  C 13
        player_b   C 10
        internr_b  C 13
        geb_jahr_a C 4
        geb_jahr_b C 4
        ok         N 1
        type0      C 20
        barcode    C 10
        vorrunde   L
    )"));
    return l;
}

// A value has room for 200 characters and a key for twelve. setText() cuts what is longer, so a
// key of more than twelve letters would not be found again by readSetting().
const store::Layout& settings() {
    static const store::Layout l = store::parseLayout(QStringLiteral(R"(
        daten  C 200
        ko_ruv C 3
        zweck  C 12
    )"));
    return l;
}

const store::Layout& spezialTt() {
    static const store::Layout l = store::parseLayout(QStringLiteral(R"(
        fem        L
        disziplin  C 11
        vorrunde   C 4
        turnierart C 10
        zusatz     N 1
    )"));
    return l;
}

const store::Layout& ruvDef() {
    static const store::Layout l = store::parseLayout(QStringLiteral(R"(
        gruppe    C 4
        qanz      N 2
        disz      C 3
        bemerkung C 17
        sf_a_b    C 1
        gr_sys    N 2
        t2_5satz  N 1
        erl       L
        ausw_erl  L
        q_trost   C 13
        x8_16er   C 4
    )"));
    return l;
}

const store::Layout& gruAnzeige() {
    // The lambda builds the text once: two fields, twenty triples and the filter, 63 fields in
    // all. With i = 3 the loop adds _name3, _verein3 and _ttr3 side by side, 38 bytes per number,
    // which makes a record of 769 bytes.
    static const store::Layout l = [] {
        QString text = QStringLiteral("gruppe C 4\noverflow C 1\n");
        for (int i = 1; i <= 20; ++i) {
            text += QStringLiteral("_name%1 C 20\n_verein%1 C 14\n_ttr%1 C 4\n").arg(i);
        }
        text += QStringLiteral("gru_filter C 3\n");
        return store::parseLayout(text);
    }();
    return l;
}

// The three W fields hold pointers; their contents are in an .fpt file beside the table, so the
// two files have to be copied or replaced together. A header keeps ten bytes of a name: competitio
// and competit_1 fill them and still differ.
const store::Layout& tournament() {
    static const store::Layout l = store::parseLayout(QStringLiteral(R"(
        age_group0 C 20
        age_group  C 20
        turn_name  C 120
        tour_id    C 60
        filename   C 80
        file_date  D
        file_kopf  W
        type       C 25
        competitio C 254
        c_leer_c   N 2
        competit_1 C 254
        player_ges W
        games_ges  W
        bttv       C 5
        ttr_remark C 30
    )"));
    return l;
}

const store::Layout& players() {
    static const store::Layout l = store::parseLayout(QStringLiteral(R"(
        name       C 20
        player     C 10
        agegroup   C 20
        internalnr C 13
    )"));
    return l;
}

const store::Layout& gndPlayer() {
    static const store::Layout l = store::parseLayout(QStringLiteral(R"(
        name       C 20
        nachname   C 30
        vorname    C 25
        verein     C 30
        bezirk     C 30
        ak         C 9
        lastname   C 40
        firstname  C 25
        club_name  C 50
        geb_jahr   C 4
        licence_nr C 16
        sex        C 1
        ttr        C 4
        internalnr C 13
        club_nr    C 10
        verband    C 10
        type       C 20
        player     C 10
        age_group  C 20
        age_group0 C 20
        utf8       C 1
        erl        C 1
        type0      C 20
    )"));
    return l;
}

// Shares names with gameTable() but not all widths: satz_a has one digit here and two there.
// appendFrom() converts such values instead of copying their bytes, and a 10 in satz_a would make
// setNumber() throw.
const store::Layout& gndKoExp() {
    static const store::Layout l = store::parseLayout(QStringLiteral(R"(
        grsort     N 6
        bemerkung  C 17
        gruppe     C 30
        spiel      N 3
        runde      N 2
        nr_a       N 3
        name_a     C 20
        nr_b       N 3
        name_b     C 20
        g_nr       N 3
        gewinner   C 10
        ergebnis   C 24
        SÄTZE      N 2
        satz_a     N 1
        satz_b     N 1
        punkt_a    N 1
        punkt_b    N 1
        satz_diff  N 3
        sperr      L
        satz_1     C 4
        satz_2     C 4
        satz_3     C 4
        satz_4     C 4
        satz_5     C 4
        satz_6     C 4
        satz_7     C 4
        satz_8     C 4
        satz_9     C 4
        verein_a   C 14
        verein_b   C 14
        bezirk_a   C 5
        bezirk_b   C 5
        ak_group_a C 20
        ak_group_b C 20
        player_a   C 10
        internr_a  C 13
        player_b   C 10
        internr_b  C 13
        ok         N 1
        type0      C 20
        internr_a2 C 13
        internr_b2 C 13
        pnr_a2     N 3
        pnr_b2     N 3
    )"));
    return l;
}

// SÄTZE is text here and a number in gameTable(); satz_5 is a logical here and text there.
// copyValue() turns the number into text but has no conversion from text to a logical, so it
// leaves satz_5 as it was.
const store::Layout& tqGnd() {
    static const store::Layout l = store::parseLayout(QStringLiteral(R"(
        disz       C 3
        setz_nr    N 3
        mal        N 1
        lfd_nr     N 3
        p_nr       N 3
        farb1      C 3
        ns1        N 4
        ss         L
        g_nr1      N 3
        g_nr2      N 3
        s_nr       N 3
        farb2      C 3
        ns2        N 4
        sg         L
        ergebnis   C 16
        t_1        C 2
        z_1        C 4
        spi        C 22
        gew        C 22
        schi       N 3
        ztx        C 8
        satz_5     L
        setzf      N 3
        gruppe     C 4
        name       C 20
        verein     C 14
        bezirk     C 5
        platz      N 2
        punkte     C 5
        SÄTZE      C 5
        s_dif      C 3
        sf_cpy     N 3
        sn_cpy     N 3
        erl_1      L
        erl_2      L
        gruppe00   N 3
        internalnr C 13
        age_group  C 20
        player     C 10
    )"));
    return l;
}

const store::Layout& hptTroTisch() {
    static const store::Layout l = store::parseLayout(QStringLiteral(R"(
        tisch     C 2
        spieler1  C 22
        spieler2  C 22
        spinr1    N 3
        spinr2    N 3
        d_0       N 2
        d_1       C 1
        bemerkung C 20
        aufruf_am T
        feld_8_16 C 4
        feldname  C 3
        _8er      L
        schiri_na C 30
        schinr    N 3
    )"));
    return l;
}

// The keys are computed from the rows when an order is built. The helpers below capture the field
// name as a bare pointer, which holds because string literals live as long as the program; a name
// from a temporary string would dangle.
std::vector<store::TagDef> ttAlleTags() {
    using store::Table;
    using Key = std::function<QString(const Table&, int)>;
    auto tag = [](const char* name, Key key, bool unique = false, bool descending = false,
                  std::function<bool(const Table&, int)> filter = {}) {
        return store::TagDef{QString::fromLatin1(name), std::move(key), unique, descending,
                             std::move(filter)};
    };
    auto txt = [](const char* f) -> Key {
        return [f](const Table& t, int r) { return t.text(r, f); };
    };
    // Both parts keep their full width, so the second starts at the same place in each key: gruppe
    // "A" and lfdnr "12" give "A   12". Trimmed parts would make "A1" with "2" and "A" with "12"
    // the same key.
    auto cat = [](const char* a, const char* b) -> Key {
        return [a, b](const Table& t, int r) { return t.text(r, a) + t.text(r, b); };
    };
    // Capitals make the order ignore case. A key may be longer than its field, since toUpper()
    // turns "ß" into "SS".
    auto upper = [](const char* f) -> Key {
        return [f](const Table& t, int r) { return t.text(r, f).toUpper(); };
    };
    return {
        tag("gruppe", cat("gruppe", "lfdnr")),
        tag("name", upper("name")),
        tag("verein", cat("verein", "gruppe")),
        tag("bezirk", cat("bezirk", "ak")),
        tag("ak", cat("ak", "gruppe")),
        tag("pkte", cat("pkte", "gruppe")),
        // Dates are stored as yyyymmdd already, so the raw field is the key.
        tag("geboren",
            [](const Table& t, int r) { return QString::fromLatin1(t.raw(r, "geboren")); }),
        tag("g_unique", txt("gruppe"), /*unique=*/true, false,
            [](const Table& t, int r) { return !t.trimmed(r, "gruppe").isEmpty(); }),
        tag("verein1", upper("verein")),
        // Blanks on the left make ratings of up to four digits sort by value.
        tag(
            "ttr",
            [](const Table& t, int r) {
                // "987" becomes " 987" and sorts below "1012", as a blank comes before the digits.
                // A row without a rating gets four blanks and so ends up behind the rated ones in
                // the descending order.
                return t.text(r, "ttr").trimmed().rightJustified(4, u' ') + t.text(r, "gruppe");
            },
            false, /*descending=*/true),
        tag("geb_jahr", txt("geb_jahr")),
        tag("internalnr", txt("internalnr")),
    };
}

void addTtAlleTags(store::Table& t) {
    // addTag() replaces a tag of the same name, so a second call on one table leaves twelve tags
    // and merely makes their orders be built again.
    for (auto& tag : ttAlleTags()) t.addTag(std::move(tag));
}

// Returns the value of the first live row that matches. A missing row gives an empty string, and
// so does a row with a blank value; isEmpty() cannot tell the two apart.
QString readSetting(const store::Table& s, const QString& key) {
    for (int r = 0; r < s.recordCount(); ++r) {
        if (s.isDeleted(r)) continue;
        // The whole field is compared, since a prefix test would take a row "abcd" for the key
        // "abc". Case counts.
        if (store::exactEquals(s.text(r, "ko_ruv"), QString::fromLatin1(kOwner)) &&
            store::exactEquals(s.text(r, "zweck"), key)) {
            return s.trimmed(r, "daten");
        }
    }
    return {};
}

void writeSetting(store::Table& s, const QString& key, const QString& value) {
    // Has to select rows just as readSetting() does, or a value written here would not be the one
    // read back. Of duplicate rows the first is changed, which is the one the reader finds.
    for (int r = 0; r < s.recordCount(); ++r) {
        if (s.isDeleted(r)) continue;
        if (store::exactEquals(s.text(r, "ko_ruv"), QString::fromLatin1(kOwner)) &&
            store::exactEquals(s.text(r, "zweck"), key)) {
            s.setText(r, "daten", value);
            return;
        }
    }
    // Reached when no live row has the key. A deleted row with that key is passed over, not
    // revived.
    const int r = s.appendBlank();
    s.setText(r, "daten", value);
    s.setText(r, "ko_ruv", QString::fromLatin1(kOwner));
    s.setText(r, "zweck", key);
}

}  // namespace tables
