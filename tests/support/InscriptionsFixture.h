/*
 * Builds the data of championship tests in two ways: as rows written to the test database, or as
 * an entry list held in memory. On the database side the calls build on one another: SetUp()
 * writes the reference rows, championnat() makes a championship current, epreuve() reads that
 * current sport, and eleve() records the licence that inscrire() looks up. Both ways change the
 * global igCurrentChampionnat, so code under test that reads it sees the chosen kind. A failed
 * ASSERT_TRUE leaves only the helper it stands in; the test that called it goes on.
 */
#pragma once
// A fresh database with one structure, a championship of a chosen kind made
// current, and helpers that write its competitions, events, days, students,
// entries, teams, relays and result values through the data-access units.

#include "core/aAssociations.h"
#include "core/aCategories.h"
#include "core/aChampionnats.h"
#include "core/aCompetitions.h"
#include "core/aEleves.h"
#include "core/aEpreuves.h"
#include "core/aGenreCategories.h"
#include "core/aGenres.h"
#include "core/aGroupes.h"
#include "core/aInscriptions.h"
#include "core/aJournees.h"
#include "core/aLocalisations.h"
#include "core/aModeSports.h"
#include "core/aNiveau.h"
#include "core/aResultats.h"
#include "core/aSports.h"
#include "core/aStructures.h"
#include "core/aTypeSports.h"
#include "model/uInscriptions.h"
#include "support/ChampionnatTest.h"
#include "support/CurrentKind.h"

#include <QDate>
#include <QHash>

class TInscriptionsTest : public TChampionnatTest {
protected:
    const QString S = QStringLiteral("S1");
    // Default ID of championnat(), epreuve() and resultatChampionnat(); a test with a second
    // championship must pass another ID to all three.
    static constexpr int CHAMPIONNAT = 10;
    enum { GENRE_G = 1, GENRE_F = 2 };
    // SetUp() stores the categories under these IDs, and paire() builds its own IDs from them.
    enum { CAT_B = 1, CAT_M = 2, CAT_C = 3, CAT_J = 4, CAT_B2 = 5, CAT_M2 = 6 };
    // Licence ID by student numec, filled by eleve() and read by inscrire(); its size also numbers
    // the next licence.
    QHash<QString, int> licences;

    void SetUp() override
    {
        // The base class prepares the test first, as the inserts below need its database. A fatal
        // failure in here makes GoogleTest skip the test body.
        TChampionnatTest::SetUp();
        ASSERT_TRUE(insertOrUpdateStructure(S, QStringLiteral("Structure"), QStringLiteral("SD"), QString(), QString(),
                                            QString()));
        ASSERT_TRUE(insertOrUpdateNiveau(1, QStringLiteral("Départemental")));
        ASSERT_TRUE(insertOrUpdateGenre(GENRE_G, QStringLiteral("Garçon"), QStringLiteral("G")));
        ASSERT_TRUE(insertOrUpdateGenre(GENRE_F, QStringLiteral("Fille"), QStringLiteral("F")));
        // Only the first element spells out std::pair: it fixes the list's type, to which the
        // other braces then convert.
        for (auto [id, label] :
             {std::pair{CAT_B, "B"}, {CAT_M, "M"}, {CAT_C, "C"}, {CAT_J, "J"}, {CAT_B2, "B2"}, {CAT_M2, "M2"}})
            ASSERT_TRUE(insertOrUpdateCategorie(id, QLatin1String(label), QLatin1String(label)));
        ASSERT_TRUE(
            insertOrUpdateLocalisation(1, QStringLiteral("Stade"), QStringLiteral("35000"), QStringLiteral("Rennes")));
        for (auto [numec, sigle] : {std::pair{"AS1", "ASA"}, {"AS2", "ASB"}})
            ASSERT_TRUE(insertOrUpdateAssociation(QLatin1String(numec),
                                                  QStringLiteral("Association ") + QLatin1String(sigle),
                                                  QStringLiteral("Rennes"), QLatin1String(sigle)));
    }

