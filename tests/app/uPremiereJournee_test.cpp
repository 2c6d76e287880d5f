// A new organiser's first day, replayed from an empty data folder against the stand-in platform: the
// program's start creates its database and asks for the terms; login; the structure, its students and an
// outdoor athletics championship downloaded, with no entry yet; the girls entered by hand from the
// participants hub; their marks typed in the entry grid as a user types them; the results printed and
// uploaded; everything handed to a satellite, which starts from an empty folder too, takes the central's
// data, corrects a mark and sends its results back to the central. The places (ties sharing theirs) and
// points expected are worked out here from the marks typed and the shipped points tables' lines, and
// compared with the grid's rows, the print's text, what the platform received and, after the round trip,
// the central's rows.

#include "app/ProgramGrids.h"
#include "app/StartUpTest.h"
#include "app/uSports.h"
#include "app/uStartUp.h"
#include "app/uStartUpServices.h"
#include "core/DataModSGBD.h"
#include "core/aResultats.h"
#include "core/uSession.h"
#include "core/uUtilisateurs.h"
#include "exchange/uFileChoice.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "setup/fChampionnats.h"
#include "setup/fStructures.h"
#include "setup/uParticipants.h"
#include "sports/athletics/fAthlePleinAirInput.h"
#include "sports/athletics/rules/uAthlePleinAirKinds.h"
#include "sports/athletics/rules/uAthlePleinAirResultatCodes.h"
#include "support/ModalScript.h"
#include "support/PrintSteps.h"
#include "support/PrintedText.h"
#include "support/ResultatsJson.h"
#include "support/StandIn.h"
#include "support/TestDatabase.h"
#include "support/TestHelpers.h"
#include "ui/fCGU.h"
#include "ui/fConnexion.h"
#include "ui/fImport.h"
#include "ui/fMain.h"
#include "ui/uShellWindows.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace premiereJournee {

const QString S = QStringLiteral("S1");
constexpr int CHAMPIONNAT = 104; // the stand-in's outdoor athletics, BM
constexpr int COMP = 501, COURSE = 601, SAUT = 602;
const QString COMPETITION = QStringLiteral("BF");
const QString COURSE_NOM = QStringLiteral("50M"), SAUT_NOM = QStringLiteral("Longueur");

struct TAthlete {
    const char *numec, *nom, *prenom, *association;
};
const TAthlete ATHLETES[] = {{"E1", "ARNAUD", "Zoé", "AS1"},     {"E2", "BERGER", "Léa", "AS1"},
                             {"E3", "CHEVALIER", "Inès", "AS2"}, {"E4", "DUMAS", "Chloé", "AS2"},
                             {"E5", "ÉTIENNE", "Maëlys", "AS1"}, {"E6", "FONTAINE", "Anaïs", "AS2"}};

QString nomDe(const QString &numec)
{
    for (const TAthlete &a : ATHLETES)
        if (numec == QLatin1String(a.numec))
            return QString::fromUtf8(a.nom) + QLatin1Char(' ') + QString::fromUtf8(a.prenom);
    return {};
}

// A mark as the organiser types it, and the mark it stands for (hundredths of a second, centimetres).
struct TMarque {
    const char *numec;
    int epreuve;
    const char *tape;
    int valeur;
};
const TMarque MARQUES[] = {
    {"E1", COURSE, "7.84", 784},  {"E2", COURSE, "8\"34", 834}, {"E3", COURSE, "7,84", 784},
    {"E4", COURSE, "6\"30", 630}, {"E5", COURSE, "1184", 1184}, {"E6", COURSE, "9.5", 950},
    {"E1", SAUT, "4,26", 426},    {"E3", SAUT, "3.47", 347},    {"E4", SAUT, "5m70", 570},
    {"E6", SAUT, "1,50", 150},
};
// What the satellite changes: E6's time, misread on the central.
const TMarque CORRECTION{"E6", COURSE, "7\"00", 700};

