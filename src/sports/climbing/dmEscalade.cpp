/*
 * Builds the climbing championship's printed documents by writing rows of text into one shared
 * dataset and handing it to report templates. For a composite document, startComposite empties the
 * report, then rows are filled and preparePart adds a template's pages before the dataset is used
 * again, and displayPreparedReport shows the whole. The jury and young officials' documents load a
 * single template and go through displayReport. Text keys written in the rows fix the print order,
 * and reportBeforePrint colours or hides components from the current row and from flags set during
 * the filling.
 */
#include "sports/climbing/dmEscalade.h"

#include "core/aChampionnatsParametres.h"
#include "core/uDateTools.h"
#include "core/uDialogService.h"
#include "core/uDisplayValueTools.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "model/uChampionnatsParametres.h"
#include "model/uCurrentChampionnatTools.h"
#include "model/uInscriptions.h"
#include "printing/uSponsors.h"
#include "rules/rgSortCompetitions.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/climbing/rules/rgEscaladeCordees.h"
#include "sports/climbing/rules/rgEscaladePassagesPrevisionnels.h"
#include "sports/climbing/rules/rgEscaladePerformances.h"
#include "sports/climbing/rules/rgEscaladePlanningJeuneOfficiel.h"
#include "sports/climbing/rules/rgEscaladeRangs.h"
#include "sports/climbing/rules/uEscaladeChampionnatParametres.h"
#include "sports/climbing/rules/uEscaladeInscription.h"
#include "sports/climbing/rules/uEscaladeKinds.h"
#include "sports/climbing/rules/uEscaladeParametres.h"

#include <QColor>
#include <QSet>

#include <algorithm>
#include <set>

namespace {

// Means no filter: as a competition id it lets the groups through whatever the event and day asked
// for, and as an index it makes print_Performances go through all the sections.
constexpr int TOUTES = -9999;
// States 3 and 5 keep a rope team out of the results altogether, while another non-zero state
// still gets a row showing the state in place of the rank.
constexpr int ETAT_NON_PARTANT = 3;
constexpr int ETAT_ABSENT = 5;

// Sort keys are compared as text, so numbers enter them with a width given by the caller. A given
// position in the key must keep the same width in all the rows of a dataset, or the parts after it
// no longer line up.
QString lead(int n, int length)
{
    return leadPrefixeIntChar(n, length);
}

QString f(const char *name)
{
    return QString::fromLatin1(name);
}

// The groups sorted on a key, the container's order kept among equal keys.
std::vector<const TEscaladeCordees *> groupesTries(const TEscaladeCordeesCompetitions &cordees, bool bAvecEpreuve)
{
    // The key is computed once per group and not at each comparison. The pointers are borrowed
    // from cordees, which must outlive the returned list.
    std::vector<std::pair<QString, const TEscaladeCordees *>> keyed;
    for (const auto &[key, g] : cordees.competitions) {
        QString k = getSortCompetitionString(g->competition.libelle);
        // Without the event in the key, two events of one competition compare equal and stay in
        // the container's order.
        if (bAvecEpreuve)
            k += QLatin1Char(';') + getSortEpreuveString(g->epreuve.libelle);
        keyed.emplace_back(k, g.get());
    }
    // The comparison looks at the key alone: comparing whole pairs would settle ties by pointer
    // address, and the order could change from one run to the next.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<const TEscaladeCordees *> out;
    out.reserve(keyed.size());
    for (const auto &[k, g] : keyed)
        out.push_back(g);
    return out;
}

// With TOUTES as competition, the event and the day are not looked at; otherwise all three must
// match.
bool groupeDemande(const TEscaladeCordees &g, int nCompetitionId, int nEpreuveId, int nJournee)
{
    return nCompetitionId == TOUTES ||
           (g.competition.id == nCompetitionId && g.epreuve.id == nEpreuveId && g.journee.numero == nJournee);
}

// Leaves the day out, so a pair held over several days matches once per day and the caller has to
// cope with several groups.
bool paireDemandee(const TEscaladeCordees &g, int nCompetitionId, int nEpreuveId)
{
    return nCompetitionId == TOUTES || (g.competition.id == nCompetitionId && g.epreuve.id == nEpreuveId);
}

// Expects parameters to exist for the group's competition and event. The result is a reference, so
// the parameters must stay in place while it is used.
const recEscaladeParametres &parametresEscalade(TEpreuvesParametres &p, const TEscaladeCordees &g)
{
    return escaladeParametresOf(p.getCompetition(g.competition.id, g.epreuve.id)->parametres);
}

int passageOf(const TEscaladeCordee &c, enumModeCordee mode)
{
    switch (mode) {
    case mcp_Bloc:
        return c.passages.bloc;
    case mcp_Voie:
        return c.passages.difficulte;
    case mcp_Vitesse:
        return c.passages.vitesse;
    }
    return 0;
}

// Finds the climber's entry for this group's competition, event and day. Null comes back for an
// empty slot and for an entry that is not found, and callers treat both alike. The pointer leads
// into inscriptions, which must outlive it.
const rInscription *valeursGrimpeur(const recEscaladeCordeeGrimpeur &g, const TEscaladeCordees &groupe,
                                    const TInscriptions &inscriptions)
{
    if (!TEscaladeCordee::isCorrectGrimpeur(g))
        return nullptr;
    const TInscription *i = inscriptions.getInscriptionEpreuve(groupe.competition.id, groupe.epreuve.id,
                                                               g.inscription.id, groupe.journee.numero);
    return i ? &i->data : nullptr;
}

// "1/3" after three attempts, "0/0" without, nothing for no value.
QString essais(int nValue)
{
    if (nValue < 0)
        return {};
    return nValue > 0 ? QStringLiteral("1/") + QString::number(nValue) : QStringLiteral("0/0");
}

// Zero and negative times print as nothing, so a run that was not made leaves its cell blank.
QString chrono(int nTemps)
{
    return nTemps > 0 ? convertIntegerToDisplayChrono(nTemps) : QString();
}

// A time counts only when positive, so a missing run never wins as the smallest. For example 812
// and 790 give 790, 812 and 0 give 812, and two missing runs give 0, which chrono then prints as
// nothing.
int meilleurTemps(int t1, int t2)
{
    if (t1 > 0 && t2 > 0)
        return std::min(t1, t2);
    return t1 > 0 ? t1 : (t2 > 0 ? t2 : 0);
}

// A row without a rank gets nines over the full width, so that it sorts after the ranked ones:
// rank 0 at width 4 gives "9999".
QString rangX(int nRang, int nLength)
{
    return nRang > 0 ? lead(nRang, nLength) : QString(nLength, QLatin1Char('9'));
}

} // namespace

// ---------------------------------------------------------------- module

TDataModuleEscalade::TDataModuleEscalade()
{
    // The report receives the dataset's address once, under the name the templates use. The print
    // methods therefore clear and refill this same object and never put another in its place.
    report.registerDataSet(ESCALADE_DATASET_NAME, &ClientDataSetData);
}

// Built on the first call and kept until the program ends. The documents share its report, dataset
// and flags, so a print method has to reset what it uses before filling.
TDataModuleEscalade &DataModuleEscalade()
{
    static TDataModuleEscalade module;
    return module;
}

// A one-character sort key that puts difficulty first, then speed, then blocs. Being text, it can
// be joined directly into the longer keys.
QString TDataModuleEscalade::mode_print_order(enumModeCordee mode)
{
    switch (mode) {
    case mcp_Voie:
        return QStringLiteral("0");
    case mcp_Vitesse:
        return QStringLiteral("1");
    case mcp_Bloc:
        break;
    }
    return QStringLiteral("2");
}

