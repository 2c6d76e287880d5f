// The entry windows of the assembled program on the demonstration database, used as an organiser
// would: a mark typed in the grid's editor for one entry moves that entry to the place it earns,
// and the round's ranking print lists the entries in the new order (read back from its PDF for
// climbing and cross-country, whose bib typed at the finish gives the next place).

#include "app/ProgramDemoTest.h"
#include "app/ProgramGrids.h"
#include "sports/climbing/rules/uEscaladeInscription.h"
#include "support/ModalScript.h"
#include "support/ScopeStep.h"
#include "support/TestDatabase.h"

#include "app/uSports.h"
#include "core/DataModSGBD.h"
#include "core/aJournees.h"
#include "core/uSession.h"
#include "core/uUtilisateurs.h"
#include "demo/uDemoDatabase.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "printing/dmClassement.h"
#include "printing/dmTools.h"
#include "printing/engine/ReportPreview.h"
#include "sports/athletics/fAthlePleinAirInput.h"
#include "sports/athletics_indoor/fAthleIndoorInput.h"
#include "sports/athletics_indoor/fAthleIndoorTriathlonInput.h"
#include "sports/athletics_indoor/rules/uAthleIndoorDemo.h"
#include "sports/climbing/dmEscalade.h"
#include "sports/climbing/fEscaladeDisciplines.h"
#include "sports/climbing/fEscaladeInput.h"
#include "sports/climbing/rules/rgEscaladePerformances.h"
#include "sports/climbing/rules/uEscaladeDemo.h"
#include "sports/cross/fCross.h"
#include "sports/cross/frCross.h"
#include "sports/cross/rules/uCrossDemo.h"
#include "sports/gymnastics/fGymnastiqueInput.h"
#include "sports/gymnastics/rules/rgGymnastique.h"
#include "sports/gymnastics/rules/uGymnastiqueDemo.h"
#include "sports/mountainbike/dmVttEquipe.h"
#include "sports/mountainbike/dmVttIndividuel.h"
#include "sports/mountainbike/fVttEquipeInput.h"
#include "sports/mountainbike/fVttIndividuelInput.h"
#include "sports/mountainbike/rules/uVttDemo.h"
#include "sports/swimming/fNatationCriteriumInput.h"
#include "sports/swimming/fNatationPromotionnelInput.h"
#include "sports/swimming/fNatationResultats.h"
#include "sports/swimming/rules/uNatationDemo.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"
#include "ui/cEditors.h"
#include "ui/fModeImpression.h"
#include "ui/uSetupServices.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

namespace {

// Where a name first comes in the ranking's printed texts; -1 when it is not printed.
int printedAt(const QStringList &texts, const QString &name)
{
    for (int i = 0; i < texts.size(); ++i)
        if (texts[i].contains(name))
            return i;
    return -1;
}

void closePreviews()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QPrintPreviewDialog *>(w))
            w->close();
    QApplication::processEvents();
}

// The lines of a print as pdftotext reads them from its PDF, pages in order.
QStringList lignesPdf(const TPreparedReport &report)
{
    const QString pdf = testDataFolder() + QStringLiteral("/marques.pdf");
    QString error;
    if (!exportPreparedReportToPdf(report, pdf, &error)) {
        ADD_FAILURE() << "no PDF: " << error.toStdString();
        return {};
    }
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(60000));
    return QString::fromUtf8(p.readAllStandardOutput()).split(u'\n');
}

// The pages of the print preview a command opened; none without one.
const TPreparedReport *apercuOuvert()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<QPrintPreviewDialog *>(w); d && d->isVisible())
            if (const auto *pages = d->findChild<TReportPreviewPages *>())
                return &pages->pages();
    return nullptr;
}

// One entry of a grid as the test follows it: its printed name, its place and its mark.
struct TSuivi {
    QString nom;
    std::function<int()> place;
    std::function<int()> performance;
};

