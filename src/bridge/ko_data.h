#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "platform/messages.h"
#include "store/dbf_table.h"

// The tables of the separate knock-out program, read only: its participants `ko_teiln`, its
// disciplines `ko_disz`, its draw lines `zeit` and its settings `koconfig`, in its own folder or
// as the "_ext_" copies it leaves in a display folder. Fields the callers do not use, and fields
// a table lacks, are not looked at; a missing field reads blank.
namespace bridge {

inline constexpr int kSinglesDisciplines = 15;  // E_A .. E_O

enum class KoFile { Teiln, Disz, Zeit, Config };

// The file's name in a folder of that kind: "ko_teiln.dbf", or "_ext_ko_teiln.dbf" where the
// data are the display copies.
QString koFileName(KoFile file, bool displayCopies);
inline constexpr const char* kKoDiszRuv = "ko_disz_ruv.dbf";

struct KoPlayer {
    int row = 0;  // in the table, from 0
    int lfdNr = 0;
    QString name, firstName, club, verband, ttr, birthYear, internalNr;
    std::array<QString, kSinglesDisciplines> player, ageGroup;
    std::array<QString, kSinglesDisciplines> entry;  // `E_A` .. `E_O` as stored

    // "J" in at least one entry mark: the player plays singles.
    bool hasSinglesEntry() const;
    // The letters of the marks that are not blank, in order ("ACD").
    QString entryLetters() const;
};

struct KoDiscipline {
    QString code;         // `Disz`, trimmed: "E_A", "D_B"
    QString description;  // `Bemerkung`, trimmed; empty = not defined
    bool active = false;  // `Akt`
    int size = 0;         // `Feld`
};

struct KoDrawLine {
    QString disz;
    int lfdNr = 0, pNr = 0, gNr1 = 0, gNr2 = 0;
    QString spi, gew, ergebnis;
};

std::vector<KoPlayer> readKoPlayers(const store::Table& koTeiln);
std::vector<KoDiscipline> readKoDisciplines(const store::Table& koDisz);
// The singles disciplines with a description, in file order.
std::vector<KoDiscipline> singlesDisciplines(const std::vector<KoDiscipline>& all);
std::vector<KoDrawLine> readKoDrawLines(const store::Table& zeit);
// `Turnier_Na` of the first row; no value when the table has no row.
std::optional<QString> readTournamentName(const store::Table& koconfig);

// The field count below which a participant table comes from a version that cannot share data.
inline constexpr int kOldVersionFields = 10;

// Why a table of the knock-out program could not be opened.
struct KoOpenFailure {
    bool inUse = false;  // the knock-out program holds the file
    QString message;     // the store's or the platform's text
};

// Loads a table of the knock-out program (local path). heldByOther tells whether the file is
// held open by the other program; such a file is not read.
struct KoTableResult {
    std::optional<store::Table> table;
    KoOpenFailure failure;
};
KoTableResult loadKoTable(const QString& localPath, bool heldByOther);

// Whether a file exists but cannot be opened for reading: the other program holds it.
bool fileHeld(const QString& localPath);

// The operator's message for a participant file that could not be opened.
platform::Message koTeilnOpenMessage(const KoOpenFailure& failure, const QString& fileName);
// The refusal of a participant table of 10 fields or fewer.
platform::Message oldKoVersionMessage();

}  // namespace bridge
