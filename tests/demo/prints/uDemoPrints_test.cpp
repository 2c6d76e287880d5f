// The results print an organiser hands out, for every championship of the program's demo, laid out by the
// program's own print modules and read back from its PDF, then checked against the marks the demo stored, read
// here by plain SQL and compared by this file's own small table: a better mark never has a worse printed place,
// equal marks share their place unless the print says why, and a team's printed total is the sum of the members
// it shows as counted. Each check is then shown to fail on a copy of the demo broken on purpose.

#include "app/ProgramDemoTest.h"
#include "core/DataModSGBD.h"
#include "demo/uDemoDatabase.h"
#include "model/uInscriptions.h"
#include "printing/dmTools.h"
#include "rules/uEpreuvesParametres.h"
#include "rules/uTourSerieParametres.h"
#include "sports/athletics/dmPrintAthlePleinAir.h"
#include "sports/athletics/rules/rgAthlePleinAirResultats.h"
#include "sports/athletics/rules/uAthlePleinAirKinds.h"
#include "sports/athletics_indoor/dmPrintAthleIndoorResultats.h"
#include "sports/athletics_indoor/dmPrintAthleIndoorTriaResultats.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorResultat.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorTriathlonResultat.h"
#include "sports/athletics_indoor/rules/uAthleIndoorDemo.h"
#include "sports/climbing/dmEscalade.h"
#include "sports/climbing/rules/rgEscaladeCordees.h"
#include "sports/climbing/rules/rgEscaladeRangs.h"
#include "sports/climbing/rules/uEscaladeDemo.h"
#include "sports/cross/dmPrintCrossResultats.h"
#include "sports/cross/rules/uCrossDemo.h"
#include "sports/gymnastics/dmPrintGymnastique.h"
#include "sports/gymnastics/rules/rgGymnastiqueRules.h"
#include "sports/mountainbike/dmVttEquipe.h"
#include "sports/mountainbike/dmVttIndividuel.h"
#include "sports/mountainbike/rules/uVttDemo.h"
#include "sports/racket/dmPrintRaquettes.h"
#include "sports/racket/rules/rgRaquettesTableau.h"
#include "sports/racket/rules/uInscriptionsExpertRaquettes.h"
#include "sports/racket/rules/uRaquettesDemo.h"
#include "sports/swimming/dmNatationCriterium.h"
#include "sports/swimming/dmPrintNatationElitePromo.h"
#include "sports/swimming/dmPrintNatationResultats.h"
#include "sports/swimming/rules/rgNatationCriteriumResultats.h"
#include "sports/swimming/rules/rgNatationElitePromoResultats.h"
#include "support/PdfText.h"
#include "support/PrintedTimes.h"
#include "support/SportKinds.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <numeric>

namespace {

// ---------------------------------------------------------------- the prints

// The pages a print laid out, written to a PDF of that name (kept in $ARENOV_PRINTS_KEEP when set, to look at) and
// read back.
QString lu(const TPreparedReport &pages, const QString &nom)
{
    EXPECT_GT(pages.pageCount(), 0) << nom.toStdString();
    const QString texte = pdfTextOf(pages, nom);
    if (const QString garde = qEnvironmentVariable("ARENOV_PRINTS_KEEP"); !garde.isEmpty()) {
        QDir().mkpath(garde);
        const QString cible = QDir(garde).filePath(nom + QStringLiteral(".pdf"));
        QFile::remove(cible);
        QFile::copy(testDataFolder() + QLatin1Char('/') + nom + QStringLiteral(".pdf"), cible);
    }
    return texte;
}

// The previews a print opened, closed once its pages are read.
void fermerApercus()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            w->close();
    QApplication::processEvents();
}

QString imprimerAthlePleinAir(TInscriptions &l)
{
    TTourSerieParametres serie;
    serie.initialiseCurrentChampionnat();
    TRgAthlePleinAirResultatsFeedback feedback;
    TRgAthlePleinAirResultats calcul;
    calcul.calculateResultatsForAssociation(l, QString(), &feedback, true);
    TDataModulePrintAthlePleinAir &m = DataModulePrintAthlePleinAir();
    m.prepareResultats(calcul, l, serie, igEpreuvesParametres, false, {true, true, false, false});
    return lu(m.report.preparedPages(), QStringLiteral("resultats_%1").arg(igCurrentChampionnat.data.identifiant));
}

QString imprimerAthleIndoor(TInscriptions &l)
{
    TRgAthleIndoorResultat resultats;
    resultats.calculateResultats(l);
    TDataModulePrintAthleIndoorResultats &m = DataModulePrintAthleIndoorResultats();
    EXPECT_TRUE(m.prepareResultatsAndChallenges(resultats, igEpreuvesParametres, EMPTY_INT_ID, false));
    return lu(m.report.preparedPages(), QStringLiteral("resultats_%1").arg(igCurrentChampionnat.data.identifiant));
}

QString nomDe(const char *quoi)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(quoi)).arg(igCurrentChampionnat.data.identifiant);
}

QString imprimerTriathlon(TInscriptions &l)
{
    TEpreuvesParametres parametres;
    parametres.initialiseCurrentChampionnat();
    // every competition of the championship, as "Imprimer tous les résultats" prints them
    const QStringList ids =
        iAccessDB->getQueryList(QStringLiteral("SELECT ID FROM COMPETITIONS WHERE FK_CHAMPIONNATS_ID = ? ORDER BY NOM"),
                                {igCurrentChampionnat.data.identifiant});
    std::vector<TRgAthleIndoorTriathlonTableResultat> calculs(size_t(ids.size()));
    std::vector<const TRgAthleIndoorTriathlonTableResultat *> parts;
    for (qsizetype i = 0; i < ids.size(); ++i) {
        calculs[size_t(i)].calculateResultats(l, ids[i].toInt(), &parametres);
        parts.push_back(&calculs[size_t(i)]);
    }
    TDataModulePrintAthleIndoorTriaResultats &m = DataModulePrintAthleIndoorTriaResultats();
    m.prepareResultats(l, parts, false);
    return lu(m.report.preparedPages(), nomDe("resultats"));
}

QString imprimerCross()
{
    TdatamodPrintCrossResultats m;
    EXPECT_TRUE(m.prepare(igCurrentChampionnat.data.structure.numec, igCurrentChampionnat.data.identifiant, false,
                          EMPTY_INT_ID));
    m.report.forEachComponent([&](TReportComponent &c) { m.configureReport(c); });
    EXPECT_TRUE(m.report.prepareReport(true));
    return lu(m.report.preparedPages(), nomDe("resultats"));
}

QString imprimerNatation(TInscriptions &l)
{
    const eChampionnatSports kind = convertCurrentChampionnatSportToEnum();
    TEpreuvesParametres parametres;
    parametres.initialiseCurrentChampionnat();
    if (kind == cs_NatationCriterium) {
        TRgNatationCriteriumResultats resultats;
        resultats.calculateResultats(l);
        TDataModuleNatationCriterium &m = DataModuleNatationCriterium();
        EXPECT_TRUE(m.prepareResultats(l, resultats, false));
        return lu(m.report.preparedPages(), nomDe("resultats"));
    }
    if (kind == cs_NatationElite || kind == cs_NatationPromotionnel) {
        std::unique_ptr<TRgNatationElitePromoResultats> resultats;
        if (kind == cs_NatationElite)
            resultats = std::make_unique<TRgNatationEliteResultats>();
        else
            resultats = std::make_unique<TRgNatationPromotionnelResultats>();
        resultats->calculateResultats(l, nullptr);
        TDataModulePrintNatationElitePromo &m = DataModulePrintNatationElitePromo(kind == cs_NatationElite);
        EXPECT_TRUE(m.prepareResultats(*resultats, l, false, parametres, true, true));
        return lu(m.report.preparedPages(), nomDe("resultats"));
    }
    TdatamodPrintNatationResultats &m = datamodPrintNatationResultats();
    EXPECT_TRUE(m.prepareResultats(igCurrentChampionnat.data.structure.numec, igCurrentChampionnat.data.identifiant, l,
                                   -9999, -9999, parametres, false));
    return lu(m.report.preparedPages(), nomDe("resultats"));
}

QString imprimerGymnastique(TInscriptions &l)
{
    auto resultats = createGymnastiqueResultats(convertCurrentChampionnatSportToEnum());
    if (!resultats)
        return {};
    resultats->calculateResultats(l);
    TDataModulePrintGymnastique m;
    EXPECT_TRUE(m.prepareResultats(*resultats, false));
    return lu(m.report.preparedPages(), nomDe("classement"));
}

QString imprimerEscalade(TInscriptions &l)
{
    TEpreuvesParametres parametres;
    parametres.initialiseCurrentChampionnat();
    TEscaladeCordeesCompetitions cordees;
    cordees.initWith(l);
    TEscaladeRangs(false).calculateForAllCompetitions(cordees, l);
    TDataModuleEscalade &m = DataModuleEscalade();
    m.prepare_Resultats(-9999, -9999, false, true, true, true, cordees, l, parametres);
    return lu(m.report.preparedPages(), nomDe("resultats"));
}

