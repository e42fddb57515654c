#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QRegularExpression>
#include <QSet>

#include "graphic/graphic.h"
#include "groupstage/info_form.h"

namespace {

// Every source file of the program outside the picture folder, with its text.
QList<QPair<QString, QString>> programSources() {
    QList<QPair<QString, QString>> out;
    QDirIterator it(QStringLiteral(RUV_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), "*.h"},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.contains(QLatin1String("/src/graphic/"))) continue;
        QFile f(path);
        if (f.open(QIODevice::ReadOnly)) out.append({path, QString::fromUtf8(f.readAll())});
    }
    return out;
}

QImage plain(const QPixmap& p) {
    return p.toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

// Every picture file name that the program's code names loads from the compiled-in pictures.
TEST(Graphics, EveryPictureTheCodeNamesLoads) {
    const QRegularExpression name(QStringLiteral("\"([A-Za-z0-9_]+\\.(bmp|gif|jpg|ico|png))\""));
    QSet<QString> names;
    for (const auto& [path, text] : programSources()) {
        for (const QRegularExpressionMatch& m : name.globalMatch(text)) names.insert(m.captured(1));
    }
    // The scan itself finds the pictures of the screens.
    for (const char* known : {"red2a.gif", "blue2a.gif", "moverbox1.bmp", "zuordnen.bmp",
                              "barcode1.gif", "eergebn_oben.gif", "eergebn_unten.gif"}) {
        EXPECT_TRUE(names.contains(QLatin1String(known))) << known;
    }
    for (const QString& n : names) {
        EXPECT_FALSE(graphicPixmap(n.toLatin1().constData()).isNull()) << n.toStdString();
        EXPECT_FALSE(graphicIcon(n.toLatin1().constData()).isNull()) << n.toStdString();
    }
}

// No screen reaches a picture past the one loader.
TEST(Graphics, NoScreenLoadsAPictureByItsResourcePath) {
    for (const auto& [path, text] : programSources()) {
        EXPECT_FALSE(text.contains(QLatin1String(":/graphic/"))) << path.toStdString();
    }
}

// The help window of the exact game-score entry shows its two pictures beside their texts.
TEST(Graphics, TheScoreEntryHelpShowsItsTwoPictures) {
    groupstage::InfoForm form;
    struct Case {
        const char* label;
        const char* file;
    } cases[] = {{"Image_Oben", "eergebn_oben.gif"}, {"Image_Unten", "eergebn_unten.gif"}};
    for (const Case& c : cases) {
        auto* l = form.findChild<QLabel*>(QLatin1String(c.label));
        ASSERT_NE(l, nullptr) << c.label;
        EXPECT_EQ(plain(l->pixmap()), plain(graphicPixmap(c.file))) << c.label;
        EXPECT_FALSE(l->pixmap().isNull()) << c.label;
    }
}
