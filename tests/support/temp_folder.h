#pragma once

#include <QString>
#include <QTemporaryDir>

#include "store/work_folder.h"

// A fresh working folder per test, removed afterwards.
class TempFolder {
  public:
    TempFolder();
    const QString& path() const { return path_; }
    store::WorkFolder folder() const { return store::WorkFolder(path_); }
    QString file(const QString& name) const { return path_ + u'/' + name; }
    // Copies a fixture file (tests/fixtures/<name>) into the folder under the target name.
    QString addFixture(const QString& fixture, const QString& target = {}) const;
    // Copies every file of a fixture folder (tests/fixtures/<name>) into the folder.
    void addFixtureFolder(const QString& fixture) const;

  private:
    QTemporaryDir dir_;
    QString path_;
};

QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);
