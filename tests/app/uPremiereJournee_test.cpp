// A new organiser's first day, replayed from an empty data folder against the stand-in platform: the
// program's start creates its database and asks for the terms; login; the structure, its students and an
// outdoor athletics championship downloaded, with no entry yet; the girls entered by hand from the
// participants hub, a formed team and a relay per association set up from the team windows' commands; their
// marks typed in the entry grid as a user types them; the results and the team results printed and uploaded;
// everything handed to a satellite, which starts from an empty folder too, takes the central's data, corrects
// a mark and sends its results back to the central. The places (ties sharing theirs), points and team totals
// expected are worked out here from the marks typed, the shipped points tables' lines and the team rule, and
// compared with the grid's rows, the prints' text, what the platform received and, after the round trip, the
// central's rows and team print.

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
#include "setup/uEquipesListe.h"
#include "setup/uMembres.h"
#include "setup/uParticipants.h"
#include "setup/uParticipantsEquipes.h"
#include "setup/uRelais.h"
#include "sports/athletics/fAthlePleinAirConfiguration.h"
#include "sports/athletics/fAthlePleinAirInput.h"
#include "sports/athletics/rules/uAthlePleinAirKinds.h"
#include "sports/athletics/rules/uAthlePleinAirResultatCodes.h"
#include "support/EquipeChoisie.h"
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
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace premiereJournee {

const QString S = QStringLiteral("S1");
constexpr int CHAMPIONNAT = 104; // the stand-in's outdoor athletics, BM
constexpr int COMP = 501;
constexpr int COURSE = 601, SAUT = 602, HAIES = 603, TRIPLE = 604, POIDS = 605, JAVELOT = 606, RELAIS = 607;
constexpr int SS_EQUIPES = 8; // the platform's team sub-championship of the benjamines
const QString COMPETITION = QStringLiteral("BF");

// The day's events, and the shipped BF table's three lines for each (50, 26 and 2 points; short of the last, 1).
struct TEpreuve {
    int id;
    const char *nom;
    int groupe;
    const char *groupeNom;
    bool chrono; // a run: the lower the better, hand times 0"20 slower
    int ligne50, ligne26, ligne2;
};
const TEpreuve EPREUVES[] = {
    {COURSE, "50M", 1, "VITESSE", true, 648, 820, 1164},
    {SAUT, "Longueur", 2, "SAUTS", false, 567, 347, 161},
    {HAIES, "50M haies", 10, "HAIES", true, 755, 1021, 1748},
    {TRIPLE, "Triple saut", 2, "SAUTS", false, 1171, 804, 524},
    {POIDS, "Poids", 3, "LANCERS", false, 1550, 622, 277},
    {JAVELOT, "Javelot", 3, "LANCERS", false, 4668, 1265, 469},
    {RELAIS, "4X60M", 4, "RELAIS", true, 2975, 3469, 3970},
};
const TEpreuve &epreuveDe(int id)
{
    for (const TEpreuve &e : EPREUVES)
        if (e.id == id)
            return e;
    return EPREUVES[0];
}

struct TAthlete {
    const char *numec, *nom, *prenom, *association;
};
const TAthlete ATHLETES[] = {{"E1", "ARNAUD", "Zoé", "AS1"},     {"E2", "BERGER", "Léa", "AS1"},
                             {"E3", "CHEVALIER", "Inès", "AS2"}, {"E4", "DUMAS", "Chloé", "AS2"},
                             {"E5", "ÉTIENNE", "Maëlys", "AS1"}, {"E6", "FONTAINE", "Anaïs", "AS2"},
                             {"E7", "GARNIER", "Jade", "AS1"},   {"E8", "HUBERT", "Lina", "AS2"},
                             {"E9", "IMBERT", "Rose", "AS1"},    {"E10", "JOLY", "Nina", "AS2"}};

QString nomDe(const QString &numec)
{
    for (const TAthlete &a : ATHLETES)
        if (numec == QLatin1String(a.numec))
            return QString::fromUtf8(a.nom) + QLatin1Char(' ') + QString::fromUtf8(a.prenom);
    return {};
}
QString associationDe(const QString &numec)
{
    for (const TAthlete &a : ATHLETES)
        if (numec == QLatin1String(a.numec))
            return QLatin1String(a.association);
    return {};
}

// The team the organiser forms for an association: its acronym and its number.
QString nomEquipeDe(const QString &association)
{
    return QStringLiteral("AS") + association.right(1) + QStringLiteral(" 1");
}

// A mark as the organiser types it, and the mark it stands for (hundredths of a second, centimetres).
struct TMarqueTapee {
    const char *numec;
    int epreuve;
    const char *tape;
    int valeur;
};
// Each girl has a run, a jump and a throw: five of an association make a team (three in the first event of each
// family, two in the second).
const TMarqueTapee MARQUES[] = {
    {"E1", COURSE, "7.84", 784},    {"E2", COURSE, "8\"34", 834},   {"E3", COURSE, "7,84", 784},
    {"E4", COURSE, "6\"30", 630},   {"E5", COURSE, "1184", 1184},   {"E6", COURSE, "9.5", 950},
    {"E7", HAIES, "9\"80", 980},    {"E9", HAIES, "12.00", 1200},   {"E8", HAIES, "7,30", 730},
    {"E10", HAIES, "18\"00", 1800}, {"E1", SAUT, "4,26", 426},      {"E2", SAUT, "3,10", 310},
    {"E5", SAUT, "4.80", 480},      {"E3", SAUT, "3.47", 347},      {"E4", SAUT, "5m70", 570},
    {"E6", SAUT, "1,50", 150},      {"E7", TRIPLE, "8,10", 810},    {"E9", TRIPLE, "12m00", 1200},
    {"E8", TRIPLE, "5.30", 530},    {"E10", TRIPLE, "8,04", 804},   {"E1", POIDS, "6,22", 622},
    {"E2", POIDS, "3.00", 300},     {"E5", POIDS, "16,00", 1600},   {"E3", POIDS, "7m10", 710},
    {"E4", POIDS, "2,50", 250},     {"E6", POIDS, "15.50", 1550},   {"E7", JAVELOT, "13,00", 1300},
    {"E9", JAVELOT, "5.00", 500},   {"E8", JAVELOT, "47,00", 4700}, {"E10", JAVELOT, "12.65", 1265},
};
// What the satellite changes: E6's time, misread on the central.
const TMarqueTapee CORRECTION{"E6", COURSE, "7\"00", 700};

// One relay per association, four of its team's girls in it; its time is typed on its first member's row.
struct TRelaisCouru {
    const char *association;
    const char *membres[4];
    const char *tape;
    int valeur;
};
const TRelaisCouru RELAYS[] = {{"AS1", {"E1", "E2", "E5", "E7"}, "33\"00", 3300},
                               {"AS2", {"E3", "E4", "E6", "E8"}, "29.50", 2950}};

// Hand times (the championship's default): ranked and scored 0"20 slower.
constexpr int MAJORATION_MANUELLE = 20;
// The points of a mark as ranked: the best line it reaches.
int points(int epreuve, int valeur)
{
    const TEpreuve &e = epreuveDe(epreuve);
    const auto atteint = [&](int ligne) { return e.chrono ? valeur <= ligne : valeur >= ligne; };
    return atteint(e.ligne50) ? 50 : atteint(e.ligne26) ? 26 : atteint(e.ligne2) ? 2 : 1;
}
int rangee(int epreuve, int valeur)
{
    return epreuveDe(epreuve).chrono ? valeur + MAJORATION_MANUELLE : valeur;
}

// What a team manager expects of one mark: its place, its mark as printed and its points.
struct TAttendu {
    int place;
    QString performance;
    int points;
};
// By "numec|event", from the marks given: the times corrected, the better points first, then the better mark;
// equal marks share their place and the next one is skipped.
std::map<QString, TAttendu> attendus(const QList<TMarqueTapee> &marques)
{
    const auto score = [](const TMarqueTapee &m) { return points(m.epreuve, rangee(m.epreuve, m.valeur)); };
    const auto meilleure = [&](const TMarqueTapee &a, const TMarqueTapee &b) {
        if (score(a) != score(b))
            return score(a) > score(b);
        return epreuveDe(a.epreuve).chrono ? a.valeur < b.valeur : a.valeur > b.valeur;
    };
    std::map<QString, TAttendu> out;
    for (const TMarqueTapee &m : marques) {
        int place = 1;
        for (const TMarqueTapee &o : marques)
            place += o.epreuve == m.epreuve && meilleure(o, m) ? 1 : 0;
        const int v = rangee(m.epreuve, m.valeur);
        const QString texte = epreuveDe(m.epreuve).chrono
                                  ? QStringLiteral("%1\" %2").arg(v / 100).arg(v % 100, 2, 10, QLatin1Char('0'))
                                  : QStringLiteral("%1,%2 m").arg(v / 100).arg(v % 100, 2, 10, QLatin1Char('0'));
        out[QLatin1String(m.numec) + u'|' + QString::number(m.epreuve)] = {place, texte, score(m)};
    }
    return out;
}

// The team rule of a BM formed team: in each family (runs, jumps, throws) its two best marks of two different
// kinds (run groups; jump or throw events) are compulsory, then the nine best of the others count, then the
// relay's points are added. Its team total by association, and the place of each (equal totals would be split
// by the relay's points, which these are not).
struct TEquipeAttendue {
    int total = 0;
    int place = 0;
};
std::map<QString, TEquipeAttendue> equipesAttendues(const QList<TMarqueTapee> &marques)
{
    std::map<QString, TEquipeAttendue> out;
    for (const TRelaisCouru &r : RELAYS) {
        const QString association = QLatin1String(r.association);
        std::vector<const TMarqueTapee *> siennes;
        for (const TMarqueTapee &m : marques)
            if (associationDe(QLatin1String(m.numec)) == association)
                siennes.push_back(&m);
        const auto score = [](const TMarqueTapee *m) { return points(m->epreuve, rangee(m->epreuve, m->valeur)); };
        std::stable_sort(siennes.begin(), siennes.end(),
                         [&](const TMarqueTapee *a, const TMarqueTapee *b) { return score(a) > score(b); });
        std::vector<const TMarqueTapee *> autres;
        const auto famille = [](const TMarqueTapee *m) {
            const int g = epreuveDe(m->epreuve).groupe;
            return g == 1 || g == 10 ? 1 : g;
        };
        const auto sorte = [](const TMarqueTapee *m) {
            return epreuveDe(m->epreuve).chrono ? epreuveDe(m->epreuve).groupe : m->epreuve;
        };
        int total = 0;
        for (int f : {1, 2, 3}) {
            int pris = 0, derniere = 0;
            for (const TMarqueTapee *m : siennes) {
                if (famille(m) != f)
                    continue;
                if (pris < 2 && (pris == 0 || sorte(m) != derniere)) {
                    total += score(m);
                    derniere = sorte(m);
                    ++pris;
                } else {
                    autres.push_back(m);
                }
            }
        }
        std::stable_sort(autres.begin(), autres.end(),
                         [&](const TMarqueTapee *a, const TMarqueTapee *b) { return score(a) > score(b); });
        for (size_t i = 0; i < autres.size() && i < 9; ++i)
            total += score(autres[i]);
        total += points(RELAIS, rangee(RELAIS, r.valeur));
        out[association].total = total;
    }
    for (auto &[a, e] : out) {
        e.place = 1;
        for (const auto &[b, o] : out)
            e.place += o.total > e.total ? 1 : 0;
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

// The championship's content: the benjamines' competition, two runs, two jumps, two throws and a relay, on one day.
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
    QJsonArray epreuves;
    for (const TEpreuve &e : EPREUVES)
        epreuves.append(
            QJsonObject{{QStringLiteral("id"), e.id},
                        {QStringLiteral("nom"), QString::fromUtf8(e.nom)},
                        {QStringLiteral("groupe"), QJsonObject{{QStringLiteral("id"), e.groupe},
                                                               {QStringLiteral("nom"), QLatin1String(e.groupeNom)}}},
                        {QStringLiteral("genre_categories"), paires},
                        {QStringLiteral("journees"), QJsonArray{journee}}});
    // the teams of the benjamines rank in a sub-championship of their own, as the platform sets it up
    const QJsonObject equipes{{QStringLiteral("id"), SS_EQUIPES},
                              {QStringLiteral("nom"), QStringLiteral("Équipes BF")},
                              {QStringLiteral("competitions"), QJsonArray{QJsonObject{{QStringLiteral("id"), COMP}}}}};
    return wsStatus(
        0, QStringLiteral("OK"),
        {{QStringLiteral("competitions"), QJsonArray{QJsonObject{{QStringLiteral("competition_id"), COMP},
                                                                 {QStringLiteral("competition_nom"), COMPETITION},
                                                                 {QStringLiteral("epreuves"), epreuves}}}},
         {QStringLiteral("ss_championnats"), QJsonArray{equipes}}});
}

// The structure's students: ten benjamines of two associations.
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
    ASSERT_EQ(queryRows(QStringLiteral("SELECT COUNT(*) FROM ELEVES")),
              QStringList{QString::number(std::size(ATHLETES))});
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
    s.competition.groupes = QLatin1String(epreuveDe(epreuve).groupeNom);
    s.competition.is_relais = epreuve == RELAIS;
    s.competition.sous_championnat = SS_EQUIPES;
    s.epreuve.id = epreuve;
    s.epreuve.nom = QString::fromUtf8(epreuveDe(epreuve).nom);
    s.journee.numero = 1;
    s.journee.date_debut = TDateTime::fromDate(QDate(2025, 5, 14));
}

// Every girl with a mark entered from the participants hub, event by event.
void inscrire()
{
    TParticipantsHub hub;
    hub.fillData();
    for (const TMarqueTapee &m : MARQUES) {
        choix(hub.selectIdentifiants, m.epreuve);
        QStringList feedback;
        ASSERT_TRUE(hub.tryToAdd_Inscription(QLatin1String(m.numec), &feedback).status)
            << m.numec << feedback.join(u'\n');
    }
}

// The sub-championships window: the teams' one picked.
class TSousChampionnatChoisi : public IParticipantsEquipesUi {
public:
    void displayRelais(int, int, const QString &, const QString &) override {}
    recSousChampionnatResult selectSousChampionnat(int, int, bool, const QString &) override
    {
        return {mrOk, SS_EQUIPES, QStringLiteral("Équipes BF")};
    }
};

// The hub's row of a girl's entry (in that event, or her first).
const rInscription *entreeDe(TParticipantsHub &hub, const QString &numec, int epreuve = 0)
{
    for (int i = 0; i < hub.inscriptions()->count(); ++i) {
        const rInscription &e = hub.inscriptions()->item(i)->data;
        if (e.eleve.numec_eleve == numec && (epreuve == 0 || e.epreuve.id == epreuve))
            return &e;
    }
    return nullptr;
}

// The teams set up by hand: formed teams chosen in the configuration; per association, a team from the teams
// window and a relay from the relays window, four of its girls entered in it from the students picker; then each
// entry of the association put in its team from the hub.
void formerEquipes(TScriptedDialogService &dialogs)
{
    {
        auto configuration = TFormBase::createForm<TFormAthlePleinAirConfiguration>();
        configuration->rbtnEquipe->setChecked(true);
        ASSERT_TRUE(configuration->btnSaveClick());
    }
    TParticipantsHub hub;
    hub.fillData();
    std::map<QString, rEquipeResult> equipes;
    for (const TRelaisCouru &r : RELAYS) {
        const QString association = QLatin1String(r.association), sigle = QStringLiteral("AS") + association.right(1);
        TEquipesListe liste;
        liste.initAssociationEquipe(association, sigle);
        ASSERT_EQ(liste.ajouter(1), QString());
        for (const TEquipesListe::rLigne &l : liste.rows)
            if (l.equipe.nom == TEquipesListe::nomEquipe(sigle, 1, eet_Standard))
                equipes[association] = {l.equipe.identifiant, l.equipe.nom, EMPTY_INT_ID};
        ASSERT_GT(equipes[association].id, 0) << association;

        TRelaisListe relais(hub.inscriptions(), COMP, RELAIS, COMPETITION, QString::fromUtf8(epreuveDe(RELAIS).nom));
        ASSERT_EQ(relais.ajouterRelais(association, sigle, 1), QString());
        TElevesFilteredPicker eleves;
        auto &d = eleves.rRequestAndFiltered.data;
        for (const rRelaisLigne &l : relais.rows)
            if (l.relai.nom == nomRelaisLocal(sigle, 1))
                d.relais = {l.relai.identifiant, EMPTY_INT_ID, l.relai.nom};
        ASSERT_GT(d.relais.id, 0) << association;
        d.inscription.competition = {COMP, COMPETITION};
        d.inscription.epreuve = {RELAIS, QString::fromUtf8(epreuveDe(RELAIS).nom)};
        eleves.rRequestAndFiltered.request.association.numec = association;
        eleves.fillData(hub.inscriptions());
        for (rMembreEleve &m : eleves.rows)
            m.selected = std::find_if(std::begin(r.membres), std::end(r.membres), [&](const char *n) {
                             return m.numec == QLatin1String(n);
                         }) != std::end(r.membres);
        choix(hub.selectIdentifiants, RELAIS);
        QStringList feedback;
        eleves.valider(hub, &feedback);
        ASSERT_EQ(eleves.slSelectedElevesNumec.size(), 4) << feedback.join(u'\n');
        hub.fillData();
    }
    // "Sous-championnat..." on one entry of each girl, for all of hers; then "Choix de l'équipe..." on each entry
    TSousChampionnatChoisi ui;
    for (const TAthlete &a : ATHLETES) {
        const rInscription *e = entreeDe(hub, QLatin1String(a.numec));
        ASSERT_TRUE(e) << a.numec;
        dialogs.answers = {mrYes};
        EXPECT_EQ(TParticipantsEquipes(hub, &ui).gestionSousChampionnats(e), pr_Arbre) << a.numec;
    }
    TEquipeChoisie picker;
    setEquipesPicker(&picker);
    QList<QPair<QString, int>> entrees;
    for (int i = 0; i < hub.inscriptions()->count(); ++i) {
        const rInscription &e = hub.inscriptions()->item(i)->data;
        entrees << qMakePair(e.eleve.numec_eleve, e.epreuve.id);
    }
    for (const auto &[numec, epreuve] : entrees) {
        picker.equipe = equipes[associationDe(numec)];
        dialogs.answers = {mrYes}; // a relay's member keeps her relay
        EXPECT_EQ(TParticipantsEquipes(hub, nullptr).choixEquipe(entreeDe(hub, numec, epreuve)), pr_Recharger)
            << numec << " " << epreuve;
        hub.fillData();
    }
    setEquipesPicker(nullptr);
    dialogs.answers.clear();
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
void taper(TFormAthlePleinAirInput &form, const TMarqueTapee &m)
{
    choisir(form, m.epreuve);
    typeAcceptedInCell(form.vstListe, ligne(form, QLatin1String(m.numec)), apc_Performance, QString::fromUtf8(m.tape));
    EXPECT_EQ(TFormAthlePleinAirInput::row(ligne(form, QLatin1String(m.numec)))->tour.performance, m.valeur) << m.tape;
}
// The grid's rows against the places and points expected.
void verifierGrille(TFormAthlePleinAirInput &form, const std::map<QString, TAttendu> &attendu)
{
    for (const TEpreuve &e : EPREUVES) {
        const int epreuve = e.id;
        if (epreuve == RELAIS)
            continue;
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
// A print of the entry window, global, read back from its preview.
QString texteImprime(QAction *impression)
{
    {
        ModalScript globale({layout(mi_Global)});
        impression->trigger();
        EXPECT_EQ(globale.remaining(), 0);
    }
    const QString texte = previewPdfText();
    closePrintPreviews();
    return texte;
}
// The results print ("Imprimer les résultats...", global): each girl on a line of her
// own under her event's heading, with her place, her mark and her points.
void verifierImpression(TFormAthlePleinAirInput &form, const std::map<QString, TAttendu> &attendu)
{
    const QString texte = texteImprime(form.Imprimerlesrsultats1);
    for (const auto &[cle, a] : attendu) {
        SCOPED_TRACE(cle.toStdString());
        const QString titre =
            COMPETITION + QStringLiteral(" - ") + QString::fromUtf8(epreuveDe(cle.section(u'|', 1).toInt()).nom);
        const QString bloc = printedEntry(texte, titre, nomDe(cle.section(u'|', 0, 0)));
        ASSERT_FALSE(bloc.isEmpty()) << texte;
        EXPECT_TRUE(printedAtPlace(bloc, QString::number(a.place))) << bloc;
        EXPECT_TRUE(bloc.contains(a.performance)) << bloc;
        EXPECT_TRUE(bloc.contains(QString::number(a.points) + QStringLiteral(" pts."))) << bloc;
    }
}
// What the platform received of one upload: each girl's place and points by "numec|event" (a team's members and its
// relay's inside the team's part), and each team's place and total by name.
struct TEnvoi {
    std::map<QString, QString> individuels, equipes;
    bool operator==(const TEnvoi &o) const { return individuels == o.individuels && equipes == o.equipes; }
};
void PrintTo(const TEnvoi &e, std::ostream *os)
{
    for (const auto *m : {&e.individuels, &e.equipes})
        for (const auto &[cle, valeur] : *m)
            *os << qPrintable(cle) << "=" << qPrintable(valeur) << " ";
}
void lireIndividuels(const QJsonArray &resultats, std::map<QString, QString> &recus)
{
    for (const QJsonValue v : resultats) {
        const QJsonObject e = resultatPremiereEpreuve(v.toObject());
        const QString cle = v[QStringLiteral("numec")].toString() + u'|' + e[QStringLiteral("id")].toString();
        EXPECT_EQ(recus.count(cle), 0u) << "sent twice: " << cle;
        recus[cle] = e[QStringLiteral("rang")].toString() + u'|' + e[QStringLiteral("pts")].toString();
    }
}
// "Envoyer les résultats sur Tessor..." confirmed.
TEnvoi envoyer(TFormMain &main, TStandIn &standIn, TScriptedDialogService &dialogs)
{
    standIn.reset();
    dialogs.answers = {mrYes};
    dialogs.messages.clear();
    commande(main, "MnuEnvoyerLesResultats")->trigger();
    EXPECT_EQ(dialogs.messages.size(), 2) << dialogs.messages.join(u'\n');
    EXPECT_TRUE(dialogs.messages.value(1).startsWith(QStringLiteral("Les résultats ont été envoyés.")))
        << dialogs.messages.join(u'\n');
    TEnvoi recu;
    for (const QJsonValue r : standIn.requests()) {
        if (!r.toObject().value(QStringLiteral("path")).toString().endsWith(QLatin1String("/set_resultats_generique")))
            continue;
        for (const auto &[nom, valeur] : wsFields(r)) {
            if (nom == QLatin1String("resultats_individuel"))
                lireIndividuels(resultatsJsonArray(valeur), recu.individuels);
            if (nom != QLatin1String("resultats_equipe"))
                continue;
            for (const QJsonValue equipe : resultatsJsonArray(valeur)) {
                lireIndividuels(equipe[QStringLiteral("ind")].toArray(), recu.individuels);
                for (const QJsonValue relais : equipe[QStringLiteral("equipes")].toArray())
                    lireIndividuels(relais[QStringLiteral("ind")].toArray(), recu.individuels);
                const QJsonObject c = resultatPremiereCompetition(equipe[QStringLiteral("equ")].toObject());
                const QString nomEquipe = c[QStringLiteral("equipe")][QStringLiteral("nom")].toString();
                EXPECT_EQ(recu.equipes.count(nomEquipe), 0u) << "sent twice: " << nomEquipe;
                recu.equipes[nomEquipe] =
                    c[QStringLiteral("rang")].toString() + u'|' + c[QStringLiteral("tot_pts")].toString();
            }
        }
    }
    return recu;
}
// What the upload should hold: the marks' places and points, each relay member with her relay's place (by time)
// and points, each team with its place and total.
TEnvoi envoiAttendu(const std::map<QString, TAttendu> &attendu, const std::map<QString, TEquipeAttendue> &equipes)
{
    TEnvoi out;
    for (const auto &[cle, a] : attendu)
        out.individuels[cle] = QString::number(a.place) + u'|' + QString::number(a.points);
    for (const TRelaisCouru &r : RELAYS) {
        int place = 1;
        for (const TRelaisCouru &o : RELAYS)
            place += o.valeur < r.valeur ? 1 : 0;
        for (const char *m : r.membres)
            out.individuels[QLatin1String(m) + u'|' + QString::number(RELAIS)] =
                QString::number(place) + u'|' + QString::number(points(RELAIS, rangee(RELAIS, r.valeur)));
    }
    for (const auto &[association, e] : equipes)
        out.equipes[nomEquipeDe(association)] = QString::number(e.place) + u'|' + QString::number(e.total);
    return out;
}
// "Imprimer les résultats équipes..." (global): each team's heading line holds its place,
// its name and its total, the teams listed by place.
void verifierImpressionEquipes(TFormAthlePleinAirInput &form, const std::map<QString, TEquipeAttendue> &attendu)
{
    const QString texte = texteImprime(form.Imprimerlesrsultatsquipes1);
    const QRegularExpression entete(QStringLiteral("^\\s*(\\d+) (\\S+ \\d+)\\s+(\\d+) pts\\.$"),
                                    QRegularExpression::MultilineOption);
    QStringList lues, attendues;
    for (auto it = entete.globalMatch(texte); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        lues << m.captured(1) + u' ' + m.captured(2) + u' ' + m.captured(3);
    }
    std::vector<std::pair<int, QString>> parPlace;
    for (const auto &[association, e] : attendu)
        parPlace.emplace_back(e.place, QString::number(e.place) + u' ' + nomEquipeDe(association) + u' ' +
                                           QString::number(e.total));
    std::sort(parPlace.begin(), parPlace.end());
    for (const auto &[place, ligne] : parPlace)
        attendues << ligne;
    EXPECT_EQ(lues, attendues) << texte;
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
    QList<TMarqueTapee> marques(std::begin(MARQUES), std::end(MARQUES));

    // ---- the central post: its first start, then the whole day
    int etapes = 0;
    EXPECT_EQ(demarrer(central,
                       [&](TFormMain &main) {
                           // the empty program says what to do first
                           EXPECT_EQ(main.findChild<QLabel *>(QStringLiteral("LabelPremierPas"))->text(),
                                     TFormMain::premierPasText(false, 0));
                           const auto sansErreur = [&] {
                               EXPECT_TRUE(dialogs.messages.filter(QStringLiteral("Erreur")).isEmpty())
                                   << dialogs.messages.join(u'\n');
                               dialogs.messages.clear();
                           };
                           seConnecter(main);
                           ASSERT_EQ(igUtilisateur.data.numec, QStringLiteral("U1"));
                           telecharger(standIn);
                           if (HasFatalFailure())
                               return;
                           sansErreur();
                           inscrire();
                           if (HasFatalFailure())
                               return;
                           formerEquipes(dialogs);
                           if (HasFatalFailure())
                               return;
                           sansErreur();
                           const auto attendu = attendus(marques);
                           {
                               auto form = TFormBase::createForm<TFormAthlePleinAirInput>();
                               for (const TMarqueTapee &m : marques)
                                   taper(*form, m);
                               for (const TRelaisCouru &r : RELAYS)
                                   taper(*form, {r.membres[0], RELAIS, r.tape, r.valeur});
                               EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'\n');
                               verifierGrille(*form, attendu);
                               verifierImpression(*form, attendu);
                               verifierImpressionEquipes(*form, equipesAttendues(marques));
                           }
                           EXPECT_EQ(envoyer(main, standIn, dialogs), envoiAttendu(attendu, equipesAttendues(marques)));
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
    ASSERT_EQ(inscriptionsCentrales.size(), int(marques.size()) + int(std::size(RELAYS)) * 4);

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
                           // the file it wrote named, as the central's hand-over names its own
                           EXPECT_EQ(
                               dialogs.messages.value(dialogs.messages.size() - 1),
                               QStringLiteral("Export des résultats pour le PC Central est terminé : le fichier à "
                                              "emporter sur le poste central est\r\n%1\r\n\r\nSur le poste "
                                              "central, choisissez-le dans « Importer les Résultats depuis un "
                                              "poste Satellite... ».")
                                   .arg(QDir::toNativeSeparators(fichierResultats)));
                           ++etapes;
                       }),
              eStartUpEnd::MainLoopEnded);
    ASSERT_EQ(etapes, 3);
    ASSERT_TRUE(QFileInfo::exists(fichierResultats));

    // ---- the central again: the satellite's results read; E6's new time ranks her anew, nothing lost or doubled
    for (TMarqueTapee &m : marques)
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
                           // her better time gives her team her new points
                           verifierImpressionEquipes(*form, equipesAttendues(marques));
                           ++etapes;
                       }),
              eStartUpEnd::MainLoopEnded);
    ASSERT_EQ(etapes, 4);
    EXPECT_EQ(lignesDe(central, QStringLiteral("SELECT FK_INSCRIPTIONS_ID, FK_COMPETITIONS_ID, FK_EPREUVES_ID FROM "
                                               "INSCRIPTIONS_JOURNEES ORDER BY 1, 2, 3")),
              inscriptionsCentrales);
    // one performance per mark typed, the corrected one the satellite's
    QStringList performances;
    for (const TMarqueTapee &m : marques)
        performances << QLatin1String(m.numec) + u'|' + QString::number(m.valeur);
    for (const TRelaisCouru &r : RELAYS)
        for (const char *m : r.membres)
            performances << QLatin1String(m) + u'|' + QString::number(r.valeur);
    performances.sort();
    QStringList stockees =
        lignesDe(central, QStringLiteral("SELECT NUMEC_ELEVE, VALEUR_RESULTAT FROM RESULTATS WHERE TYPE_RESULTAT = ?"),
                 {SqlInt(TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERFS)});
    stockees.sort();
    EXPECT_EQ(stockees, performances);
}
