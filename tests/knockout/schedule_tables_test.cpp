// What the schedule panels of the four knock-out systems write into their bracket tables, step by
// step through their controls, against the record kept in tests/fixtures/knockout/schedule: the
// table's bytes (its date of change aside), the planned table and time of every row that has
// one, and what the operator was told. Set RUV_RECORD_SCHEDULE to a folder to write the record
// anew there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <memory>

#include "knockout/common/auto_schedule_panel.h"
#include "knockout/common/discipline_block.h"
#include "knockout/common/masked_box.h"
#include "knockout/common/schedule_panel.h"
#include "knockout/common/whole_draw.h"
#include "knockout/engine/top24a_layout.h"
#include "knockout/engine/top24b_layout.h"
#include "knockout/engine/top48_layout.h"
#include "knockout/schedule_panel_controls.h"
#include "knockout/sixteen/ko16_bench.h"
#include "knockout/sixteen/ko16_schedule.h"
#include "knockout/top24a/top24a_bench.h"
#include "knockout/top24a/top24a_schedule.h"
#include "knockout/top24b/top24b_bench.h"
#include "knockout/top24b/top24b_schedule.h"
#include "knockout/top48/top48_schedule.h"
#include "platform/program_flags.h"
#include "platform/recording_messages.h"
#include "store/session.h"
#include "support/named_child.h"
#include "support/temp_folder.h"

using knockout::MaskedBox;
using knockout::engine::Winner;
using knockout::engine::testing::Top48Bench;
using platform::Answer;

namespace {

// The draw of a system as it lies on disk before the panels work on it: both views seeded, in
// the first one the second match of round 1 at a table, the fourth decided and the sixth with a
// plan of its own.
void prepare(Top48Bench& b, std::string_view first, std::string_view second, int sixthRow) {
    b.seedAll(first);
    b.seedAll(second);
    b.callHand("R5", 7, first);
    b.play("R13", 3, Winner::A, first);
    const int sixth = b.part(first).tableRow(sixthRow);
    b.bracket.setText(sixth, "T_1", QStringLiteral(" 5"));
    b.bracket.setText(sixth, "Z_1", QStringLiteral("0945"));
}

// One system's panels as the test drives them; the window around them is a bare widget.
class Driver {
  public:
    virtual ~Driver() = default;
    virtual QString table() const = 0;  // the bracket file's name
    QWidget* panel() { return panel_; }
    QWidget* automatic() { return panel_->automatic(); }
    // "Zeitplan" of the window.
    virtual void open() { panel_->open(); }
    // The window shows the other view (sex or draw): the panel's steps around the switch.
    void showView(int view) {
        panel_->leaveView();
        panel_->enterView(view);
    }

    TempFolder tmp;
    store::Session session{tmp.folder()};
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();

  protected:
    knockout::SchedulePanel* panel_ = nullptr;
};

// A Top system: its draw on disk, open in the window's tables.
class TopDriver : public Driver {
  public:
    TopDriver(std::unique_ptr<Top48Bench> b, std::string_view first, std::string_view second,
              int sixthRow, const knockout::ScheduleDescriptor& schedule, const QString& system)
        : table_(QLatin1String(b->layout.table)),
          bracket_(session, b->layout, system, [] { return true; }) {
        prepare(*b, first, second, sixthRow);
        b->bracket.setPath(tmp.folder().tablePath(table_));
        b->bracket.save();
        session.open(table_);
        panel_ = new knockout::SchedulePanel(schedule, bracket_, window.get());
    }
    QString table() const override { return table_; }

  private:
    QString table_;
    knockout::SessionBracket bracket_;
};

// The second of two disciplines, so that its rows lie behind the first one's.
class SixteenDriver : public Driver {
  public:
    static constexpr int kDiscipline = 9;
    SixteenDriver() {
        knockout::engine::testing::Ko16Bench b(7);
        knockout::appendDisciplineBlock(b.bracket, knockout::DrawKind::Ko16, kDiscipline,
                                        QStringLiteral("Damen"), QStringLiteral("D"));
        b.d0 = kDiscipline;
        prepare(b, "H", "D", 11);
        b.bracket.setPath(tmp.file(QStringLiteral("KO_Hpt_Tro.dbf")));
        b.bracket.save();
        bracket_ = std::make_unique<store::Table>(
            store::Table::load(tmp.file(QStringLiteral("KO_Hpt_Tro.dbf"))));
        panel_ =
            new knockout::SchedulePanel(knockout::sixteen::ko16Schedule(), schedule_, window.get());
    }
    QString table() const override { return QStringLiteral("KO_Hpt_Tro"); }
    void open() override {
        panel_->enterView(0);
        panel_->open();
    }