// Hand times (the championship's default): ranked and scored 0"20 slower.
constexpr int MAJORATION_MANUELLE = 20;
// The shipped BF lines: 50 m 50 points at 6"48, 26 at 8"20, 2 at 11"64; long jump 50 at 5,67 m, 26 at 3,47 m,
// 2 at 1,61 m; short of the last line, 1 point.
int pointsCourse(int temps)
{
    return temps <= 648 ? 50 : temps <= 820 ? 26 : temps <= 1164 ? 2 : 1;
}
int pointsSaut(int distance)
{
    return distance >= 567 ? 50 : distance >= 347 ? 26 : distance >= 161 ? 2 : 1;
}

// What a team manager expects of one mark: its place, its mark as printed and its points.
struct TAttendu {
    int place;
    QString performance;
    int points;
};
// By "numec|event", from the marks given: the times corrected, the better points first, then the better mark;
// equal marks share their place and the next one is skipped.
std::map<QString, TAttendu> attendus(const QList<TMarque> &marques)
{
    const auto score = [](const TMarque &m) {
        return m.epreuve == COURSE ? pointsCourse(m.valeur + MAJORATION_MANUELLE) : pointsSaut(m.valeur);
    };
    const auto meilleure = [&](const TMarque &a, const TMarque &b) {
        if (score(a) != score(b))
            return score(a) > score(b);
        return a.epreuve == COURSE ? a.valeur < b.valeur : a.valeur > b.valeur;
    };
    std::map<QString, TAttendu> out;
    for (const TMarque &m : marques) {
        int place = 1;
        for (const TMarque &o : marques)
            place += o.epreuve == m.epreuve && meilleure(o, m) ? 1 : 0;
        const int v = m.epreuve == COURSE ? m.valeur + MAJORATION_MANUELLE : m.valeur;
        const QString texte = m.epreuve == COURSE
                                  ? QStringLiteral("%1\" %2").arg(v / 100).arg(v % 100, 2, 10, QLatin1Char('0'))
                                  : QStringLiteral("%1,%2 m").arg(v / 100).arg(v % 100, 2, 10, QLatin1Char('0'));
        out[QLatin1String(m.numec) + u'|' + QString::number(m.epreuve)] = {place, texte, score(m)};
    }
    return out;
}

// ---- the platform's answers

QJsonObject ref(int id, const char *libelle, const char *court)
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("libelle"), QString::fromUtf8(libelle)},
            {QStringLiteral("libelle_court"), QString::fromUtf8(court)}};
}

// The championship's content: the benjamines' competition, a sprint and a jump, on one day.
QJsonObject contenu()
{
    const QJsonArray paires{QJsonObject{
        {QStringLiteral("id"), 11},
        {QStringLiteral("libelle_court"), COMPETITION},
        {QStringLiteral("genre"), ref(2, "Fille", "F")},
        {QStringLiteral("categorie"), QJsonObject{{QStringLiteral("id"), 1},
                                                  {QStringLiteral("libelle"), QStringLiteral("B")},
                                                  {QStringLiteral("libelle_long"), QStringLiteral("Benjamins")}}}}};
    const QJsonObject journee{
        {QStringLiteral("numero"), 1},
        {QStringLiteral("date_debut"), QStringLiteral("20250514")},
        {QStringLiteral("date_fin"), QStringLiteral("20250514")},
        {QStringLiteral("localisation"), QJsonObject{{QStringLiteral("id"), 71},
                                                     {QStringLiteral("adresse"), QStringLiteral("Stade de l'Île")},
                                                     {QStringLiteral("code_postal"), QStringLiteral("94000")},
                                                     {QStringLiteral("ville"), QStringLiteral("Créteil")}}}};
    const auto epreuve = [&](int id, const QString &nom, int groupe, const char *groupeNom) {
        return QJsonObject{{QStringLiteral("id"), id},
                           {QStringLiteral("nom"), nom},
                           {QStringLiteral("groupe"), QJsonObject{{QStringLiteral("id"), groupe},
                                                                  {QStringLiteral("nom"), QLatin1String(groupeNom)}}},
                           {QStringLiteral("genre_categories"), paires},
                           {QStringLiteral("journees"), QJsonArray{journee}}};
    };
    return wsStatus(
        0, QStringLiteral("OK"),
        {{QStringLiteral("competitions"),
          QJsonArray{QJsonObject{{QStringLiteral("competition_id"), COMP},
                                 {QStringLiteral("competition_nom"), COMPETITION},
                                 {QStringLiteral("epreuves"), QJsonArray{epreuve(COURSE, COURSE_NOM, 1, "VITESSE"),
                                                                         epreuve(SAUT, SAUT_NOM, 2, "SAUTS")}}}}},
         {QStringLiteral("ss_championnats"), QJsonArray{}}});
}

