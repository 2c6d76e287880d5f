/*
 * Prepares and previews the criterium's printed reports: points tables, performances, results by
 * level and non-starters. Each part loads its template, fills the header and the one shared data
 * set, then has the report rendered. Rendered pages can be kept while the data set is filled
 * again, which is how several parts make up one preview. The grouping flag and FBeforePrint must
 * be set before rendering, since reportBeforePrint reads them to show, hide or colour components.
 * The print methods return null when nothing could be prepared.
 */
#include "sports/swimming/dmNatationCriterium.h"

#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "core/uTools.h"
#include "model/uCurrentChampionnatTools.h"
#include "model/uInscriptions.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/swimming/rules/rgNatationCalculCouloirs.h"
#include "sports/swimming/rules/rgNatationCriteriumCotations.h"
#include "sports/swimming/rules/rgNatationCriteriumResultats.h"
#include "sports/swimming/rules/rgNatationGet.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"
#include "sports/swimming/uNatationOutils.h"
#include "ui/uThemes.h"

#include <QPrintPreviewDialog>

namespace {

using natation::pad;
using natation::pts;

const QString DATA_DATASET_NAME = QStringLiteral("frxDBDatasetData");
constexpr int TITLE_SIZE = 100;
constexpr int COTATION_FIELD_SIZE = 250;
constexpr int RESULTAT_FIELD_SIZE = 250;
constexpr int ORDRE_RELAIS = 100; // tables from this order on are the relays'

// The qualification mark, joined to the state text when there is one.
QString etatText(int nQualifie, int nEtat, int nMotif)
{
    QStringList parts;
    const QString mark = qualifiedFinalesToStr(nQualifie);
    if (!mark.isEmpty())
        parts << mark;
    if (nEtat != 0)
        parts << printEtatEtMotif(nEtat, nMotif);
    return parts.join(QStringLiteral(" - "));
}

// " (" short state[ - short reason] ")" for a result with a state.
QString etatSuffixe(const TRgNatationCriteriumResultat &r)
{
    // State 0 means a normal result and adds nothing, so the caller can append the suffix in every
    // case.
    const int etat = r.performance.etat.valeur;
    if (etat == 0)
        return {};
    QString s = QStringLiteral(" (") + getNatationEtat(etat, true);
    // Only a disqualification carries its reason; another state is shown alone, even when a reason
    // is stored with it.
    if (etat == NATATION_ETAT_DISQUALIFIE && r.performance.etat.motif != 0)
        s += QStringLiteral(" - ") + getNatationEtatMotif(r.performance.etat.motif, true);
    return s + QLatin1Char(')');
}

QString identifiantEtablissement(const TRgNatationCriteriumResultat &r)
{
    return printEleveIdentifiant(r.eleve.numec, r.eleve.licence_numero) + QStringLiteral(" - ") +
           r.eleve.association.etablissement.nom;
}

// The field stems of one team row: eight individual swims, then four members for each of two
// relays. fillResultats and fillRelais write to these names, so a stem changed here must change
// there too.
const char *const RESULTAT_PREFIXES[] = {
    "G1_25M_PAP", "G1_50M_DOS", "G1_50M_BRASSE", "G1_50_200_NL", "G2_B1",  "G2_B2",  "G2_B3",  "G2_B4",
    "G3_1_1",     "G3_1_2",     "G3_1_3",        "G3_1_4",       "G3_2_1", "G3_2_2", "G3_2_3", "G3_2_4"};

// Nine team fields, then each of the 16 stems with four suffixes: 9 + 64 = 73 text fields. A
// suffix that a swim does not use just stays unfilled.
QVector<TFieldDef> resultatsFieldDefs()
{
    QVector<TFieldDef> defs;
    for (const char *f :
         {"ASSOS_X", "ASSOS", "NIVEAU_X", "NIVEAU", "EQUIPE", "EQUIPE_PLACE", "EQUIPE_PTS", "EQUIPE_VILLE", "EQUIPE_X"})
        defs.append({QLatin1String(f), fkString, RESULTAT_FIELD_SIZE});
    for (const char *p : RESULTAT_PREFIXES)
        for (const char *suffixe : {"", "_ID", "_DTL", "_DTL_2"})
            defs.append({QLatin1String(p) + QLatin1String(suffixe), fkString, RESULTAT_FIELD_SIZE});
    return defs;
}

// A swim written under its prefix: the swimmer, who they are, and what they swam.
void fillResultat(TMemDataset &ds, const QString &prefixe, const TRgNatationCriteriumResultat &r)
{
    // The prefix must be one of RESULTAT_PREFIXES, as the fields are declared from that list. The
    // bare prefix takes the swimmer's name.
    ds.setValue(prefixe, r.eleve.nom + QLatin1Char(' ') + r.eleve.prenom);
    ds.setValue(prefixe + QStringLiteral("_ID"), identifiantEtablissement(r));
    ds.setValue(prefixe + QStringLiteral("_DTL"), r.inscription.competition.lib + QStringLiteral(" - ") +
                                                      r.inscription.epreuve.lib + QStringLiteral(" - ") +
                                                      pts(r.performance.cotation_points) + QStringLiteral(" - ") +
                                                      performancesBddToDisplay(r.performance.value) + etatSuffixe(r));
}

// Relay k (1 or 2) from its list, the first swim carrying the relay's values;
// four members at most are printed.
void fillRelais(TMemDataset &ds, int k, const TRgNatationCriteriumResultatEquipe::TRelais &relais)
{
    // Leaves before front() is read; a team without this relay keeps these fields unfilled.
    if (relais.list.empty())
        return;
    const QString prefixe = QStringLiteral("G3_%1_").arg(k);
    const TRgNatationCriteriumResultat &first = *relais.list.front();
    const int etat = first.performance.etat.valeur;
    QString temps = performancesBddToDisplay(first.performance.value);
    // A state takes the place of the time, in its long form, with the short reason added for a
    // disqualification.
    if (etat != 0) {
        temps = getNatationEtat(etat, false);
        if (etat == NATATION_ETAT_DISQUALIFIE && first.performance.etat.motif != 0)
            temps += (k == 1 ? QStringLiteral("-") : QStringLiteral(" - ")) +
                     getNatationEtatMotif(first.performance.etat.motif, true);
    }
    ds.setValue(prefixe + QStringLiteral("1_DTL"),
                first.inscription.competition.lib + QStringLiteral(" - ") + first.inscription.epreuve.lib);
    ds.setValue(prefixe + QStringLiteral("1_DTL_2"), pts(first.performance.cotation_points) + QStringLiteral(" - ") +
                                                         temps + QStringLiteral(" - ") + first.relais.nom +
                                                         etatSuffixe(first));
    // The fields are numbered from 1: the first member of relay 2 goes to "G3_2_1". The limit of
    // four matches the stems declared for each relay.
    for (size_t m = 0; m < relais.list.size() && m < 4; ++m) {
        const TRgNatationCriteriumResultat &r = *relais.list[m];
        ds.setValue(prefixe + QString::number(m + 1),
                    r.eleve.nom + QLatin1Char(' ') + r.eleve.prenom + QStringLiteral(" (") +
                        (r.eleve.genre == QLatin1String("F") ? QStringLiteral("F") : QStringLiteral("G")) +
                        QStringLiteral(") - ") + identifiantEtablissement(r));
    }
}

// "00" the heats, "01" final B, "02" final A: the order the non-starters are read in.
struct TTourNonPartant {
    int tour;
    const char *x;
};
constexpr TTourNonPartant TOURS_NON_PARTANTS[] = {
    {NATATION_TOUR_SERIE, "00"}, {NATATION_TOUR_FINALE_B, "01"}, {NATATION_TOUR_FINALE_A, "02"}};

// Any round other than the two finals gives the heats. The reference points into the entry, so it
// lives no longer than the entry does.
const rInscriptionSerie &serieOf(const rInscription &r, int nTour)
{
    return nTour == NATATION_TOUR_FINALE_A   ? natationOf(r).finale_A
           : nTour == NATATION_TOUR_FINALE_B ? natationOf(r).finale_B
                                             : natationOf(r).serie;
}

} // namespace