// Fills the current row, so the caller must have appended it and not yet posted it. The fields end
// in _1 and _2 after the climber's slot; an empty slot prints "Aucun grimpeur" with its other
// fields blank.
void TDataModuleEscalade::fastFillGrimpeurs(const recEscaladeCordeeGrimpeur &g1, const recEscaladeCordeeGrimpeur &g2,
                                            bool bWithGenre, TMemDataset &ds)
{
    int n = 1;
    for (const recEscaladeCordeeGrimpeur *g : {&g1, &g2}) {
        const QString s = QString::number(n++);
        const bool present = TEscaladeCordee::isCorrectGrimpeur(*g);
        ds.setValue(QStringLiteral("DOSSARD_") + s, present ? printDossard(g->inscription.dossard) : QString());
        ds.setValue(QStringLiteral("ELEVE_") + s,
                    present ? g->nom + QLatin1Char(' ') + g->prenom : QStringLiteral("Aucun grimpeur"));
        // The GENRE fields exist only in the speed results' dataset, so the other documents pass
        // false.
        if (bWithGenre)
            ds.setValue(QStringLiteral("GENRE_") + s,
                        present ? (g->feminine ? QStringLiteral("F") : QStringLiteral("M")) : QString());
        ds.setValue(QStringLiteral("ETAB_") + s, present ? g->etablissement.nom : QString());
        ds.setValue(QStringLiteral("VILLE_") + s, present ? g->association.ville : QString());
    }
}

namespace {

// The planned passage's slot colours, the same in the slots and in the legend beside each day.
const QColor kEscaladeFondConflit(255, 196, 120); // a rope team booked elsewhere at the same time
const QColor kEscaladeFondSpecial(255, 219, 219); // a special moment
const QColor kEscaladeFondLibre(234, 234, 234);   // no rope team

} // namespace

// Works from component names, so renaming a memo in a template silently cuts it off from its
// colour or its visibility rule here. It reads the dataset's current row together with the flags
// FConflitsPassage and FPondere, which must be set before the part is prepared.
void TDataModuleEscalade::reportBeforePrint(TReportComponent &component)
{
    TReportDataModule::reportBeforePrint(component);
    const QString &name = component.name;
    // Covers the legend's colour boxes and their captions, whose names end in Texte. Captions keep
    // the template's fill, but the conflict caption is hidden along with its box when there is no
    // conflict.
    if (name.startsWith(QLatin1String("MemoLegende")) && name != QLatin1String("MemoLegende")) {
        if (name.startsWith(QLatin1String("MemoLegendeConflit")))
            component.visible = FConflitsPassage;
        if (TReportMemo *memo = component.asMemo(); memo && !name.endsWith(QLatin1String("Texte")))
            memo->fill = name == QLatin1String("MemoLegendeConflit")   ? kEscaladeFondConflit
                         : name == QLatin1String("MemoLegendeSpecial") ? kEscaladeFondSpecial
                                                                       : kEscaladeFondLibre;
    } else if (name.startsWith(QLatin1String("MemoPP_Z")) && name.size() == 9) {
        // The prefix has eight characters, so a size of nine leaves a single one for the slot
        // number. Anything outside 1 to 5 has no matching fields and is left alone.
        TReportMemo *memo = component.asMemo();
        const QString k = name.right(1);
        if (!memo || k < QLatin1String("1") || k > QLatin1String("5"))
            return;
        const TMemDataset &ds = ClientDataSetData;
        // The order of the tests is the priority: a conflict shows even on a special moment, and a
        // special moment comes before the occupied or free test. A slot counts as occupied as soon
        // as one of its two E fields has text; it then gets an invalid QColor instead of one of
        // the three backgrounds.
        if (!ds.asString(QStringLiteral("C_") + k).isEmpty())
            memo->fill = kEscaladeFondConflit;
        else if (!ds.asString(QStringLiteral("Z_") + k).isEmpty())
            memo->fill = kEscaladeFondSpecial;
        else if (!ds.asString(QLatin1Char('E') + k + QStringLiteral("_1")).isEmpty() ||
                 !ds.asString(QLatin1Char('E') + k + QStringLiteral("_2")).isEmpty())
            memo->fill = QColor();
        else
            memo->fill = kEscaladeFondLibre;
    } else if (name == QLatin1String("GroupHeaderAssos"))
        component.visible = !ClientDataSetData.asString(QStringLiteral("ASSOS_X")).isEmpty();
    // the weighted runs' column only where a rope team's runs are weighted
    else if (name == QLatin1String("MemoTitreVTR") || name == QLatin1String("MemoVT_1_R") ||
             name == QLatin1String("MemoVT_2_R"))
        component.visible = FPondere;
}

// Must come before the first part. The module is shared, so pages left by an earlier document, or
// by one that stopped halfway, would otherwise end up in this one.
void TDataModuleEscalade::startComposite()
{
    report.clear();
    report.preparedPages().clear();
    FFirstPart = true;
}

// The sponsors' list is set up first, then the header dataset is filled for the current
// championship.
void TDataModuleEscalade::headerWithSponsors()
{
    initialiseSponsorsListCurrentChampionnat();
    createAndFillChampionnatHeader(ClientDataSetHeader);
}

// Prepares the template against the rows now in the dataset, so these must be complete before the
// call. False means that the file was not accepted or the template did not load; the report then
// gains no pages and FFirstPart keeps its value.
bool TDataModuleEscalade::preparePart(const QString &sFileName)
{
    QString path;
    if (!isCorrectPrintFilename(sFileName, path) || !loadReportTemplate(report, path))
        return false;
    // True for the first part and false for the following ones, which lets the later parts add
    // their pages to those already prepared.
    report.prepareReport(FFirstPart);
    FFirstPart = false;
    return true;
}

// Runs the requested disciplines in a fixed order: difficulty, speed, blocs. The fill callback
// rewrites the shared dataset and tells whether it holds rows.
bool TDataModuleEscalade::prepareDisciplines(bool bDifficulte, bool bVitesse, bool bBloc,
                                             const std::function<bool(enumModeCordee)> &fill,
                                             const QString &sDifficulte, const QString &sVitesse, const QString &sBloc)
{
    // A bracket fails only when the discipline is asked for, has rows and its template cannot be
    // prepared; a discipline not asked for or without rows counts as done. The short circuit also
    // matters for the data: the next fill runs only after the previous part has been prepared, as
    // it wipes its rows.
    return !(bDifficulte && fill(mcp_Voie) && !preparePart(sDifficulte)) &&
           !(bVitesse && fill(mcp_Vitesse) && !preparePart(sVitesse)) &&
           !(bBloc && fill(mcp_Bloc) && !preparePart(sBloc));
}

// ---------------------------------------------------------------- judges' sheets

