/*
 * Builds the printed cross-country results as one flat, sorted dataset that the report template
 * walks through. prepare loads the template, the team parameters and the finishers, then
 * insertFinisher writes the runners' rows and addParticipant those of the team members. The
 * printed order comes from text keys in the fields of the dataset's index, not from the order in
 * which rows are added. While printing, reportBeforePrint looks at the current row to decide which
 * headers to show. prepare must have succeeded before the report is displayed, which is what
 * printResultats checks.
 */
#include "sports/cross/dmPrintCrossResultats.h"

#include "core/aChampionnatsParametres.h"
#include "core/uDateTools.h"
#include "core/uDialogService.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "model/uCompetitions.h"
#include "model/uEleves.h"
#include "rules/rgSortCompetitions.h"
#include "sports/cross/rules/uCrossKinds.h"
#include "sports/cross/rules/uCrossResultat.h"
#include "sports/cross/rules/uCrossTemps.h"
#include "sports/cross/rules/uFinishers.h"
#include "sports/cross/rules/uFinishersEquipes.h"

#include <algorithm>

namespace {

// Every field is declared as a string of this size, numbers included, so values used for sorting
// have to be brought to a fixed width.
constexpr int TAILLE_CHAMP = 100;

// One layout serves two kinds of rows: a runner's row fills the RELAIS_ and ELEVE_ fields, a team
// member's row the EQUIPE_ and MEMBRE_ ones. ELEVE_RANG_X is filled in both, since it is the last
// sort key. An empty EQUIPE_X is how a runner's row is told from a member's. A name missing here
// is not defined in the dataset.
const char *const FIELDS[] = {"ASS_X",
                              "ASS_LIB",
                              "COMPETITION_X",
                              "COMPETITION_LIB",
                              "COMPETITION_TYPE",
                              "EQUIPE_X",
                              "EQUIPE_LIB",
                              "EQUIPE_ETABLISSEMENT",
                              "EQUIPE_POINTS",
                              "EQUIPE_PLACE_X",
                              "EQUIPE_PLACE",
                              "RELAIS_X",
                              "RELAIS_NOM",
                              "RELAIS_RANG",
                              "MEMBRE_DOSSARD",
                              "MEMBRE_NOM_PRENOM",
                              "MEMBRE_POINTS",
                              "MEMBRE_RANG",
                              "MEMBRE_CAT_NEE",
                              "ELEVE_DOSSARD",
                              "ELEVE_NOM_PRENOM",
                              "ELEVE_RANG_X",
                              "ELEVE_RANG",
                              "ELEVE_POINTS",
                              "ELEVE_CAT_NEE",
                              "ELEVE_NUMERO_LICENCE",
                              "ELEVE_ETAT_X",
                              "ELEVE_ETAT",
                              "ELEVE_ASS_NOM",
                              "ELEVE_ASS_VILLE",
                              "ELEVE_TEMPS",
                              "RELAIS_TEMPS"};

// Shared by runner and member rows, so that the category and the year of birth are printed in the
// same form in both.
QString categorieNee(const rInscription &r)
{
    rEleveCategories categories = r.eleve.categories;
    return getEleveCategoriePrincipaleLibelle(r.eleve.numec_eleve, categories) + QStringLiteral(" / ") +
           QString::number(yearFromDate(r.eleve.date_naissance));
}

} // namespace

// The report is given the addresses of two member datasets, so they must live as long as it is in
// use; prepare puts the result rows in the first.
TdatamodPrintCrossResultats::TdatamodPrintCrossResultats()
{
    report.registerDataSet(QStringLiteral("frxDBDatasetCrossCompetition"), &ClientDataSetCrossCompetition);
    report.registerDataSet(QStringLiteral("frxDBDatasetCrossEquipes"), &ClientDataSetEquipes);
}

// Defined here, where TCompetitions is a complete type: the header only forward-declares it, and
// the unique_ptr needs the full type to delete it.
TdatamodPrintCrossResultats::~TdatamodPrintCrossResultats() = default;

