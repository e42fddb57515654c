/*
 * Builds a bar of named buttons from a list of definitions and ties each to the action filed under
 * the same member name. That name is the key throughout: it selects the icon, the action and, in
 * button(), the child to return.
 */
#include "knockout/common/command_bar.h"

#include <QGridLayout>
#include <QPushButton>

#include "graphic/graphic.h"
#include "platform/named_button.h"

namespace knockout {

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
        // Rows of six, filled in list order: the eighth button (i = 7) lands in row 1, column 1.
        grid->addWidget(b, i / 6, i % 6);
        ++i;
        // A definition without an action still gets its button; clicking it does nothing.
        const auto it = actions.find(QString::fromLatin1(d.member));
        if (it != actions.end()) connect(b, &QPushButton::clicked, this, it->second);
    }
}

// Gives nullptr when no button bears the name.
QPushButton* CommandBar::button(const char* member) const {
    return findChild<QPushButton*>(QString::fromLatin1(member));
}

}  // namespace knockout
