/*
 * Holds the rows of a competition list and answers, cell by cell, their text, colour, greying and
 * sort key. initWith loads the rows, while setInscriptions or loadInscriptionsCurrentChampionnat
 * supplies the entries behind the states and completeness. Those entries are split once into one
 * sub-list per competition and event, and calculerDonnees uses these to fill the results ahead of
 * display. State texts are cached by row number and sub-lists by pair, so both caches must be
 * emptied when what they rest on changes.
 */
#include "rules/rgCompetitionsListe.h"

#include "core/aCategories.h"
#include "core/aCompetitions.h"
#include "core/uConstantes.h"
#include "core/uDateTools.h"
#include "core/uGetTextTools.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "rules/rgInscriptionsPerfsFilled.h"
#include "rules/rgSortCompetitions.h"
#include "rules/uKindImpressions.h"
#include "rules/uProgrammePrevisionnel.h"

#include <algorithm>
#include <stdexcept>

// The order of the tests matters. Unfinished series give the normal colour whatever the later
// rounds say, and without a final the semi-final is not looked at. With series and final complete
// but an enabled semi-final unfinished, the result is orange.
enumCompletudeCouleur completudeCouleur(const recCompletelyPerformanceFilled &r)
{
    if (!r.serie.complete)
        return cc_Normale;
    if (!r.finale.enable)
        return cc_Verte;
    if (!r.finale.complete)
        return cc_Orange;
    if (r.demi.enable && !r.demi.complete)
        return cc_Orange;
    return cc_Verte;
}

std::optional<QStringList> competitionsFiltreTermes(const QString &sText)
{
    const QString t = sText.trimmed();
    // A single character yields no value, which a caller can tell apart from a blank text: that
    // one gives an empty term, which matches everything.
    if (t.size() == 1)
        return std::nullopt;
    // "relais + 50" becomes "relais " and " 50"; the spaces are trimmed at matching time.
    return SupprimeAccents(t).split(QLatin1Char('+'));
}

bool champsCorrespondentAuFiltre(const QStringList &champs, const QStringList &termes)
{
    // Every term must be found, but each may be in a different field. Only the fields lose their
    // accents here, so the terms must arrive without them, as competitionsFiltreTermes returns
    // them.
    for (const QString &terme : termes) {
        const QString t = terme.trimmed();
        if (t.isEmpty())
            continue;
        const bool found = std::any_of(champs.begin(), champs.end(), [&t](const QString &champ) {
            return SupprimeAccents(champ).contains(t, Qt::CaseInsensitive);
        });
        if (!found)
            return false;
    }
    return true;
}

bool competitionCorrespondAuFiltre(const rCompetition &c, const QStringList &termes)
{
    QStringList champs{c.libelle, c.epreuve.value, c.groupes};
    // The label is searched only when the row really has a sub-championship, the same test texte
    // uses to show it.
    if (c.sous_championnat.id > 0)
        champs << c.sous_championnat.libelle;
    return champsCorrespondentAuFiltre(champs, termes);
}

QString competitionsCompteurLibelle(int nVisibles, int nTotal)
{
    if (nVisibles == 0)
        return QStringLiteral("  Aucune compétition ");
    const QString s =
        QStringLiteral("  %1 compétition%2").arg(nVisibles).arg(nVisibles > 1 ? QLatin1String("s") : QLatin1String());
    // 3 visible of 12 gives "3 compétitions sur 12"; when all are visible the total is left out.
    return nVisibles == nTotal ? s : s + QStringLiteral(" sur %1").arg(nTotal);
}

TCompetitionsListe::TCompetitionsListe() = default;
TCompetitionsListe::~TCompetitionsListe() = default;

void TCompetitionsListe::setInscriptions(TInscriptions *inscriptions)
{
    // The sub-lists point at entries they do not own, so they go before FOwned releases its list.
    // The list passed in is only borrowed: the caller must keep it alive while it is in use here.
    FParPaire.clear();
    FOwned.reset();
    FInscriptions = inscriptions;
    FEtats.clear();
}

void TCompetitionsListe::loadInscriptionsCurrentChampionnat()
{
    // Emptied first for the same reason: the assignment below destroys the entries previously
    // owned.
    FParPaire.clear();
    FOwned = TInscriptions::createForCurrentChampionnat();
    FInscriptions = FOwned.get();
    FEtats.clear();
}