  private:
    std::unique_ptr<store::Table> bracket_;
    knockout::sixteen::Ko16ScheduleBracket schedule_{[this] { return bracket_.get(); },
                                                     [] { return kDiscipline; }};
};

struct System {
    const char* name;
    std::function<std::unique_ptr<Driver>()> make;
};

void PrintTo(const System& s, std::ostream* os) {
    *os << s.name;
}

const System kSystems[] = {
    {"top48",
     [] {
         return std::make_unique<TopDriver>(std::make_unique<Top48Bench>(), "H/ob", "H/un", 15,
                                            knockout::top48::top48Schedule(),
                                            QStringLiteral("TOP48"));
     }},
    {"top24a",
     [] {
         return std::make_unique<TopDriver>(
             std::make_unique<knockout::engine::testing::Top24aBench>(), "H", "D", 15,
             knockout::top24a::top24aSchedule(), QStringLiteral("Top24"));
     }},
    {"top24b",
     [] {
         return std::make_unique<TopDriver>(
             std::make_unique<knockout::engine::testing::Top24bBench>(), "H", "D", 11,
             knockout::top24b::top24bSchedule(), QStringLiteral("Top24"));
     }},
    {"sixteen", [] { return std::make_unique<SixteenDriver>(); }},
};

class ScheduleTables : public ::testing::TestWithParam<System> {
  protected:
    ScheduleTables() {
        platform::flags() = platform::ProgramFlags{};
        d = GetParam().make();
        d->window->resize(1270, 960);
        d->window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(d->window.get()));
    }
    ~ScheduleTables() override {
        d.reset();
        platform::flags() = platform::ProgramFlags{};
    }

    void click(const char* member, QWidget* in = nullptr) {
        namedChild<QAbstractButton>(in ? in : d->panel(), member)->click();
        QApplication::processEvents();
    }
    void type(char kind, int round, int k, const char* keys) {
        typeIntoBox(scheduleBox(d->panel(), kind, round, k), keys);
    }
    void typeAutomatic(const char* member, const char* keys) {
        typeIntoBox(namedChild<MaskedBox>(d->automatic(), member), keys);
    }
    void option(const char* group, const char* button) {
        namedChild<QRadioButton>(namedChild<QWidget>(d->automatic(), group), button)->click();
    }

    // The step's record: the table's bytes as a digest, the rows with a plan, the messages.
    void record(const char* step) {
        QByteArray bytes = readFile(d->tmp.folder().tablePath(d->table()));
        // The date of the last change is the day the test runs.
        for (int i = 1; i <= 3 && i < bytes.size(); ++i) bytes[i] = 0;
        QStringList lines{
            QStringLiteral("step %1").arg(QLatin1String(step)),
            QStringLiteral("bytes %1 sha256 %2")
                .arg(bytes.size())
                .arg(QString::fromLatin1(
                    QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()))};
        const store::Table t = store::Table::load(d->tmp.folder().tablePath(d->table()));
        for (int r = 0; r < t.recordCount(); ++r) {
            if (t.isBlank(r, "T_1") && t.isBlank(r, "Z_1")) continue;
            lines << QStringLiteral("row %1 '%2' '%3'")
                         .arg(r + 1)
                         .arg(t.text(r, "T_1"), t.text(r, "Z_1"));
        }
        for (const platform::Message& m : messages->recorded())
            lines << QStringLiteral("said '%1'").arg(m.text);
        messages->clear();
        got += lines.join(u'\n') + u'\n';
    }

    std::unique_ptr<Driver> d;
    platform::ScopedMessages messages;
    QString got;
};

// Typing and saving by hand, the questions when a round is left, the panel closed and the view
// switched, and the automatic plan in both ways of sharing the tables.
TEST_P(ScheduleTables, WhatThePanelsWrite) {
    d->open();
    click("Cmd_Runde1");
    type('T', 1, 1, "05");
    type('Z', 1, 1, "0930");
    type('T', 1, 3, "7");
    type('Z', 1, 3, "1015");
    click("Cmd_Save");
    record("round 1 saved");

    click("Cmd_Runde2");
    type('Z', 2, 2, "1100");
    messages->script(Answer::Yes);
    click("Cmd_Runde3");
    type('T', 3, 1, "12");
    messages->script(Answer::No);
    click("Cmd_Beenden");
    d->open();
    click("Cmd_Save");
    record("round 2 saved on leaving, round 3 kept or dropped on closing");

    click("Cmd_Runde1");
    type('T', 1, 5, "09");
    messages->script(Answer::Yes);
    d->showView(1);
    type('T', 1, 1, "03");
    type('Z', 1, 1, "1345");
    click("Cmd_Save");
    type('T', 1, 2, "04");
    messages->script({Answer::No, Answer::Yes});
    d->showView(0);
    record("the other view");

    click("Cmd_Automatik");
    typeAutomatic("TStart", "0900");
    typeAutomatic("Spieldauer", "20");
    option("Option_mw", "Option1");
    option("Option_getrennt", "Option1");
    click("Cmd_Zeitplan", d->automatic());
    record("automatic, separately");

    click("Cmd_Automatik");
    typeAutomatic("TStart", "2330");
    typeAutomatic("Spieldauer", "25");
    option("Option_mw", "Option2");
    option("Option_getrennt", "Option2");
    click("Cmd_Zeitplan", d->automatic());
    record("automatic, simultaneously, the second first");

    const QString name = QStringLiteral("%1.txt").arg(QLatin1String(GetParam().name));
    if (const QByteArray out = qgetenv("RUV_RECORD_SCHEDULE"); !out.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(out));
        writeFile(QString::fromLocal8Bit(out) + u'/' + name, got.toUtf8());
    }
    const QString expected =
        QString::fromUtf8(readFile(QStringLiteral(RUV_FIXTURES "/knockout/schedule/") + name));
    EXPECT_EQ(got.split(u'\n'), expected.split(u'\n'));
}

INSTANTIATE_TEST_SUITE_P(Systems, ScheduleTables, ::testing::ValuesIn(kSystems),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