QString imprimerVtt(TInscriptions &l)
{
    TEpreuvesParametres parametres;
    parametres.initialiseCurrentChampionnat();
    if (convertCurrentChampionnatSportToEnum() == cs_Vtt_Equipe) {
        TDataModulePrintVttEquipe &m = DataModulePrintVttEquipe();
        m.printVttEquipeResultats(l, EMPTY_INT_ID, false, EMPTY_INT_ID);
        const QString texte = lu(m.report.preparedPages(), nomDe("resultats"));
        fermerApercus();
        return texte;
    }
    TDataModuleVttIndividuel &m = DataModuleVttIndividuel();
    m.printVttIndividuelClassement(l, EMPTY_INT_ID, false, parametres, EMPTY_INT_ID);
    const QString texte = lu(m.report.preparedPages(), nomDe("classement"));
    fermerApercus();
    return texte;
}

// The other prints of a championship that show its times: the individual mountain bike's results, with every
// rider's times and gaps, and its intermediate ranking.
QString imprimerAussi()
{
    if (convertCurrentChampionnatSportToEnum() != cs_Vtt_Individuel)
        return {};
    auto l = TInscriptions::createForCurrentChampionnat();
    TEpreuvesParametres parametres;
    parametres.initialiseCurrentChampionnat();
    TDataModuleVttIndividuel &m = DataModuleVttIndividuel();
    m.printVttIndividuelResultats(*l, EMPTY_INT_ID, false, parametres, EMPTY_INT_ID);
    QString texte = lu(m.report.preparedPages(), nomDe("resultats"));
    fermerApercus();
    m.printVttIndividuelClassementIntermediaire(*l, EMPTY_INT_ID, parametres, EMPTY_INT_ID);
    texte += lu(m.report.preparedPages(), nomDe("intermediaire"));
    fermerApercus();
    return texte;
}

// Each day's final ranking: from its draw, or from its pools alone.
QString imprimerRaquettes()
{
    auto tree = TInscriptionsExpertRaquettes::createForCurrentChampionnat();
    QString texte;
    int n = 0;
    for (TInscriptionsExpertJournee *j : tree->journees()) {
        TDataModulePrintRaquettes m;
        const QString nom = nomDe("classement") + QStringLiteral("_%1").arg(++n);
        if (!tree->hasTableau(*j)) {
            EXPECT_TRUE(m.preparePoulesClassementFinal(*tree, j->data.competition, j->data.epreuve));
            EXPECT_TRUE(m.report.prepareReport(true));
            texte += lu(m.report.preparedPages(), nom);
            continue;
        }
        TRaquettesJourneeManager *manager = tree->journeeManager(*j);
        if (!manager)
            continue;
        manager->lirePoules(*tree, *j);
        manager->calculatePoulesMatchsPoints();
        manager->fillTableaux(*tree, *j, false);
        if (!manager->tableaux)
            continue;
        manager->tableaux->calculateClassement(*tree, *j, tree->feedbacks);
        EXPECT_TRUE(m.prepareClassementFinal(*tree, *j, manager->tableaux->classement_final.classement));
        EXPECT_TRUE(m.report.prepareReport(true));
        texte += lu(m.report.preparedPages(), nom);
    }
    return texte;
}

// The main results print of the current championship, read back from its PDF.
QString imprimer()
{
    auto l = TInscriptions::createForCurrentChampionnat();
    switch (int(kindFamily(convertCurrentChampionnatSportToEnum()))) {
    case int(kf_AthlePleinAir):
        return imprimerAthlePleinAir(*l);
    case int(kf_AthleIndoor):
        return imprimerAthleIndoor(*l);
    case int(kf_AthleIndoorTriathlon):
        return imprimerTriathlon(*l);
    case int(kf_Cross):
        return imprimerCross();
    case int(kf_Natation):
        return imprimerNatation(*l);
    case int(kf_Gymnastique):
        return imprimerGymnastique(*l);
    case int(kf_Escalade):
        return imprimerEscalade(*l);
    case int(kf_Vtt):
        return imprimerVtt(*l);
    case int(kf_Badminton):
    case int(kf_TennisTable):
        return imprimerRaquettes();
    default:
        // a sport this check knows no print of (a new sport's folder) is left to its own tests
        return {};
    }
}

bool imprimeParCeTest()
{
    switch (int(kindFamily(convertCurrentChampionnatSportToEnum()))) {
    case int(kf_AthlePleinAir):
    case int(kf_AthleIndoor):
    case int(kf_AthleIndoorTriathlon):
    case int(kf_Cross):
    case int(kf_Natation):
    case int(kf_Gymnastique):
    case int(kf_Escalade):
    case int(kf_Vtt):
    case int(kf_Badminton):
    case int(kf_TennisTable):
        return true;
    default:
        return false;
    }
}

QList<int> championnats()
{
    QList<int> ids;
    for (const QString &id : iAccessDB->getQueryList(
             QStringLiteral("SELECT FK_CHAMPIONNATS_ID FROM STRUCTURES_CHAMPIONNATS WHERE FLAG_ACTIF = 1"
                            " AND FK_STRUCTURES_NUMEC = ? ORDER BY 1"),
             {demoDatabase().structureNumec}))
        ids << id.toInt();
    return ids;
}

// ---------------------------------------------------------------- the stored marks, this file's own table

// How a kind's stored marks rank: the result code of each round, as the print heads its rounds, and which way is
// better. A kind not listed here ranks on more than one stored value (totals, points from tables, matches), which
// this check does not recompute.
struct TTour {
    const char *titre; // the heading's first word
    int code;
    int priorite = 0; // the code of the organiser's priority between equal marks, which the print does not show
};
struct TMarquesSport {
    eKindFamily famille;
    std::vector<TTour> tours;
    bool plusGrandMeilleur; // for every event, or for the events named below
    QStringList epreuvesPlusGrandMeilleur;
    // ranked on the sum of a competition's marks of every event, but those the print puts in parentheses (the
    // ones it says it leaves out of the total)
    bool somme = false;
};

const std::vector<TMarquesSport> &marquesSports()
{
    static const QStringList concours = {
        QStringLiteral("longueur"), QStringLiteral("hauteur"), QStringLiteral("perche"),  QStringLiteral("triple"),
        QStringLiteral("poids"),    QStringLiteral("disque"),  QStringLiteral("javelot"), QStringLiteral("marteau"),
        QStringLiteral("vortex"),   QStringLiteral("bond"),    QStringLiteral("lancer"),  QStringLiteral("saut")};
    static const std::vector<TMarquesSport> m = {
        {kf_AthlePleinAir,
         {{"Séries", 100, 9998}, {"Classement", 100, 9998}, {"Demi", 120, 9997}, {"Finale", 110, 9996}},
         false,
         concours},
        {kf_AthleIndoor, {{"Séries", 50, 9998}, {"Demi", 70, 9997}, {"Finale", 60, 9996}}, false, concours},
        {kf_Natation, {{"Séries", 12}, {"Finale A", 22}, {"Finale B", 32}}, false, {}},
        {kf_Cross, {{"", 2}}, false, {}},
        {kf_Gymnastique, {{"CONCOURS", 80}}, true, {}, true},
    };
    return m;
}

const TMarquesSport *marquesDe(eKindFamily f)
{
    for (const TMarquesSport &m : marquesSports())
        if (m.famille == f)
            return &m;
    return nullptr;
}

// A stored mark: its event and round, and its value.
struct TMarque {
    int competition = 0, epreuve = 0, code = 0;
    QString valeur;
};

// The championship's stored marks of those codes, by student's printed name ("NOM Prénom").
QMultiHash<QString, TMarque> marquesStockees(int championnat, const TMarquesSport &m)
{
    QStringList codes;
    for (const TTour &t : m.tours) {
        codes << QString::number(t.code);
        if (t.priorite)
            codes << QString::number(t.priorite);
    }
    QMultiHash<QString, TMarque> out;
    for (const QString &ligne : iAccessDB->getQueryList(
             QStringLiteral(
                 "SELECT E.NOM || ' ' || E.PRENOM || '|' || R.COMPETITION_ID || '|' || R.EPREUVE_ID || '|' ||"
                 " R.TYPE_RESULTAT || '|' || R.VALEUR_RESULTAT FROM RESULTATS R JOIN COMPETITIONS C ON C.ID ="
                 " R.COMPETITION_ID JOIN ELEVES E ON E.NUMEC_ELEVE = R.NUMEC_ELEVE WHERE"
                 " C.FK_CHAMPIONNATS_ID = ? AND R.TYPE_RESULTAT IN (%1)")
                 .arg(codes.join(QLatin1Char(','))),
             {championnat})) {
        const QStringList c = ligne.split(QLatin1Char('|'));
        if (c.size() == 5 && !c[4].trimmed().isEmpty() && c[4].trimmed() != QLatin1String("0"))
            out.insert(c[0], {c[1].toInt(), c[2].toInt(), c[3].toInt(), c[4].trimmed()});
    }
    return out;
}