namespace {

QString clePaire(int nCompetitionId, int nEpreuveId)
{
    // The separator keeps pairs apart: without it, 1 with 23 and 12 with 3 would both give "123".
    return QString::number(nCompetitionId) + QLatin1Char('|') + QString::number(nEpreuveId);
}

} // namespace

TInscriptions *TCompetitionsListe::inscriptionsDe(const rCompetition &r)
{
    // Null only when no entries were supplied; otherwise a list comes back, possibly empty. It
    // belongs to FParPaire and lasts until that is cleared.
    if (!FInscriptions)
        return nullptr;
    if (FParPaire.isEmpty()) {
        // one pass over the entries instead of one per pair
        for (int i = 0; i < FInscriptions->count(); ++i) {
            TInscription *item = FInscriptions->item(i);
            const QString cle = clePaire(item->data.competition.id, item->data.epreuve.id);
            auto &sub = FParPaire[cle];
            if (!sub) {
                sub = std::shared_ptr<TInscriptions>(TBusinessClass::createEmpty<TInscriptions>().release());
                // The entries still belong to FInscriptions; an owning sub-list would delete them
                // a second time.
                sub->list.setOwnsObjects(false);
                // The championship record and measure type go along, so that calculations on the
                // sub-list work with the same settings as the full list.
                sub->iChampionnat.data = FInscriptions->iChampionnat.data;
                sub->sAtheTypeMesure = FInscriptions->sAtheTypeMesure;
            }
            sub->list.addRef(item);
        }
        // an empty marker so that a list without entries is not read again
        FParPaire.insert(QString(), nullptr);
    }
    auto it = FParPaire.find(clePaire(r.identifiant, r.epreuve.id));
    // A pair without entries gets its own empty list, kept for the next call, so callers can use
    // the result without a null test.
    if (it == FParPaire.end() || !*it) {
        auto sub = std::shared_ptr<TInscriptions>(TBusinessClass::createEmpty<TInscriptions>().release());
        sub->list.setOwnsObjects(false);
        sub->iChampionnat.data = FInscriptions->iChampionnat.data;
        sub->sAtheTypeMesure = FInscriptions->sAtheTypeMesure;
        it = FParPaire.insert(clePaire(r.identifiant, r.epreuve.id), sub);
    }
    return it->get();
}

void TCompetitionsListe::initWith(const QString &sStructureNumec, int nChampionnatId)
{
    if (sStructureNumec == EMPTY_VALUE)
        throw std::logic_error("sStructureNumec vide !!!!");
    structureNumec = sStructureNumec;
    championnatId = nChampionnatId;
    // The current championship answers directly when both identifiers match; otherwise one is
    // built just to learn the sport. Without a championship identifier, kind keeps its former
    // value.
    if (igCurrentChampionnat.data.identifiant == nChampionnatId &&
        igCurrentChampionnat.data.structure.numec == sStructureNumec)
        kind = igCurrentChampionnat.getChampionnatSport();
    else if (nChampionnatId != EMPTY_INT_ID)
        kind = TChampionnat::createWithParam(sStructureNumec, nChampionnatId).getChampionnatSport();
    rows.clear();
    // The cached states are keyed by row number and mean nothing once the rows are replaced.
    FEtats.clear();
    if (nChampionnatId == EMPTY_INT_ID)
        return;
    auto competitions = TCompetitions::CreateWithParams(sStructureNumec, nChampionnatId, EMPTY_INT_ID);
    // Read once per load, so that texte can name a single category without a lookup per cell.
    FCategories = getCategoriesLibellesLongs();
    rows.reserve(size_t(competitions->list.count()));
    for (int i = 0; i < competitions->list.count(); ++i) {
        rCompetition r;
        competitions->item(i)->assignedToRecord(r);
        rows.push_back(std::move(r));
    }
}

void TCompetitionsListe::loadHoraires()
{
    // Once loaded, these times take precedence over a row's own start time.
    FHoraires = std::make_unique<TProgrammePrevisionnelHorairesCompetitionEpreuve>();
}

int TCompetitionsListe::totalInscriptions() const
{
    int n = 0;
    for (const rCompetition &r : rows)
        n += r.nb_inscrits;
    return n;
}