bool TDataModuleEscalade::print_FeuilleJuge(int nCompetitionId, int nEpreuveId, int nJournee, bool bBlocs,
                                            bool bDifficultes, bool bVitesses,
                                            const TEscaladeCordeesCompetitions &cordees,
                                            TEpreuvesParametres &parametres)
{
    // These sheets skip the sponsors' header that the other composite documents fill.
    startComposite();
    auto &ds = ClientDataSetData;
    initClientDatasetFieldDefs(
        ds,
        QStringLiteral("SORT_X;CORDEE_B;CORDEE_D;CORDEE_V;EQUIPE;CHAMPIONNAT;CATEGORIE;GRIMPEUR_1;"
                       "GRIMPEUR_2;VITESSE_VOIE_1;VITESSE_VOIE_2"),
        QStringLiteral("SORT_X"));
    for (const auto &[key, pg] : cordees.competitions) {
        const TEscaladeCordees &g = *pg;
        if (!groupeDemande(g, nCompetitionId, nEpreuveId, nJournee))
            continue;
        const auto &p = parametresEscalade(parametres, g);
        // the speed sheet follows the speed passage order, as the runs go
        const auto fill = [&](enumModeCordee mode) {
            ds.clear();
            for (const auto &[nom, c] : g.cordees) {
                // A rope team with a non-zero state gets no sheet.
                if (c->etat != 0)
                    continue;
                ds.append();
                // a rope team without order leaves the box empty for the judge to fill
                ds.setValue(f("CORDEE_B"), printRang(c->passages.bloc));
                ds.setValue(f("CORDEE_D"), printRang(c->passages.difficulte));
                ds.setValue(f("CORDEE_V"), printRang(c->passages.vitesse));
                ds.setValue(f("EQUIPE"), c->nom);
                ds.setValue(f("CHAMPIONNAT"), igCurrentChampionnat.data.titre);
                ds.setValue(f("CATEGORIE"), g.competition.libelle + QStringLiteral(" - ") + g.epreuve.libelle +
                                                QStringLiteral(" - J") + QString::number(g.journee.numero) +
                                                QStringLiteral(": ") + dateDisplay(g.journee.debut));
                ds.setValue(f("GRIMPEUR_1"), TEscaladeCordee::getGrimpeurStr(c->grimpeurs.g1, true));
                ds.setValue(f("GRIMPEUR_2"), TEscaladeCordee::getGrimpeurStr(c->grimpeurs.g2, true));
                ds.setValue(f("VITESSE_VOIE_1"), TRgEscaladePerformances::getLabelVoie(1, p.vitesse_voies));
                ds.setValue(f("VITESSE_VOIE_2"), TRgEscaladePerformances::getLabelVoie(2, p.vitesse_voies));
                // The passage comes last in the key, so within one group and day the sheets follow
                // the order of the discipline being filled.
                ds.setValue(f("SORT_X"), lead(g.competition.id, 8) + lead(g.epreuve.id, 8) + lead(g.journee.numero, 4) +
                                             lead(passageOf(*c, mode), 4));
                ds.post();
            }
            return !ds.isEmpty();
        };
        // A discipline prints when the user asked for it and the event includes it. The difficulty
        // and bloc templates are chosen by count: with nb_voies at 3 the file is
        // escalade_feuille_juge_difficulte_x3.fr3.
        if (!prepareDisciplines(bDifficultes && p.type_epreuve.difficulte, bVitesses && p.type_epreuve.vitesse,
                                bBlocs && p.type_epreuve.bloc, fill,
                                QStringLiteral("escalade_feuille_juge_difficulte_x%1.fr3").arg(p.nb_voies),
                                QStringLiteral("escalade_feuille_juge_vitesse.fr3"),
                                QStringLiteral("escalade_feuille_juge_bloc_x%1.fr3").arg(p.nb_blocs)))
            return false;
    }
    displayPreparedReport(report);
    return true;
}

// ---------------------------------------------------------------- passage orders

bool TDataModuleEscalade::print_OrdreDePassage(int nCompetitionId, int nEpreuveId, int nJournee, bool bBlocs,
                                               bool bDifficultes, bool bVitesses,
                                               const TEscaladeCordeesCompetitions &cordees,
                                               TEpreuvesParametres &parametres)
{
    startComposite();
    headerWithSponsors();
    auto &ds = ClientDataSetData;
    initClientDatasetFieldDefs(ds,
                               QStringLiteral("SORT_X;COMPET;COMPET_X;EPREUVE;EPREUVE_X;JOURNEE;JOURNEE_X;PASSAGE;"
                                              "EQUIPE;VOIE_1_A;VOIE_2_B;DOSSARD_1;ELEVE_1;ETAB_1;VILLE_1;DOSSARD_2;"
                                              "ELEVE_2;ETAB_2;VILLE_2"),
                               QStringLiteral("SORT_X"));
    // Sorted on the competition alone; the events of one competition keep the container's order.
    for (const TEscaladeCordees *pg : groupesTries(cordees, false)) {
        const TEscaladeCordees &g = *pg;
        if (!groupeDemande(g, nCompetitionId, nEpreuveId, nJournee))
            continue;
        const auto &p = parametresEscalade(parametres, g);
        const auto fill = [&](enumModeCordee mode) {
            ds.clear();
            for (const auto &[nom, c] : g.cordees) {
                if (c->etat != 0)
                    continue;
                // The same rope team can hold a different place in each discipline, so the number
                // is read again for the mode being filled and used both for the printed column and
                // for the key.
                const int passage = passageOf(*c, mode);
                ds.append();
                ds.setValue(f("COMPET"), g.competition.libelle);
                ds.setValue(f("COMPET_X"), g.competition.libelle);
                ds.setValue(f("EPREUVE_X"), g.epreuve.libelle);
                ds.setValue(f("EPREUVE"), g.epreuve.libelle + QStringLiteral(" - ") + enumModeCordeeToStr(mode, true));
                ds.setValue(f("JOURNEE_X"), lead(g.journee.numero, 4));
                ds.setValue(f("JOURNEE"), QLatin1Char('J') + QString::number(g.journee.numero) + QStringLiteral(": ") +
                                              dateDisplay(g.journee.debut));
                ds.setValue(f("PASSAGE"), printPassage(passage));
                ds.setValue(f("EQUIPE"), c->nom);
                fastFillGrimpeurs(c->grimpeurs.g1, c->grimpeurs.g2, false, ds);
                // The lane labels are written for speed alone and stay unset in the other two
                // disciplines.
                if (mode == mcp_Vitesse) {
                    ds.setValue(f("VOIE_1_A"), TRgEscaladePerformances::getLabelVoie(1, p.vitesse_voies));
                    ds.setValue(f("VOIE_2_B"), TRgEscaladePerformances::getLabelVoie(2, p.vitesse_voies));
                }
                ds.setValue(f("SORT_X"), lead(g.competition.id, 8) + lead(g.epreuve.id, 8) + lead(g.journee.numero, 4) +
                                             lead(c->etat, 2) + mode_print_order(mode) + lead(passage, 3));
                ds.post();
            }
            return !ds.isEmpty();
        };
        // A template that cannot be prepared ends the whole document: false is returned and
        // nothing is shown, even if earlier parts were ready.
        if (!prepareDisciplines(bDifficultes && p.type_epreuve.difficulte, bVitesses && p.type_epreuve.vitesse,
                                bBlocs && p.type_epreuve.bloc, fill,
                                QStringLiteral("escalade_ordre_passage_difficulte.fr3"),
                                QStringLiteral("escalade_ordre_passage_vitesse.fr3"),
                                QStringLiteral("escalade_ordre_passage_bloc.fr3")))
            return false;
    }
    displayPreparedReport(report);
    return true;
}

// ---------------------------------------------------------------- results

