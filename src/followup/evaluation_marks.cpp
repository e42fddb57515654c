/*
 * Remembers a fingerprint of each evaluated group's game table and compares it with a new one to
 * tell whether the evaluation still holds.
 */
#include "followup/evaluation_marks.h"

#include <QCryptographicHash>
#include <QFile>

#include "groupstage/standings.h"
#include "shell/group_files.h"

namespace followup {

QByteArray gameTableFingerprint(const store::WorkFolder& work, const QString& code) {
    const QString file = shell::fileSafeGroup(code);
    if (file.isEmpty()) return {};
    const QString path = work.find(file + QStringLiteral(".dbf"));
    if (path.isEmpty()) return {};
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = f.readAll();
    // The size in decimal, a colon and the 20 raw hash bytes. An empty file gives "0:" and a hash,
    // which differs from the empty result for a missing file.
    return QByteArray::number(bytes.size()) + ':' +
           QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

bool EvaluationMarks::isCurrent(const store::WorkFolder& work, const QString& code) const {
    const QString key = code.trimmed();
    const auto it = marks_.constFind(key);
    if (it == marks_.constEnd()) return false;
    if (!work.tableExists(groupstage::standingsTableName(key))) return false;
    return *it == gameTableFingerprint(work, key);
}

void EvaluationMarks::mark(const store::WorkFolder& work, const QString& code) {
    marks_.insert(code.trimmed(), gameTableFingerprint(work, code));
}

}  // namespace followup