    // A championship of that kind for the structure, made current.
    void championnat(eChampionnatSports kind, int id = CHAMPIONNAT)
    {
        // The championship's ID serves for its mode too, and for its type if the kind has one: ID
        // 10 gives mode 10 and type 10, or type 0 when the type label is empty. Two championships
        // with different IDs thus keep separate modes.
        const TKindLabels l = kindLabels(kind);
        ASSERT_TRUE(insertOrUpdateSport(l.sport, QStringLiteral("Sport")));
        ASSERT_TRUE(insertOrUpdateModeSport(id, QString::fromUtf8(l.mode)));
        int type = 0;
        if (*l.type) {
            type = id;
            ASSERT_TRUE(insertOrUpdateTypeSport(type, QString::fromUtf8(l.type)));
        }
        const QString titre = *l.titre ? QString::fromUtf8(l.titre) : QStringLiteral("Championnat");
        ASSERT_TRUE(insertOrUpdateChampionnat(id, titre, l.sport, id, 1, type));
        ASSERT_TRUE(insertOrUpdateStructureChampionnat(S, id));
        setCurrentKind(kind, id, S);
        // Set after setCurrentKind(), so that the global ends up with the very title stored in the
        // row.
        igCurrentChampionnat.data.titre = titre;
    }

    // A competition with one event on day 1 (or the day given), its group in
    // the current sport and its genre-category pairs ("BF"...: category|genre).
    void epreuve(int competition, const QString &competitionNom, int epreuve, const QString &epreuveNom,
                 const QString &groupe = QString(), int journee = 1, const QDate &date = QDate(2025, 5, 14),
                 int championnatId = CHAMPIONNAT)
    {
        // Needs championnat() first, since the group is tied to the current championship's sport,
        // even when championnatId names another one. Event 3 gets group 103; an empty groupe
        // writes none. The date does not follow journee: day 2 stays on 14 May 2025 unless a date
        // is given.
        ASSERT_TRUE(insertOrUpdateCompetition(competition, competitionNom, championnatId));
        ASSERT_TRUE(insertOrUpdateStructureCompetition(S, championnatId, competition));
        ASSERT_TRUE(insertOrUpdateEpreuve(epreuve, epreuveNom));
        if (!groupe.isEmpty()) {
            const int g = 100 + epreuve;
            ASSERT_TRUE(insertOrUpdateGroupe(g, groupe));
            ASSERT_TRUE(insertOrUpdateSportEpreuveGroupe(igCurrentChampionnat.data.sport.identifiant, epreuve, g));
        }
        const TDateTime day = TDateTime::fromDate(date);
        ASSERT_TRUE(insertOrUpdateJournee(journee, day, day, S, epreuve, competition, 1));
    }

    void paire(int competition, int epreuve, int categorie, int genre)
    {
        // Category in the tens, genre in the units: CAT_M with GENRE_F gives 22, labelled "P22".
        // IDs stay distinct as long as genres are below 10.
        const int id = categorie * 10 + genre;
        ASSERT_TRUE(insertOrUpdateGenreCategorie(id, QStringLiteral("P%1").arg(id), genre, categorie));
        ASSERT_TRUE(insertOrUpdateCompetitionEpreuveGenreCategorie(competition, epreuve, id));
    }

    // A student of the structure with a licence and default categories.
    void eleve(const QString &numec, const QString &nom, const QString &prenom, int genre,
               std::initializer_list<int> categories = {CAT_B}, const QString &association = QStringLiteral("AS1"))
    {
        // Numbers run 9000, 9001... with the count of students held. Enter each numec once: a
        // repeat replaces its licence without growing the hash, so the next student would get a
        // number already used.
        const int licence = insertLicenceAndGetId(9000 + int(licences.size()), QStringLiteral("L-") + numec);
        licences.insert(numec, licence);
        ASSERT_TRUE(insertOrUpdateEleve(numec, numec, nom, nom, prenom, TDateTime::fromDate(QDate(2012, 3, 4)), licence,
                                        EMPTY_VALUE, association, EMPTY_VALUE, genre, 0));
        ASSERT_TRUE(insertOrUpdateStructureEleve(S, numec));
        for (int c : categories)
            ASSERT_TRUE(insertOrUpdateEleveCategorieDefaut(numec, c));
    }