namespace {

// The four kinds of results part. The value selects the fields, the rank used for sorting and the
// function that fills the row, so a new kind has to be added in all three places.
enum ePartieResultats { pr_Blocs, pr_Difficultes, pr_Vitesses, pr_Combines };

// What a row function needs beyond the dataset. It holds a reference and borrowed pointers, so it
// must not outlive the row being written.
struct TLigneResultats {
    const TEscaladeCordee &c;
    const rInscription *g1; // the climbers' entries; null for an empty slot or a missing entry
    const rInscription *g2;
    int nbBlocs, nbVoies;
};

// Declares the fields of one part. The row functions below build the same names at run time, so
// both sides must change together.
QString champsResultats(ePartieResultats partie)
{
    QString s = QStringLiteral("SORT_X;ASSOS_X;ASSOS;COMPET;COMPET_X;EQUIPE;DOSSARD_1;ELEVE_1;ETAB_1;VILLE_1;"
                               "DOSSARD_2;ELEVE_2;ETAB_2;VILLE_2");
    switch (partie) {
    case pr_Blocs:
        // Five blocs for two climbers, with three cells each: k = 3 and n = 2 adds S13_2, S23_2
        // and T3_2. The count of five is fixed even when the event has fewer blocs.
        for (int k = 1; k <= 5; ++k)
            for (int n = 1; n <= 2; ++n)
                s += QStringLiteral(";S1%1_%2;S2%1_%2;T%1_%2").arg(k).arg(n);
        return s + QStringLiteral(";S1_P;S2_P;B_P;B_R;B_R_Q");
    case pr_Difficultes:
        // One arg call replaces all four %1 marks, so k = 2 adds V2_1, V2_2, V2_T and V2_R.
        for (int k = 1; k <= 5; ++k)
            s += QStringLiteral(";V%1_1;V%1_2;V%1_T;V%1_R").arg(k);
        return s + QStringLiteral(";V_T;V_R;V_R_Q");
    case pr_Vitesses:
        return s + QStringLiteral(";COMPET_TYPE;GENRE_1;GENRE_2;V1_1;V1_2;VT_1;VT_1_R;VP_1;V2_1;V2_2;VT_2;VT_2_R;VP_2;"
                                  "V_P;V_R;V_R_Q");
    case pr_Combines:
        break;
    }
    return s + QStringLiteral(";B_R;D_R;V_R;T_R;F_R;F_R_Q");
}

// The rank that orders the rows of a part. The combined part uses the overall rank, the others the
// rope team's rank in their discipline.
int rangPartie(const TEscaladeCordee &c, ePartieResultats partie)
{
    switch (partie) {
    case pr_Blocs:
        return c.rangs.cordee.blocs.rang;
    case pr_Difficultes:
        return c.rangs.cordee.voies.rang;
    case pr_Vitesses:
        return c.rangs.cordee.vitesse.rang;
    case pr_Combines:
        break;
    }
    return c.rangs.rang;
}

// Writes the attempts of both climbers, then the points and rank of the rope team. With a non-zero
// state the attempts are blanked and B_R shows the state instead of a rank.
void ligneBlocs(TMemDataset &ds, const TLigneResultats &l)
{
    const bool etat = l.c.etat != 0;
    int n = 1;
    for (const rInscription *r : {l.g1, l.g2}) {
        // The test on r skips a missing climber and leaves the cells unset, while n still advances
        // below, so the second climber keeps the suffix 2.
        for (int k = 1; k <= 5 && r; ++k) {
            const recEscaladeBloc b = TRgEscaladePerformances::getPerformances(mcp_Bloc, k, escaladeOf(*r));
            // Blocs beyond the event's count are blanked, as is the whole row of a rope team with
            // a state.
            const bool vide = etat || k > l.nbBlocs;
            ds.setValue(QStringLiteral("S1%1_%2").arg(k).arg(n), vide ? QString() : essais(b.section1));
            ds.setValue(QStringLiteral("S2%1_%2").arg(k).arg(n), vide ? QString() : essais(b.section2));
            ds.setValue(QStringLiteral("T%1_%2").arg(k).arg(n), vide ? QString() : essais(b.top));
        }
        ++n;
    }
    const auto &rg = l.c.rangs;
    if (etat) {
        ds.setValue(f("B_R"), printEtat(l.c.etat));
        return;
    }
    ds.setValue(f("S1_P"), QString::number(rg.g1.blocs.points));
    ds.setValue(f("S2_P"), QString::number(rg.g2.blocs.points));
    ds.setValue(f("B_P"), QString::number(rg.cordee.blocs.points));
    ds.setValue(f("B_R"), QString::number(rg.cordee.blocs.rang));
    ds.setValue(f("B_R_Q"), qualifiedToStr(l.c.qualifie));
}

// Writes the climbers' values route by route with their sum and the rope team's rank on the route,
// then the totals. With a non-zero state V_R receives the state and the totals are left out.
void ligneDifficultes(TMemDataset &ds, const TLigneResultats &l)
{
    const bool etat = l.c.etat != 0;
    const auto &voies = l.c.rangs.cordee.voies;
    for (int k = 1; k <= 5; ++k) {
        // Reads the entry without testing the pointer, so it may only be called for a climber who
        // is present. A negative value stands for no result and gives an empty text.
        const auto valeur = [&](const rInscription *r) {
            const int v = TRgEscaladePerformances::getPerformances(mcp_Voie, k, escaladeOf(*r)).value;
            return etat || k > l.nbVoies || v < 0 ? QString() : QString::number(v);
        };
        const QString total = QStringLiteral("V%1_T").arg(k);
        if (l.g1) {
            ds.setValue(QStringLiteral("V%1_1").arg(k), valeur(l.g1));
            // The first climber's text starts the total; it stays as it is when there is no second
            // climber.
            ds.setValue(total, ds.asString(QStringLiteral("V%1_1").arg(k)));
        }
        if (l.g2) {
            const QString v2 = valeur(l.g2);
            ds.setValue(QStringLiteral("V%1_2").arg(k), v2);
            // The sum goes through the texts already written, where an empty one converts to 0:
            // "34" and "28" give "62", and an empty text with "28" gives "28".
            ds.setValue(total, QString::number(ds.asString(total).toInt() + v2.toInt()));
        }
        // The rank on a route is written only for a route the event has and a rope team without a
        // state.
        if (!etat && k <= l.nbVoies)
            ds.setValue(QStringLiteral("V%1_R").arg(k), QString::number(l.c.getRang(mcp_Voie, k).rang));
    }
    if (etat) {
        ds.setValue(f("V_R"), printEtat(l.c.etat));
        return;
    }
    ds.setValue(f("V_T"), QString::number(voies.points));
    // A rank below 1 means not ranked and prints as a dash.
    ds.setValue(f("V_R"), voies.rang < 1 ? QStringLiteral("-") : QString::number(voies.rang));
    ds.setValue(f("V_R_Q"), qualifiedToStr(l.c.qualifie));
    // In debug mode the team name written earlier by prepare_Resultats is replaced by the name
    // and, on a second line, the identifier of the ranking. This works because the row function
    // runs after the common fields are set.
    if (igSession.mode_debug)
        ds.setValue(f("EQUIPE"), l.c.nom + QLatin1Char('\n') + voies.identifiant);
}

// Whether the row shows a weighted run.
bool ligneVitesses(TMemDataset &ds, const TLigneResultats &l)
{
    const bool etat = l.c.etat != 0;
    // weighted for two girls of a non-mixed championship, in hundredths as the ranks weigh it
    const bool pondere = isEscaladeNonMixte(igCurrentChampionnat) && l.c.isFeminine();
    // Blanks the times of a rope team with a state, in one place for all the time cells.
    const auto temps = [etat](int t) { return etat ? QString() : chrono(t); };
    int n = 1;
    for (const rInscription *r : {l.g1, l.g2}) {
        const QString s = QString::number(n);
        // The suffix is taken before the counter moves, and the counter moves before the test on
        // r. A missing first climber therefore does not shift the second one onto the wrong suffix
        // or points.
        const auto &points = n++ == 1 ? l.c.rangs.g1 : l.c.rangs.g2;
        if (!r)
            continue;
        const int t1 = escaladeOf(*r).vitesse_1.performance, t2 = escaladeOf(*r).vitesse_2.performance;
        // The best of the two runs is what VT shows and what the weighting starts from.
        const int best = meilleurTemps(t1, t2);
        ds.setValue(QStringLiteral("V1_") + s, temps(t1));
        ds.setValue(QStringLiteral("V2_") + s, temps(t2));
        ds.setValue(QStringLiteral("VT_") + s, temps(best));
        // When the run is not weighted, 0 is passed and chrono turns it into an empty cell.
        ds.setValue(QStringLiteral("VT_") + s + QStringLiteral("_R"),
                    temps(pondere ? getEscaladeVitesseCoefficiente(best) : 0));
        ds.setValue(QStringLiteral("VP_") + s, QString::number(points.vitesse.points));
    }
    const auto &vitesse = l.c.rangs.cordee.vitesse;
    // False here, as the times of this row were blanked and it gives no reason to show the
    // weighted column.
    if (etat) {
        ds.setValue(f("V_R"), printEtat(l.c.etat));
        return false;
    }
    ds.setValue(f("V_P"), QString::number(vitesse.points));
    ds.setValue(f("V_R"), QString::number(vitesse.rang));
    ds.setValue(f("V_R_Q"), qualifiedToStr(l.c.qualifie));
    if (igSession.mode_debug)
        ds.setValue(f("EQUIPE"), l.c.nom + QLatin1Char('\n') + vitesse.identifiant);
    return pondere;
}

// Despite their names, B_R, D_R and V_R carry points in this part, and T_R their overall total;
// the rank is in F_R. A rope team with a state gets only the state.
void ligneCombines(TMemDataset &ds, const TLigneResultats &l)
{
    if (l.c.etat != 0) {
        ds.setValue(f("F_R"), printEtat(l.c.etat));
        return;
    }
    const auto &rg = l.c.rangs;
    ds.setValue(f("B_R"), printPositivePoints(rg.cordee.blocs.points, false));
    ds.setValue(f("D_R"), printPositivePoints(rg.cordee.voies.points, false));
    ds.setValue(f("V_R"), printPositivePoints(rg.cordee.vitesse.points, false));
    ds.setValue(f("T_R"), printPositivePoints(rg.points, false));
    ds.setValue(f("F_R"), QString::number(rg.rang));
    ds.setValue(f("F_R_Q"), qualifiedToStr(l.c.qualifie));
}

} // namespace