// The demo is written once; each test works on a championship of its own.
class ProgramMarksTest : public TProgramDemoTest {
protected:
    void SetUp() override
    {
        TProgramDemoTest::SetUp();
        installShippedReportsFrom(testSourceDir() + QStringLiteral("/../Reports"));
        // and the templates the sports keep in their folders, shipped inside the program
        installShippedReports();
    }
    void TearDown() override
    {
        closePreviews();
        TProgramDemoTest::TearDown();
    }
    // The ranking print run from its window command, and its prepared pages' texts.
    static QStringList classementImprime(const std::function<void()> &command, QList<ModalScript::Step> steps)
    {
        dataModuleClassement().report.preparedPages().clear();
        {
            ModalScript script(std::move(steps));
            command();
            EXPECT_EQ(script.remaining(), 0);
        }
        return dataModuleClassement().report.preparedPages().texts();
    }
    // A mark better than every one of the round, typed for `dernier`, puts it first, ahead of `premier`.
    void enTete(const TSuivi &dernier, const TSuivi &premier, int marque, const std::function<void(int)> &taper,
                const std::function<QStringList()> &imprimer)
    {
        ASSERT_GT(marque, 0);
        ASSERT_NE(dernier.nom, premier.nom);
        EXPECT_NE(dernier.place(), 1) << "the entry is not first before its mark";
        taper(marque);
        EXPECT_EQ(dernier.performance(), marque) << dialogs.messages.join(u'|').toStdString();
        EXPECT_EQ(dernier.place(), 1);
        EXPECT_GT(premier.place(), 1);
        const QStringList texts = imprimer();
        const int a = printedAt(texts, dernier.nom), b = printedAt(texts, premier.nom);
        ASSERT_GE(a, 0) << texts.join(u'|').toStdString();
        ASSERT_GE(b, 0) << texts.join(u'|').toStdString();
        EXPECT_LT(a, b) << "printed ahead of the entry it passed";
    }
    // A swimming kind's heats of the first swim with entries (individual or relay): a time typed for
    // the last swimmer of that swim, then its ranking print.
    template <class F> void nageEnTete(int championnat, bool bRelais, const std::function<void(F &)> &imprimer,
                                       const QList<ModalScript::Step> &perimetres);
};

// Two rows of a grid with no state (among those `garder` keeps): the first placed one (given a time
// when nobody has one) and the last placed one, or one without a place.
template <class TForm> std::pair<PVirtualNode, PVirtualNode>
deuxLignes(TForm &form, int colonnePerformance, const std::function<bool(PVirtualNode)> &garder = {})
{
    std::vector<PVirtualNode> lignes;
    for (PVirtualNode n = form.vstListe->GetFirst(); n; n = form.vstListe->GetNext(n))
        if (TForm::row(n)->tour.etat == 0 && (!garder || garder(n)))
            lignes.push_back(n);
    if (lignes.size() < 2)
        return {};
    const auto rang = [](PVirtualNode n) {
        const int p = TForm::row(n)->tour.place;
        return p > 0 ? p : std::numeric_limits<int>::max();
    };
    std::stable_sort(lignes.begin(), lignes.end(), [&](PVirtualNode a, PVirtualNode b) { return rang(a) < rang(b); });
    PVirtualNode premier = lignes.front(), dernier = lignes.back();
    if (TForm::row(premier)->tour.performance <= 0)
        typeAcceptedInCell(form.vstListe, premier, colonnePerformance, QStringLiteral("1500"));
    return {dernier, premier};
}

// A time one hundredth better than the round's best.
template <class TForm> int tempsMeilleur(TForm &form)
{
    int best = 0;
    for (PVirtualNode n = form.vstListe->GetFirst(); n; n = form.vstListe->GetNext(n))
        if (const int p = TForm::row(n)->tour.performance; p > 0 && (best == 0 || p < best))
            best = p;
    return best - 1;
}

// A score one hundredth above the round's best.
template <class TForm> int noteMeilleure(TForm &form)
{
    int best = 0;
    for (PVirtualNode n = form.vstListe->GetFirst(); n; n = form.vstListe->GetNext(n))
        best = std::max(best, TForm::row(n)->tour.performance);
    return best + 1;
}

QString nomImprime(const rInscriptionInput &r)
{
    return r.eleve.nom + QLatin1Char(' ') + r.eleve.prenom;
}

QString nomImprime(const rFeuilleNage &r)
{
    return r.description;
}

