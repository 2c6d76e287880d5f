// Each sport's entry window on the demonstration database, chosen on a competition, event, day and round as the
// user does, then closed: opened again from the main window's command, it is on that choice and lists its rows at
// once, the same rows, not an empty grid under its buttons.

#include "app/ProgramDemoTest.h"
#include "app/ProgramGrids.h"

#include "sports/athletics/fAthlePleinAirInput.h"
#include "sports/athletics/rules/uAthlePleinAirDemo.h"
#include "sports/athletics_indoor/fAthleIndoorInput.h"
#include "sports/athletics_indoor/fAthleIndoorTriathlonInput.h"
#include "sports/athletics_indoor/rules/uAthleIndoorDemo.h"
#include "sports/climbing/fEscaladeInput.h"
#include "sports/climbing/rules/uEscaladeDemo.h"
#include "sports/gymnastics/fGymnastiqueInput.h"
#include "sports/gymnastics/rules/uGymnastiqueDemo.h"
#include "sports/mountainbike/fVttEquipeInput.h"
#include "sports/mountainbike/fVttIndividuelInput.h"
#include "sports/mountainbike/rules/uVttDemo.h"
#include "sports/swimming/fNatationCriteriumInput.h"
#include "sports/swimming/fNatationPromotionnelInput.h"
#include "sports/swimming/fNatationResultats.h"
#include "sports/swimming/rules/uNatationDemo.h"
#include "support/ModalScript.h"
#include "ui/uSportDispatch.h"

#include <QPushButton>

#include <functional>
#include <set>

namespace {

// The rows a grid lists, each as its cells read.
QStringList lignesListees(TVirtualStringTree *tree)
{
    QStringList lignes;
    for (PVirtualNode n = tree->GetFirstVisible(); n; n = tree->GetNextVisible(n)) {
        QStringList cellules;
        for (int c = 0; c < tree->ColumnCount(); ++c)
            cellules << tree->OnGetText(tree, n, c);
        lignes << cellules.join(u'|');
    }
    return lignes;
}

// What a window shows of its choice: its buttons' captions and its rows.
struct TVue {
    QStringList boutons;
    QStringList lignes;
};

template <class TForm> TVue vueDe(TForm &f)
{
    TVue v;
    for (QPushButton *b : {f.btnCompetitions, f.btnJournees})
        v.boutons << b->text();
    v.lignes = lignesListees(f.vstListe);
    return v;
}

// An entry window of a championship: how the user chooses in it (the competition chooser answering `choix`),
// and what it shows.
struct TFenetreSaisie {
    const char *nom;
    int championnat;
    bool relais = false; // the entries a relay competition lists
    // Opens the window, chooses, and gives what it shows before it closes.
    std::function<TVue(const rInscriptionIdentifiants &choix)> choisir;
    // What the window opened by the main window's command shows.
    std::function<TVue(QWidget *)> vue;
};

// Opened, the entries chosen through the window's competition button, then `suite` (a round chosen...).
template <class TForm>
TVue choisirDans(const rInscriptionIdentifiants &choix, const std::function<void(TForm &)> &suite = {})
{
    auto f = TFormBase::createForm<TForm>();
    TChoixCompetition chooser;
    chooser.choix = choix;
    setSetupServices(&chooser);
    if constexpr (std::is_base_of_v<TFormEscaladeInput, TForm>)
        f->choisirCompetition();
    else
        f->btnCompetitionsClick();
    setSetupServices(nullptr);
    if (suite)
        suite(*f);
    return vueDe(*f);
}

template <class TForm> TFenetreSaisie fenetre(const char *nom, int championnat, bool relais = false,
                                              const std::function<void(TForm &)> &suite = {})
{
    TFenetreSaisie w;
    w.nom = nom;
    w.championnat = championnat;
    w.relais = relais;
    w.choisir = [suite](const rInscriptionIdentifiants &choix) { return choisirDans<TForm>(choix, suite); };
    w.vue = [](QWidget *fenetre) {
        auto *f = modalWindow<TForm>(fenetre);
        return f ? vueDe(*f) : TVue();
    };
    return w;
}

class ProgramReopenTest : public TProgramDemoTest {};

TEST_F(ProgramReopenTest, EachSportsEntryWindowOpensAgainOnItsChoiceWithItsRows)
{
    const auto serie = [](TFormListHeaderInputBase &f) { f.MnuSerie->trigger(); };
    const TFenetreSaisie fenetres[] = {
        fenetre<TFormAthlePleinAirInput>(
            "outdoor athletics", DEMO_ATHLE_PLEIN_AIR_CHAMPIONNAT_CJ, false,
            std::function<void(TFormAthlePleinAirInput &)>([](TFormAthlePleinAirInput &f) { f.MnuSerie->trigger(); })),
        fenetre<TFormAthleIndoorInput>("indoor athletics", DEMO_ATHLE_INDOOR_CHAMPIONNAT, false,
                                       std::function<void(TFormAthleIndoorInput &)>(serie)),
        fenetre<TFormAthleIndoorTriathlonInput>("indoor triathlon", DEMO_ATHLE_INDOOR_CHAMPIONNAT_TRIATHLON),
        fenetre<TFormNatationResultats>("swimming", DEMO_NATATION_CHAMPIONNAT_SIMPLE),
        fenetre<TFormNatationCriteriumInput>("swimming Critérium", DEMO_NATATION_CHAMPIONNAT),
        fenetre<TFormNatationEliteInput>("swimming Elite", DEMO_NATATION_CHAMPIONNAT_ELITE),
        fenetre<TFormNatationPromotionnelInput>("swimming Promotionnel relays", DEMO_NATATION_CHAMPIONNAT_PROMOTIONNEL,
                                                true),
        fenetre<TFormGymnastiqueInput>("gymnastics Elite", DEMO_GYMNASTIQUE_CHAMPIONNAT_ELITE_FEMME),
        fenetre<TFormGymnastiqueEliteHommeInput>("gymnastics Elite men", DEMO_GYMNASTIQUE_CHAMPIONNAT_ELITE_HOMME),
        fenetre<TFormGymnastiquePromoHFInput>("gymnastics Promotionnel",
                                              DEMO_GYMNASTIQUE_CHAMPIONNAT_PROMOTIONNEL_FEMME),
        fenetre<TFormGymnastiquePromoMixteInput>("gymnastics Lycées mixte", DEMO_GYMNASTIQUE_CHAMPIONNAT_LYCEE),
        fenetre<TFormVttIndividuelInput>("individual mountain bike", DEMO_VTT_CHAMPIONNAT_INDIVIDUEL),
        fenetre<TFormVttEquipeInput>("team mountain bike", DEMO_VTT_CHAMPIONNAT_EQUIPE),
        fenetre<TFormEscaladeInput>("climbing", DEMO_ESCALADE_CHAMPIONNAT),
    };
    for (const TFenetreSaisie &w : fenetres) {
        SCOPED_TRACE(w.nom);
        selectChampionnat(w.championnat);
        // the first of its competitions and events whose choice lists rows
        const auto entrees = TInscriptions::createForCurrentChampionnat();
        std::set<std::pair<int, int>> essayees;
        TVue avant;
        for (int i = 0; i < entrees->count() && avant.lignes.isEmpty() && essayees.size() < 6; ++i) {
            const rInscription &d = entrees->item(i)->data;
            if (d.flag_actif != INSCRIPTION_ETAT_ACTIVE || d.competition.is_relais != w.relais ||
                !essayees.insert({d.competition.id, d.epreuve.id}).second)
                continue;
            rInscriptionIdentifiants choix = choixDe(d);
            choix.competition.is_relais = d.competition.is_relais;
            choix.competition.groupes = d.groupes;
            avant = w.choisir(choix);
        }
        if (avant.lignes.isEmpty()) {
            ADD_FAILURE() << "no choice of the demo lists rows";
            continue;
        }
        dialogs.messages.clear();
        TVue apres;
        ModalScript script({[&](QWidget *fenetre) {
            apres = w.vue(fenetre);
            fenetre->close();
        }});
        EXPECT_TRUE(sportDispatch().run(igCurrentChampionnat.getChampionnatSport(), cc_Saisie));
        EXPECT_EQ(script.remaining(), 0);
        EXPECT_EQ(apres.boutons, avant.boutons) << "opened again on its choice";
        EXPECT_EQ(apres.lignes, avant.lignes) << "with its rows at once";
        EXPECT_EQ(dialogs.messages, QStringList());
    }
}

} // namespace
