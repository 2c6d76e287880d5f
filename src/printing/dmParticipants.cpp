/*
 * Prints the lists of participants, the association stickers, one student's rounds, and the
 * students grouped by association or establishment. printParticipants sorts the entries into
 * individual, team and relay lists, once for each association or once for all, and appends each
 * filled template to a single prepared report; the other public prints clear, fill and display a
 * report of their own. Two member datasets are reused from one part to the next, so the pages of a
 * part must be prepared before the next part refills them. reportBeforePrint then reads the
 * current row, and the grouping flag left by printParticipants, to adapt the components.
 */
#include "printing/dmParticipants.h"

#include "core/uDateTools.h"
#include "core/uDialogService.h"
#include "core/uTools.h"
#include "core/uWaitBox.h"
#include "core/uZeroPadded.h"
#include "model/uChampionnats.h"
#include "model/uCurrentChampionnatTools.h"
#include "model/uEquipes.h"
#include "model/uInscriptions.h"
#include "platform/TextOrder.h"
#include "rules/rgSortCompetitions.h"
#include "rules/uKindImpressions.h"

#include <QMap>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// These names link the datasets to the templates. DATA is the beginning of DATA_EQUIPES, so a
// search for the shorter name also finds the longer one.
const QString DATA = QStringLiteral("frxDBDatasetData");
const QString DATA_EQUIPES = QStringLiteral("frxDBDatasetDataEquipes");
constexpr int PART_FIELD_SIZE = 250;

QString padText(const QString &s, int width)
{
    // For numbers already held as text: "42" on 8 places gives "00000042". A longer text is not
    // cut.
    return s.rightJustified(width, QLatin1Char('0'));
}

QString eleveText(const rInscription &r)
{
    // Surname first, because this text also ends the sort keys of the students.
    return r.eleve.nom + QLatin1Char(' ') + r.eleve.prenom;
}

QString associationText(const rInscription &r)
{
    return r.eleve.association.sigle + QStringLiteral(" - ") + r.eleve.association.nom;
}

QString competitionKey(const rInscription &r)
{
    // The label is turned into a sort key, so competitions follow the order set by the sorting
    // rules and not that of their printed names.
    return getSortCompetitionString(r.competition.libelle);
}

QString epreuveKey(const rInscription &r)
{
    return getSortEpreuveString(r.epreuve.libelle);
}

bool sameDay(TDateTime a, TDateTime b)
{
    // The whole part of a TDateTime is the day and the fraction is the time: 45000.25 and 45000.9
    // both give 45000 and count as the same day.
    return std::floor(double(a)) == std::floor(double(b));
}

// One line of a count: the single item, or the count and the plural word.
QString countOrSingle(const QStringList &list, const QString &sPlural, const QString &sPrefix = QString())
{
    // An empty list prints nothing. One city with the prefix "VILLE : " gives that prefix, the
    // name and a line break; three cities give "3 villes", with neither prefix nor break.
    if (list.isEmpty())
        return {};
    if (list.size() == 1)
        return sPrefix + list.first() + QStringLiteral("\r\n");
    return QString::number(list.size()) + sPlural;
}

// An entry's round on the participation print, as every kind keeps its rounds.
std::optional<TParticipationTour> participationTourCommun(const rInscription &r, int nTour)
{
    // Round 1 reads the heats, round 2 the final, and any other number the semi-final values.
    const recInscriptionTourValues &v = nTour == 1 ? r.tours.serie : (nTour == 2 ? r.tours.finale : r.tours.demi);
    return TParticipationTour{v.etat, v.performance, v.serie, v.couloir, v.ordre_de_passage};
}

} // namespace

// ---------------------------------------------------------------- team summaries

void TPrintEquipe::addDistinct(QStringList &list, const QString &s)
{
    // Duplicates are looked for over the whole list, ignoring case, and the first spelling met is
    // the one kept.
    for (const QString &item : list)
        if (item.compare(s, Qt::CaseInsensitive) == 0)
            return;
    // lower_bound needs a list already sorted by this same comparison. Inserting at the position
    // it finds keeps it so; adding to these lists in another way would break the order.
    list.insert(std::lower_bound(list.begin(), list.end(), s,
                                 [](const QString &a, const QString &b) { return compareTextOrder(a, b) < 0; }),
                s);
}