template <class TForm> TSuivi suivi(PVirtualNode n)
{
    const auto *r = TForm::row(n);
    return {nomImprime(*r), [r] { return r->tour.place; }, [r] { return r->tour.performance; }};
}

TEST_F(ProgramMarksTest, IndoorAthleticsRun)
{
    selectChampionnat(DEMO_ATHLE_INDOOR_CHAMPIONNAT);
    auto form = TFormBase::createForm<TFormAthleIndoorInput>();
    TRgListHeaderInput &s = form->saisie();
    s.initInscriptions();
    const rInscription *course = nullptr;
    for (int i = 0; i < s.iInscriptions->count() && !course; ++i) {
        const rInscription &d = s.iInscriptions->item(i)->data;
        if (d.groupes.startsWith(QLatin1String("GROUPE I")) && d.groupes != QLatin1String("GROUPE IV") &&
            d.flag_actif == INSCRIPTION_ETAT_ACTIVE)
            course = &d;
    }
    ASSERT_TRUE(course) << "a run in the demo";
    rInscriptionIdentifiants choix;
    choix.structure_numec = demoDatabase().structureNumec;
    choix.competition.id = course->competition.id;
    choix.competition.nom = course->competition.libelle;
    choix.competition.groupes = course->groupes;
    choix.epreuve.id = course->epreuve.id;
    choix.epreuve.nom = course->epreuve.libelle;
    ASSERT_TRUE(s.applyCompetitionChoice(choix));
    s.selectHeaderIdentifiants.tour.current = TOUR_SERIE;
    s.CompetitionHaveChanged();
    form->adaptButtonCaption();
    form->fillData(true);

    using F = TFormAthleIndoorInput;
    const auto [dernier, premier] = deuxLignes(*form, lhc_Performance);
    ASSERT_TRUE(dernier && premier && dernier != premier);
    enTete(
        suivi<F>(dernier), suivi<F>(premier), tempsMeilleur(*form),
        [&, n = dernier](int t) {
            dialogs.answers = {mrYes}; // the later rounds this time upsets are dropped
            typeAcceptedInCell(form->vstListe, n, lhc_Performance, QString::number(t));
        },
        [&] {
            return classementImprime([&] { form->MnuPrintClassement->trigger(); },
                                     {scope(pi_courante), scope(pi_courante)});
        });
}

TEST_F(ProgramMarksTest, OutdoorAthleticsSprint)
{
    selectChampionnat(demoDatabase().championnatCourant);
    auto form = TFormBase::createForm<TFormAthlePleinAirInput>();
    TRgAthlePleinAirListHeaderInput &s = form->saisie();
    s.initInscriptions();
    bool choisi = false;
    for (int i = 0; i < s.iInscriptions->count() && !choisi; ++i) {
        const rInscription &d = s.iInscriptions->item(i)->data;
        if (d.groupes == QLatin1String("VITESSE") && !d.competition.is_relais) {
            s.selectInscription(d, TOUR_SERIE);
            form->onChangeCompetition();
            choisi = true;
        }
    }
    ASSERT_TRUE(choisi) << "a sprint in the demo";

    using F = TFormAthlePleinAirInput;
    const auto [dernier, premier] = deuxLignes(*form, apc_Performance);
    ASSERT_TRUE(dernier && premier && dernier != premier);
    enTete(
        suivi<F>(dernier), suivi<F>(premier), tempsMeilleur(*form),
        [&, n = dernier](int t) {
            dialogs.answers = {mrYes}; // the later rounds this time upsets are dropped
            typeAcceptedInCell(form->vstListe, n, apc_Performance, QString::number(t));
        },
        [&] {
            return classementImprime([&] { form->MnuPrintClassement->trigger(); },
                                     {scope(pi_courante), scope(pi_courante)});
        });
}

