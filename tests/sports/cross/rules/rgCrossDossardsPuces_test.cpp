/*
 * Checks the exchange of cross-country results with a semicolon-separated file of bibs: what the
 * export writes, what the import answers for each line, and what it stores. The tests enter
 * runners, call charge() to load the entries and races, then pass bytes or a device to the import
 * and compare the feedback with the database. A file is refused as a whole when it is empty, too
 * large, too long or wrong from its first line; otherwise each line succeeds or fails by itself,
 * except that a refused write cancels them all. The last part covers size limits, altered files
 * and the reading of run times.
 */
#include "sports/cross/rules/CrossFixture.h"

#include "model/uCompetitions.h"
#include "platform/TIniFile.h"
#include "sports/cross/rules/rgCrossDossardsPuces.h"
#include "sports/cross/rules/uCrossInscription.h"
#include "sports/cross/rules/uCrossResultatCodes.h"
#include "support/Fuzz.h"

#include <QFile>
#include <QIODevice>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

// Races: id 12 (event 34 here) starts at 14:00; 13 has no start; 14 and 15 are relays.
constexpr int R1 = 12, R2 = 13, R3 = 14, R4 = 15, EV = 34;
// Run times are counted from here: 754 seconds is an arrival at 14:12:34, 3723 seconds one at
// 15:02:03.
const QDateTime DEBUT(QDate(2026, 11, 5), QTime(14, 0));

class CrossPucesTest : public TCrossTest {
protected:
    std::unique_ptr<TCompetitions> competitions;

    void SetUp() override
    {
        TCrossTest::SetUp();
        epreuve(R1, QStringLiteral("Benjamins"), EV, QStringLiteral("Cross"));
        epreuve(R2, QStringLiteral("Minimes"), EV, QStringLiteral("Cross"));
        epreuve(R3, QStringLiteral("Relais benjamins"), EV, QStringLiteral("Cross"));
        epreuve(R4, QStringLiteral("Relais INCLUSIF"), EV, QStringLiteral("Cross"));
        for (int c : {R1, R2, R3, R4})
            paire(c, EV, CAT_B, GENRE_G);
        // R2 is left out on purpose, for the cases of a race without a start. The starts are
        // stored here, before charge() reads the races.
        for (int c : {R1, R3, R4})
            TCompetitions::setDateDebutBdd(S, c, EV, TDateTime::fromDateTime(DEBUT));
    }