TPrintEquipe *TPrintEquipes::getEquipe(int nEquipeId)
{
    // Finds the team or creates it, so the result is not null, but asking for an unknown id adds
    // an empty team to the list.
    for (auto &e : items)
        if (e->id == nEquipeId)
            return e.get();
    // Each team has its own allocation, so pointers returned earlier stay valid while the list
    // grows.
    items.push_back(std::make_unique<TPrintEquipe>());
    items.back()->id = nEquipeId;
    return items.back().get();
}

// ---------------------------------------------------------------- module

TDataModuleParticipants::TDataModuleParticipants()
{
    // The individual part fills the first dataset; the team and relay parts share the second.
    report.registerDataSet(DATA, &ClientDataSetIndividuel);
    report.registerDataSet(DATA_EQUIPES, &ClientDataSetEquipes);
}

TDataModuleParticipants &dataModuleParticipants()
{
    static TDataModuleParticipants module;
    return module;
}

bool TDataModuleParticipants::displayDossard()
{
    return igCurrentChampionnat.useDossard();
}

void TDataModuleParticipants::printParticipants(const TInscriptions &inscriptions, int nCompetitionId, int nEpreuveId,
                                                TDateTime dtJournee, bool bSortByDossard, bool bGroupDataByAssociation,
                                                bool bIndividuel, bool bEquipe, bool bRelais)
{
    // Kept in the module because reportBeforePrint needs it while the pages are prepared and does
    // not receive it as an argument.
    bGroupByAssociation = bGroupDataByAssociation;
    // the parts: one per acronym (sorted, case ignored for duplicates), or one for all
    QStringList parts;
    if (bGroupDataByAssociation) {
        QMap<QString, QString> sigles;
        for (int i = 0; i < inscriptions.count(); ++i) {
            const QString &sigle = inscriptions.item(i)->data.eleve.association.sigle;
            if (!sigles.contains(sigle.toUpper()))
                sigles.insert(sigle.toUpper(), sigle);
        }
        QStringList values = sigles.values();
        // The map is ordered by the upper-case keys, code by code; the parts must follow the text
        // order used elsewhere in the prints.
        std::sort(values.begin(), values.end(),
                  [](const QString &a, const QString &b) { return compareTextOrder(a, b) < 0; });
        parts = values;
    } else {
        // A single empty acronym makes the loop below run once for everybody.
        parts << QString();
    }

    report.clear();
    report.prepareReport(true); // empty pages: the parts are appended
    // Becomes true as soon as one part has something to print among the lists asked for, and stays
    // true for the parts that follow.
    bool aImprimer = false;
    {
        // This block ends with the loop, so the wait object is destroyed before the message or the
        // preview opens.
        TWaitBoxOpen wait(QStringLiteral("Impression des participants"), QStringLiteral("Calcul des associations..."));
        for (const QString &sigle : std::as_const(parts)) {
            if (bGroupDataByAssociation)
                waitBox().updateWaitingBox(QStringLiteral("Préparation pour l'association \"") + sigle +
                                           QLatin1Char('"'));
            // The same entry can be in all three lists. They hold pointers into inscriptions and
            // are rebuilt for each part.
            std::vector<const TInscription *> individuels, equipes, relais;
            for (int i = 0; i < inscriptions.count(); ++i) {
                const TInscription *item = inscriptions.item(i);
                const rInscription &r = item->data;
                // An empty competition, event or date means no filter on it; the filters given
                // must all match.
                if (nCompetitionId != EMPTY_INT_ID && r.competition.id != nCompetitionId)
                    continue;
                if (nEpreuveId != EMPTY_INT_ID && r.epreuve.id != nEpreuveId)
                    continue;
                // Compared by day, so the time stored with the competition day does not matter.
                if (!dtJournee.isNull() && !sameDay(r.journee.debut, dtJournee))
                    continue;
                if (bGroupDataByAssociation && r.eleve.association.sigle != sigle)
                    continue;
                individuels.push_back(item);
                // Only a positive id makes an entry part of a team or a relay. The others still
                // appear in the individual list.
                if (!isEmptyIntValue(r.equipe.id) && r.equipe.id > 0)
                    equipes.push_back(item);
                if (!isEmptyIntValue(r.relais.id) && r.relais.id > 0)
                    relais.push_back(item);
            }
            // Decided from the lists and not from the printing itself: a template that fails to
            // load must not lead to the message that there is nobody to print.
            aImprimer = aImprimer || (bIndividuel && !individuels.empty()) || (bEquipe && !equipes.empty()) ||
                        (bRelais && !relais.empty());
            if (bIndividuel && !individuels.empty()) {
                const QString name = bGroupDataByAssociation ? PARTICIPANTS_INDIVIDUEL_ASSOS_PRINT_FILENAME
                                                             : PARTICIPANTS_INDIVIDUEL_PRINT_FILENAME;
                // Passing false adds these pages to those already prepared. It has to be done now,
                // before another part changes the template and the dataset.
                if (printParticipantsIndividuel(name, individuels, bSortByDossard, bGroupDataByAssociation))
                    report.prepareReport(false);
            }
            if (bEquipe && !equipes.empty() &&
                printParticipantsEquipe(equipes, bSortByDossard, bGroupDataByAssociation))
                report.prepareReport(false);
            if (bRelais && !relais.empty() && printParticipantsRelais(relais, bSortByDossard, bGroupDataByAssociation))
                report.prepareReport(false);
        }
    }
    // a championship without teams or relays: said, rather than an empty preview
    if (!aImprimer) {
        // The message follows the widest list asked for: individuals first, then teams, then
        // relays.
        ShowMessage(bIndividuel ? QStringLiteral("Aucun participant à imprimer.")
                    : bEquipe   ? QStringLiteral("Aucune équipe ni aucun relais à imprimer.")
                                : QStringLiteral("Aucun relais à imprimer."));
        return;
    }
    displayPreparedReport(report);
}

