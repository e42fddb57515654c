/*
 * Fills a test's temporary directory with copies of fixture files and reads or writes whole files;
 * a missing directory or fixture throws, which ends the test at its setup.
 */
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

// path_ is read from dir_, so dir_ must stay declared before it in the class.
TempFolder::TempFolder() : path_(dir_.path()) {
    if (!dir_.isValid()) throw std::runtime_error("no temporary folder");
}

QString TempFolder::addFixture(const QString& fixture, const QString& target) const {
    const QString src = QStringLiteral(RUV_FIXTURES) + u'/' + fixture;
    const QString dst = file(target.isEmpty() ? QFileInfo(fixture).fileName() : target);
    // QFile::copy refuses to overwrite, so an earlier copy has to go first.
    QFile::remove(dst);
    if (!QFile::copy(src, dst))
        throw std::runtime_error("fixture missing: " + fixture.toStdString());
    // The copy takes over the fixture's permissions; a read-only source would leave a file the
    // test cannot change.
    QFile::setPermissions(dst, QFile::ReadOwner | QFile::WriteOwner);
    return dst;
}

void TempFolder::addFixtureFolder(const QString& fixture) const {
    const QDir src(QStringLiteral(RUV_FIXTURES) + u'/' + fixture);
    const QStringList names = src.entryList(QDir::Files | QDir::Hidden);
    if (names.isEmpty())
        throw std::runtime_error("fixture folder missing: " + fixture.toStdString());
    // With no target given, "a/b.dbf" lands as "b.dbf".
    for (const QString& name : names) addFixture(fixture + u'/' + name);
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    // An unreadable file gives the same empty result as an empty one.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write " + path.toStdString());
    f.write(bytes);
}