    // The student entered (local entry) in that event on that day; answers the entry ID.
    int inscrire(const QString &numec, int competition, int epreuve, int journee = 1, int equipe = EMPTY_INT_ID,
                 int relais = EMPTY_INT_ID, int sousChampionnat = EMPTY_INT_ID, int flagActif = 1)
    {
        // An unknown numec yields licence 0, so eleve() must have run for this student.
        const int id = insertOrUpdateInscription(EMPTY_INT_ID, EMPTY_INT_ID, licences.value(numec));
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a function that answers an int.
        EXPECT_GT(id, 0);
        EXPECT_TRUE(insertOrUpdateInscriptionJournee(S, id, journee, competition, epreuve, equipe, relais, EMPTY_INT_ID,
                                                     sousChampionnat, 1, flagActif));
        return id;
    }

    void resultat(const QString &numec, int competition, int epreuve, int code, const QString &value,
                  const QString &structure = QString())
    {
        ASSERT_TRUE(
            insertOrUpdateResultat(numec, structure.isEmpty() ? S : structure, competition, epreuve, value, code));
    }
    void resultat(const QString &numec, int competition, int epreuve, int code, int value)
    {
        resultat(numec, competition, epreuve, code, QString::number(value));
    }
    // A value stored under the championship-level key (the bib of the kinds numbered per championship).
    void resultatChampionnat(const QString &numec, int code, int value, int championnatId = CHAMPIONNAT)
    {
        // No competition or event in the key: the structure field, made from S and the
        // championship, is what tells one championship's value from another's.
        resultat(numec, EMPTY_INT_ID, EMPTY_INT_ID, code, QString::number(value),
                 resultatStructureChampionnat(S, championnatId));
    }
};

// An entry list built in memory for a kind, without reading the database.
class TInscriptionsMemory {
public:
    std::unique_ptr<TInscriptions> l = TBusinessClass::createEmpty<TInscriptions>();

    // The list's championship (and the current one) of that kind.
    void kind(eChampionnatSports k, int championnat = 10, const QString &structure = QStringLiteral("S1"))
    {
        // The global is set first because the list's championship is then taken from it.
        setCurrentKind(k, championnat, structure);
        l->iChampionnat.data = igCurrentChampionnat.data;
    }
    // An active entry on day 1 (or the day given); its student's default
    // categories are those given, "AS1" its association. A relay above 0
    // makes a relay competition.
    rInscription &add(const QString &numec, const QString &genre, int competition, int epreuve, int relais = 0,
                      std::initializer_list<const char *> categories = {"B"}, int journee = 1)
    {
        auto i = std::make_unique<TInscription>();
        rInscription &r = i->data;
        // Counted before the entry joins the list, so IDs run 1, 2, 3...
        r.identifiant = l->count() + 1;
        // Fixed, whatever structure was given to kind().
        r.structure.numec = QStringLiteral("S1");
        r.eleve.numec_eleve = numec;
        r.eleve.nom = QStringLiteral("NOM") + numec;
        r.eleve.prenom = QStringLiteral("P") + numec;
        r.eleve.genre.libelle_court = genre;
        r.eleve.association.numec = QStringLiteral("AS1");
        r.eleve.association.sigle = QStringLiteral("ASA");
        // Marks the categories as already there, since they are filled in by hand below.
        r.eleve.categories.loaded = true;
        int slot = 0;
        for (const char *c : categories) {
            // The ID is the position, not a CAT_ value: {"M", "C"} gives M ID 1 and C ID 2.
            // Nothing checks the count, so the list must fit in defaults.
            r.eleve.categories.defaults[size_t(slot)] = {slot + 1, QLatin1String(c), QLatin1String(c), false};
            ++slot;
        }
        r.competition.id = competition;
        r.competition.libelle = QStringLiteral("C%1").arg(competition);
        r.competition.is_relais = relais != 0;
        r.epreuve.id = epreuve;
        r.epreuve.libelle = QStringLiteral("E%1").arg(epreuve);
        r.journee.numero = journee;
        // Day 1 is 14 May 2025, the fixture's default date, and day 2 the 15th; beyond day 18 the
        // date would pass 31 May and be invalid.
        r.journee.debut = TDateTime::fromDate(QDate(2025, 5, 13 + journee));
        r.relais.id = relais;
        r.relais.nom = QStringLiteral("Relais %1").arg(relais);
        r.flag_actif = 1;
        // The list takes over the entry; the reference lets the test adjust it further and holds
        // while the entry exists.
        return l->list.add(std::move(i))->data;
    }
};