// Preparing and displaying are kept apart, so prepare_Resultats can leave its pages in the report
// without opening the preview.
void TDataModuleEscalade::print_Resultats(int nCompetitionId, int nEpreuveId, bool bGroupByAssociation, bool bVitesses,
                                          bool bDifficultes, bool bBlocs, const TEscaladeCordeesCompetitions &cordees,
                                          const TInscriptions &inscriptions, TEpreuvesParametres &parametres)
{
    prepare_Resultats(nCompetitionId, nEpreuveId, bGroupByAssociation, bVitesses, bDifficultes, bBlocs, cordees,
                      inscriptions, parametres);
    displayPreparedReport(report);
}

// Goes through the competition and event pairs asked for and prepares up to four parts for each:
// blocs, difficulty, speed, then combined. The dataset is defined anew for each part because the
// columns differ.
void TDataModuleEscalade::prepare_Resultats(int nCompetitionId, int nEpreuveId, bool bGroupByAssociation,
                                            bool bVitesses, bool bDifficultes, bool bBlocs,
                                            const TEscaladeCordeesCompetitions &cordees,
                                            const TInscriptions &inscriptions, TEpreuvesParametres &parametres)
{
    startComposite();
    headerWithSponsors();
    auto &ds = ClientDataSetData;
    // Sorted on competition and event, which brings the days of one pair together.
    const std::vector<const TEscaladeCordees *> groupes = groupesTries(cordees, true);
    const auto partie = [&](const TEscaladeCordees &paire, ePartieResultats p, const QString &sTemplate) {
        initClientDatasetFieldDefs(ds, champsResultats(p), QStringLiteral("SORT_X"));
        // Reset for each part, then raised by the rows. It must have its final value before
        // preparePart, since reportBeforePrint reads it to show or hide the weighted column.
        FPondere = false;
        const auto &pe = parametresEscalade(parametres, paire);
        // Gathers the groups of all the days of the pair, so a pair held over several days gives
        // one list.
        for (const TEscaladeCordees *g : groupes) {
            if (g->competition.id != paire.competition.id || g->epreuve.id != paire.epreuve.id)
                continue;
            for (const auto &[nom, pc] : g->cordees) {
                const TEscaladeCordee &c = *pc;
                if (c.etat == ETAT_ABSENT || c.etat == ETAT_NON_PARTANT)
                    continue;
                const TLigneResultats l{c, valeursGrimpeur(c.grimpeurs.g1, *g, inscriptions),
                                        valeursGrimpeur(c.grimpeurs.g2, *g, inscriptions), pe.nb_blocs, pe.nb_voies};
                // The first climber's association stands for the rope team when the results are
                // grouped by association.
                const recEscaladeCordeeGrimpeur &g1 = c.grimpeurs.g1;
                // Empty without grouping, which takes the association out of the sort key and
                // makes reportBeforePrint hide the GroupHeaderAssos band.
                const QString assosX = bGroupByAssociation ? g1.association.sigle : QString();
                ds.append();
                ds.setValue(f("ASSOS_X"), assosX);
                if (bGroupByAssociation)
                    ds.setValue(f("ASSOS"), g1.association.sigle + QStringLiteral(" - ") + g1.association.nom +
                                                QStringLiteral(" - ") + g1.association.ville);
                ds.setValue(f("COMPET"), g->competition.libelle + QStringLiteral(" - ") + g->epreuve.libelle);
                ds.setValue(f("COMPET_X"), ds.asString(f("COMPET")));
                ds.setValue(f("EQUIPE"), c.nom);
                fastFillGrimpeurs(g1, c.grimpeurs.g2, p == pr_Vitesses, ds);
                // Within an association, competition and event, the state comes before the rank,
                // so rope teams with a state are kept apart from the ranked ones. Among rows of
                // the same state, the unranked go last through the nines of rangX.
                ds.setValue(f("SORT_X"), assosX + lead(g->competition.id, 8) + lead(g->epreuve.id, 8) +
                                             lead(c.etat, 2) + rangX(rangPartie(c, p), 4));
                switch (p) {
                case pr_Blocs:
                    ligneBlocs(ds, l);
                    break;
                case pr_Difficultes:
                    ligneDifficultes(ds, l);
                    break;
                case pr_Vitesses:
                    // The call must stay on the left of the ||: it fills the row, and with
                    // FPondere first it would be skipped as soon as one weighted rope team had
                    // been met. Once raised, the flag stays raised for the part.
                    FPondere = ligneVitesses(ds, l) || FPondere;
                    break;
                case pr_Combines:
                    ligneCombines(ds, l);
                    break;
                }
                ds.post();
            }
        }
        // a missing template skips this part only
        if (!ds.isEmpty())
            preparePart(sTemplate);
    };
    // Pairs already handled. The list has one group per day, and as partie gathers the days
    // itself, a second pass would print the pair again.
    std::set<std::pair<int, int>> imprimees;
    for (const TEscaladeCordees *g : groupes) {
        if (!paireDemandee(*g, nCompetitionId, nEpreuveId) ||
            !imprimees.insert({g->competition.id, g->epreuve.id}).second)
            continue;
        const auto &pe = parametresEscalade(parametres, *g);
        const recEscaladeTypeEpreuve &types = pe.type_epreuve;
        if (bBlocs && types.bloc)
            partie(*g, pr_Blocs, QStringLiteral("escalade_resultats_blocs_x%1.fr3").arg(pe.nb_blocs));
        if (bDifficultes && types.difficulte)
            partie(*g, pr_Difficultes, QStringLiteral("escalade_resultats_difficultes_x%1.fr3").arg(pe.nb_voies));
        if (bVitesses && types.vitesse)
            partie(*g, pr_Vitesses, QStringLiteral("escalade_resultats_vitesses.fr3"));
        // The combined part has no option of its own: it depends on the event's disciplines alone
        // and prints whichever parts were asked for.
        if (escalade_IsCombine(types))
            partie(*g, pr_Combines, QStringLiteral("escalade_resultats_combines.fr3"));
    }
}

