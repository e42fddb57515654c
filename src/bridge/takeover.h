#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "bridge/draw_save.h"
#include "bridge/ko_data.h"
#include "platform/outcome.h"
#include "store/dbf_table.h"
#include "store/work_folder.h"

// Page 3: the knock-out program's players with a singles entry taken into the participant table
// tt_alle, each name led by the player's knock-out number (" 13-Meier Anna"), so that the
// number stays with him through the whole tournament. The work lists live while the page is
// open; only the copy ko_teiln_cpy of the knock-out file stays in the working folder.
namespace bridge {

inline constexpr const char* kKoTeilnCopy = "ko_teiln_cpy.dbf";
// No click works through more list rows than this.
inline constexpr int kMostRowsPerClick = 9999;

// A participant of this program (the list of tt_alle), or one chosen for storing.
struct RuvEntry {
    QString name, club, district, ak;
    int recno = 0;   // tt_alle's record number; for a chosen one its own number when added
    int koRow = -1;  // a chosen one's player in the knock-out list; -1 for tt_alle rows
    QString gruppe, ttr, birthYear, ageGroup, player, internalNr;
    std::array<QString, kSinglesDisciplines> players, ageGroups;
    QString nachmAk;
};

// A player of the knock-out program.
struct KoEntry {
    int lfdNr = 0;
    QString name, firstName, club, verband, ttr, birthYear, internalNr;
    QString kurzAk, nachmAk, vollAk;  // entry letters: the first three, late ones, all
    int recnoKo = 0;                  // record number in the copy
    bool zugeteilt = false;           // moved into the chosen list
    bool ruv = false;                 // already in tt_alle
    std::array<QString, kSinglesDisciplines> players, ageGroups;
};

enum class RuvOrder { Name, Club, Ak, NameWithoutNumber };
enum class KoOrder { Number, Surname, Club, Entries };

// The surname key of a stored name's rest (from the fifth character, upper case) by which a
// stored player is recognised: 14 characters, padded.
QString surnameKey(const QString& rest);

struct TakeoverOpening;

class Takeover {
  public:
    // Opening of page 3 after the path checks: the knock-out file read, its singles players
    // copied to ko_teiln_cpy and compared with tt_alle.
    static TakeoverOpening open(const store::WorkFolder& work, const QString& path,
                                bool heldByOther);

    // The path checks of the opening, for a path in use; refused with the page's message.
    static platform::Outcome checkPath(const QString& path, int probeMs);

    const std::vector<RuvEntry>& ruvList() const { return ruv_; }
    const std::vector<RuvEntry>& chosen() const { return chosen_; }
    const std::vector<KoEntry>& koList() const { return ko_; }
    // Rows of the three lists as shown, in the list's order.
    std::vector<int> shownRuv() const { return ordered(ruv_, ruvOrder_); }
    std::vector<int> shownChosen() const { return ordered(chosen_, ruvOrder_); }
    std::vector<int> shownKo() const;

    void setRuvOrder(RuvOrder order) { ruvOrder_ = order; }
    void setKoOrder(KoOrder order) { koOrder_ = order; }

    int koCount() const { return ccAnzKo_; }          // players copied
    int ruvCount() const { return ccAnzRuv_; }        // tt_alle rows when the page opened
    bool noKoPlayers() const { return ko_.empty(); }  // Cont_Info2
    bool allTaken() const;                            // Cont_Info1

    // ">": the knock-out rows (indices into koList) into the chosen list, with the question for
    // a number already chosen; OK there replaces the chosen row.
    void add(const std::vector<int>& koRows, const Ask& ask);
    // ">>": every shown knock-out row, without the question.
    void addAll();
    // "<": chosen rows (indices into chosen) back.
    void remove(const std::vector<int>& chosenRows);
    // "<<".
    void clearAll();

    // The first shown row (index into the list) whose number column begins with the digits
    // right-aligned in three characters, or -1.
    int findKoNumber(const QString& digits) const;
    int findKoSurname(const QString& text) const;
    int findRuvNumber(const QString& digits) const;
    // withoutNumber: the name compared from its fifth character (players of the knock-out
    // program), else from its first.
    int findRuvName(const QString& text, bool withoutNumber) const;

    // Storing the chosen players in tt_alle. Questions go through ask; the final message is the
    // outcome's. Throws store::StoreError when a table cannot be read or written.
    platform::Outcome store(const store::WorkFolder& work, const QString& path, const Ask& ask);

  private:
    void compare();      // marks the players already in tt_alle
    void lateEntries();  // shows again those with a further singles entry
    void appendChosen(int koRow);
    void rebuildRuv(const store::Table& ttAlle);
    std::vector<int> ordered(const std::vector<RuvEntry>& rows, RuvOrder order) const;

    std::vector<RuvEntry> ruv_, chosen_;
    std::vector<KoEntry> ko_;
    std::optional<store::Table> ttAlleSnapshot_;
    RuvOrder ruvOrder_ = RuvOrder::Name;
    KoOrder koOrder_ = KoOrder::Number;
    int ccAnzKo_ = 0;
    int ccAnzRuv_ = 0;
};

struct TakeoverOpening {
    platform::Outcome outcome;  // refused: the page does not open
    std::optional<Takeover> state;
    int ignored = 0;  // players of the knock-out file without a singles entry
};

}  // namespace bridge
