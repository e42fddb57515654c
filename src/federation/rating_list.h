#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/outcome.h"
#include "store/work_folder.h"

// The federation's rating list (a semicolon-separated text file whose columns vary from one
// edition to the next) converted into the rating table ttr_tabelle.
namespace federation {

struct RatingColumn {
    QString field;
    int width = 0;
    int score = 0;
};

struct RatingHeader {
    // One entry per column of the header; empty where the column is not recognised.
    std::vector<std::optional<RatingColumn>> columns;
    int score = 0;  // every recognised column counted each time it stands in the header
};

inline constexpr int kRatingScoreComplete = 471;
inline constexpr int kRatingScoreEnough = 400;

// The header of the file: its first line, ended by LF, CR LF or CR.
RatingHeader csv_structur(const QByteArray& file);

// The field for one header name, or none.
std::optional<RatingColumn> ratingColumn(const QString& headerName);

// The data lines as rows of the values of the recognised columns, in header order. Lines are split
// at ";" only, so commas in names and clubs stay where they are.
std::vector<QStringList> ratingRows(const QByteArray& file, const RatingHeader& header);

// A text file of the federation as text: UTF-8 where it is valid UTF-8 (a byte-order mark
// dropped), else the code page of the tables.
QString federationFileText(const QByteArray& file);

// Converts the file into ttr_tabelle; the outcome carries the messages for the operator. Not
// done when the file is refused (the old table stands) or cannot be read.
platform::Outcome convertRatingList(const store::WorkFolder& work, const QString& path);

}  // namespace federation