// ---------------------------------------------------------------- performances

namespace {

// The three printed texts of one row: each climber's, then the rope team's.
struct TPerformanceCordee {
    QString g1, g2, cordee;
};

// "1/2  1/4  0/0": each section reached (1) or not (0) over its attempts.
QString sectionsGrimpeur(const recEscaladeBloc &b)
{
    // A negative first section means no result and gives an empty text. For the others, a negative
    // count is shown as 0 attempts.
    if (b.section1 < 0)
        return {};
    QStringList pairs;
    for (int n : {b.section1, b.section2, b.top})
        pairs << QStringLiteral("%1/%2").arg(n > 0 ? 1 : 0).arg(std::max(n, 0));
    return pairs.join(QStringLiteral("  "));
}

// The climbers' texts are made first and the rope team's is then added up from the same values. A
// climber without an entry keeps an empty text and is meant to weigh nothing in the sum.
TPerformanceCordee performanceBloc(int k, const rInscription *r1, const rInscription *r2)
{
    TPerformanceCordee p;
    recEscaladeBloc b[2];
    const rInscription *r[2] = {r1, r2};
    for (int n = 0; n < 2; ++n) {
        if (r[n]) {
            b[n] = TRgEscaladePerformances::getPerformances(mcp_Bloc, k, escaladeOf(*r[n]));
            (n == 0 ? p.g1 : p.g2) = sectionsGrimpeur(b[n]);
        }
        // Negative values become 0 only after the climber's text is made, as sectionsGrimpeur
        // needs the sign to tell no result from no success. Left negative, they would lower the
        // rope team's sums.
        for (int *v : {&b[n].section1, &b[n].section2, &b[n].top})
            *v = std::max(*v, 0);
    }
    // With no attempt on either side the rope team's text stays empty, not a row of zeros.
    if (b[0].section1 + b[0].section2 + b[0].top + b[1].section1 + b[1].section2 + b[1].top == 0)
        return p;
    QStringList pairs;
    // For each section, the number of climbers who reached it over their attempts added up. With
    // 2, 4, 0 for one climber and 1, 0, 0 for the other, the text is "2/3  1/4  0/0".
    for (auto member : {&recEscaladeBloc::section1, &recEscaladeBloc::section2, &recEscaladeBloc::top})
        pairs << QStringLiteral("%1/%2")
                     .arg(int(b[0].*member > 0) + int(b[1].*member > 0))
                     .arg(b[0].*member + b[1].*member);
    p.cordee = pairs.join(QStringLiteral("  "));
    return p;
}

// A missing climber and a negative value both count as 0, so the rope team's value is the sum of
// what is there: 30 with no partner gives 30.
TPerformanceCordee performanceVoie(int k, const rInscription *r1, const rInscription *r2)
{
    const auto valeur = [k](const rInscription *r) {
        return r ? std::max(TRgEscaladePerformances::getPerformances(mcp_Voie, k, escaladeOf(*r)).value, 0) : 0;
    };
    return {printNullValue(valeur(r1)), printNullValue(valeur(r2)), printNullValue(valeur(r1) + valeur(r2))};
}

// Run 1 reads the first performance and another k the second. A missing climber counts as 0, which
// chrono prints as nothing.
TPerformanceCordee performanceVitesse(int k, const rInscription *r1, const rInscription *r2)
{
    const auto temps = [k](const rInscription *r) {
        if (!r)
            return 0;
        return TEscaladeRangs::getBestPerformanceVitesse(k == 1 ? escaladeOf(*r).vitesse_1.performance
                                                                : escaladeOf(*r).vitesse_2.performance);
    };
    // added in hundredths: adding the clock digits would give impossible times
    return {chrono(temps(r1)), chrono(temps(r2)), chrono(getEscaladeVitesseSomme(temps(r1), temps(r2)))};
}

} // namespace

// Lists the rope teams bloc by bloc, route by route and run by run, with the rank in each section.
// Unlike the other composite documents, it collects all the groups in one dataset and prepares a
// single template at the end, so the sort key alone keeps the sections apart.
bool TDataModuleEscalade::print_Performances(int nCompetitionId, int nEpreuveId,
                                             const TEscaladeCordeesCompetitions &cordees,
                                             const TInscriptions &inscriptions, TEpreuvesParametres &parametres,
                                             int nIndex, enumModeCordee mode)
{
    startComposite();
    headerWithSponsors();
    auto &ds = ClientDataSetData;
    initClientDatasetFieldDefs(ds,
                               QStringLiteral("SORT_X;COMPET;SUB_COMPET;COMPET_X;EQUIPE;DOSSARD_1;ELEVE_1;ETAB_1;"
                                              "VILLE_1;DOSSARD_2;ELEVE_2;ETAB_2;VILLE_2;V_G1;V_G2;V_C;F_R;F_R_Q"),
                               QStringLiteral("SORT_X"));
    for (const TEscaladeCordees *pg : groupesTries(cordees, true)) {
        const TEscaladeCordees &g = *pg;
        if (!paireDemandee(g, nCompetitionId, nEpreuveId))
            continue;
        const auto &pe = parametresEscalade(parametres, g);
        // Adds one row per rope team for section number k of discipline m. The texts are computed
        // for all, but a rope team with a state shows the state and not its performances.
        const auto section = [&](enumModeCordee m, int k) {
            // the day keeps the sections of a pair held over several days apart
            const QString competX = getSortCompetitionString(g.competition.libelle) +
                                    getSortEpreuveString(g.epreuve.libelle) + lead(g.journee.numero, 4) + lead(k, 2) +
                                    mode_print_order(m);
            for (const auto &[nom, pc] : g.cordees) {
                const TEscaladeCordee &c = *pc;
                const rInscription *r1 = valeursGrimpeur(c.grimpeurs.g1, g, inscriptions);
                const rInscription *r2 = valeursGrimpeur(c.grimpeurs.g2, g, inscriptions);
                const TPerformanceCordee p = m == mcp_Bloc   ? performanceBloc(k, r1, r2)
                                             : m == mcp_Voie ? performanceVoie(k, r1, r2)
                                                             : performanceVitesse(k, r1, r2);
                const int rang = c.getRang(m, k).rang;
                const bool etat = c.etat != 0;
                ds.append();
                ds.setValue(f("COMPET_X"), competX);
                ds.setValue(f("COMPET"), g.competition.libelle + QStringLiteral(" - ") + g.epreuve.libelle);
                ds.setValue(f("SUB_COMPET"), enumModeCordeeToStr(m, true) + QStringLiteral(" N°") + QString::number(k));
                ds.setValue(f("EQUIPE"), c.nom);
                fastFillGrimpeurs(c.grimpeurs.g1, c.grimpeurs.g2, false, ds);
                if (!etat) {
                    ds.setValue(f("V_G1"), p.g1);
                    ds.setValue(f("V_G2"), p.g2);
                    ds.setValue(f("V_C"), p.cordee);
                }
                ds.setValue(f("F_R"), etat ? printEtat(c.etat) : printRang(rang));
                ds.setValue(f("F_R_Q"), qualifiedToStr(c.qualifie));
                // The key starts with competX, so the rows of a section stay together; then come
                // the state and the rank. With a state the rank is passed as 0 and becomes "99".
                ds.setValue(f("SORT_X"), competX + lead(c.etat, 2) + rangX(etat ? 0 : rang, 2));
                ds.post();
            }
        };
        // A given index asks for a single section, in the discipline passed as mode; without one,
        // mode is not used and the event's disciplines decide.
        if (nIndex != TOUTES) {
            section(mode, nIndex);
            continue;
        }
        if (pe.type_epreuve.bloc)
            for (int k = 1; k <= std::min(pe.nb_blocs, 5); ++k)
                section(mcp_Bloc, k);
        if (pe.type_epreuve.difficulte)
            for (int k = 1; k <= std::min(pe.nb_voies, 5); ++k)
                section(mcp_Voie, k);
        if (pe.type_epreuve.vitesse)
            for (int k = 1; k <= 2; ++k)
                section(mcp_Vitesse, k);
    }
    // Without rows no template is needed, and the method still ends with true.
    if (!ds.isEmpty() && !preparePart(QStringLiteral("escalade_performances.fr3")))
        return false;
    displayPreparedReport(report);
    return true;
}

