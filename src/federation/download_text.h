#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The text rules of the participant import: single-byte table text from the download's
// Unicode, the regional completion of age groups and the split of long competition tags.
namespace federation {

// The text with every character that Windows-1252 cannot hold replaced by "_" (one per
// character, also where UTF-16 needs two units for it).
QString tableText(const QString& text);
// Whether the value, as its bytes stand in the file, holds a two-byte letter with the lead
// byte 195 (the letters from U+00C0 to U+00FF, the German umlauts among them): the mark "x"
// of an imported person. Letters with other lead bytes leave it unset.
bool holdsLeadByte195(QByteArrayView raw);

// The class remark of a competition as stored, and whether it marks the regional classes.
struct ClassRemark {
    QString remark;
    bool regional = false;
};
ClassRemark classRemark(const QString& ageGroupAsInFile, const QString& ttrRemarks);

// The age group completed by the regional class letter ("Herren" + "B" gives "Herren B",
// "Jungen 15" + "A" gives "Jungen 18 A"); "Herren/Damen" becomes "Herren_Damen" always.
QString completeAgeGroup(const QString& ageGroup, const ClassRemark& remark);

inline constexpr int kTagPart = 254;

// A competition start tag in the two fields of the tournament table.
struct TagSplit {
    QByteArray first;       // at most 254 bytes, trailing blanks removed when the tag is longer
    int blanks = 0;         // blanks so removed
    QByteArray rest;        // at most 254 bytes
    bool tooLarge = false;  // the tag had more than 508 bytes: the rest is cut
};
TagSplit splitStartTag(QByteArrayView tag);

}  // namespace federation