// A plain swimming grid lists every swim of the competition, each ranked on its own: only the chosen
// swim's rows are compared.
template <class F> void ProgramMarksTest::nageEnTete(int championnat, bool bRelais,
                                                     const std::function<void(F &)> &imprimer,
                                                     const QList<ModalScript::Step> &perimetres)
{
    closePreviews();
    selectChampionnat(championnat);
    auto form = TFormBase::createForm<F>();
    choisirNage(*form, bRelais);
    dialogs.answers = {mrYes};
    const int nage = form->selectIdentifiants().epreuve.id;
    const auto [dernier, premier] =
        deuxLignes(*form, nc_Performance, [&](PVirtualNode n) { return F::row(n)->inscription.epreuve.id == nage; });
    ASSERT_TRUE(dernier && premier && dernier != premier);
    enTete(
        suivi<F>(dernier), suivi<F>(premier), tempsMeilleur(*form),
        [&, n = dernier](int t) {
            dialogs.answers = {mrYes}; // the finals this time upsets are computed again
            typeAcceptedInCell(form->vstListe, n, nc_Performance, QString::number(t));
        },
        [&] { return classementImprime([&] { imprimer(*form); }, perimetres); });
}

TEST_F(ProgramMarksTest, SwimmingHeats)
{
    {
        SCOPED_TRACE("Promotionnel relays");
        nageEnTete<TFormNatationPromotionnelInput>(DEMO_NATATION_CHAMPIONNAT_PROMOTIONNEL, true,
                                                   [](TFormNatationPromotionnelInput &f) { f.prints(3); },
                                                   {scope(pi_courante)});
    }
    {
        SCOPED_TRACE("Critérium");
        nageEnTete<TFormNatationCriteriumInput>(
            DEMO_NATATION_CHAMPIONNAT, false, [](TFormNatationCriteriumInput &f) { f.MnuPrintClassements->trigger(); },
            {scope(pi_courante)});
    }
    {
        SCOPED_TRACE("Elite");
        nageEnTete<TFormNatationEliteInput>(DEMO_NATATION_CHAMPIONNAT_ELITE, false,
                                            [](TFormNatationEliteInput &f) { f.prints(3); }, {scope(pi_courante)});
    }
    {
        // its ranking print asks for the round, then for the swim
        SCOPED_TRACE("plain swimming");
        nageEnTete<TFormNatationResultats>(DEMO_NATATION_CHAMPIONNAT_SIMPLE, false,
                                           [](TFormNatationResultats &f) { f.MnuPrintClassements->trigger(); },
                                           {scope(pi_courante), scope(pi_courante)});
    }
}

TEST_F(ProgramMarksTest, EliteGymnasticsApparatus)
{
    selectChampionnat(DEMO_GYMNASTIQUE_CHAMPIONNAT_ELITE_FEMME);
    auto form = TFormBase::createForm<TFormGymnastiqueInput>();
    TRgListHeaderInput &s = form->saisie();
    s.initInscriptions();
    // an apparatus without a final: the final's results lock its qualification scores
    const rInscription *entree = nullptr;
    for (int i = 0; i < s.iInscriptions->count() && !entree; ++i) {
        const rInscription &r = s.iInscriptions->item(i)->data;
        if (!TRgGymnastique::existResultatsForFinale(demoDatabase().structureNumec, r.competition.id, r.epreuve.id))
            entree = &r;
    }
    ASSERT_TRUE(entree);
    ASSERT_TRUE(s.applyCompetitionChoice(choixDe(*entree)));
    form->adaptButtonCaption();
    form->fillData(true);

    using F = TFormGymnastiqueInput;
    const auto [dernier, premier] = deuxLignes(*form, lhc_Performance);
    ASSERT_TRUE(dernier && premier && dernier != premier);
    enTete(
        suivi<F>(dernier), suivi<F>(premier), noteMeilleure(*form),
        [&, n = dernier](int note) { typeAcceptedInCell(form->vstListe, n, lhc_Performance, QString::number(note)); },
        [&] {
            return classementImprime([&] { form->MnuPrintClassement->trigger(); },
                                     {scope(pi_courante), scope(pi_courante)});
        });
}

