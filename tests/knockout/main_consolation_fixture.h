#pragma once

// A tournament folder with real groups for the main and consolation windows: their bracket
// table's disciplines as the picker builds them, preliminary groups played out, group-to-draw
// definitions, the engine's questions answered from a script and every message recorded.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>

#include "followup/top/evaluation_marks.h"
#include "knockout/common/discipline_block.h"
#include "knockout/common/tisch_belegung.h"
#include "knockout/engine_fixture.h"
#include "platform/program_flags.h"
#include "platform/recording_messages.h"
#include "platform/screen_registry.h"
#include "prelim_fixture.h"
#include "shell/table_defs.h"
#include "support/temp_folder.h"

struct Assignment {
    const char* disz;  // "H51", "T51"; "H01", "T01"
    const char* group;
    int quota;
    bool trostQAnz = false;
};

class MainConsolationTest : public ::testing::Test {
  protected:
    // The window goes first, in the derived fixture's destructor.
    ~MainConsolationTest() override {
        platform::screens().release(QLatin1String(knockout::kTischanzeigeSpezial));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::flags() = platform::ProgramFlags{};
        followup::programMarks().resetAll();
    }

    store::WorkFolder work() const { return t.folder(); }
    store::Table table(const QString& name) const {
        return store::Table::load(work().tablePath(name));
    }

    // Disciplines as the picker builds them, into the system's bracket table.
    void disciplines(knockout::DrawKind kind, std::initializer_list<const char*> names) {
        const QString name = knockout::bracketTableName(kind);
        store::Table b(work().path(name + QStringLiteral(".dbf")), tables::koHptTro());
        if (work().tableExists(name)) b = table(name);
        int n = 0;
        for (const char* d : names)
            knockout::appendDisciplineBlock(b, kind, ++n, QString::fromUtf8(d),
                                            QStringLiteral("J15"));
        b.save();
    }

    // Preliminary groups "A".."H" of the given sizes, every game played so that seat k ends on
    // place k.
    void groups(const std::vector<int>& sizes) {
        int k = 0;
        for (int n : sizes) {
            const QString code(QChar(u'A' + k++));
            makePrelim(work(), display.path(), code, n, code);
        }
    }

    void assign(const std::vector<Assignment>& rows) {
        store::Table d = table(QStringLiteral("ruv_def"));
        for (const Assignment& a : rows) {
            const int r = d.appendBlank();
            d.setText(r, "disz", QLatin1String(a.disz));
            d.setText(r, "gruppe", QLatin1String(a.group));
            d.setInteger(r, "qanz", a.quota);
            if (a.trostQAnz) d.setText(r, "q_trost", QStringLiteral("Trost = Q-Anz"));
        }
        d.save();
    }

    // The entry of a menu by its text without access keys.
    static QAction* entry(QMenu* m, const QString& text) {
        for (QAction* a : m->actions())
            if (QString(a->text()).remove(u'&') == text) return a;
        return nullptr;
    }

    TournamentFolder t;
    TempFolder display;
    platform::ScopedMessages messages;
    knockout::engine::testing::ScriptedPrompts prompts;
};