// ---------------------------------------------------------------- planned passage

bool TDataModuleEscalade::print_PassagePrevisionnel(const TRgEscaladePassagesPrevisionnels &passages,
                                                    TEpreuvesParametres &parametres)
{
    startComposite();
    headerWithSponsors();
    auto &ds = ClientDataSetData;
    QString champs = QStringLiteral("SORT_X;COMPET;COMPET_X;EPREUVE;EPREUVE_X;JOURNEE;JOURNEE_X;PASSAGE");
    // The names are declared in three loops but belong to the same five slots: H for the slot's
    // heading, D and E for the two lines of text, Z for a special moment, C for the conflict mark
    // that reportBeforePrint reads.
    for (int k = 1; k <= 5; ++k)
        champs += QStringLiteral(";H_%1").arg(k);
    for (int k = 1; k <= 5; ++k)
        champs += QStringLiteral(";D%1_1;D%1_2;E%1_1;E%1_2").arg(k);
    for (int k = 1; k <= 5; ++k)
        champs += QStringLiteral(";Z_%1;C_%1").arg(k);
    initClientDatasetFieldDefs(ds, champs, QStringLiteral("SORT_X"));
    // a rope team booked twice at once: its slots marked, and the organiser told before the preview
    const std::vector<recEscaladeConflitPassage> conflits = passages.conflits();
    // Slots are recognised by address, not by content, since two slots may hold the same texts.
    // The planned passages must therefore stay unchanged while the document is built.
    QSet<const recEscaladePassagesPrevisionnelsPeriode *> enConflit;
    for (const recEscaladeConflitPassage &c : conflits)
        enConflit << c.slot1 << c.slot2;
    // Set before the first preparePart, because it decides whether the conflict legend is printed.
    // It covers the whole document, not one group.
    FConflitsPassage = !conflits.empty();

    // The discipline follows the competition in the key, so a competition's groups come out as
    // difficulty, speed, then blocs, each as a part of its own.
    std::vector<std::pair<QString, const TRgEscaladePassagesPrevisionnelsCompetitions *>> groupes;
    for (const auto &g : passages.competitions)
        groupes.emplace_back(getSortCompetitionString(g->sCompetition) + mode_print_order(g->mode), g.get());
    std::stable_sort(groupes.begin(), groupes.end(), [](const auto &a, const auto &b) { return a.first < b.first; });

    for (const auto &[cle, pg] : groupes) {
        const TRgEscaladePassagesPrevisionnelsCompetitions &g = *pg;
        const QString sortCompet = getSortCompetitionString(g.sCompetition);
        ds.clear();
        for (const auto &[ordre, periodes] : g.periodes) {
            ds.append();
            ds.setValue(f("COMPET_X"), sortCompet + g.sCompetition + mode_print_order(g.mode));
            // the sort key stays out of the printed name
            ds.setValue(f("COMPET"), g.sCompetition);
            ds.setValue(f("EPREUVE_X"), g.sEpreuve);
            ds.setValue(f("EPREUVE"), g.sEpreuve + QStringLiteral(" - ") + enumModeCordeeToStr(g.mode, false));
            ds.setValue(f("JOURNEE_X"), lead(g.journee, 4));
            ds.setValue(f("JOURNEE"), g.sJournee);
            // The column holds the period's start time, not a passage number.
            ds.setValue(f("PASSAGE"), periodes->horaire.start);
            for (int k = 1; k <= 5; ++k) {
                // Must be a reference to the slot itself: a copy would have another address and
                // would never be found in enConflit.
                const recEscaladePassagesPrevisionnelsPeriode &p = periodes->p(k);
                const QString s = QString::number(k);
                ds.setValue(QStringLiteral("H_") + s, escaladePassageSlot(g.mode, k));
                // Marked before the test on special moments, so that a special slot can carry a
                // conflict mark too.
                if (enConflit.contains(&p))
                    ds.setValue(QStringLiteral("C_") + s, QStringLiteral("1"));
                // A special moment shows its text in capitals and no rope team, so the D and E
                // fields of this slot stay unset.
                if (p.special.state) {
                    ds.setValue(QStringLiteral("Z_") + s, p.special.texte.toUpper());
                    continue;
                }
                QString d1 = p.d1, d2 = p.d2;
                // Debug mode puts the calculated passage number before the first line and the
                // original one before the second, to compare them on paper.
                if (igSession.mode_debug) {
                    d1 = QStringLiteral("[%1] - ").arg(p.passage.calcule) + d1;
                    d2 = QStringLiteral("[%1] - ").arg(p.passage.original) + d2;
                }
                ds.setValue(QLatin1Char('D') + s + QStringLiteral("_1"), d1);
                ds.setValue(QLatin1Char('E') + s + QStringLiteral("_1"), p.e1);
                ds.setValue(QLatin1Char('D') + s + QStringLiteral("_2"), d2);
                ds.setValue(QLatin1Char('E') + s + QStringLiteral("_2"), p.e2);
            }
            // The period's order ends the key, so the rows of a group follow the order numbers of
            // its periods.
            ds.setValue(f("SORT_X"), sortCompet + lead(g.competition, 8) + lead(g.epreuve, 8) + lead(g.journee, 4) +
                                         (g.mode == mcp_Bloc ? QStringLiteral("001") : QStringLiteral("002")) +
                                         lead(ordre, 3));
            ds.post();
        }
        if (ds.isEmpty())
            continue;
        const auto &pe = escaladeParametresOf(parametres.getCompetition(g.competition, g.epreuve)->parametres);
        // The template depends on the number of slots: the event's blocs or routes, or two for
        // speed. With four blocs the file is escalade_passage_previsionnel_x4.fr3.
        const int nombre = g.mode == mcp_Bloc ? pe.nb_blocs : g.mode == mcp_Voie ? pe.nb_voies : 2;
        if (!preparePart(QStringLiteral("escalade_passage_previsionnel_x%1.fr3").arg(nombre)))
            return false;
    }
    // The warning comes once all the parts are prepared and does not stop the preview. When a
    // template is missing, the method has already returned and no warning appears.
    if (const QString alerte = escaladeConflitsMessage(conflits); !alerte.isEmpty())
        MessageDlg(alerte, mtWarning, {mbOK});
    displayPreparedReport(report);
    return true;
}