// The structure's students: six benjamines of two associations.
QJsonObject eleves()
{
    QJsonArray items;
    for (const TAthlete &a : ATHLETES) {
        const QString numec = QLatin1String(a.numec), association = QLatin1String(a.association);
        items.append(QJsonObject{
            {QStringLiteral("numec"), numec},
            {QStringLiteral("nom"), QString::fromUtf8(a.nom)},
            {QStringLiteral("prenom_usuel"), QString::fromUtf8(a.prenom)},
            {QStringLiteral("date_naissance"), QStringLiteral("20130304")},
            {QStringLiteral("association"),
             QJsonObject{{QStringLiteral("numec"), association},
                         {QStringLiteral("nom"), QStringLiteral("AS du collège ") + association},
                         {QStringLiteral("ville"), QStringLiteral("Créteil")},
                         {QStringLiteral("sigle"), QStringLiteral("AS") + association.right(1)}}},
            {QStringLiteral("etablissement"), QJsonObject{{QStringLiteral("numec"), QStringLiteral("ETB001")},
                                                          {QStringLiteral("nom"), QStringLiteral("Collège Arago")},
                                                          {QStringLiteral("ville"), QStringLiteral("Créteil")},
                                                          {QStringLiteral("code_rne"), QStringLiteral("0940001X")}}},
            {QStringLiteral("genre"), ref(2, "Fille", "F")},
            {QStringLiteral("licence"), QJsonObject{{QStringLiteral("id"), 7000 + int(items.size())},
                                                    {QStringLiteral("numero"), QStringLiteral("L") + numec}}},
            {QStringLiteral("categories"),
             QJsonArray{QJsonObject{{QStringLiteral("id"), 1},
                                    {QStringLiteral("sport_id"), 6},
                                    {QStringLiteral("libelle"), QStringLiteral("B")},
                                    {QStringLiteral("libelle_long"), QStringLiteral("Benjamins")}}}}});
    }
    return {{QStringLiteral("member"), QStringLiteral("eleves")}, {QStringLiteral("items"), items}};
}

// ---- the program

// The program's own shell and main window; while the main window is open, the test's steps run in place of
// the message loop.
class TJourneeShell : public TQtStartUpShell {
public:
    std::function<void(TFormMain &)> pendant;
    int runMessageLoop() override
    {
        if (mainWindow() && pendant)
            pendant(*mainWindow());
        return 0;
    }
};

// The terms window as the user answers it: read, then accepted.
ModalScript::Step accepterCgu()
{
    return [](QWidget *w) {
        auto *f = modalWindow<TFormCGU>(w);
        ASSERT_TRUE(f);
        f->chbxReadCgu->setChecked(true);
        ASSERT_TRUE(f->btnAccept->isEnabled());
        f->btnAccept->click();
    };
}

QAction *commande(TFormMain &main, const char *nom)
{
    auto *a = main.findChild<QAction *>(QLatin1String(nom));
    EXPECT_TRUE(a) << nom;
    return a;
}