QColor natationCriteriumCotationLineColor(int nPoints)
{
    // 0 is ruled out first because 0 % 5 is also 0: a line of 45 points is shaded, while 47 and 0
    // stay white.
    return nPoints != 0 && nPoints % 5 == 0 ? veryligthGrayColor() : whiteColor();
}

TDataModuleNatationCriterium::TDataModuleNatationCriterium()
{
    // Registered once, under this name, by address: each part then refills the same data set
    // instead of registering its own.
    report.registerDataSet(DATA_DATASET_NAME, &ClientDataSetData);
}

TDataModuleNatationCriterium &DataModuleNatationCriterium()
{
    // One module serves all callers, so its flags and data set keep what the last report left in
    // them. Each part therefore sets what it needs before it fills.
    static TDataModuleNatationCriterium module;
    return module;
}

// ---------------------------------------------------------------- points tables

int TDataModuleNatationCriterium::fillCotations(bool bRelais)
{
    TMemDataset &ds = ClientDataSetData;
    QVector<TFieldDef> defs = {{QStringLiteral("TITLE"), fkString, TITLE_SIZE}};
    for (const char *f : {"ORDRE_X", "CATEGORY_X", "POINT_X", "POINT"})
        defs.append({QLatin1String(f), fkString, COTATION_FIELD_SIZE});
    // Two relay columns or six individual ones; the loop that writes the values uses the same
    // count as the one that declares the fields.
    const int nPerfs = bRelais ? 2 : 6;
    for (int i = 1; i <= nPerfs; ++i)
        defs.append({QStringLiteral("PERF_%1").arg(i), fkString, COTATION_FIELD_SIZE});
    ds.setFieldDefs(defs);
    // No index while the rows are added; the sort order is set once they are all in.
    ds.setIndexFieldNames(QString());
    // the relay tables start their columns at the medley relay
    const int premiereColonne = bRelais ? nce_relais_4x25m_4_nages : nce_25m_pap;
    int rows = 0;
    for (const auto &table : natationCriteriumCotations().list) {
        // each table in one part only
        if ((table->category.ordre >= ORDRE_RELAIS) != bRelais)
            continue;
        // One row per line of points, repeating the table's title and category, so that the sort
        // below can keep each table's rows together.
        for (const auto &ligne : table->points) {
            ds.append();
            ds.setValue(QStringLiteral("TITLE"), table->category.libelle);
            ds.setValue(QStringLiteral("ORDRE_X"), pad(table->category.ordre, 4));
            ds.setValue(QStringLiteral("CATEGORY_X"), table->category.values);
            // The sort runs upwards, so the points are turned round: 100 points gives 0 and 95
            // gives 5, which puts the highest points first. The fixed width keeps the text order
            // the same as the number order.
            ds.setValue(QStringLiteral("POINT_X"), pad(100 - ligne->point, 3));
            ds.setValue(QStringLiteral("POINT"), QString::number(ligne->point));
            // The columns are read by counting up from the first one, so the nce_ constants of one
            // part must follow each other in the order the columns are printed.
            for (int i = 0; i < nPerfs; ++i)
                ds.setValue(QStringLiteral("PERF_%1").arg(i + 1),
                            performancesBddToDisplay(ligne->getEpreuvePerformance(premiereColonne + i)));
            ds.post();
            ++rows;
        }
    }
    ds.setIndexFieldNames(QStringLiteral("ORDRE_X;CATEGORY_X;POINT_X;"));
    return rows;
}