// Fills the dataset in two passes: first the finishers, with a second row where a race has a
// secondary ranking, then the members of the teams. It can be called again on the same object,
// because the rows are cleared and FCourses is replaced each time. EMPTY_INT_ID as nCompetitionId
// means all races.
bool TdatamodPrintCrossResultats::prepare(const QString &sStructureNumec, int nChampionnatId, bool bGroupByAssociation,
                                          int nCompetitionId)
{
    if (nChampionnatId == EMPTY_INT_ID) {
        MessageDlg(QStringLiteral("Impossible de charger le championnat.\r\nOpération annulée"), mtError, {mbOK});
        return false;
    }
    bGroupDataByAssociation = bGroupByAssociation;
    if (!loadPrintTemplate(CROSS_RESULTATS_PRINT_FILENAME, false, true))
        return false;
    sPrintStructureNumec = sStructureNumec;
    nPrintChampionnatId = nChampionnatId;
    sParametreTypeEquipe = igCurrentChampionnat.getParamTypeEquipe();
    nParametreNbParEquipe = igCurrentChampionnat.getParamNbEleveParEquipe();
    nParametreNbParEquipePourCalcul = igCurrentChampionnat.getParamNbEleveParEquipePourCalcul();
    createAndFillChampionnatHeaderEx(ClientDataSetHeader, sStructureNumec, nChampionnatId, QString(), true);

    QVector<TFieldDef> defs;
    for (const char *f : FIELDS)
        defs.append(TFieldDef{QString::fromLatin1(f), fkString, TAILLE_CHAMP});
    TMemDataset &ds = ClientDataSetCrossCompetition;
    ds.setFieldDefs(defs);
    // Gives the printed order: association, block of the race, team place, team, relay, then
    // runner. The keys are compared as text, where "10" would come before "2", hence the ranks
    // brought to five characters when the keys are built.
    ds.setIndexFieldNames(QStringLiteral("ASS_X;COMPETITION_X;EQUIPE_PLACE_X;EQUIPE_X;RELAIS_X;ELEVE_RANG_X"));
    ds.clear();

    // built once per print, freed on every way out
    auto finishers = TFinishers::createWithParams(sStructureNumec, nullptr, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID);
    // the races' starts, as the finish line set them: the runners' times count from them
    FCourses = TCompetitions::CreateWithParams(sStructureNumec, nChampionnatId, EMPTY_INT_ID);
    TFinishersEquipes equipes;
    // Teams are formed from all the finishers loaded, and the race filter is applied later, when
    // rows are written. Points and places are therefore the same whether one race or all are
    // printed.
    equipes.initWith(*finishers, sParametreTypeEquipe, nParametreNbParEquipe, nParametreNbParEquipePourCalcul);

    for (const auto &f : finishers->list) {
        const rInscription &r = *f->data.inscription;
        if (nCompetitionId != EMPTY_INT_ID && r.competition.id != nCompetitionId)
            continue;
        // In a relay race, a runner without a relay gets no row.
        if (r.competition.is_relais && r.relais.id <= 0)
            continue;
        // The suffix keeps the blocks of one race apart in COMPETITION_X: "A" is the overall
        // ranking, and the secondary ones, "C" and "J", sort after it.
        insertFinisher(*f, r.competition.libelle, QStringLiteral("A"), f->data.cross.rang);
        // Such a race prints each runner twice. In CJF, a cadet appears under CJF with rang, then
        // under CF with rang_secondaire; a runner who is not a cadet appears again under JF. For
        // the other races of this kind the second title is CG or JG.
        if (isCompetitionCrossWithRangSecondaire(r.competition.libelle)) {
            const bool cadet = isCompetitionCrossWithRangSecondaireEleveCadet(r.eleve.numec_eleve, r.eleve.categories);
            const QString lib = r.competition.libelle == QLatin1String("CJF")
                                    ? (cadet ? QStringLiteral("CF") : QStringLiteral("JF"))
                                    : (cadet ? QStringLiteral("CG") : QStringLiteral("JG"));
            insertFinisher(*f, lib, cadet ? QStringLiteral("C") : QStringLiteral("J"), f->data.cross.rang_secondaire);
        }
    }
    if (sParametreTypeEquipe != CROSS_EQUIPE_NONE) {
        for (const auto *liste : {&equipes.equipes, &equipes.non_partantes})
            for (const auto &e : *liste) {
                if (nCompetitionId != EMPTY_INT_ID && e->competition.id != nCompetitionId)
                    continue;
                // The two lists share one loop, and the address of the list tells whether the team
                // is a non-starting one.
                const bool nonPartante = liste == &equipes.non_partantes;
                // Members who count for the team and those who do not are both printed;
                // ELEVE_RANG_X, not these two loops, sets their order within the team.
                for (const auto &m : e->participants.calcul)
                    addParticipant(*e, *m, nonPartante);
                for (const auto &m : e->participants.hors_calcul)
                    addParticipant(*e, *m, nonPartante);
            }
    }
    return true;
}

// Appends one runner's row. The rank and the title are parameters rather than read from the
// finisher, because the same runner can be written once for the overall ranking and once for the
// secondary one. EQUIPE_X is left unset on purpose of the row kind: reportBeforePrint takes the
// row as a runner's.
void TdatamodPrintCrossResultats::insertFinisher(const TFinisher &finisher, const QString &sCompetitionLib,
                                                 const QString &sSuffixe, int nRang)
{
    const rInscription &r = *finisher.data.inscription;
    const int etat = finisher.data.cross.etat;
    const bool relais = r.competition.is_relais;
    const rAssociation &a = r.eleve.association;
    TMemDataset &ds = ClientDataSetCrossCompetition;
    ds.append();
    // Without grouping, all rows share the same value, so the whole print is a single association
    // group with no title.
    ds.setValue(QStringLiteral("ASS_X"), bGroupDataByAssociation ? a.sigle + a.numec : QStringLiteral("TOUS"));
    if (bGroupDataByAssociation)
        ds.setValue(QStringLiteral("ASS_LIB"), printGroupAssociationSportive(a.sigle, a.nom, a.ville));
    // The "0" places the runners before the teams of the same race, whose key goes on with "1" or
    // "2". The overall ranking thus ends in "0A" and a team block in "100Z" or "200Z".
    ds.setValue(QStringLiteral("COMPETITION_X"),
                getSortCompetitionString(r.competition.libelle) + QLatin1Char('0') + sSuffixe);
    ds.setValue(QStringLiteral("COMPETITION_LIB"),
                sCompetitionLib +
                    (etat == PARTICIPANT_ETAT_NON_PARTANT ? QStringLiteral(" - NON PARTANTS") : QString()));
    ds.setValue(QStringLiteral("COMPETITION_TYPE"), relais ? QStringLiteral("Relais") : QStringLiteral("Individuels"));
    // "01" sorts non-starters after the runners whose key begins with "00".
    const QString prefixe = etat == PARTICIPANT_ETAT_NON_PARTANT ? QStringLiteral("01") : QStringLiteral("00");
    QString rang = nRang > 0 ? QString::number(nRang) + QLatin1Char('.') : QStringLiteral("NC");
    // The key of a ranked starter begins with "00", while an unranked runner gets "0100" and so
    // comes after all of them.
    ds.setValue(QStringLiteral("ELEVE_RANG_X"),
                nRang > 0 ? prefixe + leadPrefixeIntChar(nRang, 5) : QStringLiteral("0100"));
    // each value whole: the template's columns hold them, wrapping long names
    ds.setValue(QStringLiteral("ELEVE_NUMERO_LICENCE"), r.eleve.numec_eleve);
    ds.setValue(QStringLiteral("ELEVE_NOM_PRENOM"), r.eleve.nom + QLatin1Char(' ') + r.eleve.prenom);
    if (r.common.dossard > 0)
        ds.setValue(QStringLiteral("ELEVE_DOSSARD"), QString::number(r.common.dossard));
    ds.setValue(QStringLiteral("ELEVE_CAT_NEE"), categorieNee(r));
    ds.setValue(QStringLiteral("ELEVE_ASS_NOM"), a.sigle + QStringLiteral(" - ") + a.nom);
    ds.setValue(QStringLiteral("ELEVE_ASS_VILLE"), a.ville);
    ds.setValue(QStringLiteral("ELEVE_ETAT_X"), leadChar(QString::number(etat), 2, QLatin1Char('0'), LEAD_CHAR_SUFFIX));
    // Qualification and state share one field, joined by " - " when both have a text. A state
    // other than 0 also takes the place of the rank, which is why rang is emptied.
    QString etatText = qualifiedToStr(finisher.data.cross.qualifie, cs_Cross);
    if (etat != 0) {
        const QString court = printEtat(etat);
        etatText = etatText.isEmpty() ? court : etatText + QStringLiteral(" - ") + court;
        rang.clear();
    }
    ds.setValue(QStringLiteral("ELEVE_ETAT"), etatText);
    // the race time from the race's start; a relay's on its own line
    const QString temps = etat != 0 ? QString() : crossTempsCourse(r, *FCourses);
    // Only one of the two time fields is filled, depending on the race; the text is empty when the
    // runner has a state.
    ds.setValue(relais ? QStringLiteral("RELAIS_TEMPS") : QStringLiteral("ELEVE_TEMPS"), temps);
    if (relais) {
        const bool correct = r.relais.is_correct_relais == RELAIS_CORRECT;
        // A relay that is not correct, or that has no rank, is sent to the "01" group even when
        // its runner started, so it comes after the ranked relays.
        const QString prefixeRelais = (!correct || nRang <= 0) ? QStringLiteral("01") : prefixe;
        // The relay's name closes the key, so relays without a rank still form separate groups as
        // long as their names differ.
        ds.setValue(QStringLiteral("RELAIS_X"),
                    prefixeRelais + leadPrefixeIntChar(nRang > 0 ? nRang : EMPTY_INT_ID, 5) + r.relais.nom);
        ds.setValue(QStringLiteral("RELAIS_NOM"), r.relais.id > 0 ? r.relais.nom : QStringLiteral("Aucun relais"));
        // The later tests override the earlier ones. A correct relay ranked 3 gives "3."; the same
        // relay on the row of a runner with a state gives a blank; a rank of 0 gives "NC" whatever
        // the rest.
        QString rangRelais = correct ? QString::number(nRang) + QLatin1Char('.') : QStringLiteral("NC");
        if (etat != 0)
            rangRelais = QStringLiteral(" ");
        if (nRang <= 0)
            rangRelais = QStringLiteral("NC");
        ds.setValue(QStringLiteral("RELAIS_RANG"), rangRelais);
        // The place is shown by RELAIS_RANG, so the runner's own rank stays empty.
        rang.clear();
    }
    ds.setValue(QStringLiteral("ELEVE_RANG"), rang);
    ds.post();
}

// Appends one row per team member, repeating the team's name, points and place on each, since the
// dataset is flat and the team header is printed from the current row. Setting EQUIPE_X is what
// makes the row a team row.
void TdatamodPrintCrossResultats::addParticipant(const TFinisherEquipe &equipe,
                                                 const TFinisherEquipeParticipant &membre, bool bNonPartante)
{
    const rInscription &r = membre.inscription();
    const rAssociation &a = equipe.association;
    TMemDataset &ds = ClientDataSetCrossCompetition;
    ds.append();
    ds.setValue(QStringLiteral("ASS_X"), bGroupDataByAssociation ? a.sigle + a.numec : QStringLiteral("TOUS"));
    if (bGroupDataByAssociation)
        ds.setValue(QStringLiteral("ASS_LIB"), printGroupAssociationSportive(a.sigle, a.nom, a.ville));
    // Comes after the runners' blocks of the same race, whose key has "0" in this position.
    ds.setValue(QStringLiteral("COMPETITION_X"),
                getSortCompetitionString(equipe.competition.libelle) +
                    (bGroupDataByAssociation ? QStringLiteral("1") : QStringLiteral("2")) + QStringLiteral("00Z"));
    ds.setValue(QStringLiteral("COMPETITION_LIB"), equipe.competition.libelle);
    ds.setValue(QStringLiteral("COMPETITION_TYPE"), QStringLiteral("Equipes"));
    // Put before both team keys. In EQUIPE_PLACE_X it sorts non-starting teams after the others;
    // in EQUIPE_X it keeps equal identifiers apart, 7 giving "07" for a starting team and "17" for
    // a non-starting one.
    const QString np = bNonPartante ? QStringLiteral("1") : QStringLiteral("0");
    ds.setValue(QStringLiteral("EQUIPE_X"), np + QString::number(equipe.identifiant));
    ds.setValue(QStringLiteral("EQUIPE_LIB"), equipe.nom);
    ds.setValue(QStringLiteral("EQUIPE_ETABLISSEMENT"),
                a.sigle + QStringLiteral(" - ") + a.nom + QStringLiteral(" - ") + a.ville);
    ds.setValue(QStringLiteral("EQUIPE_POINTS"),
                bNonPartante ? QString() : QString::number(equipe.points) + QStringLiteral(" pts"));
    ds.setValue(QStringLiteral("EQUIPE_PLACE_X"), np + leadPrefixeIntChar(equipe.rang, 5));
    ds.setValue(QStringLiteral("EQUIPE_PLACE"), bNonPartante ? QStringLiteral("NC") : QString::number(equipe.rang));
    if (r.common.dossard >= 1)
        ds.setValue(QStringLiteral("MEMBRE_DOSSARD"), QString::number(r.common.dossard));
    // State first, then rank: members with state 0 and a rank lead the team, followed by those
    // with a state. A member with neither state nor rank would look like a leader, so "99" sends
    // that row to the end.
    ds.setValue(QStringLiteral("ELEVE_RANG_X"),
                membre.etat == 0 && membre.rang <= 0
                    ? QStringLiteral("99") + leadPrefixeIntChar(membre.rang, 5)
                    : leadPrefixeIntChar(membre.etat, 2) + leadPrefixeIntChar(membre.rang, 5));
    ds.setValue(QStringLiteral("MEMBRE_RANG"), printRang(membre.rang));
    // Four outcomes: the state's text when there is one, "N.C" without a rank, an empty text for a
    // ranked member with 0 points, and otherwise a text such as "12 pts".
    QString points = QStringLiteral("N.C");
    if (membre.etat != 0)
        points = printEtat(membre.etat);
    else if (membre.rang > 0)
        points = membre.points == 0 ? QString() : QString::number(membre.points) + QStringLiteral(" pts");
    ds.setValue(QStringLiteral("MEMBRE_POINTS"), points);
    ds.setValue(QStringLiteral("MEMBRE_CAT_NEE"), categorieNee(r));
    ds.setValue(QStringLiteral("MEMBRE_NOM_PRENOM"), r.eleve.nom + QLatin1Char(' ') + r.eleve.prenom);
    ds.post();
}