bool TDataModuleParticipants::printParticipantsIndividuel(const QString &sTemplate,
                                                          const std::vector<const TInscription *> &inscriptions,
                                                          bool bSortByDossard, bool bGroupDataByAssociation)
{
    // On false the caller prepares no pages for this part and goes on with the next one.
    if (!loadPrintTemplate(sTemplate, false, true))
        return false;
    createAndFillChampionnatHeaderWithoutFooter(ClientDataSetHeader);
    // Sorted by association, then by competition, event and day, then by student.
    initClientDatasetFieldDefs(ClientDataSetIndividuel,
                               QStringLiteral("ASSOS_X;ASSOS;COMPET_EPREUVE_X;COMPET_EPREUVE;DOSSARD;ELEVE_X;ELEVE;"
                                              "LICENCE;ASSOCIATION;VILLE"),
                               QStringLiteral("ASSOS_X;COMPET_EPREUVE_X;ELEVE_X"), PART_FIELD_SIZE);
    TMemDataset &ds = ClientDataSetIndividuel;
    const bool dossard = displayDossard();
    for (const TInscription *item : inscriptions) {
        const rInscription &r = item->data;
        ds.append();
        // Without grouping, the constant key puts all rows in one group and the association title
        // stays empty.
        ds.setValue(QStringLiteral("ASSOS_X"),
                    bGroupDataByAssociation
                        ? printAssociationSportiveX(r.eleve.association.sigle, r.eleve.association.numec)
                        : QStringLiteral("TOUS"));
        ds.setValue(QStringLiteral("ASSOS"), bGroupDataByAssociation ? associationText(r) : QString());
        ds.setValue(QStringLiteral("DOSSARD"), dossard ? printDossard(r.common.dossard) : QString());
        // The day number is padded so that day 2, "002", comes before day 10, "010". The bars keep
        // the competition, event and day parts of the key apart.
        ds.setValue(QStringLiteral("COMPET_EPREUVE_X"), competitionKey(r) + QLatin1Char('|') + epreuveKey(r) +
                                                            QLatin1Char('|') + zeroPadded(r.journee.numero, 3));
        ds.setValue(QStringLiteral("COMPET_EPREUVE"), r.competition.libelle + QStringLiteral(" - ") +
                                                          r.epreuve.libelle + QStringLiteral(" - Journée : ") +
                                                          QString::number(r.journee.numero) + QStringLiteral(" - ") +
                                                          dateDisplay(r.journee.debut));
        ds.setValue(QStringLiteral("LICENCE"), r.eleve.licence.numero);
        ds.setValue(QStringLiteral("ELEVE"), eleveText(r));
        // Bib 7 gives "000007" and so precedes bib 12, "000012", which the bare numbers would
        // reverse as text. The name that follows orders students with the same bib.
        ds.setValue(QStringLiteral("ELEVE_X"),
                    bSortByDossard ? zeroPadded(r.common.dossard, 6) + eleveText(r) : eleveText(r));
        ds.setValue(QStringLiteral("ASSOCIATION"), associationText(r));
        ds.setValue(QStringLiteral("VILLE"), r.eleve.association.ville);
        ds.post();
    }
    return true;
}

// Writes the group fields of the current row of ClientDataSetEquipes, so the caller must have
// appended that row first.
void TDataModuleParticipants::fillEquipesAssos(const TInscription &inscription, bool bGroupDataByAssociation)
{
    const rInscription &r = inscription.data;
    TMemDataset &ds = ClientDataSetEquipes;
    if (bGroupDataByAssociation) {
        ds.setValue(QStringLiteral("ASSOS_X"),
                    printAssociationSportiveX(r.eleve.association.sigle, r.eleve.association.numec));
        ds.setValue(QStringLiteral("ASSOS"), associationText(r));
    } else if (currentKindImpressions().equipesParEpreuve) {
        // For kinds that list teams by event, the association fields carry the competition and
        // event instead, so the same template band serves as their heading.
        ds.setValue(QStringLiteral("ASSOS_X"), competitionKey(r) + epreuveKey(r));
        ds.setValue(QStringLiteral("ASSOS"), r.competition.libelle + QStringLiteral(" - ") + r.epreuve.libelle);
    } else {
        // One group for everybody. The empty ASSOS is what makes reportBeforePrint hide the
        // association band.
        ds.setValue(QStringLiteral("ASSOS_X"), QStringLiteral("TOUS"));
        ds.setValue(QStringLiteral("ASSOS"), QString());
    }
}

void TDataModuleParticipants::fillEquipeDetail(const TInscription &inscription, TPrintEquipes &equipes)
{
    const rInscription &r = inscription.data;
    TMemDataset &ds = ClientDataSetEquipes;
    // Without a team there is nothing to summarise: the row shows the student's own association
    // and city, and returning here avoids a lookup that could create a team.
    if (r.equipe.id == 0 || isEmptyIntValue(r.equipe.id)) {
        ds.setValue(QStringLiteral("EQUIPE_SSC"), QString());
        ds.setValue(QStringLiteral("EQUIPE_ASS"), r.eleve.association.nom);
        ds.setValue(QStringLiteral("EQUIPE_VILLE"), r.eleve.association.ville);
        return;
    }
    // The summary must have been completed by gatherEquipes beforehand; an id not gathered would
    // give an empty team, and so blank texts.
    const TPrintEquipe *e = equipes.getEquipe(r.equipe.id);
    ds.setValue(QStringLiteral("EQUIPE_SSC"),
                igCurrentChampionnat.haveSousChampionnatAccess()
                    ? countOrSingle(e->sous_championnats, QStringLiteral(" sous-championnats"))
                    : QString());
    ds.setValue(QStringLiteral("EQUIPE_ASS"),
                countOrSingle(e->associations, QStringLiteral(" associations sportives")));
    ds.setValue(QStringLiteral("EQUIPE_VILLE"),
                countOrSingle(e->villes, QStringLiteral(" villes"), QStringLiteral("VILLE : ")));
}

namespace {

// A full pass made before any row is written, because each row of a team shows the associations
// and cities of all its members.
void gatherEquipes(const std::vector<const TInscription *> &inscriptions, TPrintEquipes &equipes)
{
    for (const TInscription *item : inscriptions) {
        const rInscription &r = item->data;
        // In the relay print, entries without a team are gathered under their id like the rest,
        // but fillEquipeDetail does not use that summary for an id of 0 or an empty one.
        TPrintEquipe *e = equipes.getEquipe(r.equipe.id);
        e->nom = r.equipe.nom;
        // Blank names are left out, otherwise they would count as one more city, association or
        // sub-championship.
        if (!r.eleve.association.ville.isEmpty())
            e->addDistinct(e->villes, r.eleve.association.ville);
        if (!r.eleve.association.nom.isEmpty())
            e->addDistinct(e->associations, r.eleve.association.nom);
        if (!r.sous_championnat.nom.isEmpty())
            e->addDistinct(e->sous_championnats, r.sous_championnat.nom);
    }
}

} // namespace

bool TDataModuleParticipants::printParticipantsEquipe(const std::vector<const TInscription *> &inscriptions,
                                                      bool bSortByDossard, bool bGroupDataByAssociation)
{
    // As in the individual part, false means that no rows were written and that the caller adds no
    // pages.
    if (!loadPrintTemplate(PARTICIPANTS_EQUIPE_PRINT_FILENAME, false, true))
        return false;
    createAndFillChampionnatHeaderWithoutFooter(ClientDataSetHeader);
    initClientDatasetFieldDefs(
        ClientDataSetEquipes,
        QStringLiteral("ASSOS_X;ASSOS;COMPET_EPREUVE;CAT;EPREUVE;EQUIPE_X;EQUIPE;EQUIPE_SSC;"
                       "EQUIPE_ASS;EQUIPE_VILLE;ELEVE;ELEVE_X;DOSSARD;LICENCE;ASSOCIATION;VILLE"),
        QStringLiteral("ASSOS_X;EQUIPE_X;ELEVE_X"), PART_FIELD_SIZE);
    TPrintEquipes equipes;
    // Must come before the loop: fillEquipeDetail reads the finished summaries.
    gatherEquipes(inscriptions, equipes);
    // For some kinds the EPREUVE field shows the competition instead of the event; the choice is
    // the same for all rows.
    const bool bEquipeEpreuveCompetition = currentKindImpressions().equipeEpreuveCompetition;
    TMemDataset &ds = ClientDataSetEquipes;
    for (const TInscription *item : inscriptions) {
        const rInscription &r = item->data;
        ds.append();
        fillEquipesAssos(*item, bGroupDataByAssociation);
        ds.setValue(QStringLiteral("COMPET_EPREUVE"),
                    r.competition.libelle + QStringLiteral(" - ") + r.epreuve.libelle);
        ds.setValue(QStringLiteral("EPREUVE"), bEquipeEpreuveCompetition ? r.competition.libelle : r.epreuve.libelle);
        // The name gives the order and the id separates two teams of the same name: "Lions" with
        // id 12 gives "Lions00000012".
        ds.setValue(QStringLiteral("EQUIPE_X"), r.equipe.nom + zeroPadded(r.equipe.id, 8));
        ds.setValue(QStringLiteral("EQUIPE"), r.equipe.nom);
        fillEquipeDetail(*item, equipes);
        ds.setValue(QStringLiteral("CAT"), r.competition.categorie);
        // Filled whether or not the championship uses bibs; reportBeforePrint hides the column
        // when it does not.
        ds.setValue(QStringLiteral("DOSSARD"), printDossard(r.common.dossard));
        ds.setValue(QStringLiteral("LICENCE"), r.eleve.licence.numero);
        ds.setValue(QStringLiteral("ELEVE"), eleveText(r));
        // The same principle as in the individual list, here on 8 places.
        ds.setValue(QStringLiteral("ELEVE_X"),
                    bSortByDossard ? zeroPadded(r.common.dossard, 8) + eleveText(r) : eleveText(r));
        ds.setValue(QStringLiteral("ASSOCIATION"), associationText(r));
        ds.setValue(QStringLiteral("VILLE"), r.eleve.association.ville);
        ds.post();
    }
    return true;
}

bool TDataModuleParticipants::printParticipantsRelais(const std::vector<const TInscription *> &inscriptions,
                                                      bool bSortByDossard, bool bGroupDataByAssociation)
{
    if (!loadPrintTemplate(PARTICIPANTS_RELAIS_PRINT_FILENAME, false, true))
        return false;
    createAndFillChampionnatHeaderWithoutFooter(ClientDataSetHeader);
    // One level more than for teams: the event comes before the team and the relay before the
    // student.
    initClientDatasetFieldDefs(ClientDataSetEquipes,
                               QStringLiteral("ASSOS_X;ASSOS;EPREUVE_X;EPREUVE;EQUIPE_X;EQUIPE;EQUIPE_SSC;EQUIPE_ASS;"
                                              "EQUIPE_VILLE;RELAIS_X;RELAIS;ELEVE;ELEVE_X;DOSSARD;LICENCE;ASSOCIATION;"
                                              "VILLE"),
                               QStringLiteral("ASSOS_X;EPREUVE_X;EQUIPE_X;RELAIS_X;ELEVE_X"), PART_FIELD_SIZE);
    TPrintEquipes equipes;
    gatherEquipes(inscriptions, equipes);
    TMemDataset &ds = ClientDataSetEquipes;
    for (const TInscription *item : inscriptions) {
        const rInscription &r = item->data;
        // The caller chose these entries by their relay id alone; those whose competition is not a
        // relay are dropped here, before a row is opened.
        if (!r.competition.is_relais)
            continue;
        ds.append();
        fillEquipesAssos(*item, bGroupDataByAssociation);
        ds.setValue(QStringLiteral("EPREUVE_X"), competitionKey(r) + epreuveKey(r));
        ds.setValue(QStringLiteral("EPREUVE"), r.competition.libelle + QStringLiteral(" - ") + r.epreuve.libelle);
        // The name alone, without the id used in the team print: it must stay empty when there is
        // no team, because reportBeforePrint hides MemoEquipe on that condition.
        ds.setValue(QStringLiteral("EQUIPE_X"), r.equipe.nom);
        ds.setValue(QStringLiteral("EQUIPE"), r.equipe.nom.isEmpty() ? QStringLiteral("Aucune") : r.equipe.nom);
        fillEquipeDetail(*item, equipes);
        ds.setValue(QStringLiteral("RELAIS_X"), r.relais.nom);
        ds.setValue(QStringLiteral("RELAIS"), r.relais.nom);
        ds.setValue(QStringLiteral("DOSSARD"), printDossard(r.common.dossard));
        ds.setValue(QStringLiteral("LICENCE"), r.eleve.licence.numero);
        ds.setValue(QStringLiteral("ELEVE"), eleveText(r));
        ds.setValue(QStringLiteral("ELEVE_X"),
                    bSortByDossard ? zeroPadded(r.common.dossard, 8) + eleveText(r) : eleveText(r));
        ds.setValue(QStringLiteral("ASSOCIATION"), associationText(r));
        ds.setValue(QStringLiteral("VILLE"), r.eleve.association.ville);
        ds.post();
    }
    return true;
}

// ---------------------------------------------------------------- association stickers

void TDataModuleParticipants::printAssociations(const TInscriptions &inscriptions, int nVides)
{
    // The map keeps its keys sorted, so the stickers come out by acronym. For an acronym met
    // several times, the first entry supplies the name and the city.
    QMap<QString, rAssociation> associations; // by acronym
    for (int i = 0; i < inscriptions.count(); ++i) {
        const rAssociation &a = inscriptions.item(i)->data.eleve.association;
        if (!associations.contains(a.sigle))
            associations.insert(a.sigle, a);
    }
    // Returns before report.clear(), so the previous report is kept when there are no entries.
    if (associations.isEmpty())
        return;
    report.clear();
    if (!loadPrintTemplate(ASSOCIATIONS_SPORTIVES_PRINT_FILENAME, false, false))
        return;
    // Each row holds two stickers side by side, left and right. No index is defined here, so the
    // rows are meant to follow the order in which they are appended.
    QVector<TFieldDef> defs;
    for (const char *f : {"ASSOCIATION_L", "SIGLE_L", "VILLE_L", "ASSOCIATION_R", "SIGLE_R", "VILLE_R"})
        defs.append({QLatin1String(f), fkString, 100});
    TMemDataset &ds = ClientDataSetIndividuel;
    ds.setFieldDefs(defs);
    int position = 0;
    // Gives the side of the next sticker: an even position opens a new row on the left, an odd one
    // goes to the right of the row just opened. Each call moves the counter, so call it exactly
    // once per sticker.
    const auto next = [&]() {
        const bool left = position % 2 == 0;
        if (left)
            ds.append();
        ++position;
        return left ? QStringLiteral("_L") : QStringLiteral("_R");
    };
    // Leaves blank the stickers already used on a sheet. With 3 blanks the positions 0, 1 and 2
    // are passed over and the first association takes position 3, on the right of the second row.
    // A negative number counts as none.
    for (int i = 0; i < std::max(0, nVides); ++i)
        next();
    for (const rAssociation &a : std::as_const(associations)) {
        const QString side = next();
        ds.setValue(QStringLiteral("ASSOCIATION") + side, a.nom);
        ds.setValue(QStringLiteral("SIGLE") + side, a.sigle);
        ds.setValue(QStringLiteral("VILLE") + side, printEleveVille(QString(), a.ville));
        ds.post();
    }
    displayReport(report);
}