TEST_F(ProgramMarksTest, IndoorTriathlonRun)
{
    selectChampionnat(DEMO_ATHLE_INDOOR_CHAMPIONNAT_TRIATHLON);
    auto form = TFormBase::createForm<TFormAthleIndoorTriathlonInput>();
    TRgListHeaderInput &s = form->saisie();
    s.initInscriptions();
    const rInscription *course = nullptr;
    for (int i = 0; i < s.iInscriptions->count() && !course; ++i) {
        const rInscription &d = s.iInscriptions->item(i)->data;
        if (d.groupes == QLatin1String("COURSES") && d.flag_actif == INSCRIPTION_ETAT_ACTIVE)
            course = &d;
    }
    ASSERT_TRUE(course) << "a run in the demo";
    choisirEntree(s, *course);
    form->fillData();

    // places go by points: a time twice as fast as the best earns more of them than the leader holds
    using F = TFormAthleIndoorTriathlonInput;
    const auto [dernier, premier] = deuxLignes(*form, lhc_Performance);
    ASSERT_TRUE(dernier && premier && dernier != premier);
    QList<ModalScript::Step> perimetres{scope(pi_courante)};
    if (s.selectHeaderIdentifiants.tour.current > 0)
        perimetres << scope(pi_courante);
    enTete(
        suivi<F>(dernier), suivi<F>(premier), tempsMeilleur(*form) / 2,
        [&, n = dernier](int t) { typeAcceptedInCell(form->vstListe, n, lhc_Performance, QString::number(t)); },
        [&] { return classementImprime([&] { form->MnuPrintClassement->trigger(); }, perimetres); });
}

// The results print's layout dialog, answered "general".
void modeGeneral(QWidget *w)
{
    auto *f = modalWindow<TFormModeImpression>(w);
    ASSERT_TRUE(f);
    f->rbtnGeneral->setChecked(true);
    f->setModalResult(mrOk);
}

// Individual mountain bike: the overall place goes by the cross time (the intermediate gap is capped):
// a cross ridden in one minute puts the rider first, in the grid and in the ranking print.
TEST_F(ProgramMarksTest, IndividualMountainBikeCross)
{
    selectChampionnat(DEMO_VTT_CHAMPIONNAT_INDIVIDUEL);
    auto form = TFormBase::createForm<TFormVttIndividuelInput>();
    choisirCompetitionVtt(*form);
    ASSERT_TRUE(form->setTypeEpreuve(te_cross)) << dialogs.messages.join(u'|').toStdString();

    const auto noeud = [](PVirtualNode n) { return TVirtualStringTree::GetNodeData<rNodeVttIndividuel>(n); };
    std::vector<PVirtualNode> lignes;
    for (PVirtualNode n = form->vstListe->GetFirst(); n; n = form->vstListe->GetNext(n))
        if (noeud(n)->vtt.places.global.etat == 0 && noeud(n)->vtt.places.global.place > 0)
            lignes.push_back(n);
    ASSERT_GE(lignes.size(), 2u);
    std::stable_sort(lignes.begin(), lignes.end(), [&](PVirtualNode a, PVirtualNode b) {
        return noeud(a)->vtt.places.global.place < noeud(b)->vtt.places.global.place;
    });
    const auto suivre = [&](PVirtualNode n) {
        const rNodeVttIndividuel *r = noeud(n);
        return TSuivi{r->eleve.nom + QLatin1Char(' ') + r->eleve.prenom, [r] { return r->vtt.places.global.place; },
                      [r] { return r->vtt.cross.performance; }};
    };
    enTete(
        suivre(lignes.back()), suivre(lignes.front()), 100,
        [&, n = lignes.back()](int t) { typeAcceptedInCell(form->vstListe, n, COL_PERF_CROSS, QString::number(t)); },
        [&] {
            {
                ModalScript script({scope(pi_courante), modeGeneral});
                form->mnuImprimerResultats->trigger();
                EXPECT_EQ(script.remaining(), 0);
            }
            return form->dataModule ? form->dataModule->report.preparedPages().texts() : QStringList();
        });
}