// Fills one part without rendering it; prepareCotations does that. A template that does not load
// leaves the data set untouched and the part is skipped.
bool TDataModuleNatationCriterium::prepareCotationsPart(const QString &sFileName, bool bRelais)
{
    if (!loadPrintTemplate(sFileName, false, false))
        return false;
    createAndFillChampionnatHeader(ClientDataSetHeader);
    fillCotations(bRelais);
    return true;
}

bool TDataModuleNatationCriterium::prepareCotations()
{
    FBeforePrint = eBeforePrint::Cotations;
    report.clear();
    report.preparedPages().clear();
    bool any = false;
    // The first part that loads is rendered with true, which starts the pages afresh, and a later
    // one with false, which adds to them. prepareReport stands to the left of || so that it runs
    // even when any is already true; any then keeps an earlier success. One missing template does
    // not stop the other part.
    for (auto [file, bRelais] : {std::pair{NATATION_CRITERIUM_COTATIONS_PRINT_FILENAME, false},
                                 {NATATION_CRITERIUM_COTATIONS_RELAIS_PRINT_FILENAME, true}})
        if (prepareCotationsPart(file, bRelais))
            any = report.prepareReport(!any) || any;
    return any;
}

QPrintPreviewDialog *TDataModuleNatationCriterium::printCotations()
{
    if (!prepareCotations())
        return nullptr;
    return displayPreparedReport(report);
}