// ---------------------------------------------------------------- one student's rounds

void TDataModuleParticipants::printParticipations(const TInscriptions &inscriptions, const QString &sEleveNumec)
{
    report.clear();
    if (!loadPrintTemplate(PARTICIPATIONS_PRINT_FILENAME, true, false))
        return;
    createAndFillChampionnatHeaderWithoutFooter(ClientDataSetHeader);
    // Borrows the team dataset with fields of its own, so the rows of an earlier team or relay
    // print do not survive this call.
    initClientDatasetFieldDefs(ClientDataSetEquipes,
                               QStringLiteral("CEJ_X;CEJ;TOUR_X;TOUR;ETAT;PERF;SERIE;COULOIR;PASSAGE"),
                               QStringLiteral("CEJ_X;TOUR_X"));
    TMemDataset &ds = ClientDataSetEquipes;
    // A kind may supply its own way of reading the rounds. When it has none,
    // participationTourCommun is used.
    const auto participationTour = currentKindImpressions().participationTour;
    for (int i = 0; i < inscriptions.count(); ++i) {
        const rInscription &r = inscriptions.item(i)->data;
        if (r.eleve.numec_eleve != sEleveNumec)
            continue;
        // Three rows for each entry of the student, including rounds without a result: those show
        // the labels alone.
        for (int tour = 1; tour <= 3; ++tour) {
            ds.append();
            ds.setValue(QStringLiteral("CEJ_X"), QString::number(r.competition.id) + QString::number(r.epreuve.id) +
                                                     QString::number(r.journee.numero));
            ds.setValue(QStringLiteral("CEJ"), r.competition.libelle + QStringLiteral(" - ") + r.epreuve.libelle +
                                                   QStringLiteral(" - ") + dateDisplay(r.journee.debut));
            ds.setValue(QStringLiteral("TOUR_X"), QString::number(tour));
            ds.setValue(QStringLiteral("TOUR"), getCurrentChampionnatTour(tour));
            // An empty optional means the round has nothing to show, and its result fields are
            // then left unset.
            const std::optional<TParticipationTour> v =
                participationTour ? participationTour(r, tour) : participationTourCommun(r, tour);
            if (v) {
                ds.setValue(QStringLiteral("ETAT"), printEtat(v->etat));
                ds.setValue(QStringLiteral("PERF"), printNullValue(v->perf));
                ds.setValue(QStringLiteral("SERIE"), printNullValue(v->serie));
                ds.setValue(QStringLiteral("COULOIR"), printNullValue(v->couloir));
                // The passing order is itself optional, so it is tested apart from the other
                // values.
                if (v->passage)
                    ds.setValue(QStringLiteral("PASSAGE"), printNullValue(*v->passage));
            }
            ds.post();
        }
    }
    displayReport(report);
}

// ---------------------------------------------------------------- students by association or establishment

void TDataModuleParticipants::printParticipantParAssociationSportive(const TInscriptions &inscriptions,
                                                                     bool bSortByDossard)
{
    printParticipantsGroupes(inscriptions, bSortByDossard, true);
}

void TDataModuleParticipants::printParticipantParEtablissement(const TInscriptions &inscriptions, bool bSortByDossard)
{
    // The same list as by association; the last argument swaps the group and the column.
    printParticipantsGroupes(inscriptions, bSortByDossard, false);
}

