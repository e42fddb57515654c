#pragma once

#include <QString>
#include <optional>

// A group code typed into the group assignment: it also names the group's game table file, so
// only digits, "_", A to Z, Ä, Ö, Ü and blanks are taken.
namespace knockout {

struct TypedGroup {
    QString name;                    // upper case, trimmed; empty when nothing was typed
    bool blanksReplaced = false;     // blanks inside a four-character name became "_"
    std::optional<QString> refusal;  // the message when the name is not allowed
};

TypedGroup checkTypedGroup(const QString& typed);

// The message that tells of the replaced blanks.
inline const QString kBlanksReplaced =
    QStringLiteral("Leerzeichen in der Mitte wurden durch einen Unterstrich ersetzt !!");

}  // namespace knockout