// Team mountain bike: a one-minute team time, better than every one, puts the team first, in the grid and in the
// results print.
TEST_F(ProgramMarksTest, TeamMountainBike)
{
    selectChampionnat(DEMO_VTT_CHAMPIONNAT_EQUIPE);
    auto form = TFormBase::createForm<TFormVttEquipeInput>();
    choisirCompetitionVtt(*form);
    const auto noeud = [](PVirtualNode n) { return TVirtualStringTree::GetNodeData<recNodeVttEquipe>(n); };
    std::vector<PVirtualNode> lignes;
    for (PVirtualNode n = form->vstListe->GetFirst(); n; n = form->vstListe->GetNext(n))
        if (noeud(n)->etat == 0 && noeud(n)->place > 0)
            lignes.push_back(n);
    ASSERT_GE(lignes.size(), 2u);
    std::stable_sort(lignes.begin(), lignes.end(),
                     [&](PVirtualNode a, PVirtualNode b) { return noeud(a)->place < noeud(b)->place; });
    const auto suivre = [&](PVirtualNode n) {
        const recNodeVttEquipe *r = noeud(n);
        return TSuivi{r->equipe_nom, [r] { return r->place; }, [r] { return r->saisie; }};
    };
    enTete(
        suivre(lignes.back()), suivre(lignes.front()), 100,
        [&, n = lignes.back()](int t) {
            typeAcceptedInCell(form->vstListe, n, TFormVttEquipeInput::COL_VTT_PERFORMANCE, QString::number(t));
        },
        [&] {
            {
                ModalScript script({scope(pi_courante), modeGeneral});
                form->mnuImprimerResultats->trigger();
                EXPECT_EQ(script.remaining(), 0);
            }
            return form->dataModule ? form->dataModule->report.preparedPages().texts() : QStringList();
        });
}

// Climbing: a route score typed in the performance grid for the last placed rope team, above the
// leader's points, puts it first in the list and ahead of the leader in the results print.
TEST_F(ProgramMarksTest, ClimbingRouteScore)
{
    selectChampionnat(DEMO_ESCALADE_CHAMPIONNAT);
    auto form = TFormBase::createForm<TFormEscaladeInput>();
    choisirEscalade(*form);
    ASSERT_GT(form->journeeNumero, 0) << "the event's day";

    const auto ligne = [](PVirtualNode n) { return TVirtualStringTree::GetNodeData<recCordeeInput>(n); };
    std::vector<PVirtualNode> lignes;
    for (PVirtualNode n = form->vstListe->GetFirst(); n; n = form->vstListe->GetNext(n))
        if (ligne(n)->etat == 0 && ligne(n)->grimpeurs.g1.inscription.identifiant > 0)
            lignes.push_back(n);
    ASSERT_GE(lignes.size(), 2u);
    const auto rang = [&](PVirtualNode n) {
        const int r = ligne(n)->rang.valeur;
        return r > 0 ? r : std::numeric_limits<int>::max();
    };
    std::stable_sort(lignes.begin(), lignes.end(), [&](PVirtualNode a, PVirtualNode b) { return rang(a) < rang(b); });
    const PVirtualNode premier = lignes.front(), dernier = lignes.back();
    const TEscaladeCordee *tete = form->cordeeOf(*ligne(premier));
    ASSERT_TRUE(tete);

    // the rope team's grid, as a click on its row shows it: its first route's row
    form->vstListe->SetFocusedNode(dernier);
    TFrameEscaladePerformances *grille = form->framePerformances;
    PVirtualNode voie1 = nullptr;
    for (PVirtualNode n = grille->vstListe->GetFirst(); n && !voie1; n = grille->vstListe->GetNext(n)) {
        const auto *r = TVirtualStringTree::GetNodeData<recCordeePerformance>(n);
        if (r->ligne.mode == mcp_Voie && r->ligne.index == 1)
            voie1 = n;
    }
    ASSERT_TRUE(voie1) << "a lead route in the demo's climbing event";
    const recCordeeInput *r = ligne(dernier);
    const auto score = [form = form.get(), r] {
        const TInscription *i = form->inscriptionOf(r->grimpeurs.g1);
        if (!i)
            return -1;
        recEscaladePerformances p = escaladeOf(i->data);
        return TRgEscaladePerformances::voie(p, 1)->valeur;
    };
    const TSuivi suivi{r->cordee.nom, [r] { return r->rang.valeur; }, score};
    const recCordeeInput *p = ligne(premier);
    enTete(
        suivi, TSuivi{p->cordee.nom, [p] { return p->rang.valeur; }, [] { return 0; }}, tete->rangs.points + 1,
        [&](int valeur) {
            typeAcceptedInCell(grille->vstListe, voie1, COL_G1, QString::number(valeur));
            grille->vstListe->CancelEditNode(); // the next cell opened
        },
        [&] {
            const ModalScript::Step difficulte = [](QWidget *w) {
                auto *f = modalWindow<TFormEscaladeBoxCheck>(w);
                ASSERT_TRUE(f);
                f->chbxBlocs->setChecked(false);
                f->chbxDifficultes->setChecked(true);
                f->chbxVitesses->setChecked(false);
                f->btnSelectionner->click();
            };
            {
                ModalScript script({scope(pi_courante), difficulte, modeGeneral});
                form->imprimerResultats();
                EXPECT_EQ(script.remaining(), 0);
            }
            return form->dataModule ? lignesPdf(form->dataModule->report.preparedPages()) : QStringList();
        });
}

