// Feeds arbitrary text, as the scanner types it into a knock-out window's hidden box, to the
// scan decisions of the four scanner windows (Top48, Top24 variant A, the sixteen- and the
// eight-player main/consolation window), each over a bracket table of its own with players in
// it and a table occupancy, and once without them.
//
// Input: the scanned text as UTF-8. Its first bytes also give the numbers of the code round
// trips below.
//
// What must hold: an empty text does nothing; a refusal always has its notice; a call, a
// result entry or a change of winner comes only from a sheet of the window's own kind, for a
// slot of its bracket; a hand-over comes only from a main/consolation sheet of the other
// window's sections. The codes printed on the sheets read back as the numbers they were made
// of.
//
// The seeds in fuzz/seeds/sheet_scan/ are codes of every sheet kind.

#include <cstdint>
#include <cstdlib>
#include <optional>

#include "knockout/eight/ko8_scan_profile.h"
#include "knockout/engine/bracket_builder.h"
#include "knockout/engine/ko16_layout.h"
#include "knockout/engine/ko8_layout.h"
#include "knockout/output/main_consolation_scan.h"
#include "knockout/output/sheet_code.h"
#include "knockout/output/sheet_kind.h"
#include "knockout/output/top_scan.h"
#include "knockout/sixteen/ko16_scan_profile.h"
#include "knockout/top24a/top24a_scan_profile.h"
#include "knockout/top48/top48_scan_profile.h"
#include "shell/table_defs.h"

namespace {

using knockout::output::SheetKind;

void require(bool condition) {
    if (!condition) std::abort();
}

// Players in the first-round slots, every third pair played on, and the first pairs of each
// bracket at a table, so that the decisions reach every kind of pair.
void seatPlayers(store::Table& bracket, store::Table& occupancy, bool mainConsolation) {
    int called = 0;
    for (int r = 0; r < bracket.recordCount(); ++r) {
        if (bracket.trimmed(r, "FD1").isEmpty()) continue;
        const int n = r % 40 + 1;
        bracket.setInteger(r, "Lfd_nr", n);
        bracket.setText(r, "Spi", QStringLiteral("Spieler %1").arg(n));
        if (r % 3 == 0) {
            bracket.setText(r, "Farb1", QStringLiteral("w"));
            bracket.setInteger(r, "G_Nr1", n);
            bracket.setText(r, "Gew", QStringLiteral("Spieler %1").arg(n));
            bracket.setText(r, "Farb2", QStringLiteral("w"));
        }
        if (r % 2 == 0 && r + 1 < bracket.recordCount() && called < 8) {
            const int o = occupancy.appendBlank();
            occupancy.setText(o, "tisch", QString::number(++called).rightJustified(2, u' '));
            occupancy.setInteger(o, "spinr1", n);
            occupancy.setInteger(o, "spinr2", (r + 1) % 40 + 1);
            occupancy.setInteger(o, "d_0", mainConsolation ? bracket.intOr0(r, "D_0") : 0);
            occupancy.setText(o, "d_1", bracket.trimmed(r, "D_1"));
            occupancy.setText(o, "feldname", bracket.trimmed(r, "FD2"));
            occupancy.setText(o, "bemerkung", QStringLiteral("Jungen U15"));
            occupancy.setLogical(o, "_8er", called % 2 == 0);
        }
    }
}

struct Window {
    std::optional<store::Table> bracket;
    store::Table occupancy{QStringLiteral("/nonexistent/Hpt_Tro_Tisch.dbf"), tables::hptTroTisch()};