    // Hides the coureur() of TCrossTest, which enters runners in event EP, whereas these races
    // belong to EV. The name can be chosen because the import compares it with the one in the
    // file.
    void coureur(const QString &numec, int course, int dossard, int nRelais = EMPTY_INT_ID,
                 const QString &nom = QString(), const QString &prenom = QStringLiteral("Prénom"))
    {
        eleve(numec, nom.isEmpty() ? QStringLiteral("NOM") + numec : nom, prenom, GENRE_G);
        inscrire(numec, course, EV, 1, EMPTY_INT_ID, nRelais);
        if (dossard > 0)
            resultat(numec, course, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_STR_DOSSARD, dossard);
    }
    // Stores an arrival `secondes` after DEBUT, whatever the race; for R2, which has no start, it
    // is a plain time of day.
    void arrive(const QString &numec, int course, int rang, int secondes)
    {
        resultat(numec, course, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_INT_RANG, rang);
        resultat(numec, course, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_INT_ETAT, 0);
        resultat(numec, course, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_TIM_HEURE_ARRIVEE,
                 DEBUT.addSecs(secondes).toString(QStringLiteral("yyyyMMddHHmmsszzz")));
    }
    // As the import writes a state.
    void etat(const QString &numec, int course, int nEtat)
    {
        resultat(numec, course, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_INT_RANG, EMPTY_INT_ID);
        resultat(numec, course, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_INT_ETAT, nEtat);
        // The zero of TDateTime, midnight on 30 December 1899: a state comes with no arrival time.
        resultat(numec, course, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_TIM_HEURE_ARRIVEE,
                 QStringLiteral("18991230000000000"));
    }
    // Call it once the runners and results are stored: export and import work on these two lists.
    // No finish line is opened here.
    void charge()
    {
        inscriptions = TInscriptions::createWithParams(S, CHAMPIONNAT, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID,
                                                       INSCRIPTION_ETAT_ACTIVE, EMPTY_INT_ID);
        competitions = TCompetitions::CreateForChampionnat();
    }
    // Rank, state and arrival as stored, "|" between.
    QString valeurs(const QString &numec, int course) const
    {
        // An arrival reads like "2|0|20261105150203000". The three values are null texts when
        // nothing is stored, which gives "||", the sign used below for a runner left untouched.
        return stocke(numec, course, TYPE_RESULTAT_CROSS_INT_RANG) + QLatin1Char('|') +
               stocke(numec, course, TYPE_RESULTAT_CROSS_INT_ETAT) + QLatin1Char('|') +
               stocke(numec, course, TYPE_RESULTAT_CROSS_TIM_HEURE_ARRIVEE);
    }
    QStringList importe(const QStringList &lignes)
    {
        return dossardsPucesImportData(
            (CROSS_PUCES_ENTETE + QStringLiteral("\r\n") + lignes.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"))
                .toUtf8(),
            *inscriptions, *competitions);
    }
    // A line of the file: place, race, bib, surname and first name, time.
    static QString l(const QString &classement, const QString &course, const QString &dossard, const QString &nom,
                     const QString &prenom = QStringLiteral("Prénom"), const QString &temps = QString())
    {
        // Sixteen fields, the number the import requires. The place is field 0, the race field 2,
        // the bib field 4, the names fields 5 and 6, the time field 15; the rest is filler, which
        // the import accepts as it is.
        return QStringList{
            classement, QStringLiteral("x"), course,    QStringLiteral("1"), dossard,   nom,       prenom,    QString(),
            QString(),  QString(),           QString(), QString(),           QString(), QString(), QString(), temps}
            .join(QLatin1Char(';'));
    }
};

// A device without end: lines of `periode` bytes, or zeros without a line end when 0.
class TSansFin : public QIODevice {
public:
    explicit TSansFin(qint64 periode) : FPeriode(periode) { open(QIODevice::ReadOnly); }
    // A sequential device has no size to ask for, so the import can find out that it is too long
    // only by reading it.
    bool isSequential() const override { return true; }
    qint64 lus = 0;

protected:
    qint64 readData(char *data, qint64 max) override
    {
        // The position counts from the first byte ever delivered, so line ends stay in step from
        // one read to the next: with a period of 4000 they are bytes 3999, 7999 and so on.
        for (qint64 i = 0; i < max; ++i)
            data[i] = FPeriode == 0 ? '\0' : (lus + i) % FPeriode == FPeriode - 1 ? '\n' : 'x';
        // Counts the bytes handed to QIODevice, which may read ahead of its caller; the limits
        // tested on it leave room for that.
        lus += max;
        return max;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    qint64 FPeriode;
};

// The file as bytes, read by this test: Windows-1252 is Latin-1 for what these names hold.
QList<QStringList> lireCsv(const QByteArray &data)
{
    QList<QStringList> out;
    const QStringList lignes = QString::fromLatin1(data).split(QStringLiteral("\r\n"));
    // The last line end leaves an empty text after it, which is skipped. Empty fields inside a
    // line are kept, so the number of columns can be checked.
    for (const QString &ligne : lignes)
        if (!ligne.isEmpty())
            out << ligne.split(QLatin1Char(';'));
    return out;
}

TEST_F(CrossPucesTest, TheExportWritesTheHeaderAndOneLinePerActiveEntryByRaceAndBib)
{
    coureur(QStringLiteral("A"), R1, 7);
    arrive(QStringLiteral("A"), R1, 1, 3723);
    const struct {
        const char *numec;
        int etat;
    } etats[] = {{"NP", PARTICIPANT_ETAT_NON_PARTANT},   {"ABD", PARTICIPANT_ETAT_ABANDON},
                 {"DSQ", PARTICIPANT_ETAT_DISQUALIFIE},  {"NC", PARTICIPANT_ETAT_NON_CLASSE},
                 {"HC", PARTICIPANT_ETAT_HORS_CONCOURS}, {"ABS", PARTICIPANT_ETAT_ABSENT}};
    // The six states get the bibs 11 to 16 in the order of the table, after A's 7, so the order
    // expected below can be read from it.
    int dossard = 10;
    for (const auto &e : etats) {
        coureur(QLatin1String(e.numec), R1, ++dossard);
        etat(QLatin1String(e.numec), R1, e.etat);
    }
    // An active entry without bib or result is exported too.
    coureur(QStringLiteral("SANS"), R1, 0);
    coureur(QStringLiteral("M"), R2, 3);
    arrive(QStringLiteral("M"), R2, 2, 60);
    charge();
    const QByteArray data = dossardsPucesExportData(*inscriptions, *competitions);
    ASSERT_TRUE(data.endsWith("\r\n"));
    const QList<QStringList> csv = lireCsv(data);
    // The header, eight runners of R1 (A, the six states and SANS) and one of R2.
    ASSERT_EQ(csv.size(), 10);
    EXPECT_EQ(csv.at(0).join(QLatin1Char(';')), CROSS_PUCES_ENTETE);
    for (const QStringList &row : csv)
        EXPECT_EQ(row.size(), 16) << row.join(QLatin1Char(';')).toStdString();
    // by race then bib: the one without bib first, with 0
    QStringList colonne0, dossards;
    for (qsizetype i = 1; i < csv.size(); ++i) {
        colonne0 << csv.at(i).at(0);
        dossards << csv.at(i).at(4);
    }
    // Place or state share the first column. It is empty for SANS, who has neither, and also for
    // ABS, whose state has no code in the file.
    EXPECT_EQ(colonne0, (QStringList{"", "1", "NP", "ABD", "DSQ", "NC", "HC", "", "2"}));
    EXPECT_EQ(dossards, (QStringList{"0", "7", "11", "12", "13", "14", "15", "16", "3"}));
    const QStringList &a = csv.at(2);
    EXPECT_EQ(a.at(1), QStringLiteral("Benjamins"));
    // Race and event on five digits each: 00012 for R1, then 00034 for EV.
    EXPECT_EQ(a.at(2), QStringLiteral("0001200034"));
    EXPECT_EQ(a.at(3), QStringLiteral("1")); // a race with a start comes first
    EXPECT_EQ(a.at(5), QStringLiteral("NOMA"));
    EXPECT_EQ(a.at(6), QStringLiteral("Prénom"));
    EXPECT_EQ(a.at(7), QStringLiteral("04/03/2012"));
    EXPECT_EQ(a.at(8), QStringLiteral("G"));
    EXPECT_EQ(a.at(10), QStringLiteral("ASA"));
    // 3723 seconds after the start: 1 hour, 2 minutes and 3 seconds.
    EXPECT_EQ(a.at(15), QStringLiteral("1h02'03\""));
    // no start: no time, and the race comes after
    EXPECT_EQ(csv.at(9).at(3), QStringLiteral("4"));
    EXPECT_EQ(csv.at(9).at(15), QString());
}

TEST_F(CrossPucesTest, EachImportedLineGetsItsFeedbackAndOnlyValidLinesWrite)
{
    for (int i = 1; i <= 14; ++i)
        coureur(QStringLiteral("A%1").arg(i), R1, i);
    // Bib 1 now exists in R1 and in R2, so only the race written on a line can tell which runner
    // is meant.
    coureur(QStringLiteral("B1"), R2, 1); // bib 1 again, in another race
    coureur(QStringLiteral("B7"), R2, 70);
    // this-> is needed: the new variable already hides the method of the same name in its own
    // initialiser.
    const int relais = this->relais(R3, QStringLiteral("Relais A"));
    const int inclusif = this->relais(R4, QStringLiteral("Relais B"));
    for (int i = 1; i <= 4; ++i) {
        coureur(QStringLiteral("M%1").arg(i), R3, 40 + i, relais);
        coureur(QStringLiteral("N%1").arg(i), R4, 50 + i, inclusif);
    }
    charge();
    const QString r1 = QStringLiteral("0001200034"), r2 = QStringLiteral("0001300034");
    const QString maj = QStringLiteral("       -> maj des données pour ");
    const QString p = QStringLiteral(" Prénom");
    const QStringList lignes = {
        l("NP", r1, "1", "NOMA1"),                                 // 2
        l("ABD", r1, "2", "NOMA2"),                                // 3
        l("DSQ", r1, "3", "noma3"),                                // 4 (case does not matter)
        l("NC", r1, "4", "", ""),                                  // 5 (no name: not checked)
        l(" HC ", r1, "5", "NOMA5"),                               // 6
        l("2", r1, "6", "NOMA6", "Prénom", "1h02'03"),             // 7
        l("3", r1, "7", "NOMA7"),                                  // 8
        l("1", r2, "1", "NOMB1"),                                  // 9: bib 1 of the second race
        l("", r1, "8", "NOMA8"),                                   // 10
        l("0", r1, "9", "NOMA9"),                                  // 11
        l("abc", r1, "12", "NOMA12"),                              // 12
        l("1", r1, "9", "NOMA9").section(QLatin1Char(';'), 0, 14), // 13: 15 fields
        l("1", r1, "9", "NOMA9") + QStringLiteral(";"),            // 14: 17 fields
        QString(),                                                 // 15
        l("1", r1, "0", "NOMA9"),                                  // 16
        l("1", r1, "99", "NOMA9"),                                 // 17
        l("1", r1, "70", "NOMB7"),                                 // 18: that bib runs in the other race
        l("1", r1, "10", "DUPONT", "Jean"),                        // 19
        l("1", r1, "11", "NOMA11"),                                // 20
        l("2", r1, "11", "NOMA11"),                                // 21: same bib again
        l("1", "99999999999934", "12", "NOMA12"),                  // 22: above 2^31
        l("4", r1, "13", "NOMA13", "Prénom", "12'34\""),           // 23
        l("ABD", "0001400034", "41", "NOMM1"),                     // 24: an ordinary relay
        l("1", "0001500034", "51", "NOMN1"),                       // 25: an inclusive one
        l("5", r1, "-14", "NOMA14"),                               // 26: no bib is negative
    };
    const QStringList attendu = {
        "Ligne 2[SUCCES] : NON PARTANT pour le dossard \"1\" - NOMA1 Prénom",
        maj + "NOMA1" + p,
        "Ligne 3[SUCCES] : ABANDON pour le dossard \"2\" - NOMA2 Prénom",
        maj + "NOMA2" + p,
        "Ligne 4[SUCCES] : DISQUALIFIE pour le dossard \"3\" - NOMA3 Prénom",
        maj + "NOMA3" + p,
        "Ligne 5[SUCCES] : NON CLASSE pour le dossard \"4\" - NOMA4 Prénom",
        maj + "NOMA4" + p,
        "Ligne 6[SUCCES] : HORS CONCOURS pour le dossard \"5\" - NOMA5 Prénom",
        maj + "NOMA5" + p,
        "Ligne 7[SUCCES] : Renseignement temps réalisé pour le dossard \"6\" - NOMA6 Prénom",
        maj + "NOMA6" + p,
        "Ligne 8[SUCCES] : Renseignement de l'heure de saisie pour le dossard \"7\" - NOMA7 Prénom",
        maj + "NOMA7" + p,
        "Ligne 9[SUCCES] : Aucune information de temps ou heure de saisie disponible !",
        maj + "NOMB1" + p,
        "Ligne 10[ERROR] : Pas de classement !",
        "Ligne 11[ERROR] : pas de classement",
        "Ligne 12[ERROR] : pas de classement",
        "Ligne 13[ERROR] : 15 champ(s) trouvé(s) au lieu de 16 !",
        "Ligne 14[ERROR] : 17 champ(s) trouvé(s) au lieu de 16 !",
        "Ligne 15[ERROR] : 1 champ(s) trouvé(s) au lieu de 16 !",
        "Ligne 16[ERROR] : numéro de dossard incorrect \"0\" !",
        "Ligne 17[ERROR] : aucune inscription avec ce numéro de dossard \"99\" !",
        "Ligne 18[ERROR] : identifiant de la course n'est pas identique !",
        "Ligne 19[ERROR] : l'élève \"NOMA10 PRÉNOM\" ne correspond pas \"DUPONT JEAN\"  !",
        "Ligne 20[ERROR] : dossard \"11\" présent plusieurs fois dans le fichier !",
        "Ligne 21[ERROR] : dossard \"11\" présent plusieurs fois dans le fichier !",
        "Ligne 22[ERROR] : identifiant de la course n'est pas identique !",
        "Ligne 23[SUCCES] : Renseignement temps réalisé pour le dossard \"13\" - NOMA13 Prénom",
        maj + "NOMA13" + p,
        "Ligne 24[SUCCES] : ABANDON pour le dossard \"41\" - NOMM1 Prénom",
        maj + "NOMM1" + p,
        maj + "NOMM2" + p,
        maj + "NOMM3" + p,
        maj + "NOMM4" + p,
        "Ligne 25[SUCCES] : Renseignement de l'heure de saisie pour le dossard \"51\" - NOMN1 Prénom",
        maj + "NOMN1" + p,
        "Ligne 26[ERROR] : numéro de dossard incorrect \"-14\" !",
    };
    const QStringList feedback = importe(lignes);
    EXPECT_EQ(feedback, attendu) << feedback.join(QLatin1Char('\n')).toStdString();
    const QString zero = QStringLiteral("18991230000000000");
    // The stored form of an arrival s seconds after the start, for example 20261105141234000 for
    // 754.
    const auto a = [](int s) { return DEBUT.addSecs(s).toString(QStringLiteral("yyyyMMddHHmmsszzz")); };
    const struct {
        const char *numec;
        int course;
        QString attendu;
    } stockes[] = {
        {"A1", R1, "-9999|3|" + zero},
        {"A5", R1, "-9999|4|" + zero},
        {"A6", R1, "2|0|" + a(3723)},
        {"A7", R1, "3|0|" + a(0)},
        {"B1", R2, "1|0|" + clock.currentDateTime().toString(QStringLiteral("yyyyMMddHHmmsszzz"))},
        {"A13", R1, "4|0|" + a(754)},
        {"M4", R3, "-9999|1|" + zero},
        {"N1", R4, "1|0|" + a(0)},
        // refused lines write nothing
        {"A8", R1, "||"},
        {"A10", R1, "||"},
        {"A11", R1, "||"},
        {"A9", R1, "||"},
        {"A12", R1, "||"},
        {"A14", R1, "||"},
        {"N2", R4, "||"},
    };
    // N2 had no line in the file: unlike the ordinary relay, N1's line reached N1 alone. A9 and
    // A12 appear on several lines, and each of those was refused.
    for (const auto &s : stockes)
        EXPECT_EQ(valeurs(QLatin1String(s.numec), s.course), s.attendu) << s.numec;
    // the entries in memory follow
    EXPECT_EQ(crossOf(*inscriptions->getInscriptionDataByNumec(QStringLiteral("M3"), R3)).etat,
              PARTICIPANT_ETAT_ABANDON);
}

// A field read as a number must be that number in digits alone: a sign, an
// exponent, a letter or a time that is no run time refuses its line with the
// line's number and writes nothing, never a success; blanks around are no fault.
TEST_F(CrossPucesTest, AFieldThatIsNotTheNumberItShouldBeRefusesItsLine)
{
    coureur(QStringLiteral("A1"), R1, 1);
    coureur(QStringLiteral("A2"), R1, 2);
    coureur(QStringLiteral("B"), R1, 2002); // the bib "-2002" read as digits reached it
    charge();
    const QString r1 = QStringLiteral("0001200034");
    const QString p = QStringLiteral("Prénom");
    // Each line has one bad field and is otherwise valid, so the message shows which check stopped
    // it.
    const struct {
        QString ligne;
        QString feedback; // of line 2
    } cases[] = {
        {l("-1", r1, "1", "NOMA1"), "[ERROR] : pas de classement"},
        {l("1e3", r1, "1", "NOMA1"), "[ERROR] : pas de classement"},
        {l("+2", r1, "1", "NOMA1"), "[ERROR] : pas de classement"},
        {l("2.0", r1, "1", "NOMA1"), "[ERROR] : pas de classement"},
        {l("3", r1, "-2002", "NOMB"), "[ERROR] : numéro de dossard incorrect \"-2002\" !"},
        {l("3", r1, "2002b", "NOMB"), "[ERROR] : numéro de dossard incorrect \"2002b\" !"},
        {l("3", "-0001200034", "1", "NOMA1"), "[ERROR] : identifiant de la course incorrect \"-0001200034\" !"},
        {l("3", "-0102100010", "1", "NOMA1"), "[ERROR] : identifiant de la course incorrect \"-0102100010\" !"},
        {l("3", "00012x00034", "1", "NOMA1"), "[ERROR] : identifiant de la course incorrect \"00012x00034\" !"},
        {l("3", "", "1", "NOMA1"), "[ERROR] : identifiant de la course incorrect \"\" !"},
        {l("3", r1, "1", "NOMA1", p, "-5'00\""), "[ERROR] : temps incorrect \"-5'00\"\" !"},
        {l("3", r1, "1", "NOMA1", p, "abc'def\""), "[ERROR] : temps incorrect \"abc'def\"\" !"},
        {l("3", r1, "1", "NOMA1", p, "12h"), "[ERROR] : temps incorrect \"12h\" !"},
        {l("3", r1, "1", "NOMA1", p, "12'34.5"), "[ERROR] : temps incorrect \"12'34.5\" !"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ligne.toStdString());
        const QStringList f = importe({c.ligne});
        EXPECT_EQ(f, QStringList{QStringLiteral("Ligne 2") + c.feedback}) << f.join(QLatin1Char('\n')).toStdString();
        // The other two runners are checked as well, because a bib read wrongly would write to
        // someone else.
        for (const char *numec : {"A1", "A2", "B"})
            EXPECT_EQ(valeurs(QLatin1String(numec), R1), QStringLiteral("||")) << numec;
    }
    // Blanks around the place, the race, the bib and the time together, on one line that must
    // succeed.
    const QStringList f = importe({l(" 3 ", QStringLiteral(" 0001200034 "), " 2 ", "NOMA2", p, " 12'34\" ")});
    ASSERT_FALSE(f.isEmpty());
    EXPECT_EQ(f.front(), QStringLiteral("Ligne 2[SUCCES] : Renseignement temps réalisé pour le dossard \"2\" - NOMA2 "
                                        "Prénom"));
    // Place 3, state 0, and 12 minutes 34 seconds after the start: the blanks changed no value.
    EXPECT_EQ(valeurs(QStringLiteral("A2"), R1),
              QStringLiteral("3|0|") + DEBUT.addSecs(754).toString(QStringLiteral("yyyyMMddHHmmsszzz")));
}

TEST_F(CrossPucesTest, AnExportReadBackLeavesEveryStoredValueAsItWas)
{
    // These names hold the separator and a line end, which would break the file if they were
    // written as they are.
    coureur(QStringLiteral("A"), R1, 1, EMPTY_INT_ID, QStringLiteral("DURAND;DUPONT"), QStringLiteral("Zoë\r\nAnne"));
    // Windows-1252 has no Ł, so the exported name differs from the stored one; the line must still
    // be recognised as B's when it is read back.
    coureur(QStringLiteral("B"), R1, 2, EMPTY_INT_ID, QStringLiteral("ŁUKASZEWICZ"), QStringLiteral("Œdipe"));
    coureur(QStringLiteral("C"), R1, 3);
    coureur(QStringLiteral("D"), R1, 4);
    coureur(QStringLiteral("E"), R1, 5); // neither place nor state
    arrive(QStringLiteral("A"), R1, 1, 754);
    arrive(QStringLiteral("B"), R1, 2, 3723);
    etat(QStringLiteral("C"), R1, PARTICIPANT_ETAT_ABANDON);
    etat(QStringLiteral("D"), R1, PARTICIPANT_ETAT_NON_CLASSE);
    const int relais = this->relais(R3, QStringLiteral("Relais; A"));
    // Four members of one ordinary relay, with the same place and time. Each of their four lines
    // is read back, and none may change what the others left.
    for (int i = 1; i <= 4; ++i) {
        coureur(QStringLiteral("M%1").arg(i), R3, 40 + i, relais);
        arrive(QStringLiteral("M%1").arg(i), R3, 1, 900);
    }
    charge();
    QStringList avant;
    for (const char *n : {"A", "B", "C", "D", "E"})
        avant << valeurs(QLatin1String(n), R1);
    for (int i = 1; i <= 4; ++i)
        avant << valeurs(QStringLiteral("M%1").arg(i), R3);
    const QByteArray data = dossardsPucesExportData(*inscriptions, *competitions);
    // The semicolon becomes a comma, CR and LF become a blank each, and ë is the single byte EB of
    // Windows-1252.
    EXPECT_TRUE(data.contains("DURAND,DUPONT;Zo\xEB  Anne;")) << data.constData();
    const QStringList feedback = dossardsPucesImportData(data, *inscriptions, *competitions);
    EXPECT_EQ(feedback.filter(QStringLiteral("[ERROR]")), QStringList{"Ligne 6[ERROR] : Pas de classement !"})
        << feedback.join(QLatin1Char('\n')).toStdString();
    QStringList apres;
    for (const char *n : {"A", "B", "C", "D", "E"})
        apres << valeurs(QLatin1String(n), R1);
    for (int i = 1; i <= 4; ++i)
        apres << valeurs(QStringLiteral("M%1").arg(i), R3);
    // Compared as stored texts: a time rounded or a state rewritten in another form on the way
    // would show here.
    EXPECT_EQ(apres, avant);
}

TEST_F(CrossPucesTest, BadInputLosesNothingAndARefusedWriteWritesNothing)
{
    coureur(QStringLiteral("A"), R1, 1);
    coureur(QStringLiteral("B"), R1, 2);
    charge();
    // random bytes: a feedback line for each line, nothing written
    QRandomGenerator rnd(42);
    QByteArray bruit;
    for (int i = 0; i < 4000; ++i)
        bruit.append(char(rnd.bounded(256)));
    const QStringList f = dossardsPucesImportData(bruit, *inscriptions, *competitions);
    const qsizetype lignes = bruit.count('\n') + 1;
    // The first line is taken as the header and gets no feedback; the bound leaves room for one
    // line more.
    EXPECT_GE(f.size(), lignes - 2);
    EXPECT_TRUE(f.filter(QStringLiteral("[SUCCES]")).isEmpty());
    EXPECT_EQ(valeurs(QStringLiteral("A"), R1), QStringLiteral("||"));

    // the store refuses the whole write: every line that would have written says so
    // a row without its student: the store refuses the whole call
    inscriptions->getInscriptionDataByNumec(QStringLiteral("B"), R1)->eleve.numec_eleve.clear();
    const QStringList refus =
        importe({l("1", "0001200034", "1", "NOMA"), l("2", "0001200034", "2", "NOMB"), l("", "0001200034", "5", "")});
    EXPECT_EQ(refus, (QStringList{"Ligne 2[ERROR] : l'enregistrement a été refusé, rien n'a été écrit !",
                                  "Ligne 3[ERROR] : l'enregistrement a été refusé, rien n'a été écrit !",
                                  "Ligne 4[ERROR] : aucune inscription avec ce numéro de dossard \"5\" !"}));
    EXPECT_EQ(valeurs(QStringLiteral("A"), R1), QStringLiteral("||"));
    // The place of A in memory must stay at 0 too, or the list would show a result that was never
    // stored.
    EXPECT_EQ(crossOf(*inscriptions->getInscriptionDataByNumec(QStringLiteral("A"), R1)).rang, 0);
}

// A file that holds no result says so, never a silent success; lines may end
// in CR alone as in old Mac files.
TEST_F(CrossPucesTest, AFileWithoutResultsSaysSo)
{
    coureur(QStringLiteral("A"), R1, 1);
    charge();
    const QByteArray entete = CROSS_PUCES_ENTETE.toUtf8();
    // Two different texts: one for a file with nothing but blanks and line ends, one for a file
    // whose header is there but nothing after it.
    const QString vide = QStringLiteral("Le fichier est vide : aucun résultat n'a été importé.");
    const QString enteteSeule =
        QStringLiteral("Le fichier ne contient que sa ligne d'en-tête : aucun résultat n'a été importé.");
    // A blank line among results counts as a wrong line with one field. A file with no result at
    // all gets a single message and no error for each blank line.
    const struct {
        const char *what;
        QByteArray data;
        QString refus;
    } cases[] = {
        {"empty", "", vide},
        {"CR only", "\r\r\r\r", vide},
        {"blank lines", "\n \r\n\t\n", vide},
        {"header only", entete + "\r\n", enteteSeule},
        {"header without its end", entete, enteteSeule},
        {"header and blank lines", entete + "\r\r\n\n", enteteSeule},
    };
    for (const auto &c : cases)
        EXPECT_EQ(dossardsPucesImportData(c.data, *inscriptions, *competitions), QStringList{c.refus}) << c.what;
    EXPECT_EQ(valeurs(QStringLiteral("A"), R1), QStringLiteral("||"));

    // lines ended by CR alone are lines
    const QStringList f = dossardsPucesImportData(
        (CROSS_PUCES_ENTETE + QStringLiteral("\r") + l("3", QStringLiteral("0001200034"), "1", "NOMA") + "\r").toUtf8(),
        *inscriptions, *competitions);
    ASSERT_FALSE(f.isEmpty());
    EXPECT_TRUE(f.front().startsWith(QStringLiteral("Ligne 2[SUCCES]"))) << f.front().toStdString();
    EXPECT_TRUE(valeurs(QStringLiteral("A"), R1).startsWith(QStringLiteral("3|0|")));
}

// What no championship's file holds is refused before anything is written:
// a file too large (a sparse 1 GB file, never read), too many lines, a line
// too long; a file of thousands of bad lines gets a bounded feedback.
TEST_F(CrossPucesTest, OutsizedFilesAreRefusedAndTheFeedbackIsBounded)
{
    coureur(QStringLiteral("A"), R1, 1);
    charge();
    QTemporaryDir dir;
    QFile gros(dir.filePath(QStringLiteral("gros.csv")));
    ASSERT_TRUE(gros.open(QIODevice::WriteOnly));
    ASSERT_TRUE(gros.resize(qint64(1) << 30)); // sparse: no gigabyte reaches the disk
    gros.close();
    ASSERT_TRUE(gros.open(QIODevice::ReadOnly));
    // dossardsPucesImport() keeps a refusal of the whole file in `refus`, apart from the feedback
    // on lines. dossardsPucesImportData() returns that refusal as its only line.
    const rCrossPucesImport r = dossardsPucesImport(gros, gros.fileName(), *inscriptions, *competitions);
    EXPECT_EQ(r.refus, QStringLiteral("Le fichier %1 est trop volumineux pour un fichier de dossards pucés (1024 Mo, "
                                      "16 Mo au plus) : aucun résultat n'a été importé.")
                           .arg(gros.fileName()));
    // The size alone settles it: the position has not moved from the start.
    EXPECT_EQ(gros.pos(), 0) << "not read";
    EXPECT_TRUE(r.feedback.isEmpty());

    const QByteArray entete = CROSS_PUCES_ENTETE.toUtf8() + "\r\n";
    const QByteArray valide = l("3", QStringLiteral("0001200034"), "1", "NOMA").toUtf8() + "\r\n";
    // The valid line comes first, so an import that wrote as it read would have stored it before
    // reaching the limit.
    QByteArray lignes = entete + valide;
    // The limit is passed with two bytes a line, so the file stays far below 16 Mo and only the
    // number of lines can refuse it.
    for (int i = 0; i < CROSS_PUCES_LIGNES_MAX; ++i)
        lignes += "x\n";
    EXPECT_EQ(dossardsPucesImportData(lignes, *inscriptions, *competitions),
              QStringList{QStringLiteral("Le fichier compte plus de 100000 lignes, plus qu'aucun championnat n'en "
                                         "demande : aucun résultat n'a été importé.")});
    EXPECT_EQ(valeurs(QStringLiteral("A"), R1), QStringLiteral("||")) << "the valid line is not written either";

    const QStringList longue =
        dossardsPucesImportData(entete + QByteArray(5000, ';') + "\r\n" + valide, *inscriptions, *competitions);
    ASSERT_GE(longue.size(), 2);
    EXPECT_EQ(longue.at(0), QStringLiteral("Ligne 2[ERROR] : ligne trop longue (plus de 4096 caractères) !"));
    EXPECT_TRUE(longue.at(1).startsWith(QStringLiteral("Ligne 3[SUCCES]"))) << longue.at(1).toStdString();

    QByteArray erreurs = entete;
    for (int i = 0; i < 2000; ++i)
        erreurs += "1;2;3\r\n";
    const QStringList f = dossardsPucesImportData(erreurs, *inscriptions, *competitions);
    // The first 500 messages and one closing line. The reading goes on after the messages stop,
    // since the totals cover the 2000 lines.
    ASSERT_EQ(f.size(), CROSS_PUCES_FEEDBACK_MAX + 1);
    EXPECT_EQ(f.at(0), QStringLiteral("Ligne 2[ERROR] : 3 champ(s) trouvé(s) au lieu de 16 !"));
    EXPECT_EQ(f.back(), QStringLiteral("... compte rendu arrêté à 500 lignes : sur 2000 lignes lues, 0 importée(s), "
                                       "2000 en erreur."));
}

// The limits are the ones told: a line's in characters, whatever their bytes
// (an accented letter is two in UTF-8, one in Windows-1252, a pair of
// surrogates is one character); a first line that does not end within it is
// no chip file and the device is read no further (/dev/zero); a device without
// end is read no further than a file may be; a size above the limit never
// reads as within it.
TEST_F(CrossPucesTest, TheLimitsAreTheOnesTold)
{
    coureur(QStringLiteral("A"), R1, 1);
    charge();
    const QString valide = l("3", QStringLiteral("0001200034"), "1", "NOMA");
    // a valid line of n characters: column 1, which is not read, filled with the character c
    const auto ligne = [&](qsizetype n, const QString &c) {
        QString t = valide;
        // The x of column 1 is taken out and its position kept. The loop then adds as many c as
        // are missing to reach n, counted before the filling, so a c made of two QChar still
        // counts as one character.
        const qsizetype pos = t.indexOf(QStringLiteral(";x;")) + 1;
        t.remove(pos, 1);
        QString fill;
        for (qsizetype i = t.size(); i < n; ++i)
            fill += c;
        return t.insert(pos, fill);
    };
    const QString e = QStringLiteral("é"), rire = QStringLiteral("\U0001F600");
    const QByteArray entete = CROSS_PUCES_ENTETE.toUtf8() + "\r\n";
    // A limit counted in bytes would fail here: 4096 accented characters take nearly 8192 bytes in
    // UTF-8 and the four-byte ones about 16384, and both must pass, while one character more must
    // not.
    const struct {
        const char *what;
        QByteArray ligne;
        bool acceptee;
    } cases[] = {
        {"4096 characters, accented, UTF-8", ligne(4096, e).toUtf8(), true},
        {"4097 characters, accented, UTF-8", ligne(4097, e).toUtf8(), false},
        {"4096 characters, accented, Windows-1252", toWindows1252(ligne(4096, e)), true},
        {"4097 characters, accented, Windows-1252", toWindows1252(ligne(4097, e)), false},
        {"4096 characters of four bytes", ligne(4096, rire).toUtf8(), true},
        {"4097 characters of four bytes", ligne(4097, rire).toUtf8(), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case is an import of its own, so bib 1 coming back each time is not a repeated bib.
        const QStringList f = dossardsPucesImportData(entete + c.ligne + "\r\n", *inscriptions, *competitions);
        ASSERT_FALSE(f.isEmpty());
        if (c.acceptee)
            EXPECT_TRUE(f.front().startsWith(QStringLiteral("Ligne 2[SUCCES]"))) << f.front().toStdString();
        else
            EXPECT_EQ(f.front(), QStringLiteral("Ligne 2[ERROR] : ligne trop longue (plus de 4096 caractères) !"));
    }

    // a first line without end within the limit: refused there, the rest never read
    const QString pasPuces = QStringLiteral("Le fichier %1 n'est pas un fichier de dossards pucés (sa première ligne "
                                            "dépasse 4096 caractères) : aucun résultat n'a été importé.");
    // This device never ends and never gives a line end: without a limit on the first line, the
    // import would not return.
    QFile zero(QStringLiteral("/dev/zero"));
    ASSERT_TRUE(zero.open(QIODevice::ReadOnly));
    const rCrossPucesImport r = dossardsPucesImport(zero, zero.fileName(), *inscriptions, *competitions);
    EXPECT_EQ(r.refus, pasPuces.arg(zero.fileName()));
    // The same endless zeros from a device that counts, to show how little is read before the
    // refusal.
    TSansFin zeros(0);
    EXPECT_EQ(dossardsPucesImport(zeros, QStringLiteral("zéros"), *inscriptions, *competitions).refus,
              pasPuces.arg(QStringLiteral("zéros")));
    EXPECT_LE(zeros.lus, 64 * 1024) << "read no further than its first block";
    // The length that costs one line further down refuses the whole file when it is the first
    // line, so the valid line after it is not imported. Data in memory has no name, hence the
    // shorter message.
    EXPECT_EQ(dossardsPucesImportData(ligne(4097, e).toUtf8() + "\r\n" + valide.toUtf8(), *inscriptions, *competitions),
              QStringList{QStringLiteral("Le fichier n'est pas un fichier de dossards pucés (sa première ligne "
                                         "dépasse 4096 caractères) : aucun résultat n'a été importé.")});

    // a device without end, of lines: no further than a file may be
    TSansFin sansFin(4000);
    EXPECT_EQ(dossardsPucesImport(sansFin, QString(), *inscriptions, *competitions).refus,
              QStringLiteral("Le fichier est trop volumineux pour un fichier de dossards pucés (plus de 16 Mo) : "
                             "aucun résultat n'a été importé."));
    // The allowance of 128 KiB is for the last block read and for what the device buffers.
    EXPECT_LE(sansFin.lus, CROSS_PUCES_TAILLE_MAX + 128 * 1024);

    // one byte above the limit is above it in the message too
    QTemporaryDir dir;
    QFile gros(dir.filePath(QStringLiteral("gros.csv")));
    ASSERT_TRUE(gros.open(QIODevice::WriteOnly));
    // Rounded to the nearest tenth, this would read 16,0 Mo and seem to be allowed; the size is
    // rounded up, to 16,1.
    ASSERT_TRUE(gros.resize(CROSS_PUCES_TAILLE_MAX + 1));
    gros.close();
    ASSERT_TRUE(gros.open(QIODevice::ReadOnly));
    EXPECT_EQ(dossardsPucesImport(gros, gros.fileName(), *inscriptions, *competitions).refus,
              QStringLiteral("Le fichier %1 est trop volumineux pour un fichier de dossards pucés (16,1 Mo, 16 Mo au "
                             "plus) : aucun résultat n'a été importé.")
                  .arg(gros.fileName()));
    // The first part of the text is the place, 3, from the accepted lines of the first table.
    EXPECT_EQ(valeurs(QStringLiteral("A"), R1).section(QLatin1Char('|'), 0, 0), QStringLiteral("3"))
        << "only the lines within the limit wrote";
}

// Hostile variants of a valid file: every one gets a bounded answer and the
// import never takes a line the valid file does not hold.
TEST_F(CrossPucesTest, FuzzedFilesGetABoundedAnswer)
{
    coureur(QStringLiteral("A"), R1, 1);
    coureur(QStringLiteral("B"), R1, 2);
    charge();
    // Two results with bibs 1 and 2; the second has a run time without its closing mark, which is
    // accepted as well.
    const QByteArray valid =
        (CROSS_PUCES_ENTETE + QStringLiteral("\r\n") + l("1", QStringLiteral("0001200034"), "1", "NOMA") +
         QStringLiteral("\r\n") + l("2", QStringLiteral("0001200034"), "2", "NOMB", "Prénom", "12'34") +
         QStringLiteral("\r\n"))
            .toUtf8();
    // Each pair is a text of the valid file and its replacement: numbers too big to hold, an
    // overlong name, other line ends, a race with a minus sign.
    TFuzz fuzz(valid, {{"12'34", "99999999999999999999'99"},
                       {"NOMA", TFuzz::huge(5000, 'x')},
                       {";1;NOMA", ";99999999999999999999;NOMA"},
                       {"\r\n", "\r"},
                       {"\r\n", "\n\n\n"},
                       {"0001200034", "-0001200034"}});
    // The variants all run on the same entries and database, and what one of them writes stays for
    // the next. For that reason only the feedback is judged here, not the stored values.
    for (int i = 0; i < 300; ++i) {
        const TFuzz::TVariant v = fuzz.next();
        SCOPED_TRACE(QStringLiteral("variante %1 : ").arg(i).toStdString() + v.describe().toStdString());
        const QStringList f = dossardsPucesImportData(v.data, *inscriptions, *competitions);
        EXPECT_FALSE(f.isEmpty()) << "never silent";
        // The one line above the maximum is the closing line with the totals.
        EXPECT_LE(f.size(), CROSS_PUCES_FEEDBACK_MAX + 1);
        // A success may name bib 1 or 2 and no other. The success text that quotes no bib belongs
        // to a race without a start, and R1 has one.
        for (const QString &line : f.filter(QStringLiteral("[SUCCES]")))
            EXPECT_TRUE(line.contains(QStringLiteral("\"1\"")) || line.contains(QStringLiteral("\"2\"")))
                << line.toStdString();
    }
}

// An empty text is 0, the same as 0'00, because a line may come without a run time. Minutes may
// pass 59 only when no hours are written: 75'00 is 4500 seconds, but 1h60'00 is refused, and so is
// 12'60. The closing mark is optional, though not allowed twice. Digits from outside ASCII and
// numbers that are too large give -1 as well.
TEST(CrossPucesTemps, RunTimesReadAsTheExportWritesThem)
{
    // what the export writes, and nothing else: a text that is no run time is -1, never 0 or a part of it
    const struct {
        const char *text;
        qint64 secondes;
    } cases[] = {
        {"1h02'03", 3723}, {"12'34", 754},    {"12'34\"", 754},  {"1h02'03\"", 3723},  {" 75'00 ", 4500}, {"0'00", 0},
        {"", 0},           {"abc", -1},       {"1h", -1},        {"12h", -1},          {"1h2h3'4", -1},   {"x'05", -1},
        {"-3'10", -1},     {"-5'00\"", -1},   {"abc'def\"", -1}, {"2'", -1},           {"12'34.5", -1},   {"12'60", -1},
        {"1h60'00", -1},   {"12'34\"\"", -1}, {"１２'３４", -1}, {"99999999999h", -1}, {"999999'00", -1}};
    for (const auto &c : cases)
        EXPECT_EQ(crossPucesTempsSecondes(QString::fromUtf8(c.text)), c.secondes) << c.text;
}

} // namespace