// Cross-country: a bib typed in the arrivals entry records its runner as the race's next finisher, and the
// race's results print lists the runner after the one who arrived before.
TEST_F(ProgramMarksTest, CrossTypedBib)
{
    selectChampionnat(DEMO_CROSS_CHAMPIONNAT);
    auto form = TFormBase::createForm<TFormCross>();
    form->cbPrevenir->setChecked(false);
    const rInscription *coureur = nullptr;
    TFrameCross *course = nullptr;
    for (int t = 0; t < form->PageControl->count() && !coureur; ++t) {
        form->PageControl->setCurrentIndex(t);
        TFrameCross *f = form->activeFrame();
        if (!f || f->arrivees.isRelais())
            continue;
        for (int i = 0; i < form->inscriptions()->count() && !coureur; ++i) {
            const rInscription &e = form->inscriptions()->item(i)->data;
            if (e.competition.id == f->arrivees.competitionId() && e.common.dossard > 0 &&
                e.flag_actif == INSCRIPTION_ETAT_ACTIVE && f->canAddFinisher(e) == afs_Added) {
                coureur = &e;
                course = f;
            }
        }
    }
    ASSERT_TRUE(coureur) << "a runner of the demo not arrived yet";
    // the last finisher so far
    const rFinisher *precedent = nullptr;
    for (PVirtualNode n = course->vstListe->GetFirst(); n; n = course->vstListe->GetNext(n)) {
        const rFinisher *f = *TVirtualStringTree::GetNodeData<rFinisher *>(n);
        if (f->cross.rang > 0 && (!precedent || f->cross.rang > precedent->cross.rang))
            precedent = f;
    }
    ASSERT_TRUE(precedent) << "arrivals in the demo's race";
    const int rangPrecedent = precedent->cross.rang;
    const QString nomPrecedent =
        precedent->inscription->eleve.nom + QLatin1Char(' ') + precedent->inscription->eleve.prenom;

    const int dossard = coureur->common.dossard;
    form->EditDossard->setText(QString::number(dossard));
    QTest::keyClick(form->EditDossard, Qt::Key_Return);
    EXPECT_EQ(form->lblMessage->text(), QStringLiteral("Ajout du dossard %1 correctement éffectué").arg(dossard));
    const rFinisher *arrive = nullptr;
    for (PVirtualNode n = course->vstListe->GetFirst(); n; n = course->vstListe->GetNext(n)) {
        const rFinisher *f = *TVirtualStringTree::GetNodeData<rFinisher *>(n);
        if (f->inscription && f->inscription->eleve.numec_eleve == coureur->eleve.numec_eleve)
            arrive = f;
    }
    ASSERT_TRUE(arrive) << "the runner's row";
    EXPECT_EQ(arrive->cross.rang, rangPrecedent + 1);

    {
        ModalScript script({scope(pi_courante), modeGeneral});
        form->imprimerResultats();
        EXPECT_EQ(script.remaining(), 0) << dialogs.messages.join(u'|').toStdString();
    }
    const TPreparedReport *pages = apercuOuvert();
    ASSERT_TRUE(pages) << "the results preview";
    const QStringList lignes = lignesPdf(*pages);
    const int a = printedAt(lignes, nomPrecedent);
    const int b = printedAt(lignes, coureur->eleve.nom + QLatin1Char(' ') + coureur->eleve.prenom);
    ASSERT_GE(a, 0) << lignes.join(u'\n').toStdString();
    ASSERT_GE(b, 0) << lignes.join(u'\n').toStdString();
    EXPECT_LT(a, b) << "printed after the runner who arrived before";
}

} // namespace