class PremiereJournee : public ::testing::Test {
protected:
    TStandIn standIn;
    TScriptedDialogService dialogs;
    TFakeLauncher launcher;
    QString racine;

    void SetUp() override
    {
        racine = testDataFolder();
        static bool registered = false;
        if (!registered) {
            registerProgram();
            registered = true;
        }
        setDialogService(&dialogs);
        standIn.useAsWebService();
        standIn.answer(QStringLiteral("get_profil"), wsStatus(0, {},
                                                              {{QStringLiteral("numec"), QStringLiteral("U1")},
                                                               {QStringLiteral("nom"), QStringLiteral("Martin")},
                                                               {QStringLiteral("prenom"), QStringLiteral("Zoé")},
                                                               {QStringLiteral("sport_athle_plein_air_id"), 6}}));
    }
    void TearDown() override
    {
        closePrintPreviews();
        fileChoice() = {};
        shellActions() = TShellActions();
        TStandIn::forgetWebService();
        setDialogService(nullptr);
        resetCurrentChampionnat();
        resetUtilisateur();
        resetSession();
        qputenv("ARENOV_DATA", QFile::encodeName(racine));
    }

    // A data folder of its own, empty: no database, nothing of an earlier run.
    QString dossierVide(const QString &nom)
    {
        const QString dossier = QDir(racine).filePath(nom);
        QDir(dossier).removeRecursively();
        EXPECT_TRUE(QDir().mkpath(dossier));
        return dossier;
    }
    // A query's rows on the database of a data folder, the program closed.
    static QStringList lignesDe(const QString &dossier, const QString &sql, const SqlParams &params = {})
    {
        TDB *avant = iAccessDB;
        iAccessDB = new TDB(QDir(dossier).filePath(QStringLiteral("BDD/OBRIX.FDB")));
        const QStringList lignes = queryRows(sql, params);
        delete iAccessDB;
        iAccessDB = avant;
        return lignes;
    }
    // One run of the program on that data folder, `pendant` run while its main window is open; how it ended.
    eStartUpEnd demarrer(const QString &dossier, const std::function<void(TFormMain &)> &pendant,
                         QList<ModalScript::Step> avant = {})
    {
        qputenv("ARENOV_DATA", QFile::encodeName(dossier));
        resetSession();
        resetUtilisateur();
        resetCurrentChampionnat();
        TJourneeShell shell;
        shell.pendant = pendant;
        TAppDataModules modules;
        TAppChampionnatSelection selection;
        TAppTermsOfUseCheck cgu;
        TStartUpEnvironment env;
        env.shell = &shell;
        env.modules = &modules;
        env.championnat = &selection;
        env.cgu = &cgu;
        env.launcher = &launcher;
        env.createMissingDatabase = createFirstStartDatabase;
        ModalScript script(std::move(avant));
        TStartUp start(env);
        start.run({});
        EXPECT_EQ(script.remaining(), 0) << "a window the start was to show did not come";
        return start.end();
    }
};

// ---- the central post's day

// Login from the main window's "Connexion...": the login window, then the terms for that user.
void seConnecter(TFormMain &main)
{
    ModalScript script({[](QWidget *w) {
                            auto *f = modalWindow<TFormConnexion>(w);
                            ASSERT_TRUE(f);
                            f->edtLogin->setText(QStringLiteral("zoe@exemple.fr"));
                            f->edtPassword->setText(QStringLiteral("secret"));
                            // clicked once this step is over: the terms window it opens is the next step's
                            QMetaObject::invokeMethod(f->btnConnecter, &QPushButton::click, Qt::QueuedConnection);
                        },
                        accepterCgu()});
    commande(main, "MnuConnexion")->trigger();
    EXPECT_EQ(script.remaining(), 0);
}