// -1 when a is the better mark, 1 when b is, 0 when equal.
int compare(const QString &a, const QString &b, bool plusGrandMeilleur)
{
    bool okA = false, okB = false;
    const double x = a.toDouble(&okA), y = b.toDouble(&okB);
    const int c = okA && okB ? (x < y ? -1 : x > y ? 1 : 0) : QString::compare(a, b);
    return plusGrandMeilleur ? -c : c;
}

// ---------------------------------------------------------------- the print as a reader reads it

// A placed line: its place and the student it names.
struct TLigneClassee {
    int place = 0;
    QString eleve;
    QString texte;
};
// A run of placed lines of one ranking, under the round its heading names.
struct TSection {
    QString tour;
    QString titre; // the line above the run, for the messages
    std::vector<TLigneClassee> lignes;
};
// A team and the points of the lines under it: counted, or in parentheses.
struct TEquipeImprimee {
    QString ligne;
    int total = 0;
    QList<int> comptes;
};

struct TImpressionLue {
    std::vector<TSection> sections;
    std::vector<TEquipeImprimee> equipes;
};

bool etatEnFin(const QString &ligne)
{
    static const QRegularExpression etat(QStringLiteral("\\b(ABD|ABS|DSQ|NP|HC|DNF|DNS|NC|Abandon|Absent)\\s*$"));
    return etat.match(ligne).hasMatch();
}

// The student a line names: the longest printed name of the list it holds, as a whole word.
QString eleveDe(const QString &ligne, const QStringList &noms)
{
    QString trouve;
    for (const QString &n : noms) {
        if (n.size() <= trouve.size())
            continue;
        const qsizetype i = ligne.indexOf(n);
        if (i < 0)
            continue;
        const bool debut = i == 0 || ligne[i - 1].isSpace();
        const qsizetype fin = i + n.size();
        if (debut && (fin == ligne.size() || ligne[fin].isSpace() || ligne[fin] == QLatin1Char('(')))
            trouve = n;
    }
    return trouve;
}

// The print's placed lines in runs (a place lower than the one before, or a new heading, starts a run), the round
// of each run from the last heading, and its teams with the points under each (a team not ranked, "NC", has
// none to check).
TImpressionLue lire(const QString &texte, const QStringList &noms, const TMarquesSport *m)
{
    static const QRegularExpression place(QStringLiteral("^\\s*(\\d+)\\.?\\s+\\S"));
    static const QRegularExpression nonClassee(QStringLiteral("^\\s*N\\.?C\\.?\\s"));
    static const QRegularExpression points(QStringLiteral("(\\(?)(\\d+) pts\\.?(\\)?)"));
    TImpressionLue out;
    bool equipes = false, nouveauTitre = true, trophee = false;
    QString tour, titre;
    int derniere = 0;
    for (const QString &ligne : texte.split(QRegularExpression(QStringLiteral("[\\n\\f]")))) {
        const QString l = ligne.simplified();
        if (l.isEmpty())
            continue;
        const QRegularExpressionMatch p = place.match(ligne);
        const QString eleve = eleveDe(l, noms);
        if (!p.hasMatch() && eleve.isEmpty() && !nonClassee.match(ligne).hasMatch()) {
            if (l.contains(QStringLiteral("ndividuel")) || l.startsWith(QStringLiteral("CONCOURS")))
                equipes = false;
            else if (l.contains(QStringLiteral("quipe")) || l.startsWith(QStringLiteral("EQUIPES")) ||
                     l.startsWith(QStringLiteral("Challenge")) || l.contains(QStringLiteral("Troph")))
                equipes = true;
            for (const TTour &t : m ? m->tours : std::vector<TTour>())
                if (*t.titre && l.startsWith(QString::fromUtf8(t.titre)))
                    tour = QString::fromUtf8(t.titre);
            if (nouveauTitre)
                titre.clear();
            titre += QLatin1Char(' ') + l;
            nouveauTitre = false;
            if (l.contains(QStringLiteral("Troph")))
                trophee = true;
            else if (l.contains(QStringLiteral("ndividuel")) || l.contains(QStringLiteral("quipe")))
                trophee = false;
        }
        // the trophy adds the challenges' points by place, not members' points
        if (trophee)
            continue;
        if (equipes) {
            // a team's line: placed, naming no student, its total last
            QList<QRegularExpressionMatch> vus;
            for (auto it = points.globalMatch(l); it.hasNext();)
                vus << it.next();
            if (nonClassee.match(ligne).hasMatch() && eleve.isEmpty())
                out.equipes.push_back({l, -1, {}});
            else if (p.hasMatch() && eleve.isEmpty() && !vus.isEmpty())
                out.equipes.push_back({l, vus.last().captured(2).toInt(), {}});
            else if (!out.equipes.empty())
                for (const QRegularExpressionMatch &v : vus)
                    if (v.captured(1).isEmpty())
                        out.equipes.back().comptes << v.captured(2).toInt();
            continue;
        }
        if (!p.hasMatch() || eleve.isEmpty() || etatEnFin(l))
            continue;
        const int n = p.captured(1).toInt();
        if (out.sections.empty() || n < derniere || out.sections.back().tour != tour)
            out.sections.push_back({tour, titre, {}});
        out.sections.back().lignes.push_back({n, eleve, l});
        derniere = n;
        nouveauTitre = true;
    }
    return out;
}

// ---------------------------------------------------------------- the checks

struct TConstats {
    QStringList places;   // a better mark at a worse place
    QStringList egalites; // equal marks at different places
    QStringList totaux;   // a team's total that is not the sum of its counted members
    int comparees = 0, equipes = 0;
};

QStringList nomsDesEleves()
{
    return iAccessDB->getQueryList(QStringLiteral("SELECT DISTINCT NOM || ' ' || PRENOM FROM ELEVES"));
}

QString nomCompetition(int competition)
{
    return iAccessDB->getQueryStrValue(QStringLiteral("SELECT NOM FROM COMPETITIONS WHERE ID = ?"), {competition});
}

QString nomEpreuve(int epreuve)
{
    return iAccessDB->getQueryStrValue(QStringLiteral("SELECT NOM FROM EPREUVES WHERE ID = ?"), {epreuve});
}

// Each student's sum of his marks of each competition, in hundredths, less those his line puts in parentheses.
QMultiHash<QString, TMarque> sommes(const TSection &s, const QMultiHash<QString, TMarque> &marques)
{
    static const QRegularExpression horsTotal(QStringLiteral("\\((\\d+)\\.(\\d\\d)\\)"));
    QMultiHash<QString, TMarque> out;
    for (const TLigneClassee &l : s.lignes) {
        QMap<int, int> parCompetition;
        for (const TMarque &k : marques.values(l.eleve))
            parCompetition[k.competition] += k.valeur.toInt();
        for (auto it = horsTotal.globalMatch(l.texte); it.hasNext();) {
            const QRegularExpressionMatch h = it.next();
            for (int &total : parCompetition)
                total -= h.captured(1).toInt() * 100 + h.captured(2).toInt();
        }
        for (auto it = parCompetition.cbegin(); it != parCompetition.cend(); ++it)
            out.insert(l.eleve, {it.key(), 0, marques.values(l.eleve).constFirst().code, QString::number(it.value())});
    }
    return out;
}