void TCompetitionsListe::calculerDonnees()
{
    // From here on texte and couleur show calculated values; a row missing from the cache is then
    // worked out when it is displayed.
    donneesCalculees = true;
    const TPerfsFilledSession partage; // the parameters and round managers read once for every pair
    for (int i = 0; i < int(rows.size()); ++i) {
        // Completeness is worked out only if it is to be shown.
        if (completudeAffichee)
            completude(i);
        // Called for its side effect: the text lands in FEtats.
        etats(i);
    }
}

const recCompletelyPerformanceFilled &TCompetitionsListe::completude(int nRow)
{
    rCompetition &r = rows[size_t(nRow)];
    // Calculated at most once per row. Without entries the record is returned as it stands, still
    // marked as not calculated.
    if (!r.is_completelyPerformancesFilled.calculated && FInscriptions) {
        r.is_completelyPerformancesFilled =
            inscriptionsDe(r)->isCompletelyPerformanceFilled(r.identifiant, r.epreuve.id, false);
        // Set after the assignment, which replaces the whole record, flag included.
        r.is_completelyPerformancesFilled.calculated = true;
    }
    return r.is_completelyPerformancesFilled;
}

QString TCompetitionsListe::etats(int nRow)
{
    if (!FInscriptions)
        return QStringLiteral("Aucune données");
    // The key is the row's position, so code that reorders rows must also clear FEtats, or states
    // would show against the wrong competition.
    const auto it = FEtats.constFind(nRow);
    if (it != FEtats.constEnd())
        return *it;
    const rCompetition &r = rows[size_t(nRow)];
    QString s = inscriptionsDe(r)->getEtatSerieStr(r.identifiant, r.epreuve.id);
    FEtats.insert(nRow, s);
    return s;
}

enumCompletudeCouleur TCompetitionsListe::couleur(int nRow)
{
    // These tests keep a mere colour request from starting the calculation: completude would
    // otherwise run it on the spot.
    if (!completudeAffichee || !donneesCalculees || !FInscriptions)
        return cc_Normale;
    return completudeCouleur(completude(nRow));
}

bool TCompetitionsListe::hasHoraire(int nRow) const
{
    const rCompetition &r = rows[size_t(nRow)];
    // Uses the same two sources as horaireTexte, so a cell is grey exactly when that method falls
    // back to its "Aucun horaire" text.
    return (FHoraires && FHoraires->existCompetitionHoraire(r.identifiant, r.epreuve.id)) ||
           !r.date_heure_debut.isNull();
}

QString TCompetitionsListe::horaireTexte(int nRow) const
{
    const rCompetition &r = rows[size_t(nRow)];
    // The loaded schedule comes first, then the competition's own start, then the placeholder. In
    // debug mode the [PP] prefix shows that the time came from the schedule.
    if (FHoraires && FHoraires->existCompetitionHoraire(r.identifiant, r.epreuve.id))
        return (debug ? QStringLiteral("[PP]") : QString()) +
               FHoraires->getCompetitionHoraire(r.identifiant, r.epreuve.id);
    if (!r.date_heure_debut.isNull())
        return dateTimeDisplay(r.date_heure_debut);
    return QStringLiteral("Aucun\r\nhoraire");
}