    Window(store::Table b, bool mainConsolation) : bracket(std::move(b)) {
        seatPlayers(*bracket, occupancy, mainConsolation);
    }
};

// The brackets live in memory only; nothing is saved.
struct Brackets {
    Window top48{knockout::engine::ko_feld_neu(QStringLiteral("/nonexistent/Top48.dbf")), false};
    Window top24a{knockout::engine::buildTop24aTable(QStringLiteral("/nonexistent/Top24a.dbf")),
                  false};
    Window ko16{*knockout::engine::firstDisciplineTable(
                    QStringLiteral("/nonexistent/KO_Hpt_Tro.dbf"), knockout::engine::ko16System(),
                    1, QStringLiteral("Jungen U15"), QStringLiteral("J15")),
                true};
    Window ko8{*knockout::engine::firstDisciplineTable(
                   QStringLiteral("/nonexistent/KO_Hpt8_Tro8.dbf"), knockout::engine::ko8System(),
                   1, QStringLiteral("Jungen U15"), QStringLiteral("J15")),
               true};
};

const Brackets& brackets() {
    static const Brackets b;
    return b;
}

template <class Scan>
void checkScan(const Scan& s, const QString& text, SheetKind own) {
    using Action = typename Scan::Action;
    const SheetKind kind = knockout::output::classifySheet(text.trimmed());
    if (kind == SheetKind::Empty) require(s.action == Action::None);
    if (s.action == Action::Refuse) require(!s.notice.text.isEmpty() && s.notice.ms > 0);
    if (s.action == Action::ResultEntry || s.action == Action::Call ||
        s.action == Action::ChangeWinner) {
        require(kind == own);
        require(s.slot.letter != 0 && s.slot.number > 0);
    }
    if (s.action == Action::Call) require(!s.nameA.isEmpty() && !s.nameB.isEmpty());
}

template <class Decide, class System>
void decideBoth(Decide decide, const System& system, const Window& w, const QString& text,
                SheetKind own) {
    checkScan(decide(text, system, &*w.bracket, &w.occupancy), text, own);
    checkScan(decide(text, system, nullptr, nullptr), text, own);
}

void handOverOnlyFromTheOtherSections(const QString& text) {
    using knockout::output::decideMainConsolationScan;
    using Action = knockout::output::MainConsolationScan::Action;
    const QString t = text.trimmed();
    const knockout::output::MainConsolationCode c = knockout::output::readMainConsolationCode(t);
    const bool mainConsolation = knockout::output::classifySheet(t) == SheetKind::MainConsolation;
    if (decideMainConsolationScan(text, knockout::eight::ko8Scan(), nullptr, nullptr).action ==
        Action::HandOver)
        require(mainConsolation && c.section >= u'E' && c.section <= u'J');
    if (decideMainConsolationScan(text, knockout::sixteen::ko16Scan(), nullptr, nullptr).action ==
        Action::HandOver)
        require(mainConsolation && c.section >= u'A' && c.section <= u'D');
}

void codesReadBack(const uint8_t* data, size_t size) {
    using namespace knockout::output;
    if (size < 6) return;
    const int d0 = data[0] % 100;
    const int a = (data[1] << 8 | data[2]) % 1000;
    const int b = (data[3] << 8 | data[4]) % 1000;
    require(lettersNumber(digitLetters(a, 3)) == a);
    const QChar section(u'A' + data[5] % 10);
    const MainConsolationCode c = readMainConsolationCode(digitLetters(d0, 2) + digitLetters(a, 3) +
                                                          digitLetters(b, 3) + section);
    require(c.d0 == d0 && c.first == a && c.second == b && c.section == section);
    const QChar d1 = data[5] & 0x80 ? u'D' : u'H';
    const int d3 = 1 + (data[5] >> 4) % 4;
    for (const auto& [system, kind] :
         {std::pair{u'K', SheetKind::Top24A}, std::pair{u'L', SheetKind::Top24B},
          std::pair{u'M', SheetKind::Top48}, std::pair{u'N', SheetKind::Top48}}) {
        const QString code = topSheetCode(QChar(system), a, b, d1, d3);
        require(code.size() == 8 && classifySheet(code) == kind);
        require(sexOfLetter(code[7]) == d1);
        require(drawOfLetter(code[7]) == QStringLiteral("RSFP")[d3 - 1]);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const Brackets& b = brackets();
    using knockout::output::decideMainConsolationScan;
    using knockout::output::decideTopScan;
    decideBoth(decideTopScan, knockout::top48::top48Scan(), b.top48, text, SheetKind::Top48);
    decideBoth(decideTopScan, knockout::top24a::top24aScan(), b.top24a, text, SheetKind::Top24A);
    decideBoth(decideMainConsolationScan, knockout::sixteen::ko16Scan(), b.ko16, text,
               SheetKind::MainConsolation);
    decideBoth(decideMainConsolationScan, knockout::eight::ko8Scan(), b.ko8, text,
               SheetKind::MainConsolation);
    handOverOnlyFromTheOtherSections(text);
    codesReadBack(data, size);
    return 0;
}