// The printed text of a championship checked against its stored marks.
TConstats verifier(int championnat, const QString &texte)
{
    TConstats out;
    const TMarquesSport *m = marquesDe(kindFamily(convertCurrentChampionnatSportToEnum()));
    const TImpressionLue lue = lire(texte, nomsDesEleves(), m);
    // the outdoor CJ teams count part of their lines and print the others grey, which the PDF's text does not carry
    const bool couleurs = convertCurrentChampionnatSportToEnum() == cs_AthlePleinAir_CJ;
    for (const TEquipeImprimee &e : lue.equipes) {
        if (e.total < 0 || couleurs)
            continue;
        ++out.equipes;
        const int somme = std::accumulate(e.comptes.cbegin(), e.comptes.cend(), 0);
        if (somme != e.total)
            out.totaux << QStringLiteral("%1 : %2 pts imprimés, %3 pts de ses membres comptés")
                              .arg(e.ligne)
                              .arg(e.total)
                              .arg(somme);
    }
    if (!m)
        return out;
    const QMultiHash<QString, TMarque> stockees = marquesStockees(championnat, *m);
    for (const TSection &s : lue.sections) {
        const QMultiHash<QString, TMarque> marques = m->somme ? sommes(s, stockees) : stockees;
        int code = 0, priorite = 0;
        for (const TTour &t : m->tours)
            if (s.tour == QString::fromUtf8(t.titre))
                code = t.code, priorite = t.priorite;
        // the event of the run: the one its students' marks of that round share most
        QHash<QPair<int, int>, int> parEpreuve;
        for (const TLigneClassee &l : s.lignes)
            for (const TMarque &k : marques.values(l.eleve))
                if (code == 0 || k.code == code)
                    ++parEpreuve[{k.competition, k.epreuve}];
        // named by the heading right above the run (the name that ends last in the lines above it), else the one
        // most of them share
        QPair<int, int> epreuve;
        int plus = 0, nomme = 0;
        for (auto it = parEpreuve.cbegin(); it != parEpreuve.cend(); ++it) {
            int n = 0;
            for (const QString &x : {nomCompetition(it.key().first), nomEpreuve(it.key().second)})
                if (const qsizetype i = x.isEmpty() ? -1 : s.titre.lastIndexOf(x, -1, Qt::CaseInsensitive); i >= 0)
                    n = std::max(n, int(i + x.size()));
            if (n > nomme || (n == nomme && it.value() > plus))
                nomme = n, plus = it.value(), epreuve = it.key();
        }
        if (plus < 2)
            continue;
        const QString nom = nomEpreuve(epreuve.second);
        bool plusGrand = m->plusGrandMeilleur;
        for (const QString &mot : m->epreuvesPlusGrandMeilleur)
            plusGrand = plusGrand || nom.contains(mot, Qt::CaseInsensitive);
        std::vector<std::pair<const TLigneClassee *, QString>> vues;
        QHash<const TLigneClassee *, QString> priorites;
        for (const TLigneClassee &l : s.lignes)
            for (const TMarque &k : marques.values(l.eleve)) {
                if (QPair<int, int>{k.competition, k.epreuve} != epreuve)
                    continue;
                if (code == 0 || k.code == code)
                    vues.push_back({&l, k.valeur});
                else if (priorite && k.code == priorite)
                    priorites.insert(&l, k.valeur);
            }
        for (size_t i = 0; i < vues.size(); ++i)
            for (size_t j = 0; j < vues.size(); ++j) {
                if (i == j)
                    continue;
                const auto &[a, va] = vues[i];
                const auto &[b, vb] = vues[j];
                const int c = compare(va, vb, plusGrand);
                ++out.comparees;
                const QString quoi = QStringLiteral("%1 / %2 %3 : %4 (%5) et %6 (%7)")
                                         .arg(s.titre, nom, s.tour, a->texte, va, b->texte, vb);
                if (c < 0 && a->place > b->place)
                    out.places << quoi;
                if (c == 0 && i < j && a->place != b->place && priorites.value(a) == priorites.value(b))
                    out.egalites << quoi;
            }
    }
    return out;
}

// ---------------------------------------------------------------- places against the values a print shows

// A placed line of a ranking: its ranking (the heading it stands under), place and value, and whether the print
// says what split it from an equal value.
struct TRangImprime {
    QString classement;
    int place = 0;
    double valeur = 0;
    bool departage = false;
    QString texte;
};

// A better value never at a worse place; equal values at one place unless the print says what split both.
void comparerPlaces(const std::vector<TRangImprime> &rangs, bool plusGrandMeilleur, QStringList &places,
                    QStringList &egalites)
{
    for (const TRangImprime &a : rangs)
        for (const TRangImprime &b : rangs) {
            if (a.classement != b.classement)
                continue;
            const bool mieux = plusGrandMeilleur ? a.valeur > b.valeur : a.valeur < b.valeur;
            const QString quoi = a.classement + QStringLiteral(" : ") + a.texte + QStringLiteral(" / ") + b.texte;
            if (mieux && a.place > b.place)
                places << quoi;
            if (a.valeur == b.valeur && a.place < b.place && !(a.departage && b.departage))
                egalites << quoi;
        }
}

// ---------------------------------------------------------------- the triathlon, from its print alone

// A triathlete's placed line: its place and total, the points of each printed event (the line under it, in
// parentheses), and the counted events a tie's note names.
struct TTriathlete {
    int place = 0, total = 0;
    QString texte;
    QList<int> epreuves, egalite;
};
struct TTriathlonSection {
    QString titre;
    std::vector<TTriathlete> lignes;
};
struct TTriathlonLu {
    std::vector<TTriathlonSection> sections;
    std::vector<TEquipeImprimee> equipes;
};

QList<int> pointsEntreParentheses(const QString &l)
{
    static const QRegularExpression p(QStringLiteral("\\((\\d+) pts\\)"));
    QList<int> out;
    for (auto it = p.globalMatch(l); it.hasNext();)
        out << it.next().captured(1).toInt();
    return out;
}

TTriathlonLu lireTriathlon(const QString &texte)
{
    static const QRegularExpression placee(QStringLiteral("^\\s*(\\d+) \\S.*?\\s(\\d+) pts\\s"));
    static const QRegularExpression equipe(QStringLiteral("^\\s*\\d+\\. .*\\s(\\d+) Pts$"));
    static const QRegularExpression membre(QStringLiteral("^\\s*\\d+\\s+L\\d+\\s.*\\s(\\d+) Pts$"));
    static const QRegularExpression egalite(QStringLiteral("Égalité à \\d+ pts départagée.*: ([\\d -]+) pts"));
    TTriathlonLu out;
    bool equipes = false, sousLaLigne = false;
    for (const QString &ligne : texte.split(QRegularExpression(QStringLiteral("[\\n\\f]")))) {
        if (ligne.contains(QStringLiteral("Résultats par équipes")))
            equipes = true;
        else if (ligne.contains(QStringLiteral("Résultats individuels")))
            equipes = false;
        if (equipes) {
            if (const QRegularExpressionMatch e = equipe.match(ligne); e.hasMatch())
                out.equipes.push_back({ligne.simplified(), e.captured(1).toInt(), {}});
            else if (const QRegularExpressionMatch m = membre.match(ligne); m.hasMatch() && !out.equipes.empty())
                out.equipes.back().comptes << m.captured(1).toInt();
            continue;
        }
        if (ligne.trimmed().startsWith(QStringLiteral("Triathlon ")) && !ligne.startsWith(QLatin1Char(' ')))
            out.sections.push_back({ligne.trimmed(), {}});
        if (out.sections.empty())
            continue;
        auto &lignes = out.sections.back().lignes;
        if (const QRegularExpressionMatch p = placee.match(ligne + QLatin1Char(' ')); p.hasMatch()) {
            lignes.push_back({p.captured(1).toInt(), p.captured(2).toInt(), ligne.simplified(), {}, {}});
            sousLaLigne = true;
        } else if (const QRegularExpressionMatch e = egalite.match(ligne); e.hasMatch() && !lignes.empty()) {
            for (const QString &n : e.captured(1).split(QLatin1Char('-'), Qt::SkipEmptyParts))
                lignes.back().egalite << n.trimmed().toInt();
        } else if (sousLaLigne && !ligne.trimmed().isEmpty()) {
            lignes.back().epreuves = pointsEntreParentheses(ligne);
            sousLaLigne = false;
        }
    }
    return out;
}

int somme(const QList<int> &l)
{
    return std::accumulate(l.cbegin(), l.cend(), 0);
}

// Whether some of the points add up to the total (the specialities count their best events only, which the print
// does not mark).
bool sommeDeCertains(const QList<int> &points, int total)
{
    for (unsigned masque = 1; masque < (1U << points.size()); ++masque) {
        int s = 0;
        for (qsizetype i = 0; i < points.size(); ++i)
            if (masque & (1U << i))
                s += points[i];
        if (s == total)
            return true;
    }
    return false;
}

struct TConstatsTriathlon {
    QStringList totaux, places, egalites, equipes;
    int athletes = 0, teams = 0;
};

// The triathlon print against itself: each total is its events' points (all of them in the classic type), a better
// total is never placed lower, equal totals share their place unless a note says what split them, and a team's
// total is the sum of its best members up to the number the championship counts.
TConstatsTriathlon verifierTriathlon(const QString &texte)
{
    TConstatsTriathlon out;
    const TTriathlonLu lu = lireTriathlon(texte);
    std::vector<TRangImprime> rangs;
    for (const TTriathlonSection &s : lu.sections) {
        const bool classique = s.titre.endsWith(QStringLiteral("Classique"));
        for (const TTriathlete &a : s.lignes) {
            ++out.athletes;
            const bool juste = classique ? somme(a.epreuves) == a.total : sommeDeCertains(a.epreuves, a.total);
            if (!juste || (!a.egalite.isEmpty() && somme(a.egalite) != a.total))
                out.totaux << s.titre + QStringLiteral(" : ") + a.texte;
            rangs.push_back({s.titre, a.place, double(a.total), !a.egalite.isEmpty(), a.texte});
        }
    }
    comparerPlaces(rangs, true, out.places, out.egalites);
    for (const TEquipeImprimee &e : lu.equipes) {
        ++out.teams;
        QList<int> membres = e.comptes;
        std::sort(membres.begin(), membres.end(), std::greater<>());
        bool juste = false;
        for (int comptes : {igCurrentChampionnat.getParamNbEleveParEquipePourCalcul(),
                            igCurrentChampionnat.getParamNbEleveParEquipeAutoPourCalcul()})
            juste = juste || somme(membres.mid(0, std::max(comptes, 0))) == e.total;
        if (!juste)
            out.equipes << e.ligne;
    }
    return out;
}

// ---------------------------------------------------------------- climbing and mountain bike, from their prints

struct TConstatsClassement {
    QStringList places, egalites, totaux;
    int classes = 0, totauxVus = 0;
};

QStringList lignesDe(const QString &texte)
{
    return texte.split(QRegularExpression(QStringLiteral("[\\n\\f]")));
}