void TDataModuleParticipants::printParticipantsGroupes(const TInscriptions &inscriptions, bool bSortByDossard,
                                                       bool bParAssociation)
{
    // Regroups the entries by student, so that a student with several events takes one row with
    // all the events in EPREUVES.
    TRgElevesInscriptions eleves;
    eleves.dispatchInscriptions(inscriptions);
    report.clear();
    if (!loadPrintTemplate(bParAssociation ? PARTICIPANTS_ASSOCIATION_SPORTIVE_PRINT_FILENAME
                                           : PARTICIPANTS_ETABLISSEMENT_PRINT_FILENAME,
                           true, true))
        return;
    createAndFillChampionnatHeaderWithoutFooter(ClientDataSetHeader);
    // Two sort levels: the group, then the student within it.
    initClientDatasetFieldDefs(ClientDataSetIndividuel,
                               QStringLiteral("ETAB_X;ETAB;SORT_X;NUMEC;ELEVE;DOSSARD;ASSOCIATION;EPREUVES;GENRE"),
                               QStringLiteral("ETAB_X;SORT_X"));
    TMemDataset &ds = ClientDataSetIndividuel;
    const bool dossard = displayDossard();
    for (const auto &e : eleves.eleves) {
        ds.append();
        // The ETAB fields hold whatever the list is grouped by, and ASSOCIATION holds the other
        // one: the establishment when grouping by association, the association otherwise.
        if (bParAssociation) {
            ds.setValue(QStringLiteral("ETAB_X"), e->association.sigle + QLatin1Char('|') + e->association.nom);
            ds.setValue(QStringLiteral("ETAB"), e->association.sigle + QStringLiteral(" - ") + e->association.nom +
                                                    QStringLiteral(", ") + e->association.ville);
            ds.setValue(QStringLiteral("ASSOCIATION"), e->etablissement.nom);
        } else {
            // The city comes first in the key, so establishments of the same city stay together.
            ds.setValue(QStringLiteral("ETAB_X"), e->etablissement.ville + QLatin1Char('|') + e->etablissement.nom);
            ds.setValue(QStringLiteral("ETAB"), e->etablissement.ville + QStringLiteral(" - ") + e->etablissement.nom);
            ds.setValue(QStringLiteral("ASSOCIATION"),
                        e->association.sigle + QStringLiteral(" - ") + e->association.nom);
        }
        ds.setValue(QStringLiteral("NUMEC"), e->numec);
        ds.setValue(QStringLiteral("ELEVE"), e->nom + QLatin1Char(' ') + e->prenom);
        ds.setValue(QStringLiteral("GENRE"), e->genre);
        if (dossard)
            ds.setValue(QStringLiteral("DOSSARD"), e->dossard);
        ds.setValue(QStringLiteral("EPREUVES"), e->getEpreuvesText());
        const QString sort = e->nom + QLatin1Char('|') + e->prenom;
        // The bib is text here, hence padText: "42" followed by the name gives "00000042" and then
        // the name. The bar keeps surname and first name apart in the key.
        ds.setValue(QStringLiteral("SORT_X"), bSortByDossard ? padText(e->dossard, 8) + sort : sort);
        ds.post();
    }
    displayReport(report);
}

// ---------------------------------------------------------------- before print

void TDataModuleParticipants::reportBeforePrint(TReportComponent &component)
{
    // Each component named below is fully settled here and returns at once; the rest goes to the
    // base class.
    const QString &n = component.name;
    if (n == QLatin1String("MemoAssos")) {
        // Hides the line when the current team or relay row has no association text, which would
        // otherwise print as a blank.
        component.visible = !ClientDataSetEquipes.asString(QStringLiteral("EQUIPE_ASS")).isEmpty();
        return;
    }
    if (n == QLatin1String("MemoDossard") || n == QLatin1String("MemoLibDossard")) {
        component.visible = displayDossard();
        return;
    }
    // a relay without team names none
    if (n == QLatin1String("MemoEquipe")) {
        component.visible = !ClientDataSetEquipes.asString(QStringLiteral("EQUIPE_X")).isEmpty();
        return;
    }
    // without grouping by association the team and relay parts have no association bar
    if (n == QLatin1String("GroupHeaderAssos")) {
        // The band's condition tells which dataset it groups, so a band of this name over the
        // individual rows keeps its visibility. The longer name must be searched for, since the
        // shorter one would match both datasets.
        if (TReportBand *band = component.asBand(); band && band->condition.contains(DATA_EQUIPES))
            band->visible = !ClientDataSetEquipes.asString(QStringLiteral("ASSOS")).isEmpty();
        return;
    }
    if (n == QLatin1String("GroupHeaderEQuipe")) {
        // When the print is grouped by association, the teams of one association follow each other
        // on the page; without grouping, the template's own setting is kept.
        if (TReportBand *band = component.asBand(); band && bGroupByAssociation)
            band->startNewPage = false;
        return;
    }
    TReportDataModule::reportBeforePrint(component);
}