QString TCompetitionsListe::texte(int nRow, int nColumn)
{
    rCompetition &r = rows[size_t(nRow)];
    switch (nColumn) {
    case col_Competition: {
        QString s = r.libelle;
        // Debug mode adds the sort strings in brackets, the same ones cleTri joins into its key,
        // so the order can be checked on screen.
        if (debug)
            s += QStringLiteral(" [") + getSortCompetitionStringWithSport(r.libelle, kind) + QLatin1Char(']');
        if (r.sous_championnat.id > 0)
            s += QStringLiteral(" - ") + r.sous_championnat.libelle;
        s += QStringLiteral("\r\n") + r.epreuve.value;
        if (debug) {
            s += QStringLiteral(" [") + getSortEpreuveStringWithSport(r.epreuve.value, kind) + QLatin1Char(']');
            s += QStringLiteral(" [%1/%2]").arg(r.identifiant).arg(r.epreuve.id);
            // Read straight from the row rather than through completude, so drawing the cell does
            // not trigger a calculation.
            const recCompletelyPerformanceFilled &c = r.is_completelyPerformancesFilled;
            if (c.calculated) {
                const auto on = [](const recPerformancesFilledTour &t) { return t.complete ? "o" : "n"; };
                s += QStringLiteral(", saisies complètes : ");
                // The first round is marked T or S according to the sport's print settings.
                const bool tableaux = kindImpressions(kind).premierTourTableaux;
                if (c.serie.enable)
                    s += QStringLiteral(" %1:").arg(tableaux ? QLatin1Char('T') : QLatin1Char('S')) +
                         QLatin1String(on(c.serie));
                if (c.demi.enable)
                    s += QStringLiteral(" D:") + QLatin1String(on(c.demi));
                if (c.finale.enable)
                    s += QStringLiteral(" F:") + QLatin1String(on(c.finale));
            }
        }
        return s;
    }
    case col_Genre:
        return {};
    case col_Groupes:
        return r.groupes.isEmpty() ? QStringLiteral("Aucun\r\ngroupe") : r.groupes;
    case col_Inscriptions: {
        if (r.nb_inscrits == 0)
            return QStringLiteral("Aucun\r\ninscrit");
        QString s = getTextTools_Nombre(r.nb_inscrits, QStringLiteral("inscrit"));
        if (r.nb_relais > 0)
            s += QStringLiteral("\r\n%1 relais").arg(r.nb_relais);
        return s;
    }
    case col_Categories:
        // The first identifier before a "|" gives the label: "12|15" looks up 12. The label is cut
        // to 50 characters and stored in the row, which is why this method is not const.
        if (r.categories.nombre == 1) {
            // the pair's only category, from the labels read with the list
            if (r.categories.libelle.isEmpty())
                r.categories.libelle =
                    FCategories.value(r.genre_categorie_ids.section(QLatin1Char('|'), 0, 0).toInt()).left(50);
            return r.categories.libelle;
        }
        return getTextTools_Nombre(r.categories.nombre, QStringLiteral("catégorie"));
    case col_Journees:
        return getTextTools_Nombre(r.nb_journees, QStringLiteral("journée"));
    case col_Horaire:
        return horaireTexte(nRow);
    case col_Etats:
        return donneesCalculees ? etats(nRow) : QStringLiteral("Pas de calcul");
    default:
        return {};
    }
}

// Greys the cells where texte shows a placeholder instead of data; the conditions must follow
// those of texte. For the states column it depends on the presence of entries, not on whether the
// calculation has run.
bool TCompetitionsListe::texteGris(int nRow, int nColumn) const
{
    const rCompetition &r = rows[size_t(nRow)];
    switch (nColumn) {
    case col_Groupes:
        return r.groupes.isEmpty();
    case col_Inscriptions:
        return r.nb_inscrits == 0;
    case col_Horaire:
        return !hasHoraire(nRow);
    case col_Etats:
        return !FInscriptions;
    default:
        return false;
    }
}

// Keys are strings, so the entry and day counts are padded to ten digits: 9 becomes 0000000009 and
// sorts before 0000000010, where plain "9" would come after "10".
QString TCompetitionsListe::cleTri(int nRow, int nColumn) const
{
    const rCompetition &r = rows[size_t(nRow)];
    switch (nColumn) {
    case col_Competition:
        // Competition first, then event, both ranked by the rules of the sport in kind.
        return getSortCompetitionStringWithSport(r.libelle, kind) +
               getSortEpreuveStringWithSport(r.epreuve.value, kind);
    case col_Genre:
        return r.genres_lib;
    case col_Groupes:
        return r.groupes;
    case col_Inscriptions:
        return QStringLiteral("%1").arg(r.nb_inscrits, 10, 10, QLatin1Char('0'));
    case col_Categories:
        return QString::number(r.categories.nombre) + r.categories.libelle;
    case col_Journees:
        return QStringLiteral("%1").arg(r.nb_journees, 10, 10, QLatin1Char('0'));
    case col_Horaire:
        // Same precedence as horaireTexte, so the order agrees with the time displayed; a row
        // without any time gets an empty key.
        if (FHoraires && FHoraires->existCompetitionHoraire(r.identifiant, r.epreuve.id))
            return FHoraires->getCompetitionHoraireDateTimeToSort(r.identifiant, r.epreuve.id);
        return r.date_heure_debut.isNull() ? QString() : dateTimeToSort(r.date_heure_debut);
    // The states column has no key of its own, so its rows all compare equal.
    default:
        return {};
    }
}
