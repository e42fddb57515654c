// The TOP pages driven through their controls.
#include <QLabel>

#include "top_page_fixture.h"

using followup::TopSystem;

namespace {

// "Cont1_m.Combo" with 1, 4 gives Cont1_m.Combo1 .. Cont1_m.Combo4.
QStringList numbered(const QString& stem, int first, int last) {
    QStringList out;
    for (int n = first; n <= last; ++n) out << stem + QString::number(n);
    return out;
}

QStringList fourGroupControls() {
    return QStringList{"Option_M_W.Option1",
                       "Option_M_W.Option2",
                       "Txt_Disziplin",
                       "Cont_Info_D.Line_Info_D",
                       "Cont1_m.Shape_Cbo_verdeckt",
                       "Cont1_m.Cmd_A",
                       "Cont1_m.Cmd_B",
                       "Cont1_m.Cmd_C",
                       "Cont1_m.Cmd_D",
                       "Cont2_m.Cmd_E",
                       "Cont2_m.Cmd_F",
                       "Cont2_m.Cmd_G",
                       "Cont2_m.Cmd_H",
                       "Optiongroup_E.Option1",
                       "Optiongroup_E.Option2",
                       "Cmd_Endrunde_m",
                       "Cmd_Platz_m",
                       "Cmd_Save_T16s",
                       "Cmd_Schiri_1",
                       "Cmdgroup1.Cmd_Serienbrief"} +
           numbered("Option_AK.Option", 1, 7) + numbered("Cont1_m.Combo", 1, 4) +
           numbered("Cont_erl_m1.Check", 1, 4) + numbered("Cont2_m.Text", 1, 4) +
           numbered("Cont_erl_m2.Check", 1, 4);
}

}  // namespace

TEST_F(PageTest, EveryControlHasItsNameOnEachPage) {
    const struct {
        TopSystem system;
        QString container;
        QStringList controls;
    } pages[] = {
        {TopSystem::Top24, "Cont_T24",
         fourGroupControls() + numbered("Cont3_m.Text", 1, 8) +
             QStringList{"Cont3_m.Cmd_Pl_1_8", "Cont3_m.Cmd_Pl_9_16"}},
        {TopSystem::Top24Gesamt, "Cont_T24",
         fourGroupControls() + numbered("Cont3_m.Text", 1, 12) +
             QStringList{"Cont2_m.Text5", "Cont2_m.Text6", "Cont2_m.Cmd_K", "Cont2_m.Cmd_L",
                         "Cont2_m.Label12", "Cont2_m.Label13", "Cont2_m.Label9", "Cont2_m.Label11",
                         "Cont_erl_m2.Check5", "Cont_erl_m2.Check6", "Cont3_m.Label9",
                         "Cont3_m.Label11", "Cont3_m.Label12", "Cont3_m.Label13",
                         "Cont3_m.Cmd_Pl_1_8", "Cont3_m.Cmd_Pl_9_16", "Cont3_m.Cmd_Pl_17_24"}},
        {TopSystem::Top16Spezial, "Cont_T16s",
         fourGroupControls() + numbered("Cont3_m.Text", 1, 8) +
             numbered("Cont_erl_m3.Check", 1, 8) + numbered("Cont4_m.Text", 1, 8) +
             QStringList{"Cont3_m.Cmd_IJKL", "Cont3_m.Cmd_MNOP", "Cont4_m.Cmd_Pl_1_8",
                         "Cont4_m.Cmd_Pl_9_16", "Cmd_Zwischenr", "Cmd_Schiri_2"}},
    };
    for (const auto& p : pages) {
        open(p.system);
        for (const QString& control : p.controls) {
            EXPECT_NE(find(p.container + u'.' + control), nullptr)
                << p.container.toStdString() << " > " << control.toStdString();
        }
    }
    // TOP 24 gesamt has no certificate transfer, so its button is never shown.
    open(TopSystem::Top24Gesamt);
    EXPECT_FALSE(shown("Cmdgroup1.Cmd_Serienbrief"));
    chooseClass(5);
    EXPECT_FALSE(shown("Cmdgroup1.Cmd_Serienbrief"));
    open(TopSystem::Top16Spezial);
    EXPECT_TRUE(shown("Cmdgroup1.Cmd_Serienbrief"));
}