// ---------------------------------------------------------------- jury and young officials

bool TDataModuleEscalade::print_Jury(const QStringList &jury)
{
    startComposite();
    QString path;
    // Checked before the header and rows are filled; the template itself is loaded once the data
    // is ready.
    if (!isCorrectPrintFilename(QStringLiteral("escalade_jury.fr3"), path))
        return false;
    headerWithSponsors();
    auto &ds = ClientDataSetData;
    initClientDatasetFieldDefs(ds, QStringLiteral("SORT_X;CLE;VALEUR"), QStringLiteral("SORT_X"));
    int n = 0;
    for (const QString &item : jury) {
        // Splits at the first equals sign, so the value may contain others; an item without one
        // becomes a key with an empty value.
        const qsizetype egal = item.indexOf(QLatin1Char('='));
        QString cle = egal < 0 ? item : item.left(egal);
        // The first " -" becomes a line break: "Arbitre - Voie" turns into "Arbitre" and " Voie"
        // on two lines. The space put before the key below makes both lines start alike.
        if (const qsizetype tiret = cle.indexOf(QStringLiteral(" -")); tiret >= 0)
            cle.replace(tiret, 2, QLatin1Char('\n'));
        ds.append();
        ds.setValue(f("CLE"), QLatin1Char(' ') + cle);
        ds.setValue(f("VALEUR"), egal < 0 ? QString() : item.mid(egal + 1));
        // A running number, so the list prints in the order given and not by name.
        ds.setValue(f("SORT_X"), lead(n++, 3));
        ds.post();
    }
    if (!loadReportTemplate(report, path))
        return false;
    displayReport(report);
    return true;
}

bool TDataModuleEscalade::print_JeuneOfficiel(const std::vector<rEscaladeJeuneOfficiel> &jeunesOfficiels,
                                              int nGroupement)
{
    startComposite();
    // Loaded before any data is written, so a missing template ends the method early.
    if (!loadPrintTemplate(QStringLiteral("escalade_jeunes_officiels.fr3"), true, true))
        return false;
    // the footer is set apart: a name may hold the separators of the extra fields
    createAndFillChampionnatHeaderWithFields(ClientDataSetHeader, QStringLiteral("PAGE_FOOTER_TEXT="));
    ClientDataSetHeader.setValue(
        f("PAGE_FOOTER_TEXT"),
        QStringLiteral("Validé par ") +
            getCurrentChampionnatParametre(CHP_PARAM_ESCALADE_JEUNE_OFFICIEL_VALIDE_PAR, {}) +
            QStringLiteral(", Fonction : ") +
            getCurrentChampionnatParametre(CHP_PARAM_ESCALADE_JEUNE_OFFICIEL_VALIDE_FONCTION, {}));
    auto &ds = ClientDataSetData;
    // Indexed on the group first, then on the running number, which keeps the caller's order
    // inside a group.
    initClientDatasetFieldDefs(
        ds, QStringLiteral("SORT_X;ASSOS_X;ASSOS;ASSOS_TITLE;VILLE;JEUNE_OFFICIEL;PRATIQUE;THEORIQUE;VALIDATION"),
        QStringLiteral("ASSOS_X;SORT_X"));
    const auto ouiNon = [](int n) { return n == 1 ? QStringLiteral("OUI") : QStringLiteral("NON"); };
    int n = 0;
    for (const rEscaladeJeuneOfficiel &j : jeunesOfficiels) {
        ds.append();
        // Mode 0 gives all the rows the same constant key, hence one group under a general title.
        // Mode 1 groups by association name and repeats it in the title. Another value leaves both
        // fields unset.
        if (nGroupement == 0) {
            ds.setValue(f("ASSOS_X"), QStringLiteral("AAA"));
            ds.setValue(f("ASSOS_TITLE"), QStringLiteral("JEUNES OFFICIELS"));
        } else if (nGroupement == 1) {
            ds.setValue(f("ASSOS_X"), j.association.nom);
            ds.setValue(f("ASSOS_TITLE"), QStringLiteral("JEUNES OFFICIELS : ") + j.association.nom);
        }
        ds.setValue(f("ASSOS"), j.association.nom);
        ds.setValue(f("VILLE"), j.association.ville);
        ds.setValue(f("JEUNE_OFFICIEL"), j.eleve.nom + QLatin1Char(' ') + j.eleve.prenom);
        ds.setValue(f("PRATIQUE"), ouiNon(j.evaluations.pratique));
        ds.setValue(f("THEORIQUE"), QString::number(j.evaluations.theorique));
        ds.setValue(f("VALIDATION"), ouiNon(j.evaluations.validation));
        ds.setValue(f("SORT_X"), lead(n++, 3));
        ds.post();
    }
    displayReport(report);
    return true;
}

bool TDataModuleEscalade::print_planning_jeunes_officiels(const TEscaladePlanningJeuneOfficiel &planning)
{
    startComposite();
    if (!loadPrintTemplate(QStringLiteral("escalade_planning_jeunes_officiels.fr3"), true, true))
        return false;
    createAndFillChampionnatHeader(ClientDataSetHeader);
    auto &ds = ClientDataSetData;
    initClientDatasetFieldDefs(ds,
                               QStringLiteral("SORT_X;COMPET_X;COMPET;EPREUVE_X;EPREUVE;JOURNEE_X;JOURNEE;DISCIPLINE;"
                                              "HORAIRE_START;HORAIRE_FINISH;GROUPE;MEMBRES"),
                               QStringLiteral("COMPET_X;EPREUVE_X;JOURNEE_X;SORT_X"));
    // One row per time slot of the planning, with the members of its group looked up by group
    // number.
    for (const auto &[id, pc] : planning.creneaux) {
        const TEscaladePlanningJeuneOfficiel_Creneau &c = *pc;
        const QString discipline = c.mode == mcp_Bloc   ? QStringLiteral("BLOC N°")
                                   : c.mode == mcp_Voie ? QStringLiteral("DIFFICULTE N°")
                                                        : QStringLiteral("VITESSE N°");
        ds.append();
        // The discipline and its index are part of the competition's key, so a change of bloc,
        // route or lane also changes the key; COMPET keeps the plain name for printing. They come
        // before the event and day in the index, and therefore weigh more in the order.
        ds.setValue(f("COMPET_X"), c.competition.libelle + mode_print_order(c.mode) + lead(c.index_discipline, 2));
        ds.setValue(f("COMPET"), c.competition.libelle);
        ds.setValue(f("EPREUVE_X"), c.epreuve.libelle);
        ds.setValue(f("EPREUVE"), c.epreuve.libelle);
        ds.setValue(f("JOURNEE_X"), lead(c.journee.numero, 3));
        ds.setValue(f("JOURNEE"), c.journee.libelle);
        ds.setValue(f("DISCIPLINE"), discipline + QString::number(c.index_discipline));
        ds.setValue(f("HORAIRE_START"), c.horaire.start);
        ds.setValue(f("HORAIRE_FINISH"), c.horaire.finish);
        ds.setValue(f("GROUPE"), QStringLiteral("GRP N°") + QString::number(c.groupe));
        ds.setValue(f("MEMBRES"), planning.getMembresGroupes(c.groupe));
        ds.setValue(f("SORT_X"), lead(c.competition.id, 8) + lead(c.epreuve.id, 8) + lead(c.journee.numero, 4) +
                                     (c.mode == mcp_Bloc ? QStringLiteral("0") : QStringLiteral("1")) +
                                     lead(c.index_discipline, 2));
        ds.post();
    }
    displayReport(report);
    return true;
}