// ---------------------------------------------------------------- performances

int TDataModuleNatationCriterium::fillPerformances(const TInscriptions &inscriptions, int nCompetitionId,
                                                   int nEpreuveId, TEpreuvesParametres &parametres)
{
    TMemDataset &ds = ClientDataSetData;
    initClientDatasetFieldDefs(
        ds,
        QStringLiteral("ASSOS_X;ASSOS;COMPET_X;COMPET;RELAIS_X;RELAIS;RELAIS_PLACE;RELAIS_POINTS;"
                       "RELAIS_PERFORMANCE;RELAIS_ETAT;RELAIS_IS_RECORD;PLACE;PLACE_X;ELEVE;"
                       "ASSOCIATION;PERFORMANCE;PERFORMANCE_X;POINTS;ETAT;ETAT_X;IS_RECORD"),
        QString());
    int rows = 0;
    for (int i = 0; i < inscriptions.count(); ++i) {
        const rInscription &r = inscriptions.item(i)->data;
        // Competition -9999 takes every entry, and the event id is then ignored. Otherwise both
        // ids must match.
        if (nCompetitionId != -9999 && (r.competition.id != nCompetitionId || r.epreuve.id != nEpreuveId))
            continue;
        const rInscriptionSerie &s = natationOf(r).serie;
        // An entry with neither a time nor a state has not swum yet and is left out. One with a
        // state is kept even without a time, provided natationCriterium_correctEtat accepts that
        // state.
        if (!natationCriterium_correctEtat(s.etat) || (s.perf <= 0 && s.etat == 0))
            continue;
        const rAssociation &a = r.eleve.association;
        ds.append();
        // Without grouping these fields stay unfilled, so ASSOS_X has no effect on the sort.
        if (bGroupByAssociation) {
            ds.setValue(QStringLiteral("ASSOS_X"), a.sigle);
            ds.setValue(QStringLiteral("ASSOS"), printGroupAssociationSportive(a.sigle, a.nom, a.ville));
        }
        // Two ids of fixed width joined into one key: the text sort then follows the competition
        // first and the event next, in number order.
        ds.setValue(QStringLiteral("COMPET_X"), pad(r.competition.id, 10) + pad(r.epreuve.id, 10));
        ds.setValue(QStringLiteral("COMPET"), r.competition.libelle + QStringLiteral(" - ") + r.epreuve.libelle);
        // A swim without a place gets the largest five-digit key and comes after the placed ones.
        ds.setValue(QStringLiteral("PLACE_X"), s.place > 0 ? pad(s.place, 5) : QStringLiteral("99999"));
        ds.setValue(QStringLiteral("ELEVE"),
                    printEleveAndIdentifiant(r.eleve.numec_eleve, r.eleve.nom, r.eleve.prenom, r.eleve.licence.numero));
        ds.setValue(QStringLiteral("ASSOCIATION"),
                    printAssociationSportive(a.sigle, a.nom, a.ville, bGroupByAssociation, false));
        // A state counts as the slowest time for the sort, whatever time is stored beside it.
        ds.setValue(QStringLiteral("PERFORMANCE_X"), s.etat != 0 ? QStringLiteral("999999999") : pad(s.perf, 9));
        ds.setValue(QStringLiteral("ETAT_X"), printEtatX(s.etat));
        // The place is printed as "3." and left out when the swim has a state, even if a place is
        // stored.
        const QString place = s.etat == 0 && s.place > 0 ? QString::number(s.place) + QLatin1Char('.') : QString();
        const QString points = pts(natationCriterium_getPoints(s.etat, s.cotation.points));
        const QString performance = s.etat != 0 ? QString() : performancesBddToDisplay(s.perf);
        const QString etat = etatText(s.qualifie, s.etat, s.motif);
        // the record is the time's alone, whatever the state
        const QString record = isRecords(r.competition.id, r.epreuve.id, s.perf, 0, true, parametres);
        // An id above 0 marks a relay swim; it also decides which set of fields receives the
        // result below.
        const bool relais = r.relais.id > 0;
        ds.setValue(QStringLiteral("RELAIS_X"), relais ? QString::number(r.relais.id) : QString());
        ds.setValue(QStringLiteral("RELAIS"),
                    relais ? r.relais.nom + QString::number(r.relais.id) : QStringLiteral("EMPTY"));
        // A relay's result goes into the fields that begin with RELAIS_, an individual's into the
        // plain ones: "POINTS" becomes "RELAIS_POINTS". Each name built this way must be in the
        // field list above.
        const QString prefixe = relais ? QStringLiteral("RELAIS_") : QString();
        ds.setValue(prefixe + QStringLiteral("PLACE"), place);
        ds.setValue(prefixe + QStringLiteral("POINTS"), points);
        ds.setValue(prefixe + QStringLiteral("PERFORMANCE"), performance);
        ds.setValue(prefixe + QStringLiteral("ETAT"), etat);
        ds.setValue(prefixe + QStringLiteral("IS_RECORD"), record);
        ds.post();
        ++rows;
    }
    // Inside an event and association, rows are gathered by relay, then ordered by state, place
    // and time. Individual swims have an empty RELAIS_X and so share one group.
    ds.setIndexFieldNames(QStringLiteral("COMPET_X;ASSOS_X;RELAIS_X;ETAT_X;PLACE_X;PERFORMANCE_X"));
    return rows;
}

bool TDataModuleNatationCriterium::preparePerformances(const TInscriptions &inscriptions, int nCompetitionId,
                                                       int nEpreuveId, TEpreuvesParametres &parametres,
                                                       bool bGroupByAssos)
{
    // Set before filling, because fillPerformances reads the flag to decide on the association
    // fields and on how the school is printed.
    bGroupByAssociation = bGroupByAssos;
    FBeforePrint = eBeforePrint::Performances;
    report.clear();
    report.preparedPages().clear();
    if (!loadPrintTemplate(NATATION_CRITERIUM_PERFORMANCES_PRINT_FILENAME, true, true))
        return false;
    createAndFillChampionnatHeader(ClientDataSetHeader);
    fillPerformances(inscriptions, nCompetitionId, nEpreuveId, parametres);
    return report.prepareReport(true);
}

QPrintPreviewDialog *TDataModuleNatationCriterium::printPerformances(const TInscriptions &inscriptions,
                                                                     int nCompetitionId, int nEpreuveId,
                                                                     TEpreuvesParametres &parametres,
                                                                     bool bGroupByAssos)
{
    if (!preparePerformances(inscriptions, nCompetitionId, nEpreuveId, parametres, bGroupByAssos))
        return nullptr;
    return displayPreparedReport(report);
}

// ---------------------------------------------------------------- results by level

int TDataModuleNatationCriterium::fillResultats(const TRgNatationCriteriumResultats &resultats)
{
    TMemDataset &ds = ClientDataSetData;
    ds.setFieldDefs(resultatsFieldDefs());
    ds.setIndexFieldNames(QString());
    // The position in this array becomes NIVEAU_X, 0 to 3, so it sets the order in which the
    // levels are printed.
    const std::pair<const TRgNatationCriteriumResultatNiveau *, const char *> niveaux[] = {
        {&resultats.niveaux.college_elite, "COLLEGE ELITE"},
        {&resultats.niveaux.college_promotionnel, "COLLEGE PROMOTIONNEL"},
        {&resultats.niveaux.lycee_elite, "LYCEE ELITE"},
        {&resultats.niveaux.lycee_promotionnel, "LYCEE PROMOTIONNEL"},
    };
    int rows = 0;
    for (int n = 0; n < 4; ++n) {
        // the ranked teams, then those that miss a swim, unranked, most points first
        std::vector<const TRgNatationCriteriumResultatEquipe *> equipes;
        // The vector only borrows the teams; resultats owns them and must outlive the filling.
        for (const auto *liste : {&niveaux[n].first->equipes, &niveaux[n].first->incompletes})
            for (const auto &equipe : *liste)
                equipes.push_back(equipe.get());
        for (const TRgNatationCriteriumResultatEquipe *equipe : equipes) {
            const TRgNatationCriteriumResultatEquipe &e = *equipe;
            // A place above 0 marks a ranked team. The others print "N.C" and have "(incomplète)"
            // added to their name.
            const bool classee = e.place > 0;
            ds.append();
            if (bGroupByAssociation) {
                ds.setValue(QStringLiteral("ASSOS_X"), e.association.sigle);
                ds.setValue(QStringLiteral("ASSOS"), e.association.sigle + QStringLiteral(" - ") + e.association.nom);
            }
            ds.setValue(QStringLiteral("NIVEAU_X"), QString::number(n));
            ds.setValue(QStringLiteral("NIVEAU"), QLatin1String(niveaux[n].second));
            ds.setValue(QStringLiteral("EQUIPE_PLACE"),
                        classee ? QString::number(e.place) + QLatin1Char('.') : QStringLiteral("N.C"));
            ds.setValue(QStringLiteral("EQUIPE"), classee ? e.nom : e.nom + QStringLiteral(" (incomplète)"));
            ds.setValue(QStringLiteral("EQUIPE_VILLE"), e.association.ville);
            ds.setValue(QStringLiteral("EQUIPE_PTS"), pts(e.points));
            // Ranked teams sort by place. The others start with 999 to come after them, then 99999
            // less their points: 1200 points gives 98799 and 800 gives 99199, so the higher total
            // comes first. Their name settles a tie.
            ds.setValue(QStringLiteral("EQUIPE_X"),
                        classee ? pad(e.place, 3) : QStringLiteral("999") + pad(99999 - e.points, 5) + e.nom);
            // A null pointer stands for a swim the team does not have; it is skipped below and its
            // fields stay unfilled.
            const std::pair<const char *, const TRgNatationCriteriumResultat *> individuels[] = {
                {"G1_25M_PAP", e.groupe_1.g25m_pap},
                {"G1_50M_DOS", e.groupe_1.g50m_dos},
                {"G1_50M_BRASSE", e.groupe_1.g50m_brasse},
                {"G1_50_200_NL", e.groupe_1.g50m_ou_200m_nage_libre},
                {"G2_B1", e.groupe_2.gBest_1},
                {"G2_B2", e.groupe_2.gBest_2},
                {"G2_B3", e.groupe_2.gBest_3},
                {"G2_B4", e.groupe_2.gBest_4},
            };
            for (const auto &[prefixe, resultat] : individuels)
                if (resultat)
                    fillResultat(ds, QLatin1String(prefixe), *resultat);
            // The number picks the field stems: 1 writes the medley relay under "G3_1_", 2 the
            // freestyle relay under "G3_2_".
            fillRelais(ds, 1, e.groupe_3.gBest_relais_4x25m_4_nages);
            fillRelais(ds, 2, e.groupe_3.gBest_relais_4x25m_nage_libre);
            ds.post();
            ++rows;
        }
    }
    ds.setIndexFieldNames(QStringLiteral("ASSOS_X;NIVEAU_X;EQUIPE_X;"));
    return rows;
}

bool TDataModuleNatationCriterium::prepareResultats(const TInscriptions &inscriptions,
                                                    const TRgNatationCriteriumResultats &resultats, bool bGroupByAssos)
{
    // Set before fillResultats, which reads it, and before rendering, which uses it to show the
    // association header.
    bGroupByAssociation = bGroupByAssos;
    FBeforePrint = eBeforePrint::Resultats;
    report.clear();
    report.preparedPages().clear();
    if (!loadPrintTemplate(NATATION_CRITERIUM_RESULTATS_PRINT_FILENAME, false, true))
        return false;
    createAndFillChampionnatHeader(ClientDataSetHeader);
    // no team: the reader is told why and what to do rather than shown a page of titles; the
    // non-starters still print
    if (fillResultats(resultats) == 0) {
        ShowMessage(natationCriteriumSansEquipe(resultats));
        // The answer is then that of the non-starters alone: false when there are none either, and
        // no preview opens.
        return printNonPartantsInscriptions(inscriptions, false);
    }
    // The results must be rendered before the next part, which loads another template, refills the
    // same data set and resets the grouping flag.
    if (!report.prepareReport(true))
        return false;
    // The answer is ignored on purpose: having no non-starters is a normal case, and the result
    // pages are already there.
    printNonPartantsInscriptions(inscriptions, false);
    return true;
}

QPrintPreviewDialog *TDataModuleNatationCriterium::printResultats(const TInscriptions &inscriptions,
                                                                  const TRgNatationCriteriumResultats &resultats,
                                                                  bool bGroupByAssos)
{
    if (!prepareResultats(inscriptions, resultats, bGroupByAssos))
        return nullptr;
    return displayPreparedReport(report);
}

// ---------------------------------------------------------------- non-starters

int TDataModuleNatationCriterium::fillNonPartants(const TInscriptions &inscriptions, bool bGroupDataByAssociation)
{
    TMemDataset &ds = ClientDataSetData;
    initClientDatasetFieldDefs(ds,
                               QStringLiteral("ASSOS_X;ASSOS;COMPETITION_X;COMPETITION;TOUR_X;TOUR;MODE_TOUR;RELAIS_X;"
                                              "RELAIS;RELAIS_ETAT;PLACE;DOSSARD;NUMEC;ELEVE;ASSOCIATION;"
                                              "ASSOCIATION_VILLE;ETAT"),
                               QString());
    int rows = 0;
    for (int i = 0; i < inscriptions.count(); ++i) {
        const rInscription &r = inscriptions.item(i)->data;
        // a member of a relay event outside any relay swam for no one
        if (r.competition.is_relais && r.relais.id <= 0)
            continue;
        // Each round is tested by itself, so one entry can give up to three rows: heats, final B
        // and final A.
        for (const TTourNonPartant &t : TOURS_NON_PARTANTS) {
            const int etat = serieOf(r, t.tour).etat;
            if (etat != NATATION_ETAT_NON_PARTANT)
                continue;
            const rAssociation &a = r.eleve.association;
            ds.append();
            ds.setValue(QStringLiteral("ASSOS_X"),
                        bGroupDataByAssociation ? printAssociationSportiveX(a.sigle, a.numec) : QString());
            ds.setValue(QStringLiteral("ASSOS"), a.sigle + QStringLiteral(" - ") + a.nom);
            // The ids follow the labels so that two competitions or events with the same label
            // stay in separate groups.
            ds.setValue(QStringLiteral("COMPETITION_X"), nonPartantPrefixe(etat) + r.competition.libelle +
                                                             QString::number(r.competition.id) + r.epreuve.libelle +
                                                             QString::number(r.epreuve.id));
            ds.setValue(QStringLiteral("COMPETITION"),
                        r.competition.libelle + QStringLiteral(" - ") + r.epreuve.libelle + nonPartantSuffixe(etat));
            // The sort uses this code, not the round's label, so the heats come before final B and
            // final B before final A.
            ds.setValue(QStringLiteral("TOUR_X"), QLatin1String(t.x));
            ds.setValue(QStringLiteral("TOUR"), getCurrentChampionnatTour(t.tour));
            ds.setValue(QStringLiteral("DOSSARD"),
                        r.common.dossard > 0 ? QString::number(r.common.dossard) : QString());
            ds.setValue(QStringLiteral("NUMEC"), r.eleve.numec_eleve);
            ds.setValue(QStringLiteral("ELEVE"), r.eleve.nom + QLatin1Char(' ') + r.eleve.prenom);
            ds.setValue(QStringLiteral("ASSOCIATION"), a.nom);
            ds.setValue(QStringLiteral("ASSOCIATION_VILLE"), a.ville);
            const QString etatLabel = getNatationEtat(etat, true);
            // For a relay the state goes on the relay and ETAT is left unfilled for the member;
            // for an individual it is the reverse.
            if (r.relais.id > 0) {
                ds.setValue(QStringLiteral("RELAIS_X"), pad(r.relais.id, 8));
                ds.setValue(QStringLiteral("RELAIS"), QStringLiteral("RELAIS : ") + r.relais.nom);
                ds.setValue(QStringLiteral("RELAIS_ETAT"), etatLabel);
            } else {
                ds.setValue(QStringLiteral("ETAT"), etatLabel);
            }
            ds.post();
            ++rows;
        }
    }
    // Association first, then event, round and relay. ASSOS_X is empty on each row when the part
    // is not grouped, so the event leads the order.
    ds.setIndexFieldNames(QStringLiteral("ASSOS_X;COMPETITION_X;TOUR_X;RELAIS_X"));
    return rows;
}

bool TDataModuleNatationCriterium::printNonPartantsInscriptions(const TInscriptions &inscriptions,
                                                                bool bGroupDataByAssociation)
{
    // Overwrites the flag set by the part before, so it must run only once that part has been
    // rendered.
    bGroupByAssociation = bGroupDataByAssociation;
    // a missing template prepares nothing: the part answers false
    if (!loadPrintTemplate(NATATION_CRITERIUM_NON_PARTANTS_PRINT_FILENAME, true, false))
        return false;
    createAndFillChampionnatHeader(ClientDataSetHeader);
    // With no row the part stops before rendering, and no page of bare titles is added to the
    // pages already prepared.
    if (fillNonPartants(inscriptions, bGroupDataByAssociation) == 0)
        return false;
    // false keeps the pages already prepared, so this part follows the results in the same
    // preview.
    return report.prepareReport(false);
}

// ---------------------------------------------------------------- before print

void TDataModuleNatationCriterium::reportBeforePrint(TReportComponent &component)
{
    // Components are recognised by their name in the template: one renamed there would no longer
    // match here and would keep its own visibility or colour.
    const QString &n = component.name;
    // The flags are held as text in the data set, so only the exact text "1" counts as set.
    const auto isOne = [this](const char *field) {
        return ClientDataSetData.asString(QLatin1String(field)) == QLatin1String("1");
    };
    const auto hasRelais = [this] { return !ClientDataSetData.asString(QStringLiteral("RELAIS_X")).isEmpty(); };
    switch (FBeforePrint) {
    case eBeforePrint::Cotations:
        // The colour comes from the row being printed. A POINT that is not a number converts to 0,
        // which gives the plain white line.
        if (n == QLatin1String("MemoFiveLine"))
            if (TReportMemo *memo = component.asMemo())
                memo->fill =
                    natationCriteriumCotationLineColor(ClientDataSetData.asString(QStringLiteral("POINT")).toInt());
        break;
    // This mode still holds while the non-starters that follow the results are rendered, as that
    // part does not change FBeforePrint. Its rows are the ones that carry a RELAIS_X, so the relay
    // header shows for relays only.
    case eBeforePrint::Resultats:
        if (n == QLatin1String("GroupHeaderRelaisResultats"))
            component.visible = hasRelais();
        else if (n == QLatin1String("GroupHeaderAssos"))
            component.visible = bGroupByAssociation;
        break;
    // The headers and record pictures depend on the current row, so their visibility is worked out
    // again each time, true as well as false. A component hidden for one row can then return for
    // the next.
    case eBeforePrint::Performances:
        if (n == QLatin1String("GroupHeaderAssos"))
            component.visible = bGroupByAssociation;
        else if (n == QLatin1String("GroupHeaderRelais"))
            component.visible = hasRelais();
        else if (n == QLatin1String("PictureEquipeRecord"))
            component.visible = isOne("EQUIPE_IS_RECORD");
        else if (n == QLatin1String("PictureRecord"))
            component.visible = isOne("IS_RECORD");
        else if (n == QLatin1String("PictureRelaisRecord"))
            component.visible = isOne("RELAIS_IS_RECORD");
        break;
    }
    // The base handler runs last, for each component, whether or not its name was matched above.
    TReportDataModule::reportBeforePrint(component);
}