QList<int> nombres(const QString &l)
{
    QList<int> out;
    for (const QString &n : l.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        out << n.toInt();
    return out;
}

// A climber's printed speed time (1' 02" 30, 10" 32) in hundredths.
int tempsEscalade(const QRegularExpressionMatch &m)
{
    return (m.captured(1).toInt() * 60 + m.captured(2).toInt()) * 100 + m.captured(3).toInt();
}

// The climbing print: each rope team's place, its total (the last figure of its lines of figures alone) and its
// climbers' points and best speed times. Boulders, lead and the combined rank the higher total first, speed the
// smaller sum of its climbers' best times (the smallest time on a climber's line: its best run, or that run
// weighted when the print shows it); a boulders or speed total is its two climbers' points, a combined total its
// disciplines' (the lead print shows no rule from its climbers' routes to its points).
TConstatsClassement verifierEscalade(const QString &texte)
{
    static const QRegularExpression titre(QStringLiteral("^(\\S.* - .* - (\\S+))\\s*$"));
    static const QRegularExpression cordee(QStringLiteral("^\\s+(\\d+)\\s+Cordée \\S+"));
    static const QRegularExpression grimpeur(QStringLiteral("^\\s+(?:[MF]\\s+)?\\d{4} \\S.*\\s(\\d+)$"));
    static const QRegularExpression temps(QStringLiteral("(?:(\\d+)' )?(\\d+)\" (\\d\\d)"));
    static const QRegularExpression chiffres(QStringLiteral("^[\\s\\d]+$"));
    struct TCordee {
        TRangImprime rang;
        QString discipline;
        QList<int> points, meilleurs, colonnes;
    };
    std::vector<TCordee> cordees;
    QString classement, discipline;
    TCordee enAttente; // the climber met before his rope team's place
    for (const QString &ligne : lignesDe(texte)) {
        if (const QRegularExpressionMatch t = titre.match(ligne);
            t.hasMatch() && !ligne.contains(QStringLiteral("Page "))) {
            classement = t.captured(1), discipline = t.captured(2);
            enAttente = {};
        } else if (const QRegularExpressionMatch c = cordee.match(ligne); c.hasMatch()) {
            enAttente.rang = {classement, c.captured(1).toInt(), 0, false, ligne.simplified()};
            enAttente.discipline = discipline;
            cordees.push_back(enAttente);
            enAttente = {};
        } else if (const QRegularExpressionMatch g = grimpeur.match(ligne); g.hasMatch()) {
            TCordee &de = cordees.empty() || cordees.back().rang.valeur != 0 ? enAttente : cordees.back();
            de.points << g.captured(1).toInt();
            int meilleur = 0;
            for (auto it = temps.globalMatch(ligne); it.hasNext();) {
                const int t = tempsEscalade(it.next());
                meilleur = meilleur ? std::min(meilleur, t) : t;
            }
            de.meilleurs << meilleur;
        } else if (chiffres.match(ligne).hasMatch() && !ligne.trimmed().isEmpty() && !cordees.empty()) {
            cordees.back().colonnes = nombres(ligne);
            cordees.back().rang.valeur = cordees.back().colonnes.last();
        }
    }
    TConstatsClassement out;
    std::vector<TRangImprime> rangs, vitesse;
    for (const TCordee &c : cordees) {
        ++out.classes;
        QList<int> parts;
        if (c.discipline == QStringLiteral("VITESSE")) {
            vitesse.push_back(c.rang);
            vitesse.back().valeur = somme(c.meilleurs);
            parts = c.points;
        } else {
            rangs.push_back(c.rang);
            if (c.discipline == QStringLiteral("BLOCS"))
                parts = c.points;
            else if (c.discipline == QStringLiteral("COMBINÉ"))
                parts = c.colonnes.mid(0, c.colonnes.size() - 1);
        }
        if (parts.isEmpty())
            continue;
        ++out.totauxVus;
        if (somme(parts) != int(c.rang.valeur))
            out.totaux << QStringLiteral("%1 : %2, %3 imprimé, %4 de ses parts")
                              .arg(c.rang.classement, c.rang.texte)
                              .arg(c.rang.valeur)
                              .arg(somme(parts));
    }
    comparerPlaces(rangs, true, out.places, out.egalites);
    comparerPlaces(vitesse, false, out.places, out.egalites);
    return out;
}

// A printed time ("1 min 49 sec 32 ct", "15 min 7 sec") in hundredths; -1 when the text holds none.
const QRegularExpression &tempsImprime()
{
    static const QRegularExpression temps(QStringLiteral("(?:(\\d+) h )?(?:(\\d+) min )?(\\d+) sec(?: (\\d+) ct)?"));
    return temps;
}

qint64 centiemes(const QString &t)
{
    const QRegularExpressionMatch m = tempsImprime().match(t);
    if (!m.hasMatch())
        return -1;
    return ((m.captured(1).toLongLong() * 60 + m.captured(2).toLongLong()) * 60 + m.captured(3).toLongLong()) * 100 +
           m.captured(4).toLongLong();
}

// The individual mountain bike print: under each event's heading, the places follow the printed performance (the
// shorter time, or the more points).
TConstatsClassement verifierVttIndividuel(const QString &texte)
{
    static const QRegularExpression placee(QStringLiteral("^\\s*(\\d+)\\s+\\d+\\s+\\S"));
    static const QRegularExpression points(QStringLiteral("\\s(\\d+) pts\\."));
    std::vector<TRangImprime> temps, pts;
    QString epreuve, categorie;
    int page = 0;
    for (const QString &ligne : lignesDe(texte)) {
        const QString l = ligne.trimmed();
        if (l.startsWith(QStringLiteral("VTT ")) && !l.startsWith(QStringLiteral("VTT - ")))
            categorie = l, ++page;
        else if (!l.isEmpty() && !l.contains(QLatin1Char(' ')))
            epreuve = l;
        const QRegularExpressionMatch p = placee.match(ligne);
        if (!p.hasMatch())
            continue;
        const QString classement = QStringLiteral("%1 %2 / %3").arg(categorie).arg(page).arg(epreuve);
        if (const QRegularExpressionMatch n = points.match(ligne); n.hasMatch())
            pts.push_back({classement, p.captured(1).toInt(), n.captured(1).toDouble(), false, ligne.simplified()});
        else if (const qint64 t = centiemes(ligne); t >= 0)
            temps.push_back({classement, p.captured(1).toInt(), double(t), false, ligne.simplified()});
    }
    TConstatsClassement out;
    out.classes = int(temps.size() + pts.size());
    comparerPlaces(temps, false, out.places, out.egalites);
    comparerPlaces(pts, true, out.places, out.egalites);
    return out;
}

int nombreDeFilles(const QStringList &noms)
{
    int n = 0;
    for (const QString &nom : noms)
        n += iAccessDB->getQueryIntValue(
                 QStringLiteral("SELECT COUNT(*) FROM ELEVES E JOIN GENRES G ON G.ID = E.FK_GENRES_ID WHERE"
                                " G.LIBELLE_COURT = 'F' AND E.NOM || ' ' || E.PRENOM = ?"),
                 0, {nom.trimmed()}) > 0;
    return n;
}

// The mountain bike team print: places follow the retained time, which is the time done, less 5 % a girl of the
// team when the competition grants it (its footnote), the girls counted from the stored students the print names.
TConstatsClassement verifierVttEquipes(const QString &texte)
{
    static const QRegularExpression placee(QStringLiteral("^\\s*(\\d+)\\.\\s+\\d+\\s"));
    static const QRegularExpression membres(QStringLiteral("^\\s+(\\S.*, .*)\\.$"));
    TConstatsClassement out;
    std::vector<TRangImprime> rangs;
    QString titre;
    qint64 fait = -1;
    for (const QString &ligne : lignesDe(texte)) {
        if (ligne.startsWith(QStringLiteral("Équipes")))
            titre = ligne.trimmed();
        if (const QRegularExpressionMatch p = placee.match(ligne); p.hasMatch()) {
            QList<qint64> t;
            for (auto it = tempsImprime().globalMatch(ligne, p.capturedEnd(0)); it.hasNext();)
                t << centiemes(it.next().captured(0));
            if (t.size() != 2) {
                out.totaux << ligne.simplified();
                continue;
            }
            fait = t[0];
            rangs.push_back({titre, p.captured(1).toInt(), double(t[1]), false, ligne.simplified()});
        } else if (const QRegularExpressionMatch m = membres.match(ligne); m.hasMatch() && fait >= 0) {
            const qint64 retenu = qint64(rangs.back().valeur);
            const qint64 bonifie =
                fait * std::max(100 - 5 * nombreDeFilles(m.captured(1).split(QLatin1Char(','))), 0) / 100;
            ++out.totauxVus;
            if (retenu != fait && retenu != bonifie)
                out.totaux << rangs.back().texte + QStringLiteral(" : ") + m.captured(1);
            fait = -1;
        }
    }
    out.classes = int(rangs.size());
    comparerPlaces(rangs, false, out.places, out.egalites);
    return out;
}

// ---------------------------------------------------------------- racket, from the matches stored

// One side of a stored racket match ("numéro:points!état;...:avancement", the number plus 1000 or 2000 for the
// side): the points and states of its sets.
struct TCoteMatch {
    QString joueur;
    int cote = 0;
    QList<QPair<int, int>> sets; // points, state
};

TCoteMatch coteMatch(const QString &joueur, const QString &valeur)
{
    const QStringList pieces = valeur.split(QLatin1Char(':'));
    TCoteMatch out{joueur, pieces[0].toInt() / 1000, {}};
    if (pieces.size() >= 3)
        for (const QString &set : pieces[1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QStringList pe = set.split(QLatin1Char('!'));
            out.sets << QPair<int, int>{pe[0].toInt(), pe.size() > 1 ? pe[1].toInt() : 0};
        }
    return out;
}

// 1 or 2, the side that won; 0 when the stored sets decide nothing. A withdrawn or disqualified side loses.
int vainqueur(const TCoteMatch &a, const TCoteMatch &b)
{
    const auto etat = [](const TCoteMatch &c) {
        return std::any_of(c.sets.cbegin(), c.sets.cend(), [](const QPair<int, int> &s) { return s.second > 0; });
    };
    if (etat(a) != etat(b))
        return etat(a) ? 2 : 1;
    int gagnesA = 0, gagnesB = 0;
    for (qsizetype i = 0; i < std::min(a.sets.size(), b.sets.size()); ++i) {
        if (a.sets[i].first < 0 || b.sets[i].first < 0)
            continue;
        gagnesA += a.sets[i].first > b.sets[i].first;
        gagnesB += b.sets[i].first > a.sets[i].first;
    }
    return gagnesA == gagnesB ? 0 : gagnesA > gagnesB ? 1 : 2;
}

// A decided match: its day, its pool (0 in the draw), winner and loser.
struct TMatchJoue {
    int journee = 0, poule = 0;
    QString gagnant, perdant;
};

// The championship's decided matches of its pools and draw, each from both sides' stored texts: a match whose two
// sides do not hold it against each other decides nothing.
std::vector<TMatchJoue> matchsJoues(int championnat)
{
    QMap<QString, QList<TCoteMatch>> parMatch;
    QHash<QString, int> poules; // by player and day
    for (const QString &ligne : iAccessDB->getQueryList(
             QStringLiteral("SELECT E.NOM || ' ' || E.PRENOM || '|' || R.COMPETITION_ID || '|' || R.TYPE_RESULTAT ||"
                            " '|' || R.VALEUR_RESULTAT FROM RESULTATS R JOIN COMPETITIONS C ON C.ID = R.COMPETITION_ID"
                            " JOIN ELEVES E ON E.NUMEC_ELEVE = R.NUMEC_ELEVE WHERE C.FK_CHAMPIONNATS_ID = ? AND"
                            " MOD(R.TYPE_RESULTAT, 10000) IN (205, 211, 212, 213, 214, 215, 216, 225, 226, 227, 228,"
                            " 229, 230, 231, 232, 233, 234, 240, 241, 242, 243, 244)"),
             {championnat})) {
        const QStringList c = ligne.split(QLatin1Char('|'));
        if (c.size() != 4)
            continue;
        const int code = c[2].toInt() % 10000, journee = c[2].toInt() / 10000 + 1;
        if (code == 205) {
            poules.insert(c[0] + QLatin1Char('|') + QString::number(journee), c[3].toInt());
            continue;
        }
        const int numero = c[3].split(QLatin1Char(':')).constFirst().toInt() % 1000;
        if (numero <= 0)
            continue;
        const bool poule = code <= 216;
        parMatch[QStringLiteral("%1|%2|%3|%4").arg(c[1]).arg(journee).arg(poule ? 1 : 0).arg(numero)]
            << coteMatch(c[0], c[3]);
    }
    std::vector<TMatchJoue> out;
    for (auto it = parMatch.cbegin(); it != parMatch.cend(); ++it) {
        const QStringList cle = it.key().split(QLatin1Char('|'));
        const int journee = cle[1].toInt();
        const bool poule = cle[2] == QLatin1String("1");
        // a pool's match numbers start again in each pool
        QMap<int, QList<TCoteMatch>> parPoule;
        for (const TCoteMatch &c : it.value())
            parPoule[poule ? poules.value(c.joueur + QLatin1Char('|') + QString::number(journee)) : 0] << c;
        for (auto p = parPoule.cbegin(); p != parPoule.cend(); ++p) {
            // a side recorded twice is two entries' mistake, not a match (a number alone names no side)
            if (p.value().size() != 2 || (p.value()[0].cote != 0 && p.value()[0].cote == p.value()[1].cote))
                continue;
            const TCoteMatch &a = p.value()[0], &b = p.value()[1];
            if (const int v = vainqueur(a, b))
                out.push_back({journee, poule ? std::max(p.key(), 1) : 0, v == 1 ? a.joueur : b.joueur,
                               v == 1 ? b.joueur : a.joueur});
        }
    }
    return out;
}

struct TConstatsRaquettes {
    QStringList places;
    int matchs = 0, comparees = 0;
};

// Each day's printed final ranking against the matches played that day: a player who beat another in the draw is
// never printed below him; on a day of pools alone, of two players of one pool the one with more wins is never
// printed below.
TConstatsRaquettes verifierRaquettes(int championnat, const QString &texte)
{
    static const QRegularExpression jour(QStringLiteral(" - J(\\d+) : "));
    static const QRegularExpression placee(QStringLiteral("^\\s*(\\d+)\\s+\\S"));
    const QStringList noms = nomsDesEleves();
    QHash<QString, int> places; // by day and player
    int journee = 0;
    for (const QString &ligne : lignesDe(texte)) {
        if (const QRegularExpressionMatch j = jour.match(ligne); j.hasMatch())
            journee = j.captured(1).toInt();
        else if (const QRegularExpressionMatch p = placee.match(ligne); p.hasMatch() && journee > 0)
            if (const QString joueur = eleveDe(ligne.simplified(), noms); !joueur.isEmpty())
                places.insert(QString::number(journee) + QLatin1Char('|') + joueur, p.captured(1).toInt());
    }
    const auto place = [&](int j, const QString &joueur) {
        return places.value(QString::number(j) + QLatin1Char('|') + joueur, -1);
    };
    TConstatsRaquettes out;
    const std::vector<TMatchJoue> matchs = matchsJoues(championnat);
    QSet<int> joursDeTableau;
    QHash<QString, int> victoires; // by day, pool and player
    QHash<QString, QPair<int, int>> joueurs;
    for (const TMatchJoue &m : matchs) {
        ++out.matchs;
        if (m.poule == 0)
            joursDeTableau.insert(m.journee);
        else
            for (const QString &j : {m.gagnant, m.perdant}) {
                const QString cle = QStringLiteral("%1|%2|%3").arg(m.journee).arg(m.poule).arg(j);
                victoires[cle] += j == m.gagnant;
                joueurs.insert(cle, {m.journee, m.poule});
            }
    }
    for (const TMatchJoue &m : matchs) {
        if (m.poule != 0)
            continue;
        const int g = place(m.journee, m.gagnant), p = place(m.journee, m.perdant);
        if (g < 0 || p < 0)
            continue;
        ++out.comparees;
        if (g > p)
            out.places << QStringLiteral("J%1 : %2 (%3e) a battu %4 (%5e) dans le tableau")
                              .arg(m.journee)
                              .arg(m.gagnant)
                              .arg(g)
                              .arg(m.perdant)
                              .arg(p);
    }
    for (auto a = joueurs.cbegin(); a != joueurs.cend(); ++a)
        for (auto b = joueurs.cbegin(); b != joueurs.cend(); ++b) {
            if (a.value() != b.value() || joursDeTableau.contains(a.value().first) ||
                victoires.value(a.key()) <= victoires.value(b.key()))
                continue;
            const QString ja = a.key().section(QLatin1Char('|'), 2), jb = b.key().section(QLatin1Char('|'), 2);
            const int pa = place(a.value().first, ja), pb = place(a.value().first, jb);
            if (pa < 0 || pb < 0)
                continue;
            ++out.comparees;
            if (pa > pb)
                out.places << QStringLiteral("J%1 poule %2 : %3 (%4e, %5 victoires) sous %6 (%7e, %8 victoires)")
                                  .arg(a.value().first)
                                  .arg(a.value().second)
                                  .arg(ja)
                                  .arg(pa)
                                  .arg(victoires.value(a.key()))
                                  .arg(jb)
                                  .arg(pb)
                                  .arg(victoires.value(b.key()));
        }
    return out;
}

class DemoPrintsTest : public TProgramDemoTest {
protected:
    void SetUp() override
    {
        TProgramDemoTest::SetUp();
        installShippedReportsFrom(testSourceDir() + QStringLiteral("/../Reports"));
        // and the templates the sports keep in their folders, shipped inside the program
        installShippedReports();
        // a window that waits for an answer is a finding: closed, and named
        QObject::connect(&FModales, &QTimer::timeout, [] {
            if (QWidget *w = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "fenêtre modale : " << w->windowTitle().toStdString();
                w->close();
            }
        });
        FModales.start(50);
    }
    void TearDown() override
    {
        FModales.stop();
        fermerApercus();
        igEpreuvesParametres.clear();
        TProgramDemoTest::TearDown();
    }
    static QString imprimerChampionnat(int id)
    {
        EXPECT_TRUE(igCurrentChampionnat.setSelectedChampionnat(id, demoDatabase().structureNumec));
        igEpreuvesParametres.clear();
        igEpreuvesParametres.initialiseCurrentChampionnat();
        return imprimer();
    }
    // What verifie finds on a copy of the demo changed by sql, the demo itself untouched.
    template <class F> static auto surUneCopie(const QString &sql, const SqlParams &params, F verifie)
    {
        const QString demo = TFormDataModSGBD::getDatabasePathAndFileName();
        const QString copie = demo + QStringLiteral(".casse");
        resetCurrentChampionnat();
        delete iAccessDB;
        iAccessDB = nullptr;
        QFile::remove(copie);
        EXPECT_TRUE(QFile::copy(demo, copie));
        iAccessDB = new TDB(copie);
        iAccessDB->execSQL(sql, params);
        const auto c = verifie();
        resetCurrentChampionnat();
        delete iAccessDB;
        iAccessDB = new TDB(demo);
        QFile::remove(copie);
        return c;
    }
    QTimer FModales;
};

// Every championship's results print follows its stored marks, and its teams' totals add up.
TEST_F(DemoPrintsTest, PlacesFollowTheStoredMarks)
{
    int comparees = 0, equipes = 0;
    for (int id : championnats()) {
        SCOPED_TRACE(id);
        const QString texte = imprimerChampionnat(id);
        if (!imprimeParCeTest())
            continue;
        EXPECT_FALSE(texte.isEmpty());
        const TConstats c = verifier(id, texte);
        comparees += c.comparees;
        equipes += c.equipes;
        EXPECT_TRUE(c.places.isEmpty()) << c.places.mid(0, 10).join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(c.egalites.isEmpty()) << c.egalites.mid(0, 10).join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(c.totaux.isEmpty()) << c.totaux.mid(0, 10).join(QLatin1Char('\n')).toStdString();
    }
    // the prints were read: their places compared, their teams added up
    EXPECT_GT(comparees, 5000);
    EXPECT_GT(equipes, 20);
}

// Broken on purpose on a copy of the demo, each check finds the fault: a runner's stored arrival made the slowest of
// his race while he keeps his place, another's made equal to the winner's. A team's printed total cannot be broken
// through the store (the program prints the total and its members from one calculation): the print's text is
// altered there, one team's total one point off.
TEST_F(DemoPrintsTest, EachCheckFindsItsBreak)
{
    const int cross = DEMO_CROSS_CHAMPIONNAT;
    const auto casse = [&](const QString &sql) {
        return surUneCopie(sql, {}, [&] { return verifier(cross, imprimerChampionnat(cross)); });
    };
    // the Benjamines' winner and second, by their stored places
    const auto coureur = [](int rang) {
        return QStringLiteral("(SELECT NUMEC_ELEVE FROM RESULTATS WHERE TYPE_RESULTAT = 3 AND COMPETITION_ID = 1021 AND"
                              " VALEUR_RESULTAT = '%1')")
            .arg(rang);
    };
    const TConstats lent = casse(QStringLiteral("UPDATE RESULTATS SET VALEUR_RESULTAT = '20241120115959000' WHERE"
                                                " TYPE_RESULTAT = 2 AND COMPETITION_ID = 1021 AND NUMEC_ELEVE = ") +
                                 coureur(1));
    EXPECT_FALSE(lent.places.isEmpty());
    const TConstats egal = casse(
        QStringLiteral("UPDATE RESULTATS SET VALEUR_RESULTAT = (SELECT VALEUR_RESULTAT FROM RESULTATS WHERE"
                       " TYPE_RESULTAT = 2 AND COMPETITION_ID = 1021 AND NUMEC_ELEVE = %1) WHERE TYPE_RESULTAT = 2 AND"
                       " COMPETITION_ID = 1021 AND NUMEC_ELEVE = %2")
            .arg(coureur(1), coureur(2)));
    EXPECT_FALSE(egal.egalites.isEmpty());
    EXPECT_TRUE(egal.places.isEmpty());

    const QString texte = imprimerChampionnat(cross);
    ASSERT_TRUE(verifier(cross, texte).totaux.isEmpty());
    static const QRegularExpression total(QStringLiteral("^(\\s*1 AS .*\\s)(\\d+)( pts)$"),
                                          QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = total.match(texte);
    ASSERT_TRUE(m.hasMatch());
    QString faux = texte;
    faux.replace(m.capturedStart(2), m.capturedLength(2), QString::number(m.captured(2).toInt() + 1));
    EXPECT_EQ(verifier(cross, faux).totaux.size(), 1);
}

// Each triathlon's print adds up and ranks on its totals.
TEST_F(DemoPrintsTest, TriathlonTotalsAddUpAndRank)
{
    for (int id : {DEMO_ATHLE_INDOOR_CHAMPIONNAT_TRIATHLON, DEMO_ATHLE_INDOOR_CHAMPIONNAT_TRIATHLON_CJ}) {
        SCOPED_TRACE(id);
        const TConstatsTriathlon c = verifierTriathlon(imprimerChampionnat(id));
        EXPECT_GT(c.athletes, 10);
        EXPECT_GT(c.teams, 1);
        EXPECT_TRUE(c.totaux.isEmpty()) << c.totaux.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(c.places.isEmpty()) << c.places.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(c.egalites.isEmpty()) << c.egalites.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(c.equipes.isEmpty()) << c.equipes.join(QLatin1Char('\n')).toStdString();
    }
}

// The print's text with the first match of a pattern's first group replaced: a print altered on purpose.
QString altere(const QString &texte, const QString &motif, const std::function<QString(const QString &)> &par)
{
    const QRegularExpressionMatch m = QRegularExpression(motif, QRegularExpression::MultilineOption).match(texte);
    EXPECT_TRUE(m.hasMatch()) << motif.toStdString();
    QString faux = texte;
    faux.replace(m.capturedStart(1), m.capturedLength(1), par(m.captured(1)));
    return faux;
}

QString plusUn(const QString &n)
{
    return QString::number(n.toInt() + 1);
}

std::function<QString(const QString &)> par(const QString &texte)
{
    return [texte](const QString &) { return texte; };
}

// The triathlon checks find a print altered on purpose: a total one point off, the 3rd placed 9th below worse
// totals, a tie's note dropped, a team's total one point off.
TEST_F(DemoPrintsTest, TriathlonChecksFindTheirBreak)
{
    const QString texte = imprimerChampionnat(DEMO_ATHLE_INDOOR_CHAMPIONNAT_TRIATHLON);
    const auto verifie = [&](const QString &motif, const std::function<QString(const QString &)> &remplace) {
        return verifierTriathlon(altere(texte, motif, remplace));
    };
    EXPECT_EQ(verifie(QStringLiteral("^\\s+3 \\S.*\\s(\\d+) pts"), plusUn).totaux.size(), 1);
    EXPECT_FALSE(verifie(QStringLiteral("^\\s+(3) \\S.*\\s\\d+ pts"), par(QStringLiteral("9"))).places.isEmpty());
    EXPECT_FALSE(verifie(QStringLiteral("^\\s+(Égalité à) "), par(QStringLiteral("Rien à"))).egalites.isEmpty());
    EXPECT_EQ(verifie(QStringLiteral("^\\s+1\\. .*\\s(\\d+) Pts$"), plusUn).equipes.size(), 1);
}

void attendreRien(const TConstatsClassement &c)
{
    EXPECT_TRUE(c.places.isEmpty()) << c.places.mid(0, 10).join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(c.egalites.isEmpty()) << c.egalites.mid(0, 10).join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(c.totaux.isEmpty()) << c.totaux.mid(0, 10).join(QLatin1Char('\n')).toStdString();
}

// The climbing print ranks each discipline and the combined on the totals it shows, and they add up.
TEST_F(DemoPrintsTest, ClimbingPlacesFollowThePrintedTotals)
{
    const TConstatsClassement c = verifierEscalade(imprimerChampionnat(DEMO_ESCALADE_CHAMPIONNAT));
    EXPECT_GT(c.classes, 30);
    EXPECT_GT(c.totauxVus, 30);
    attendreRien(c);
}

// The mountain bike prints rank on the printed performance, the teams on their retained time.
TEST_F(DemoPrintsTest, MountainBikePlacesFollowThePrintedTimes)
{
    const TConstatsClassement individuels = verifierVttIndividuel(imprimerChampionnat(DEMO_VTT_CHAMPIONNAT_INDIVIDUEL));
    EXPECT_GT(individuels.classes, 100);
    attendreRien(individuels);
    const TConstatsClassement equipes = verifierVttEquipes(imprimerChampionnat(DEMO_VTT_CHAMPIONNAT_EQUIPE));
    EXPECT_GT(equipes.classes, 10);
    EXPECT_EQ(equipes.totauxVus, equipes.classes);
    attendreRien(equipes);
}

// The climbing and mountain bike checks find their prints altered on purpose: a boulders total one point off, a
// rope team of equal boulders points placed apart, the combined winner placed 3rd, a speed place that its summed
// best times do not give; a rider placed below a slower one, a team's retained time that its time does not give, the
// winning team placed 3rd.
TEST_F(DemoPrintsTest, ClimbingAndMountainBikeChecksFindTheirBreak)
{
    const QString escalade = imprimerChampionnat(DEMO_ESCALADE_CHAMPIONNAT);
    const auto grimpe = [&](const QString &motif, const std::function<QString(const QString &)> &remplace) {
        return verifierEscalade(altere(escalade, motif, remplace));
    };
    EXPECT_EQ(grimpe(QStringLiteral("BLOCS\\n[\\s\\S]*?^\\s+(\\d+)$"), plusUn).totaux.size(), 1);
    EXPECT_FALSE(
        grimpe(QStringLiteral("BLOCS\\n[\\s\\S]*?^\\s+(1)\\s+Cordée"), par(QStringLiteral("5"))).egalites.isEmpty());
    EXPECT_FALSE(
        grimpe(QStringLiteral("COMBINÉ\\n[\\s\\S]*?^\\s+(1)\\s+Cordée"), par(QStringLiteral("3"))).places.isEmpty());
    EXPECT_FALSE(
        grimpe(QStringLiteral("VITESSE\\n[\\s\\S]*?^\\s+(1)\\s+Cordée"), par(QStringLiteral("3"))).places.isEmpty());

    const QString individuel = imprimerChampionnat(DEMO_VTT_CHAMPIONNAT_INDIVIDUEL);
    EXPECT_FALSE(verifierVttIndividuel(
                     altere(individuel, QStringLiteral("^\\s+(1)\\s+\\d+\\s+\\S.* sec"), par(QStringLiteral("3"))))
                     .places.isEmpty());
    const QString equipes = imprimerChampionnat(DEMO_VTT_CHAMPIONNAT_EQUIPE);
    EXPECT_EQ(verifierVttEquipes(altere(equipes, QStringLiteral("^\\s+1\\..* (\\d+) ct$"), plusUn)).totaux.size(), 1);
    EXPECT_FALSE(
        verifierVttEquipes(altere(equipes, QStringLiteral("^\\s+(1)\\."), par(QStringLiteral("3")))).places.isEmpty());
}

// Each racket championship's final rankings follow the matches stored: the draw's winners above their losers, the
// pools' players by their wins.
TEST_F(DemoPrintsTest, RacketRankingsFollowTheMatchesPlayed)
{
    int matchs = 0, comparees = 0;
    for (int id : championnats()) {
        EXPECT_TRUE(igCurrentChampionnat.setSelectedChampionnat(id, demoDatabase().structureNumec));
        const int famille = int(kindFamily(convertCurrentChampionnatSportToEnum()));
        if (famille != int(kf_Badminton) && famille != int(kf_TennisTable))
            continue;
        SCOPED_TRACE(id);
        const TConstatsRaquettes c = verifierRaquettes(id, imprimerChampionnat(id));
        matchs += c.matchs;
        comparees += c.comparees;
        EXPECT_TRUE(c.places.isEmpty()) << c.places.mid(0, 10).join(QLatin1Char('\n')).toStdString();
    }
    // the pools of two championships and the draw of another were played and compared
    EXPECT_GT(matchs, 100);
    EXPECT_GT(comparees, 100);
}

// The racket check finds its break: on a copy of the demo, the draw's winner loses every draw match he played while
// the print, made before, still shows him first; the first of a pools-only day printed last, below players of his pool
// with fewer wins.
TEST_F(DemoPrintsTest, RacketCheckFindsItsBreak)
{
    const int tableau = DEMO_RAQUETTES_CHAMPIONNAT_BADMINTON_TABLEAU, poules = DEMO_RAQUETTES_CHAMPIONNAT_BADMINTON;
    const QString draw = imprimerChampionnat(tableau);
    ASSERT_TRUE(verifierRaquettes(tableau, draw).places.isEmpty());
    static const QRegularExpression premiers(QStringLiteral("^\\s+1\\s+(\\S.*?)\\s{2,}"),
                                             QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = premiers.match(draw);
    ASSERT_TRUE(m.hasMatch());
    // every draw match of the winner stored without a point in any set: he lost them all
    const TConstatsRaquettes battu = surUneCopie(
        QStringLiteral("UPDATE RESULTATS SET VALEUR_RESULTAT = SUBSTRING(VALEUR_RESULTAT FROM 1 FOR"
                       " POSITION(':' IN VALEUR_RESULTAT) - 1) || ':0!0;0!0;:2' WHERE TYPE_RESULTAT IN (225, 226, 227,"
                       " 228, 229, 230, 231, 232, 233, 234, 240, 241, 242, 243, 244) AND POSITION(':' IN"
                       " VALEUR_RESULTAT) > 0 AND COMPETITION_ID IN (SELECT ID FROM COMPETITIONS WHERE"
                       " FK_CHAMPIONNATS_ID = ?) AND NUMEC_ELEVE IN (SELECT NUMEC_ELEVE FROM ELEVES WHERE NOM || ' ' ||"
                       " PRENOM = ?)"),
        {tableau, m.captured(1)}, [&] { return verifierRaquettes(tableau, draw); });
    EXPECT_FALSE(battu.places.isEmpty());

    const QString pools = imprimerChampionnat(poules);
    EXPECT_FALSE(verifierRaquettes(poules, altere(pools, QStringLiteral("Classement final\\n[\\s\\S]*?^\\s+(1)\\s+\\S"),
                                                  par(QStringLiteral("99"))))
                     .places.isEmpty());
}

// Every time the demo's prints show keeps two-digit seconds after its minutes and two-digit hundredths, whatever
// the sport and the notation.
TEST_F(DemoPrintsTest, EveryPrintedTimeHasTwoDigitSecondsAndHundredths)
{
    int vus = 0;
    for (int id : championnats()) {
        SCOPED_TRACE(id);
        const TTempsImprimes t = tempsImprimes(imprimerChampionnat(id) + imprimerAussi());
        vus += t.vus;
        EXPECT_TRUE(t.mal.isEmpty()) << t.mal.mid(0, 10).join(QLatin1Char('\n')).toStdString();
    }
    // the prints of the timed sports were read
    EXPECT_GT(vus, 1000);
}

// Every sheet of a gymnastics results print is headed: its category (all-around or teams) and its column names,
// however far a category runs; no sheet holds a row under no heading.
TEST_F(DemoPrintsTest, EveryGymnasticsSheetIsHeaded)
{
    int feuilles = 0;
    for (int id : championnats()) {
        EXPECT_TRUE(igCurrentChampionnat.setSelectedChampionnat(id, demoDatabase().structureNumec));
        if (int(kindFamily(convertCurrentChampionnatSportToEnum())) != int(kf_Gymnastique))
            continue;
        SCOPED_TRACE(id);
        const QStringList pages = imprimerChampionnat(id).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        for (const QString &page : pages) {
            if (page.trimmed().isEmpty())
                continue;
            ++feuilles;
            EXPECT_TRUE(page.contains(QStringLiteral("CONCOURS GENERAL - ")) ||
                        page.contains(QStringLiteral("EQUIPES - ")))
                << page.toStdString();
            for (const QString &colonne : {QStringLiteral("Elève"), QStringLiteral("Association")})
                EXPECT_TRUE(page.contains(colonne)) << colonne.toStdString() << "\n" << page.toStdString();
        }
    }
    EXPECT_GT(feuilles, 20);
}

// The check reads each notation and finds each time written wrong.
TEST(PrintedTimesTest, FindsTheTimesWithoutTheirTwoDigits)
{
    struct Cas {
        const char *texte;
        int vus, mal;
    };
    const Cas cas[] = {
        {"1' 05\" 20   9\" 18   9\"18   12'50\"   45\"   1h05'20\"", 6, 0},
        {"2 min 06 sec 08 ct   19 sec 08 ct   23 ct   15 min 37 sec   8 sec", 4, 0},
        {"2 m 06 s 08", 1, 0},
        // the faults seen: hundredths or seconds on one digit, in each notation
        {"- 19 s 8", 1, 1},
        {"23 m 9 s 8", 1, 1},
        {"2' 6\" 08", 1, 1},
        {"19\" 8", 1, 1},
        {"11 min 45 sec 5 ct", 1, 1},
        {"17 min 9 sec", 1, 1},
        {"12'5\"", 1, 1},
        {"1' 75\" 00", 1, 1},
        // no time: names, distances, hours and points
        {"D'HÉROUVILLE Anaïs  50 m  09:30  25 pts.  Séries 2", 0, 0},
    };
    for (const Cas &c : cas) {
        const TTempsImprimes t = tempsImprimes(QString::fromUtf8(c.texte));
        EXPECT_EQ(t.vus, c.vus) << c.texte;
        EXPECT_EQ(t.mal.size(), c.mal) << c.texte << "\n" << t.mal.join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace
