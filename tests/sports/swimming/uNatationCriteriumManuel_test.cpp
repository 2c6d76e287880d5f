// A Critérium built by hand from an empty database, as a new organiser does it:
// the structure, its students and the championship's content from the
// platform (one level, "Collège Promotionnel": 50m NL, 50m brasse and
// 4x25m NL), seven swimmers entered from the participants hub with a relay of
// four, heats assigned and times typed in the entry window; then what the
// store, the window, the results print and the upload give, before and after
// the swimmers are given a team. And a content whose names the Critérium
// cannot read, told at download.

#include "core/DataModSGBD.h"
#include "core/aStructures.h"
#include "core/uUtilisateurs.h"
#include "core/uWaitBox.h"
#include "exchange/dmApiRest.h"
#include "exchange/uExportResultats.h"
#include "model/uChampionnats.h"
#include "model/uSportHooks.h"
#include "printing/dmTools.h"
#include "setup/fStructures.h"
#include "setup/uEquipesListe.h"
#include "setup/uParticipants.h"
#include "setup/uParticipantsEquipes.h"
#include "setup/uRelais.h"
#include "sports/swimming/NatationPrintsFixture.h"
#include "sports/swimming/dmNatationCriterium.h"
#include "sports/swimming/fNatationCriteriumInput.h"
#include "sports/swimming/rules/rgNatationAffectations.h"
#include "sports/swimming/rules/rgNatationCriteriumCotations.h"
#include "sports/swimming/rules/rgNatationCriteriumResultats.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"
#include "sports/swimming/uSportNatation.h"
#include "support/EquipeChoisie.h"
#include "support/ModalScript.h"
#include "support/PrintSteps.h"
#include "support/ResultatsJson.h"
#include "support/SportKinds.h"
#include "support/StandIn.h"
#include "support/TestHelpers.h"
#include "ui/cEditors.h"
#include "ui/fModeImpression.h"
#include "ui/uEnvoiResultats.h"
#include "ui/uShellWindows.h"
#include "ui/uSportDispatch.h"
#include "ui/uSportRegistration.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>

