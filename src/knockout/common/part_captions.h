#pragma once

#include <QString>
#include <vector>

// The fixed captions of the Top48 draw area for the part on show, and the part itself: which
// sex and half, the offset of its first record and the row condition of the bracket table.
namespace knockout {

enum class Sex { Men = 1, Women = 2 };
enum class Half { Upper = 0, Lower = 3 };  // places 1-24 / 25-48, by the group places' offset

struct Part {
    Sex sex = Sex::Men;
    Half half = Half::Upper;

    // `ko_80_teil`: 0, 80, 160 or 240.
    int offset() const;
    // The partition key of the bracket engine: "H/ob", "H/un", "D/ob", "D/un".
    std::string key() const;
    QString d1() const { return sex == Sex::Men ? QStringLiteral("H") : QStringLiteral("D"); }
    QString d2() const { return half == Half::Upper ? QStringLiteral("ob") : QStringLiteral("un"); }
    // `Filter_HD_ob_un`.
    QString filter() const;
    friend bool operator==(const Part&, const Part&) = default;
};

struct Caption {
    QString name;
    QString text;
};

// wechsel_1_48: every caption that changes with the part; seed captions keep their letter and
// take the group place of their draw in that half.
std::vector<Caption> partCaptions(Half half);

}  // namespace knockout
