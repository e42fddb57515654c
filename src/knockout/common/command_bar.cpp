#include "knockout/common/command_bar.h"

#include <QGridLayout>
#include <QPushButton>

#include "graphic/graphic.h"
#include "platform/named_button.h"

namespace knockout {

const std::vector<CommandDef>& commandDefs() {
    static const std::vector<CommandDef> defs = {
        {"Cmd_Schiri_Zettel", "Schiri - Zettel",
         "Es werden alle zur Zeit möglichen Schiedrichter-Zettel  für den Bereich 1-24 oder 25-48 "
         "gedruckt !"},
        {"Cmd_Plaetze", "Platzierungslisten",
         "Platzierungen  1-48  ausdrucken  oder  nach Excel übernehmen !"},
        {"Cmd_Drucken", "KO-Felder drucken", "Ausdruck  der KO-Felder  1-24 oder 25-48 "},
        {"Cmd_Htlm", "HTML",
         "Von allen KO-Felder eine HTML-Datei  erstellen!  (männlich oder weiblich)"},
        {"Cmd_Excel", "Excel", "Alle KO-Felder nach Excel übernehmen !  (männlich oder weiblich)"},
        {"Cmd_Beenden", "BEENDEN", ""},
        {"Cmd_Clear", "KO-Felder löschen",
         "Neubeginn !!  Die KO-Teile werden gelöscht und die KO-Felder neu erstellt ! (gesamt oder "
         "nur männl / weibl.)"},
        {"Cmd_Gruppen", "Gruppen auswählen",
         "Auswahl der  8 Vorrunden-Gruppen (6er)  fürs KO-System.  ( Bei der Gruppenauslosung "
         "spielstärkster Teilnehmer in  Gruppe 'A', 'B', ....)"},
        {"Cmd_Zeitplan", "Zeitplan", ""},
        {"Cmd_Info", "Info", ""},
        {"Cmd_BarCode", "",
         "Drucken eines Bar-Codes auf den Schiri-Zettel.  Zur schnelleren Ergebniseingabe und "
         "Spielaufruf  mit einem Scanner.  (USB-Anschluß) (Code=39 Extended =Full ASCII enabled) "
         "(geeignet: handelsübliche USB-Scanner mit Code 39 Full ASCII, schon unter 40€"},
    };
    return defs;
}

CommandBar::CommandBar(const Actions& actions, QWidget* parent)
    : CommandBar(actions, parent, commandDefs()) {}

CommandBar::CommandBar(const Actions& actions, QWidget* parent, const std::vector<CommandDef>& defs)
    : QFrame(parent) {
    setObjectName(QStringLiteral("Cmd_Hpt_Group"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    int i = 0;
    for (const CommandDef& d : defs) {
        QPushButton* b =
            platform::namedButton(this, d.member, QString::fromUtf8(d.caption),
                                  QString::fromUtf8(d.tip), platform::AutoDefault::Off);
        if (QLatin1String(d.member) == QLatin1String("Cmd_BarCode")) {
            b->setIcon(graphicIcon("barcode1.gif"));
            b->setIconSize(QSize(48, 20));
        } else if (QLatin1String(d.member) == QLatin1String("Cmd_Urkunde")) {
            b->setIcon(graphicIcon("urkunde.gif"));
            b->setIconSize(QSize(28, 24));
        }
        grid->addWidget(b, i / 6, i % 6);
        ++i;
        const auto it = actions.find(QString::fromLatin1(d.member));
        if (it != actions.end()) connect(b, &QPushButton::clicked, this, it->second);
    }
}

QPushButton* CommandBar::button(const char* member) const {
    return findChild<QPushButton*>(QString::fromLatin1(member));
}

}  // namespace knockout