// a namespace of its own: the files of this folder share one compilation unit
namespace natationCriteriumManuel {

// The structure's number: telecharger focuses the row that carries it, and the championship calls
// and the relay entries take it as their structure.
const QString S = QStringLiteral("S1");
constexpr int CHAMPIONNAT = 101; // the platform's swimming Critérium
// The three event ids must stay consecutive and in this order, because contenu numbers the events
// it is given NL + i: the list "50m NL", "50m brasse", "4x25m NL" becomes 601, 602, 603.
constexpr int COMP = 501, NL = 601, BRASSE = 602, RELAIS = 603;
const QString COMPETITION = QStringLiteral("Collège Promotionnel");
// The one day of the content: contenu gives it as both start and end of day 1, and choix selects
// day 1 with the same date, so the two have to agree.
const QDate JOUR(2025, 6, 12);

// The first (100 points) and last (1 point) rows of the shipped tables for a
// first-year Benjamin, in that event; a time nearer the first row earns 100.
struct TTable {
    // Times are packed integers, read from the right as two digits of hundredths, two of seconds,
    // then minutes. The comparison works on these numbers, not on elapsed time, and an equal
    // distance gives 100. For 3500 in FILLES_NL, 560 from the first row against 1410 from the last
    // gives 100; for 4500, 1560 against 410 gives 1.
    int premier, dernier;
    int points(int temps) const { return temps - premier <= dernier - temps ? 100 : 1; }
};
// Only the two end rows are kept, so the times in NAGES must stay near one of them. A time slower
// than the last row still gives 1: 10500 in GARCONS_BRASSE is 6900 from the first row and -500
// from the last. In FILLES_BRASSE, 5200 gives 1350 against 5220, hence 100.
constexpr TTable FILLES_NL{2940, 4910}, GARCONS_NL{2790, 4650}, FILLES_BRASSE{3850, 10420}, GARCONS_BRASSE{3600, 10000},
    RELAIS_4_FILLES_NL{5280, 12810};

// The numbers are plain ASCII and are read with QLatin1String; the names carry accents and must go
// through fromUtf8. The flag picks the gender reference that eleves sends, which has to match one
// of the gender and category pairs of contenu.
struct TNageur {
    const char *numec, *nom, *prenom;
    bool fille;
};
// The size of this table is written out elsewhere: telecharger expects "7" students in the store,
// inscrire expects 11 entries (these seven and four relay places), and the print's message speaks
// of 7 swimmers. Adding a row means changing all three.
const TNageur NAGEURS[] = {{"E1", "AUBRY", "Zoé", true},    {"E2", "BLANC", "Léa", true},
                           {"E3", "CARON", "Hugo", false},  {"E4", "DIDIER", "Noé", false},
                           {"E5", "ÉTIENNE", "Inès", true}, {"E6", "FAURE", "Loïc", false},
                           {"E7", "GIRARD", "Anaïs", true}};

// Each swim typed: who, where, the time typed in the grid and the time it stands for.
struct TNage {
    // The points table is chosen by hand for each swim and has to fit both the event and the sex
    // of the swimmer in NAGEURS; nothing here checks that it does.
    const char *numec;
    int epreuve;
    const char *saisie;
    int temps;
    TTable table;
};
// Each swimmer has exactly one individual swim, and the times within an event are all different,
// so no place depends on how ties are settled. Girls and boys are ranked together: in the 50m NL,
// 3300 (E3), 3500 (E1), 4000 (E4) and 4500 (E2) take places 1 to 4.
const TNage NAGES[] = {
    {"E1", NL, "3500", 3500, FILLES_NL},         {"E2", NL, "4500", 4500, FILLES_NL},
    {"E3", NL, "3300", 3300, GARCONS_NL},        {"E4", NL, "4000", 4000, GARCONS_NL},
    {"E5", BRASSE, "4800", 4800, FILLES_BRASSE}, {"E6", BRASSE, "10500", 10500, GARCONS_BRASSE},
    {"E7", BRASSE, "5200", 5200, FILLES_BRASSE},
};
// Four girls in one relay.
const char *const RELAYEUSES[] = {"E1", "E2", "E5", "E7"};
// The test does not choose this name: inscrire only passes the sigle ASA and the number 1 to
// ajouterRelais. It must equal the name the program builds from them, since the relay's row in the
// entry window and its line in the print are both looked up by it.
const QString RELAIS_NOM = QStringLiteral("R - ASA 1");
constexpr const char *RELAIS_SAISIE = "5800";
// Against RELAIS_4_FILLES_NL this is 520 from the first row and 7010 from the last, so the relay
// is worth 100 points.
constexpr int RELAIS_TEMPS = 5800;

// Gives surname, space, first name, the text by which the entry window's rows and the print's
// lines are found. An unknown number gives an empty string instead of a failure here.
QString nomDe(const QString &numec)
{
    for (const TNageur &n : NAGEURS)
        if (numec == QLatin1String(n.numec))
            return QString::fromUtf8(n.nom) + QLatin1Char(' ') + QString::fromUtf8(n.prenom);
    return {};
}

// A time as the platform texts write it: minutes when there are some, seconds and hundredths on two digits.
QString tempsTexte(int t)
{
    // 10500 splits into 1, 5 and 0 and gives 1'05"00; 3500 has no minutes and gives 35"00. Seconds
    // and hundredths are padded, so 5 is written 05.
    const int minutes = t / 10000, secondes = t / 100 % 100, centiemes = t % 100;
    return (minutes > 0 ? QString::number(minutes) + QLatin1Char('\'') : QString()) +
           QStringLiteral("%1\"%2").arg(secondes, 2, 10, QLatin1Char('0')).arg(centiemes, 2, 10, QLatin1Char('0'));
}

// Each swim's expected place (time order in its event, the relay alone in its own) and points.
struct TAttendu {
    // The place and time are compared with the store and the place and points with the window; the
    // upload is compared on all three.
    int place, points, temps;
};
// Keys are "numec|event", the same form as the keys of stockes and the start of the lines built by
// envoyer, so the three can be compared directly. The table holds 11 entries: seven individual
// swims and one for each relay member.
QHash<QString, TAttendu> attendus()
{
    QHash<QString, TAttendu> out;
    for (const TNage &n : NAGES) {
        // The place is one plus the number of strictly faster swims in the same event. For E1 in
        // the 50m NL only E3's 3300 is below 3500, so the place is 2; the swim itself adds nothing
        // because its time is not below itself.
        int place = 1;
        for (const TNage &o : NAGES)
            place += o.epreuve == n.epreuve && o.temps < n.temps ? 1 : 0;
        out.insert(QLatin1String(n.numec) + QLatin1Char('|') + QString::number(n.epreuve),
                   {place, n.table.points(n.temps), n.temps});
    }
    // The relay has one time, but it counts as a result of each of its four members, all with
    // place 1 and the same points.
    for (const char *numec : RELAYEUSES)
        out.insert(QLatin1String(numec) + QLatin1Char('|') + QString::number(RELAIS),
                   {1, RELAIS_4_FILLES_NL.points(RELAIS_TEMPS), RELAIS_TEMPS});
    return out;
}

// Used for the gender in both the content and the students. The ids passed must agree between the
// two: 2 goes with "Fille" and 1 with "Garçon" in contenu as in eleves.
QJsonObject ref(int id, const char *libelle, const char *court)
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("libelle"), QString::fromUtf8(libelle)},
            {QStringLiteral("libelle_court"), QString::fromUtf8(court)}};
}