// Given to displayReport as a callback by printResultats. Teams start on a new page in a global
// print, but follow on when rows are grouped by association.
void TdatamodPrintCrossResultats::configureReport(TReportComponent &component) const
{
    if (component.name.compare(QLatin1String("ChildEquipe"), Qt::CaseInsensitive) == 0)
        if (TReportBand *b = component.asBand())
            b->startNewPage = !bGroupDataByAssociation;
}

// Decides the visibility of each band from the row the dataset stands on, so the result can change
// from one row to the next. A name not listed here goes to the base class.
void TdatamodPrintCrossResultats::reportBeforePrint(TReportComponent &component)
{
    const QString &n = component.name;
    const TMemDataset &ds = ClientDataSetCrossCompetition;
    const bool equipe = !ds.asString(QStringLiteral("EQUIPE_X")).isEmpty();
    if (n == QLatin1String("GroupFooter1")) {
        component.visible = sParametreTypeEquipe != CROSS_EQUIPE_NONE;
    } else if (n == QLatin1String("GroupHeaderCompetitionEquipe") ||
               n == QLatin1String("GroupHeaderCompetitionIndividuel")) {
        // The two headers exclude each other: on a team row the first is visible and the second
        // hidden, on a runner's row the reverse.
        component.visible = (n == QLatin1String("GroupHeaderCompetitionEquipe")) == equipe;
        if (TReportBand *b = component.asBand())
            b->startNewPage = !bGroupDataByAssociation;
    } else if (n == QLatin1String("GroupHeaderRelais")) {
        component.visible = !ds.asString(QStringLiteral("RELAIS_X")).isEmpty();
    } else if (n == QLatin1String("GroupHeaderEquipe")) {
        component.visible = equipe;
    } else if (n == QLatin1String("GroupHeaderEtb")) {
        component.visible = bGroupDataByAssociation;
    } else {
        // "ChildEquipe" stays shown: the rows carry no state to hide it by
        TReportDataModule::reportBeforePrint(component);
    }
}

// The lambda captures this object and the report reads its member datasets, so the object must
// stay alive until displayReport returns. Nothing is displayed when prepare answers false.
void TdatamodPrintCrossResultats::printResultats(const QString &sStructureNumec, int nChampionnatId,
                                                 bool bGroupByAssociation, int nCompetitionId)
{
    if (prepare(sStructureNumec, nChampionnatId, bGroupByAssociation, nCompetitionId))
        displayReport(report, [this](TReportComponent &c) { configureReport(c); });
}