// The structures window: the user's structures brought, then S1's students and championships; the
// championships window: 104's content brought, and the championship chosen.
void telecharger(TStandIn &standIn)
{
    standIn.pages(QStringLiteral("sw_get_eleve_list"), eleves());
    standIn.answer(QStringLiteral("sw_get_championnat_content"), contenu());
    // the entries are not open on the platform yet
    standIn.answer(QStringLiteral("sw_get_inscrit_list"),
                   wsStatus(0, QStringLiteral("OK"), {{QStringLiteral("total"), 0}}));
    {
        auto structures = TFormBase::createForm<TFormStructures>();
        structures->Mettrejourlesstructures1->trigger();
        // each command on the structure's row, as the user right-clicks it
        const auto surS1 = [&](QAction *a) {
            for (PVirtualNode n = structures->vstListe->GetFirst(); n; n = structures->vstListe->GetNext(n))
                if (TVirtualStringTree::GetNodeData<rStructure>(n)->numec == S)
                    structures->vstListe->SetFocusedNode(n);
            a->trigger();
        };
        surS1(structures->MnuImportEleves);
        surS1(structures->MnuImportChampionnats);
    }
    ASSERT_EQ(queryRows(QStringLiteral("SELECT COUNT(*) FROM ELEVES")), QStringList{QStringLiteral("6")});
    auto championnats = TFormBase::createForm<TFormChampionnats>();
    championnats->sStructureNumec = S;
    championnats->fillData();
    for (PVirtualNode n = championnats->vstListe->GetFirst(); n; n = championnats->vstListe->GetNext(n))
        if (TVirtualStringTree::GetNodeData<rChampionnat>(n)->identifiant == CHAMPIONNAT)
            championnats->vstListe->SetFocusedNode(n);
    ASSERT_TRUE(championnats->selected());
    championnats->MnuMettreAJour->trigger();
    championnats->MnuSelectionner->trigger();
    ASSERT_EQ(igCurrentChampionnat.data.identifiant, CHAMPIONNAT);
    ASSERT_EQ(igCurrentChampionnat.getChampionnatSport(), cs_AthlePleinAir_BM);
}

// A choice of the competition chooser: the competition and one of its events, on the day.
void choix(rInscriptionIdentifiants &s, int epreuve)
{
    s.structure_numec = S;
    s.competition.id = COMP;
    s.competition.nom = COMPETITION;
    s.competition.groupes = epreuve == COURSE ? QStringLiteral("VITESSE") : QStringLiteral("SAUTS");
    s.epreuve.id = epreuve;
    s.epreuve.nom = epreuve == COURSE ? COURSE_NOM : SAUT_NOM;
    s.journee.numero = 1;
    s.journee.date_debut = TDateTime::fromDate(QDate(2025, 5, 14));
}

// Every girl with a mark entered from the participants hub, event by event.
void inscrire()
{
    TParticipantsHub hub;
    hub.fillData();
    for (const TMarque &m : MARQUES) {
        choix(hub.selectIdentifiants, m.epreuve);
        QStringList feedback;
        ASSERT_TRUE(hub.tryToAdd_Inscription(QLatin1String(m.numec), &feedback).status)
            << m.numec << feedback.join(u'\n');
    }
}

// The entry window on the heats of one event, as its competition chooser answers.
void choisir(TFormAthlePleinAirInput &form, int epreuve)
{
    TRgAthlePleinAirListHeaderInput &s = form.saisie();
    s.initInscriptions();
    for (int i = 0; i < s.iInscriptions->count(); ++i) {
        const rInscription &d = s.iInscriptions->item(i)->data;
        if (d.epreuve.id == epreuve) {
            s.selectInscription(d, TOUR_SERIE);
            form.onChangeCompetition();
            return;
        }
    }
    FAIL() << "no entry in the event " << epreuve;
}
PVirtualNode ligne(TFormAthlePleinAirInput &form, const QString &numec)
{
    for (PVirtualNode n = form.vstListe->GetFirst(); n; n = form.vstListe->GetNext(n))
        if (TFormAthlePleinAirInput::row(n)->eleve.numec == numec)
            return n;
    return nullptr;
}
void taper(TFormAthlePleinAirInput &form, const TMarque &m)
{
    choisir(form, m.epreuve);
    typeAcceptedInCell(form.vstListe, ligne(form, QLatin1String(m.numec)), apc_Performance, QString::fromUtf8(m.tape));
    EXPECT_EQ(TFormAthlePleinAirInput::row(ligne(form, QLatin1String(m.numec)))->tour.performance, m.valeur) << m.tape;
}
// The grid's rows against the places and points expected.
void verifierGrille(TFormAthlePleinAirInput &form, const std::map<QString, TAttendu> &attendu)
{
    for (int epreuve : {COURSE, SAUT}) {
        choisir(form, epreuve);
        for (const auto &[cle, a] : attendu) {
            if (cle.section(u'|', 1).toInt() != epreuve)
                continue;
            SCOPED_TRACE(cle.toStdString());
            PVirtualNode n = ligne(form, cle.section(u'|', 0, 0));
            ASSERT_TRUE(n);
            EXPECT_EQ(form.vstListe->OnGetText(form.vstListe, n, apc_Place).section(QStringLiteral("\r\n"), 0, 0),
                      QString::number(a.place));
            EXPECT_EQ(TFormAthlePleinAirInput::row(n)->tour.points, a.points);
        }
    }
}
// The results print ("Imprimer les résultats...", global) read back from its preview: each girl on a line of her
// own under her event's heading, with her place, her mark and her points.
void verifierImpression(TFormAthlePleinAirInput &form, const std::map<QString, TAttendu> &attendu)
{
    {
        ModalScript globale({layout(mi_Global)});
        form.Imprimerlesrsultats1->trigger();
        EXPECT_EQ(globale.remaining(), 0);
    }
    const QString texte = previewPdfText();
    closePrintPreviews();
    for (const auto &[cle, a] : attendu) {
        SCOPED_TRACE(cle.toStdString());
        const QString titre =
            COMPETITION + QStringLiteral(" - ") + (cle.section(u'|', 1).toInt() == COURSE ? COURSE_NOM : SAUT_NOM);
        const QString bloc = printedEntry(texte, titre, nomDe(cle.section(u'|', 0, 0)));
        ASSERT_FALSE(bloc.isEmpty()) << texte;
        EXPECT_TRUE(printedAtPlace(bloc, QString::number(a.place))) << bloc;
        EXPECT_TRUE(bloc.contains(a.performance)) << bloc;
        EXPECT_TRUE(bloc.contains(QString::number(a.points) + QStringLiteral(" pts."))) << bloc;
    }
}
// "Envoyer les résultats sur Tessor..." confirmed: each girl's place, mark and points as the platform received
// them, by "numec|event".
std::map<QString, QString> envoyer(TFormMain &main, TStandIn &standIn, TScriptedDialogService &dialogs)
{
    standIn.reset();
    dialogs.answers = {mrYes};
    dialogs.messages.clear();
    commande(main, "MnuEnvoyerLesResultats")->trigger();
    EXPECT_EQ(dialogs.messages.size(), 2) << dialogs.messages.join(u'\n');
    EXPECT_TRUE(dialogs.messages.value(1).startsWith(QStringLiteral("Les résultats ont été envoyés.")))
        << dialogs.messages.join(u'\n');
    std::map<QString, QString> recus;
    for (const QJsonValue r : standIn.requests()) {
        if (!r.toObject().value(QStringLiteral("path")).toString().endsWith(QLatin1String("/set_resultats_generique")))
            continue;
        for (const auto &[nom, valeur] : wsFields(r)) {
            if (nom != QLatin1String("resultats_individuel"))
                continue;
            for (const QJsonValue v : resultatsJsonArray(valeur)) {
                const QJsonObject e = resultatPremiereEpreuve(v.toObject());
                const QString cle = v[QStringLiteral("numec")].toString() + u'|' + e[QStringLiteral("id")].toString();
                EXPECT_EQ(recus.count(cle), 0u) << "sent twice: " << cle;
                recus[cle] = e[QStringLiteral("rang")].toString() + u'|' + e[QStringLiteral("pts")].toString();
            }
        }
    }
    return recus;
}
std::map<QString, QString> envoisAttendus(const std::map<QString, TAttendu> &attendu)
{
    std::map<QString, QString> out;
    for (const auto &[cle, a] : attendu)
        out[cle] = QString::number(a.place) + u'|' + QString::number(a.points);
    return out;
}

} // namespace premiereJournee

using namespace premiereJournee;

TEST_F(PremiereJournee, FromAnEmptyFolderToTheSatellitesResultsBackOnTheCentral)
{
    const QString central = dossierVide(QStringLiteral("central"));
    const QString satellite = dossierVide(QStringLiteral("satellite"));
    const QString cle = dossierVide(QStringLiteral("cle")); // what the organiser carries between the posts
    const QString fichierResultats = QDir(cle).filePath(QStringLiteral("resultats_satellite.xml"));
    fileChoice().folder = [cle](const QString &) { return cle; };
    fileChoice().save = [fichierResultats](const QString &, const QString &, const QString &) {
        return fichierResultats;
    };
    fileChoice().open = [fichierResultats](const QString &, const QString &) { return fichierResultats; };
    int terminaisons = 0;
    const auto surTerminaison = [&terminaisons] { shellActions().terminate = [&terminaisons] { ++terminaisons; }; };
    QList<TMarque> marques(std::begin(MARQUES), std::end(MARQUES));

    // ---- the central post: its first start, then the whole day
    int etapes = 0;
    EXPECT_EQ(demarrer(central,
                       [&](TFormMain &main) {
                           // the empty program says what to do first
                           EXPECT_EQ(main.findChild<QLabel *>(QStringLiteral("LabelPremierPas"))->text(),
                                     TFormMain::premierPasText(false, 0));
                           seConnecter(main);
                           ASSERT_EQ(igUtilisateur.data.numec, QStringLiteral("U1"));
                           telecharger(standIn);
                           if (HasFatalFailure())
                               return;
                           EXPECT_TRUE(dialogs.messages.filter(QStringLiteral("Erreur")).isEmpty())
                               << dialogs.messages.join(u'\n');
                           dialogs.messages.clear();
                           inscrire();
                           if (HasFatalFailure())
                               return;
                           const auto attendu = attendus(marques);
                           {
                               auto form = TFormBase::createForm<TFormAthlePleinAirInput>();
                               for (const TMarque &m : marques)
                                   taper(*form, m);
                               EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'\n');
                               verifierGrille(*form, attendu);
                               verifierImpression(*form, attendu);
                           }
                           EXPECT_EQ(envoyer(main, standIn, dialogs), envoisAttendus(attendu));
                           // everything for a satellite, in the folder carried
                           dialogs.messages.clear();
                           TFormBase::createForm<TFormImport>()->Button2->click();
                           EXPECT_EQ(dialogs.messages.size(), 1);
                           EXPECT_TRUE(dialogs.messages.value(0).startsWith(QStringLiteral("Export terminé")))
                               << dialogs.messages.join(u'\n');
                           ++etapes;
                       },
                       {accepterCgu()}),
              eStartUpEnd::MainLoopEnded);
    ASSERT_EQ(etapes, 1);
    const QStringList inscriptionsCentrales =
        lignesDe(central, QStringLiteral("SELECT FK_INSCRIPTIONS_ID, FK_COMPETITIONS_ID, FK_EPREUVES_ID FROM "
                                         "INSCRIPTIONS_JOURNEES ORDER BY 1, 2, 3"));
    ASSERT_EQ(inscriptionsCentrales.size(), int(marques.size()));

    // ---- the satellite: its first start on an empty folder, the central's data taken, and the program restarts
    dialogs.messages.clear();
    EXPECT_EQ(demarrer(satellite,
                       [&](TFormMain &main) {
                           EXPECT_EQ(main.findChild<QLabel *>(QStringLiteral("LabelPremierPas"))->text(),
                                     TFormMain::premierPasText(false, 0));
                           surTerminaison();
                           dialogs.answers = {mrYes, mrOk};
                           TFormBase::createForm<TFormImport>()->Button3->click();
                           EXPECT_EQ(
                               dialogs.messages.value(dialogs.messages.size() - 1),
                               QStringLiteral("Import des données avec succès.\r\nL'application doit redémarrer..."));
                           EXPECT_EQ(terminaisons, 1);
                           ++etapes;
                       },
                       {accepterCgu()}),
              eStartUpEnd::MainLoopEnded);
    ASSERT_EQ(etapes, 2);
    EXPECT_EQ(launcher.calls, 1) << "the program starts again";

    // ---- the restarted satellite: the central's data in place, E6's time corrected, its results exported
    dialogs.messages.clear();
    EXPECT_EQ(demarrer(satellite,
                       [&](TFormMain &) {
                           EXPECT_TRUE(igSession.poste_satellite);
                           EXPECT_EQ(igCurrentChampionnat.data.identifiant, CHAMPIONNAT);
                           EXPECT_TRUE(dialogs.messages.isEmpty())
                               << "nothing asked of the season: " << dialogs.messages.join(u'\n');
                           {
                               auto form = TFormBase::createForm<TFormAthlePleinAirInput>();
                               taper(*form, CORRECTION);
                           }
                           TFormBase::createForm<TFormImport>()->Button5->click();
                           EXPECT_EQ(dialogs.messages.value(dialogs.messages.size() - 1),
                                     QStringLiteral("Export des résultats pour le PC Central est terminé"));
                           ++etapes;
                       }),
              eStartUpEnd::MainLoopEnded);
    ASSERT_EQ(etapes, 3);
    ASSERT_TRUE(QFileInfo::exists(fichierResultats));

    // ---- the central again: the satellite's results read; E6's new time ranks her anew, nothing lost or doubled
    for (TMarque &m : marques)
        if (QLatin1String(m.numec) == QLatin1String(CORRECTION.numec) && m.epreuve == CORRECTION.epreuve)
            m = CORRECTION;
    const auto attendu = attendus(marques);
    dialogs.messages.clear();
    EXPECT_EQ(demarrer(central,
                       [&](TFormMain &) {
                           EXPECT_FALSE(igSession.poste_satellite);
                           TFormBase::createForm<TFormImport>()->Button4->click();
                           EXPECT_TRUE(dialogs.messages.value(0).startsWith(
                               QStringLiteral("Import des données du poste satellite terminé")))
                               << dialogs.messages.join(u'\n');
                           auto form = TFormBase::createForm<TFormAthlePleinAirInput>();
                           verifierGrille(*form, attendu);
                           ++etapes;
                       }),
              eStartUpEnd::MainLoopEnded);
    ASSERT_EQ(etapes, 4);
    EXPECT_EQ(lignesDe(central, QStringLiteral("SELECT FK_INSCRIPTIONS_ID, FK_COMPETITIONS_ID, FK_EPREUVES_ID FROM "
                                               "INSCRIPTIONS_JOURNEES ORDER BY 1, 2, 3")),
              inscriptionsCentrales);
    // one performance per mark typed, the corrected one the satellite's
    QStringList performances;
    for (const TMarque &m : marques)
        performances << QLatin1String(m.numec) + u'|' + QString::number(m.valeur);
    performances.sort();
    EXPECT_EQ(lignesDe(central,
                       QStringLiteral("SELECT NUMEC_ELEVE, VALEUR_RESULTAT FROM RESULTATS WHERE "
                                      "TYPE_RESULTAT = ? ORDER BY 1, 2"),
                       {SqlInt(TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERFS)}),
              performances);
}
