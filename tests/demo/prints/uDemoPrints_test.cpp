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
#include "sports/climbing/dmEscalade.h"
#include "sports/climbing/rules/rgEscaladeCordees.h"
#include "sports/climbing/rules/rgEscaladeRangs.h"
#include "sports/cross/dmPrintCrossResultats.h"
#include "sports/gymnastics/dmPrintGymnastique.h"
#include "sports/gymnastics/rules/rgGymnastiqueRules.h"
#include "sports/mountainbike/dmVttEquipe.h"
#include "sports/mountainbike/dmVttIndividuel.h"
#include "sports/racket/dmPrintRaquettes.h"
#include "sports/racket/rules/rgRaquettesTableau.h"
#include "sports/racket/rules/uInscriptionsExpertRaquettes.h"
#include "sports/swimming/dmNatationCriterium.h"
#include "sports/swimming/dmPrintNatationElitePromo.h"
#include "sports/swimming/dmPrintNatationResultats.h"
#include "sports/swimming/rules/rgNatationCriteriumResultats.h"
#include "sports/swimming/rules/rgNatationElitePromoResultats.h"
#include "support/PdfText.h"
#include "support/SportKinds.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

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
        ADD_FAILURE() << "kind " << int(convertCurrentChampionnatSportToEnum());
        return {};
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

class DemoPrintsTest : public TProgramDemoTest {
protected:
    void SetUp() override
    {
        TProgramDemoTest::SetUp();
        installShippedReportsFrom(testSourceDir() + QStringLiteral("/../Reports"));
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
    QTimer FModales;
};

// Every championship's results print follows its stored marks, and its teams' totals add up.
TEST_F(DemoPrintsTest, PlacesFollowTheStoredMarks)
{
    int comparees = 0, equipes = 0;
    for (int id : championnats()) {
        SCOPED_TRACE(id);
        const QString texte = imprimerChampionnat(id);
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
    const int cross = demoDatabase().championnatCross;
    const QString demo = TFormDataModSGBD::getDatabasePathAndFileName();
    const QString copie = demo + QStringLiteral(".casse");
    const auto casse = [&](const QString &sql) {
        resetCurrentChampionnat();
        delete iAccessDB;
        iAccessDB = nullptr;
        QFile::remove(copie);
        EXPECT_TRUE(QFile::copy(demo, copie));
        iAccessDB = new TDB(copie);
        iAccessDB->execSQL(sql);
        const TConstats c = verifier(cross, imprimerChampionnat(cross));
        resetCurrentChampionnat();
        delete iAccessDB;
        iAccessDB = new TDB(demo);
        QFile::remove(copie);
        return c;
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

} // namespace