// The championship's content: one competition, its events for first-year Benjamins of both sexes, one day.
QJsonObject contenu(const QString &competition, const QStringList &epreuves)
{
    // The same category id and labels are given to each student in eleves; they are what ties the
    // students to the events below.
    const QJsonObject categorie{{QStringLiteral("id"), 1},
                                {QStringLiteral("libelle"), QStringLiteral("B1")},
                                {QStringLiteral("libelle_long"), QStringLiteral("Benjamins 1")}};
    // One pair for each sex, and the whole array goes into every event, so girls and boys can be
    // entered in all of them.
    const QJsonArray paires{QJsonObject{{QStringLiteral("id"), 11},
                                        {QStringLiteral("libelle_court"), QStringLiteral("B1F")},
                                        {QStringLiteral("genre"), ref(2, "Fille", "F")},
                                        {QStringLiteral("categorie"), categorie}},
                            QJsonObject{{QStringLiteral("id"), 12},
                                        {QStringLiteral("libelle_court"), QStringLiteral("B1G")},
                                        {QStringLiteral("genre"), ref(1, "Garçon", "G")},
                                        {QStringLiteral("categorie"), categorie}}};
    const QJsonObject journee{
        {QStringLiteral("numero"), 1},
        {QStringLiteral("date_debut"), JOUR.toString(QStringLiteral("yyyyMMdd"))},
        {QStringLiteral("date_fin"), JOUR.toString(QStringLiteral("yyyyMMdd"))},
        {QStringLiteral("localisation"), QJsonObject{{QStringLiteral("id"), 71},
                                                     {QStringLiteral("adresse"), QStringLiteral("Piscine de l'Île")},
                                                     {QStringLiteral("code_postal"), QStringLiteral("94000")},
                                                     {QStringLiteral("ville"), QStringLiteral("Créteil")}}}};
    QJsonArray liste;
    for (int i = 0; i < epreuves.size(); ++i) {
        // The event's name alone decides its group: a name starting with "4x" goes in RELAIS, any
        // other in NAGES. With the first test's list, only the third event is a relay.
        const bool relais = epreuves[i].startsWith(QLatin1String("4x"));
        // The id follows the position in the list, so the order in which a test writes its events
        // decides which constant each one answers to.
        liste.append(QJsonObject{
            {QStringLiteral("id"), NL + i},
            {QStringLiteral("nom"), epreuves[i]},
            {QStringLiteral("groupe"),
             QJsonObject{{QStringLiteral("id"), relais ? 3 : 1},
                         {QStringLiteral("nom"), relais ? QStringLiteral("RELAIS") : QStringLiteral("NAGES")}}},
            {QStringLiteral("genre_categories"), paires},
            {QStringLiteral("journees"), QJsonArray{journee}}});
    }
    // The content is wrapped in a successful status reply. The list of sub-championships is
    // present but empty.
    return wsStatus(
        0, QStringLiteral("OK"),
        {{QStringLiteral("competitions"), QJsonArray{QJsonObject{{QStringLiteral("competition_id"), COMP},
                                                                 {QStringLiteral("competition_nom"), competition},
                                                                 {QStringLiteral("epreuves"), liste}}}},
         {QStringLiteral("ss_championnats"), QJsonArray{}}});
}

// The structure's students as the platform gives them: one association, first-year Benjamins.
QJsonObject eleves()
{
    QJsonArray items;
    for (const TNageur &n : NAGEURS) {
        const QString numec = QLatin1String(n.numec);
        // The association's number AS1 and sigle ASA are reused by inscrire to make the relay and
        // by the first test to make the team, so they must stay the same in all three. The licence
        // id is 7000 plus the number of students already in the array: 7000 for E1, 7006 for E7.
        items.append(QJsonObject{
            {QStringLiteral("numec"), numec},
            {QStringLiteral("nom"), QString::fromUtf8(n.nom)},
            {QStringLiteral("prenom_usuel"), QString::fromUtf8(n.prenom)},
            {QStringLiteral("date_naissance"), QStringLiteral("20130304")},
            {QStringLiteral("association"), QJsonObject{{QStringLiteral("numec"), QStringLiteral("AS1")},
                                                        {QStringLiteral("nom"), QStringLiteral("AS du collège Arago")},
                                                        {QStringLiteral("ville"), QStringLiteral("Créteil")},
                                                        {QStringLiteral("sigle"), QStringLiteral("ASA")}}},
            {QStringLiteral("etablissement"), QJsonObject{{QStringLiteral("numec"), QStringLiteral("ETB001")},
                                                          {QStringLiteral("nom"), QStringLiteral("Collège Arago")},
                                                          {QStringLiteral("ville"), QStringLiteral("Créteil")},
                                                          {QStringLiteral("code_rne"), QStringLiteral("0940001X")}}},
            {QStringLiteral("genre"), n.fille ? ref(2, "Fille", "F") : ref(1, "Garçon", "G")},
            {QStringLiteral("licence"), QJsonObject{{QStringLiteral("id"), 7000 + int(items.size())},
                                                    {QStringLiteral("numero"), QStringLiteral("L") + numec}}},
            {QStringLiteral("categories"),
             QJsonArray{QJsonObject{{QStringLiteral("id"), 1},
                                    {QStringLiteral("sport_id"), 58},
                                    {QStringLiteral("libelle"), QStringLiteral("B1")},
                                    {QStringLiteral("libelle_long"), QStringLiteral("Benjamins 1")}}}}});
    }
    return {{QStringLiteral("member"), QStringLiteral("eleves")}, {QStringLiteral("items"), items}};
}

class NatationCriteriumManuel : public TWebServiceTest {
protected:
    // The program is handed the address of this wait box in SetUp, so TearDown has to take it back
    // before the fixture is destroyed.
    TNullWaitBox box;
    TSportDispatch dispatch;
    TShellWindows shell;

    void SetUp() override
    {
        TWebServiceTest::SetUp();
        setWaitBox(&box);
        // 58 is also the sport_id carried by the students' category in eleves.
        connectStandInUser(kf_Natation, 58);
        registerResultatsUploads(dispatch);
        // The registration object is local, but it fills the fixture's dispatch and shell and the
        // global hooks and builders. The globals outlive the test, which is why TearDown empties
        // them.
        TSportRegistration r{dispatch, shell, sportHooks(), exportResultatsBuilders()};
        registerSportNatation(r);
        installShippedReports();
    }
    void TearDown() override
    {
        // Previews are closed while everything is still registered. The picker is a local object
        // of the test body and no longer exists at this point, so the global pointer to it has to
        // be dropped. The base TearDown comes last, mirroring SetUp, which runs its base first.
        closePrintPreviews();
        setEquipesPicker(nullptr);
        sportHooks().clear();
        exportResultatsBuilders().clear();
        resetCurrentChampionnat();
        setWaitBox(nullptr);
        resetUtilisateur();
        TWebServiceTest::TearDown();
    }

    // The structure and its students, then the championship and its content, from the platform.
    void telecharger(const QJsonObject &content)
    {
        // The steps build on each other: the structure list gives the window a row to focus, the
        // import needs that row, and the content is asked for a championship that the previous
        // call listed. The ASSERT macros leave the enclosing function with a plain return, so this
        // helper has to stay void.
        ASSERT_TRUE(dataModuleApiRest().sw_GetStructure_List());
        // The reply has to be in place before importElevesStructure asks for it.
        standIn().pages(QStringLiteral("sw_get_eleve_list"), eleves());
        {
            auto structures = TFormBase::createForm<TFormStructures>();
            structures->fillData();
            // The import takes no argument; the focused row is how the structure is chosen. If no
            // row had the number S, the focus would not be set here, and the count of students
            // after the block is there to catch a wrong import.
            for (PVirtualNode n = structures->vstListe->GetFirst(); n; n = structures->vstListe->GetNext(n))
                if (TVirtualStringTree::GetNodeData<rStructure>(n)->numec == S)
                    structures->vstListe->SetFocusedNode(n);
            structures->importElevesStructure();
        }
        ASSERT_EQ(queryRows(QStringLiteral("SELECT COUNT(*) FROM ELEVES")), QStringList{QStringLiteral("7")});
        // Both tests look at the messages right after this helper, so only what the championship
        // and its content say may remain in the list.
        dialogs.messages.clear(); // the import's closing line
        ASSERT_TRUE(dataModuleApiRest().sw_GetChampionnat_List(S));
        standIn().answer(QStringLiteral("sw_get_championnat_content"), content);
        ASSERT_TRUE(dataModuleApiRest().sw_GetChampionnat_Content(S, CHAMPIONNAT, false))
            << FGlobalErrorText.toStdString();
        // The championship can be selected only once it is in the store. The sport checked just
        // after is what makes the windows and the upload below the Critérium's own.
        ASSERT_TRUE(igCurrentChampionnat.setSelectedChampionnat(CHAMPIONNAT, S));
        ASSERT_EQ(igCurrentChampionnat.getChampionnatSport(), cs_NatationCriterium);
    }

    // A hub's or an entry window's choice of one event of the competition, on the day.
    template <class TChoix> static void choix(TChoix &s, int epreuve, const QString &nom)
    {
        // A template because the hub and the entry window have different selection types; all it
        // needs is that both have these competition, event and day members. The relay flag is
        // derived from the event id, so a caller cannot set the two at odds.
        s.competition.id = COMP;
        s.competition.nom = COMPETITION;
        s.competition.is_relais = epreuve == RELAIS;
        s.epreuve.id = epreuve;
        s.epreuve.nom = nom;
        s.journee.numero = 1;
        s.journee.date_debut = TDateTime::fromDate(JOUR);
    }
    static void contexte(TParticipantsHub &hub, int epreuve, const QString &nom)
    {
        choix(hub.selectIdentifiants, epreuve, nom);
    }

    // Every swimmer entered from the hub, the relay made and its four members put in it, the heats assigned.
    void inscrire()
    {
        // The hub's selection is shared state: tryToAdd_Inscription receives only the swimmer, so
        // contexte must have set the event before each call.
        TParticipantsHub hub;
        QStringList feedback;
        for (const TNage &n : NAGES) {
            contexte(hub, n.epreuve, n.epreuve == NL ? QStringLiteral("50m NL") : QStringLiteral("50m brasse"));
            ASSERT_TRUE(hub.tryToAdd_Inscription(QLatin1String(n.numec), &feedback).status)
                << feedback.join(u'\n').toStdString();
        }
        // The hub moves to the relay event before the relay is made, and stays on it while the
        // four members are entered.
        contexte(hub, RELAIS, QStringLiteral("4x25m NL"));
        TRelaisListe relais(hub.inscriptions(), COMP, RELAIS, COMPETITION, QStringLiteral("4x25m NL"));
        relais.fillData();
        // An empty text means the relay was made; otherwise the text would show in the failure.
        ASSERT_EQ(relais.ajouterRelais(QStringLiteral("AS1"), QStringLiteral("ASA"), 1), QString());
        ASSERT_EQ(relais.rows.size(), 1);
        const rRelaisLigne ligne = relais.rows[0];
        for (const char *numec : RELAYEUSES) {
            // A member is added in two steps: first an entry in the relay event, then the link of
            // that entry to the relay. The second step needs the inscription returned by the
            // first, so they cannot be swapped.
            const recTryToAdd_Inscription r = hub.tryToAdd_Inscription(QLatin1String(numec), &feedback);
            ASSERT_TRUE(r.status) << feedback.join(u'\n').toStdString();
            TParticipantsEquipes(hub, nullptr)
                .tryToAdd_Relais(QLatin1String(numec), S, COMP, RELAIS, 1, ligne.relai.identifiant, r.inscription,
                                 nullptr, ligne.relai.nom, EMPTY_INT_ID, &feedback);
        }
        // The entries are loaded again through a new list, so the count checks what was really
        // recorded: seven individual entries and four relay members make 11.
        auto l = TInscriptions::createForCurrentChampionnat();
        ASSERT_EQ(l->count(), 11);
        // Assigned once, after the last entry, so that the whole list of 11 is covered.
        ASSERT_TRUE(TMultiAffectation::setAffectations(*l, -9999, -9999, -9999, 1, nullptr, false));
    }

    // The entry window on one event.
    static void choisir(TFormNatationCriteriumInput &form, int epreuve, const QString &nom)
    {
        // Setting the selection only changes the data the window holds; refreshData is what brings
        // the chosen event into the grid.
        choix(form.selectIdentifiants(), epreuve, nom);
        form.adaptButtonCaption();
        form.refreshData();
    }
    // Compares the whole description and returns the first match, or null when the event shown has
    // no such row.
    static PVirtualNode ligne(TFormNatationCriteriumInput &form, const QString &description)
    {
        for (PVirtualNode n = form.vstListe->GetFirst(); n; n = form.vstListe->GetNext(n))
            if (form.row(n)->description == description)
                return n;
        return nullptr;
    }
    // Goes through the grid's real editor, so the value passes by the same path as a typed one:
    // open the cell, write into the editor's line edit, then end the edit, which commits it. The
    // cast checks that the column uses an editor with a line edit.
    static void taper(TFormNatationCriteriumInput &form, const QString &description, const QString &valeur)
    {
        PVirtualNode n = ligne(form, description);
        ASSERT_TRUE(n) << description.toStdString();
        ASSERT_TRUE(form.vstListe->EditNode(n, nc_Performance));
        auto link = std::dynamic_pointer_cast<TPropertyEditLink>(form.vstListe->EditLink());
        ASSERT_TRUE(link && link->edit());
        link->edit()->setText(valeur);
        ASSERT_TRUE(form.vstListe->EndEditNode());
    }
    // A missing row gives an empty text, so the comparison in the test fails with a readable
    // message instead of using a null node.
    static QString cellule(TFormNatationCriteriumInput &form, const QString &description, int column)
    {
        PVirtualNode n = ligne(form, description);
        return n ? form.vstListe->OnGetText(form.vstListe, n, column) : QString();
    }

    // The heat places and times the store holds, by "numec|event".
    static QHash<QString, QPair<int, int>> stockes()
    {
        QHash<QString, QPair<int, int>> out;
        for (const QString &row : queryRows(
                 QStringLiteral("SELECT P.NUMEC_ELEVE, P.EPREUVE_ID, P.VALEUR_RESULTAT, C.VALEUR_RESULTAT FROM "
                                "RESULTATS P JOIN RESULTATS C ON C.NUMEC_ELEVE = P.NUMEC_ELEVE AND C.EPREUVE_ID = "
                                "P.EPREUVE_ID AND C.COMPETITION_ID = P.COMPETITION_ID WHERE P.TYPE_RESULTAT = ? AND "
                                "C.TYPE_RESULTAT = ?"),
                 {SqlInt(TYPE_RESULTAT_NATATION_INT_SERIE_PERFS), SqlInt(TYPE_RESULTAT_NATATION_INT_SERIE_PLACE)})) {
            const QStringList f = row.split(u'|');
            // The query returns the time before the place, but the pair holds the place first,
            // hence f[3] before f[2].
            out.insert(f[0] + u'|' + f[1], {f[3].toInt(), f[2].toInt()});
        }
        return out;
    }

    // The results upload: the level's request, its individual results as "numec|event|time|rank|points", sorted.
    QStringList envoyer(QString &equipes)
    {
        standIn().reset();
        dialogs.messages.clear();
        EXPECT_TRUE(dispatch.upload(cs_NatationCriterium)) << FGlobalErrorText.toStdString();
        QStringList individuels;
        int requetes = 0;
        for (const QJsonValue r : standIn().requests()) {
            if (!r.toObject()
                     .value(QStringLiteral("path"))
                     .toString()
                     .endsWith(QLatin1String("/set_resultats_generique")))
                continue;
            // The three events belong to one competition, so they are expected together in a
            // single request.
            ++requetes;
            QString description, texte;
            for (const auto &[name, value] : wsFields(r)) {
                if (name == QLatin1String("description"))
                    description = value;
                else if (name == QLatin1String("resultats_individuel"))
                    texte = value;
                else if (name == QLatin1String("resultats_equipe"))
                    equipes = value;
            }
            // The level is sent in capitals without accents, unlike the competition's name in the
            // content.
            EXPECT_EQ(description, QStringLiteral("COLLEGE PROMOTIONNEL"));
            for (const QJsonValue v : resultatsJsonArray(texte)) {
                // Only the first event of each item is read. A swimmer with two swims must
                // therefore come as two items: E1 is expected once for 601 and once for 603.
                const QJsonObject e = resultatPremiereEpreuve(v.toObject());
                individuels << v[QStringLiteral("numec")].toString() + u'|' + e[QStringLiteral("id")].toString() +
                                   u'|' + e[QStringLiteral("valeur")].toString() + u'|' +
                                   e[QStringLiteral("rang")].toString() + u'|' + e[QStringLiteral("pts")].toString();
            }
        }
        EXPECT_EQ(requetes, 1) << "one level swam";
        individuels.sort();
        return individuels;
    }
    // The lines have the form envoyer builds: E1 in the 50m NL gives E1|601|35"00|2|100 and E6 in
    // the breaststroke E6|602|1'05"00|3|1. Both lists are sorted, since a QHash has no order of
    // its own.
    static QStringList individuelsAttendus()
    {
        QStringList out;
        const auto a = attendus();
        for (auto it = a.cbegin(); it != a.cend(); ++it)
            out << it.key() + u'|' + tempsTexte(it->temps) + u'|' + QString::number(it->place) + u'|' +
                       QString::number(it->points);
        out.sort();
        return out;
    }

    // "Impression des résultats..." with the "Globale" layout.
    static void imprimerResultats(TFormNatationCriteriumInput &form)
    {
        // The answer has to be scripted before the click, because the click opens a modal dialog
        // and does not return until it is closed. Nothing remaining afterwards proves that the
        // layout was really asked for.
        ModalScript globale({layout(mi_Global)});
        form.printResultatsClick();
        EXPECT_EQ(globale.remaining(), 0);
    }
};

TEST_F(NatationCriteriumManuel, ResultsOfSwimmersEnteredByHandArePrintedAndSent)
{
    telecharger(
        contenu(COMPETITION, {QStringLiteral("50m NL"), QStringLiteral("50m brasse"), QStringLiteral("4x25m NL")}));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << "names the Critérium reads: nothing to say\n"
                                            << dialogs.messages.join(u'\n').toStdString();
    inscrire();

    // the times typed in the entry window, event by event; each row shows its place and points
    const auto attendu = attendus();
    {
        auto form = TFormBase::createForm<TFormNatationCriteriumInput>();
        const std::pair<int, QString> epreuves[] = {{NL, QStringLiteral("50m NL")},
                                                    {BRASSE, QStringLiteral("50m brasse")},
                                                    {RELAIS, QStringLiteral("4x25m NL")}};
        // All events are typed first and read back in a second loop. Selecting each event again
        // reloads the grid, so what is checked is what was kept, not what the editor left on
        // screen.
        for (const auto &[epreuve, nom] : epreuves) {
            choisir(*form, epreuve, nom);
            ASSERT_TRUE(form->mode().has_value()) << nom.toStdString();
            for (const TNage &n : NAGES)
                if (n.epreuve == epreuve)
                    taper(*form, nomDe(QLatin1String(n.numec)), QLatin1String(n.saisie));
            // The relay is one row under its own name, so its time is typed once and not for each
            // member.
            if (epreuve == RELAIS)
                taper(*form, RELAIS_NOM, QLatin1String(RELAIS_SAISIE));
        }
        for (const auto &[epreuve, nom] : epreuves) {
            choisir(*form, epreuve, nom);
            for (const TNage &n : NAGES) {
                if (n.epreuve != epreuve)
                    continue;
                const TAttendu &a = attendu.value(QLatin1String(n.numec) + u'|' + QString::number(epreuve));
                const QString nageur = nomDe(QLatin1String(n.numec));
                EXPECT_EQ(cellule(*form, nageur, nc_Place), QString::number(a.place)) << n.numec;
                // The cell has the points on its last line, after the time; for E1 it must end
                // with a line break and "100 pts".
                EXPECT_TRUE(cellule(*form, nageur, nc_Performance).endsWith(QStringLiteral("\r\n%1 pts").arg(a.points)))
                    << n.numec << " " << cellule(*form, nageur, nc_Performance).toStdString();
            }
        }
        EXPECT_EQ(cellule(*form, RELAIS_NOM, nc_Place), QStringLiteral("1"));
        EXPECT_TRUE(cellule(*form, RELAIS_NOM, nc_Performance)
                        .endsWith(QStringLiteral("\r\n%1 pts").arg(RELAIS_4_FILLES_NL.points(RELAIS_TEMPS))));

        // the store holds the same places and times
        const auto stockees = stockes();
        // The 11 expected entries include the four relay members, so this also checks that the
        // single time typed on the relay's row was stored for each of them.
        for (auto it = attendu.cbegin(); it != attendu.cend(); ++it)
            EXPECT_EQ(stockees.value(it.key()), qMakePair(it->place, it->temps)) << it.key().toStdString();

        // no team: the results print says why it has none and how to give one, and shows no blank page
        dialogs.messages.clear();
        // The window is still open with all its times; the only thing lacking is a team, which is
        // what the message must say.
        imprimerResultats(*form);
        EXPECT_EQ(openPrintPreviews(), 0);
        ASSERT_EQ(dialogs.messages.size(), 1);
        // The message counts swimmers, not entries: 7, although the championship has 11 entries.
        EXPECT_TRUE(dialogs.messages[0].startsWith(
            QStringLiteral("Aucune équipe à imprimer : les résultats du Critérium classent les équipes des "
                           "associations, et les 7 nageurs inscrits n'ont pas d'équipe.\r\n")))
            << dialogs.messages[0].toStdString();
        EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("« Gestion des équipes... »")));
    }

    // every swim is still each swimmer's result: the upload sends them all
    QString equipes;
    // envoyer fills the team text through its reference argument, so it must run before the next
    // line reads it. "[]" shows that the field was sent with an empty list; an absent field would
    // leave the string empty.
    EXPECT_EQ(envoyer(equipes), individuelsAttendus());
    EXPECT_EQ(equipes, QStringLiteral("[]"));
    EXPECT_TRUE(dialogs.messages.filter(QStringLiteral("Aucun résultat")).isEmpty())
        << dialogs.messages.join(u'\n').toStdString();

    // as the print says: the association's team made, then given to each entry
    TEquipesListe liste;
    liste.initAssociationEquipe(QStringLiteral("AS1"), QStringLiteral("ASA"));
    ASSERT_EQ(liste.ajouter(1), QString());
    ASSERT_EQ(liste.rows.size(), 1);
    // Plays the organiser's choice in the team picker. The program keeps a pointer to it, so it
    // has to live as long as teams are being given.
    TEquipeChoisie picker;
    picker.equipe = {liste.rows[0].equipe.identifiant, liste.rows[0].equipe.nom, EMPTY_INT_ID};
    setEquipesPicker(&picker);
    {
        TParticipantsHub hub;
        // The entries are copied out of the hub's list before the loop, because each choixEquipe
        // changes them and asks for a reload; the loop then does not depend on a list that is
        // being modified.
        QVector<rInscription> entrees;
        for (int i = 0; i < hub.inscriptions()->count(); ++i)
            entrees << hub.inscriptions()->item(i)->data;
        ASSERT_EQ(entrees.size(), 11);
        // One answer for each relay entry, so the number must follow the size of RELAYEUSES.
        dialogs.answers = QList<int>(4, mrYes); // each relay member keeps the relay
        for (const rInscription &r : entrees)
            EXPECT_EQ(TParticipantsEquipes(hub, nullptr).choixEquipe(&r), pr_Recharger)
                << r.eleve.numec_eleve.toStdString();
    }

    // a team of three events cannot be ranked: it prints unranked with the points of what it swam, its
    // best six individual swims and its relay
    std::vector<int> points;
    for (const TNage &n : NAGES)
        points.push_back(n.table.points(n.temps));
    // Sorted from highest to lowest, the points are 100 four times and 1 three times. The best six
    // make 402, and the relay's 100 brings the total to 502. Taking begin() + 6 needs at least six
    // swims in NAGES.
    std::sort(points.rbegin(), points.rend());
    const int total = std::accumulate(points.begin(), points.begin() + 6, 0) + RELAIS_4_FILLES_NL.points(RELAIS_TEMPS);
    {
        auto form = TFormBase::createForm<TFormNatationCriteriumInput>();
        // Only the 50m NL is selected, yet the breaststroke and the relay are checked below too:
        // the print covers the whole competition, not the event on screen.
        choisir(*form, NL, QStringLiteral("50m NL"));
        dialogs.messages.clear();
        imprimerResultats(*form);
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'\n').toStdString();
        EXPECT_EQ(openPrintPreviews(), 1);
        // The text is taken from the pages prepared in the report module, not from the preview
        // window.
        const QString texte = natationPdfTexte(DataModuleNatationCriterium().report.preparedPages());
        const QStringList lignes = texte.split(u'\n');
        // Returns the first line that contains all the parts, in whatever order they stand, or an
        // empty string. Asking for them together proves they are on the same line and not merely
        // somewhere in the print.
        const auto ligneAvec = [&](const QStringList &parts) {
            for (const QString &l : lignes)
                if (std::all_of(parts.begin(), parts.end(), [&](const QString &p) { return l.contains(p); }))
                    return l;
            return QString();
        };
        EXPECT_TRUE(texte.contains(QStringLiteral("COLLEGE PROMOTIONNEL"))) << texte.toStdString();
        EXPECT_FALSE(ligneAvec({QStringLiteral("N.C"), picker.equipe.nom + QStringLiteral(" (incomplète)"),
                                QStringLiteral("%1 pts").arg(total)})
                         .isEmpty())
            << texte.toStdString();
        // six individual swims, each with its points, and the relay with its members
        int individuelles = 0;
        for (const TNage &n : NAGES) {
            const QString epreuve = n.epreuve == NL ? QStringLiteral("50m NL") : QStringLiteral("50m brasse");
            const QString l = ligneAvec({nomDe(QLatin1String(n.numec)), COMPETITION + QStringLiteral(" - ") + epreuve});
            if (l.isEmpty())
                continue;
            // Seven swims were made and the team keeps six, so one must be missing. E2, E4 and E6
            // all have 1 point, so which of them is left out is not fixed; the test counts the
            // lines and does not name the absent swimmer.
            ++individuelles;
            EXPECT_TRUE(l.contains(QStringLiteral(" - %1 pts - ").arg(n.table.points(n.temps)))) << l.toStdString();
        }
        EXPECT_EQ(individuelles, 6);
        EXPECT_FALSE(ligneAvec({COMPETITION + QStringLiteral(" - 4x25m NL")}).isEmpty());
        EXPECT_FALSE(
            ligneAvec({QStringLiteral("%1 pts - ").arg(RELAIS_4_FILLES_NL.points(RELAIS_TEMPS)), RELAIS_NOM}).isEmpty())
            << texte.toStdString();
        // The four are looked for as relay members, so E2 must be found here even if her
        // individual swim is the one left out above.
        for (const char *numec : RELAYEUSES)
            EXPECT_FALSE(ligneAvec({nomDe(QLatin1String(numec)) + QStringLiteral(" (F)")}).isEmpty()) << numec;
    }

    // and the upload still sends every swim as its swimmer's, the unranked team in no team text
    EXPECT_EQ(envoyer(equipes), individuelsAttendus());
    EXPECT_EQ(equipes, QStringLiteral("[]"));
}

// A content whose competition and events the Critérium cannot read is still written, and the download
// says at once which names are expected and what to do.
TEST_F(NatationCriteriumManuel, NamesTheCriteriumCannotReadAreToldAtDownload)
{
    // The competition's name and the first event's name are both unreadable, while the second
    // event's is readable. telecharger itself still requires the download to succeed and the sport
    // to be the Critérium.
    telecharger(
        contenu(QStringLiteral("Benjamins"), {QStringLiteral("50 m nage libre"), QStringLiteral("50m brasse")}));
    ASSERT_EQ(dialogs.messages.size(), 1);
    // Both events are passed, the readable one too, because each is a pair with its competition
    // and that name is not understood. The expected text comes from the program's own function, so
    // the three checks that follow verify what it actually names.
    EXPECT_EQ(dialogs.messages[0],
              natationCriteriumLibellesIncompris({{QStringLiteral("Benjamins"), QStringLiteral("50 m nage libre")},
                                                  {QStringLiteral("Benjamins"), QStringLiteral("50m brasse")}}));
    EXPECT_TRUE(dialogs.messages[0].contains(natationCriteriumNiveauInconnu(QStringLiteral("Benjamins"))));
    EXPECT_TRUE(dialogs.messages[0].contains(natationCriteriumEpreuveInconnue(QStringLiteral("50 m nage libre"))));
    EXPECT_FALSE(dialogs.messages[0].contains(QStringLiteral("« 50m brasse »"))) << "a stroke it reads";
    EXPECT_EQ(queryRows(QStringLiteral("SELECT COUNT(*) FROM COMPETITIONS WHERE ID = ?"), {SqlInt(COMP)}),
              QStringList{QStringLiteral("1")});
}

} // namespace natationCriteriumManuel
