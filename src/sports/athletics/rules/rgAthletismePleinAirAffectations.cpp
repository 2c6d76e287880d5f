/*
 * Draws the heats and lanes, or the heats and passage orders, of an outdoor athletics round. A run
 * filters the entries by qualification and state, groups them by competition, event and day, gives
 * each a text key, then cuts every sorted group into heats. Placements are queued as pending
 * writes; they go to the results store first and reach the entries in memory only once the store
 * has accepted them. A group that fails loses its own writes while the others go on. Lane counts,
 * lane orders, placement mode and sort mode go through small methods that a derived calculator can
 * replace.
 */
#include "sports/athletics/rules/rgAthletismePleinAirAffectations.h"

#include "core/aResultats.h"
#include "core/uTools.h"
#include "model/uInscriptions.h"
#include "model/uResultats.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/athletics/rules/rgAthlePleinAir.h"
#include "sports/athletics/rules/uAthlePleinAirResultatCodes.h"

#include <QRandomGenerator>

#include <algorithm>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace {

// Eight nines, the largest value the eight-character field of the sort key can hold. It puts an
// entry without a time last, and subtracting from it reverses an order.
constexpr int SANS_PERFORMANCE = 99999999;

QString nomOf(const TInscription &inscription)
{
    const rInscription &d = inscription.data;
    return d.relais.nom + QStringLiteral(" - ") + d.eleve.nom;
}

QString nomsOf(const TInscription &inscription)
{
    return inscription.data.eleve.nom + QLatin1Char(' ') + inscription.data.eleve.prenom;
}

QString competitionEpreuveOf(const TInscription &inscription)
{
    return inscription.data.competition.libelle + QLatin1Char('/') + inscription.data.epreuve.libelle;
}

// Balanced heat sizes: the remainder goes to the last heats.
QVector<int> taillesSeries(int n, int nbSeries)
{
    // 14 entries in 3 heats start at 4, 4, 4 and the two left over give 4, 5, 5. The number of
    // heats has to be above zero, since it divides.
    QVector<int> tailles(nbSeries, n / nbSeries);
    for (int i = 0; i < n % nbSeries; ++i)
        ++tailles[nbSeries - 1 - i];
    return tailles;
}

// Heat 1 takes the first entries up to its size, then heat 2, and so on.
std::vector<TAffectationsOrdered> parNiveau(const TAffectationsOrdered &ordered, const QVector<int> &tailles)
{
    // The sizes are expected to add up to the number of entries, as those of taillesSeries do;
    // entries beyond the total would be left out, and the bound on i covers sizes that are too
    // large.
    std::vector<TAffectationsOrdered> series(size_t(tailles.size()));
    size_t i = 0;
    for (int s = 0; s < tailles.size(); ++s)
        for (int k = 0; k < tailles[s] && i < ordered.size(); ++k)
            series[size_t(s)].push_back(ordered[i++]);
    return series;
}

QString couloirsText(const QVector<int> &couloirs, QChar separator)
{
    QStringList l;
    for (int c : couloirs)
        l << QString::number(c);
    return l.join(separator);
}

} // namespace

// Only the series has a second attempt, so bSecondEssai is ignored in the other rounds. Round 2 is
// the final and round 3 the semi-final; the final is the default branch.
int athlePleinAirAffectationsCodeSerie(int nTour, bool bSecondEssai)
{
    switch (nTour) {
    case 1:
        return bSecondEssai ? TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_SERIE_2
                            : TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_SERIE;
    case 3:
        return TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_DEMI_SERIE;
    default:
        return TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_SERIE;
    }
}

int athlePleinAirAffectationsCodeCouloir(int nTour, bool bSecondEssai)
{
    switch (nTour) {
    case 1:
        return bSecondEssai ? TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_COULOIR_2
                            : TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_COULOIR;
    case 3:
        return TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_DEMI_COULOIR;
    default:
        return TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_COULOIR;
    }
}

// No second code here: both attempts of the series share one passage order.
int athlePleinAirAffectationsCodePassage(int nTour)
{
    switch (nTour) {
    case 1:
        return TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PASSAGE;
    case 3:
        return TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_DEMI_PASSAGE;
    default:
        return TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_PASSAGE;
    }
}

// ---------------------------------------------------------------- specialities

void TSpecialites::fill(const TAffectationsOrdered &iListOrdonnee)
{
    // Entries are appended in the order received, so each speciality keeps the overall sort order
    // among its own entries.
    for (const auto &item : iListOrdonnee)
        getSpecialite(item.second->data.competition.specialite).inscriptions_ordonnees.push_back(item);
}

// Creates the group on first request, so groups stand in the order their specialities first
// appear. The list holds pointers, hence a returned reference stays valid when more groups are
// added.
TSpecialite &TSpecialites::getSpecialite(int nValue)
{
    for (const auto &s : list)
        if (s->specialite == nValue)
            return *s;
    list.push_back(std::make_unique<TSpecialite>());
    list.back()->specialite = nValue;
    return *list.back();
}

// ---------------------------------------------------------------- the calculator

TRgAthletismePleinAirAffectations::TRgAthletismePleinAirAffectations(bool bChargeParams)
{
    // Called from a constructor, this runs the version of this class even when a derived class has
    // its own, which therefore has to install its manager from its own constructor.
    createTourManager();
    // Loading here lets several calls to initialise share one reading of the parameters; otherwise
    // the caller passes them or each call loads its own.
    if (bChargeParams) {
        parametres_epreuves = std::make_unique<TEpreuvesParametres>();
        parametres_epreuves->initialiseCurrentChampionnat();
    }
}

// Defined where TEpreuvesParametres is a complete type, as deleting it through its unique_ptr
// requires.
TRgAthletismePleinAirAffectations::~TRgAthletismePleinAirAffectations() = default;

void TRgAthletismePleinAirAffectations::displayFeedbacks()
{
    ::displayFeedbacks(QStringLiteral("affectations"), &iFeedbacks);
}

// A function set in random replaces the global generator, which makes a draw repeatable. The
// result is expected from 0 to nBound - 1, as bounded gives it.
int TRgAthletismePleinAirAffectations::nextRandom(int nBound)
{
    if (random)
        return random(nBound);
    return int(QRandomGenerator::global()->bounded(nBound));
}

// Usable only during initialise: FParametres is null outside of it.
int TRgAthletismePleinAirAffectations::modeTour(int nCompetitionId, int nEpreuveId)
{
    return FParametres->getParametres(nCompetitionId, nEpreuveId).tour.mode;
}

// The separators keep neighbouring ids apart: without them competition 1 with event 23 and
// competition 12 with event 3 would read the same.
QString TRgAthletismePleinAirAffectations::relaisKey(const TInscription &inscription)
{
    const rInscription &d = inscription.data;
    return QStringLiteral("%1|%2|%3|%4").arg(d.competition.id).arg(d.epreuve.id).arg(d.journee.numero).arg(d.relais.id);
}

// Parameters come from the caller first, then from those loaded by the constructor, and last from
// a set loaded for this call. Returns whether the values were written; the feedback is displayed
// in either case.
bool TRgAthletismePleinAirAffectations::initialise(TInscriptions &iInscriptions, int nCompetId, int nEpreuveid,
                                                   int nTour, TEpreuvesParametres *parametres)
{
    FParametres = parametres ? parametres : parametres_epreuves.get();
    // Declared outside the block so that the loaded set lives as long as FParametres points to it.
    std::unique_ptr<TEpreuvesParametres> propres;
    if (!FParametres) {
        propres = std::make_unique<TEpreuvesParametres>();
        propres->initialiseCurrentChampionnat();
        FParametres = propres.get();
    }
    bool ok = false;
    try {
        ok = initialiseWithAction(iInscriptions, nCompetId, nEpreuveid, nTour);
    } catch (const std::exception &e) {
        // an unknown label: nothing of the run is written
        addFeedback(QStringLiteral("       !! Erreur !! : ") + QString::fromUtf8(e.what()));
        FEcritures.clear();
    }
    displayFeedbacks();
    // Dropped before returning, as the set may belong to this call or to the caller.
    FParametres = nullptr;
    return ok;
}

// Runs the whole draw in a fixed order: filter and key the entries, collect the relay members,
// sort, place each group, then write. Throws on an unknown label; initialise catches it.
bool TRgAthletismePleinAirAffectations::initialiseWithAction(TInscriptions &iInscriptions, int nCompetId,
                                                             int nEpreuveid, int nTour)
{
    addFeedback(QStringLiteral("Affectations - Initialisation"));
    // Has to come first: further down, a number other than 1 or 3 is simply treated as the final.
    if (nTour != 1 && nTour != 2 && nTour != 3) {
        addFeedback(QStringLiteral("       !! Erreur !! : Tour inconnu (%1), aucune affectation").arg(nTour));
        return false;
    }
    FInscriptions = &iInscriptions;
    FEcritures.clear();
    // only the later rounds and the second attempt ask who is qualified
    if (nTour != 1 || second_essai)
        iTourManager->manage(iInscriptions);

    for (int i = 0; i < iInscriptions.count(); ++i) {
        TInscription &inscription = *iInscriptions.item(i);
        const rInscription &d = inscription.data;
        // With EMPTY_INT_ID as competition the whole list is drawn and the event argument is not
        // looked at.
        if (nCompetId != EMPTY_INT_ID && (d.competition.id != nCompetId || d.epreuve.id != nEpreuveid))
            continue;
        // ajouter can turn an entry away too and returns nothing, so the growth of the list is
        // what tells whether the entry was kept.
        const int before = int(inscriptions.size());
        if (!estQualifiePourTour(inscription, nTour)) {
            addFeedback(QStringLiteral("NOT ADDED - qualification : ") + nomOf(inscription));
        } else {
            // The state is that of the round being drawn: a runner out of the semi-final is judged
            // on the semi-final. The second state counts only for the second attempt of a relay.
            const recInscriptionTourValues &t = nTour == 1 ? d.tours.serie : nTour == 3 ? d.tours.demi : d.tours.finale;
            const int etat = nTour == 1 && second_essai && d.competition.is_relais ? t.etat_2 : t.etat;
            if (etat != 0)
                addFeedback(QStringLiteral("NOT ADDED - etat : ") + nomOf(inscription));
            else
                ajouter(inscription, nTour);
        }
        // An entry left out is written with zeros, so the heat and lane of an earlier draw do not
        // survive. These writes are queued before the first group is treated, and a group's
        // failure does not remove them.
        if (int(inscriptions.size()) == before) {
            setSerie(inscription, nTour, 0);
            setCouloir(inscription, nTour, 0);
            setOrdrePassage(inscription, nTour, 0);
        }
    }
    // the kept members of each relay, once for the run
    FRelaisMembres.clear();
    // Has to be complete before any placement, since placerCouloirs looks the members up here. A
    // member left out above is not in it and keeps its zeros.
    for (TInscription *inscription : std::as_const(inscriptions))
        if (inscription->data.competition.is_relais)
            FRelaisMembres[relaisKey(*inscription)].append(inscription);

    // sorted once each rather than one insertion per entry
    for (const auto &competition : competitions)
        competition->_inscriptions_sorted.addAll(std::exchange(competition->inscriptions_ajoutees, {}));
    // The mark remembers where the group's writes begin. If 40 are queued before it and it fails
    // after adding 12, the list goes back to 40 and the next group starts from there.
    for (const auto &competition : competitions) {
        const qsizetype mark = FEcritures.size();
        traiterCompetition(*competition, nTour);
        if (competition->bErreur)
            FEcritures.resize(mark);
    }
    // The result is that of the write alone: a group in error appears in the feedback but does not
    // turn the run into a failure.
    return enregistrer();
}

// Finds the group of the entry, or creates it from the entry's labels and its event's parameters.
// The day is part of the identity, so one event run on two days gives two separate draws.
TRgAthletismePleinAirAffectationsCompetition &
TRgAthletismePleinAirAffectations::getCompetition(const TInscription &inscription)
{
    const rInscription &d = inscription.data;
    for (const auto &c : competitions)
        if (c->request.competition_id == d.competition.id && c->request.epreuve.id == d.epreuve.id &&
            c->request.journee_date == d.journee.numero)
            return *c;
    auto c = std::make_unique<TRgAthletismePleinAirAffectationsCompetition>();
    auto &r = c->request;
    r.competition_id = d.competition.id;
    r.competition_libelle = d.competition.libelle;
    r.epreuve.id = d.epreuve.id;
    r.epreuve.libelle = d.epreuve.libelle;
    r.journee_date = d.journee.numero;
    // The group name comes from the first entry met and later decides the placement mode for all
    // of them.
    r.groupe = d.groupes;
    const recEpreuvesParametresCompetitionValues p = FParametres->getParametres(d.competition.id, d.epreuve.id);
    r.configuration.nb_couloirs = p.couloir.nombre;
    r.configuration.premier_couloir = p.couloir.numero_premier;
    r.configuration.nb_couloirs_utilisables = p.couloir.utilisables;
    r.configuration.nb_demi = p.qualifies.demi;
    r.configuration.nb_finaliste = p.qualifies.finale;
    r.configuration.par_serie = p.affectations.par_serie;
    r.configuration.affectations.mode = p.affectations.mode;
    // Kept apart from the mode in use, which initialiseWithAction_Mode may replace, so that the
    // feedback can show both.
    r.configuration.affectations.mode_original = p.affectations.mode;
    r.configuration.affectations.decroissant = p.affectations.decroissant;
    r.configuration.affectations.repartition = p.affectations.repartition;
    // Held by pointer, so the returned reference stays good when other groups are added.
    competitions.push_back(std::move(c));
    return *competitions.back();
}

// Computes the sort key and files the entry twice: in the list of the whole run, and in its
// group's list to be sorted in one go.
void TRgAthletismePleinAirAffectations::ajouter(TInscription &inscription, int nTour)
{
    const rInscription &d = inscription.data;
    TRgAthletismePleinAirAffectationsCompetition &c = getCompetition(inscription);
    c.request.configuration.is_relais = d.competition.is_relais;
    // Without a relay id the entry cannot be tied to a team. Returning before the append leaves
    // the list unchanged, which makes the caller write zeros. The group created just above may
    // thus stay empty, and the placement accepts that.
    if (d.competition.is_relais && d.relais.id <= 0) {
        addFeedback(QStringLiteral("NOT ADDED to inscriptions sorted : ") + nomOf(inscription));
        return;
    }
    // For an individual this value only appears in the feedback: getIdentifiant picks its own from
    // the round. For a relay it is replaced below and does order the teams.
    int performance = d.tours.serie.reference;
    int priorite = 0;
    if (d.competition.is_relais) {
        const int nbTours = modeTour(d.competition.id, d.epreuve.id);
        // The second attempt orders the relays by what they did in the series, the other draws by
        // the best performance found for the team.
        performance = second_essai ? d.tours.serie.performance
                                   : FInscriptions->getRelaisBestPerf(d.competition.id, d.epreuve.id, false, nTour,
                                                                      nbTours, d.relais.id, d.journee.debut);
        priorite = FInscriptions->getRelaisBestPerfPriorite(d.competition.id, d.epreuve.id, nTour, nbTours, d.relais.id,
                                                            d.journee.debut);
    }
    // The mode can be replaced for the group. The new one is stored in the group, so that the
    // following entries start from it.
    const int mode = initialiseWithAction_Mode(c, nTour, c.request.configuration.affectations.mode);
    if (mode != c.request.configuration.affectations.mode_original)
        c.request.configuration.affectations.mode = mode;
    const QString key = getIdentifiant(inscription, nTour, mode, performance, priorite);
    inscriptions.append(&inscription);
    c.inscriptions_ajoutees.emplace_back(key, &inscription);
    addFeedback(QStringLiteral("add : ") +
                leadSuffixeSpaceChar(nomOf(inscription) + QLatin1Char(' ') + d.eleve.prenom, 40) +
                leadSuffixeSpaceChar(competitionEpreuveOf(inscription), 30) + QStringLiteral(", perf : ") +
                QString::number(performance) + QStringLiteral(", identifiant de tri : ") + key);
}

// Tells whether the entry belongs in the draw of the round. The series asks for no level from the
// manager, except for the second attempt of a relay.
bool TRgAthletismePleinAirAffectations::estQualifiePourTour(const TInscription &iInscription, int nTour)
{
    const rInscription &d = iInscription.data;
    if (nTour == 1) {
        // An individual is judged on the first attempt's state even when second_essai is set.
        if (!second_essai || !d.competition.is_relais)
            return d.tours.serie.etat == 0;
        if (d.tours.serie.etat_2 != 0)
            return false;
        const enumTourManager niveau =
            iTourManager->getNiveauQualification(TTourManagerBase::getIdentifiantInscription(iInscription),
                                                 d.competition.id, d.journee.numero, d.epreuve.id);
        // The second attempt is for teams that have not yet earned their place: with a final
        // straight after the series, those not in the final; with a semi-final too, those with no
        // level at all; with no further round, every team.
        switch (modeTour(d.competition.id, d.epreuve.id)) {
        case 1:
            return niveau != tm_finale;
        case 2:
            return niveau == tm_None;
        default:
            return true;
        }
    }
    if (nTour != 2 && nTour != 3)
        return false;
    const enumTourManager niveau = iTourManager->getNiveauQualification(
        TTourManagerBase::getIdentifiantInscription(iInscription), d.competition.id, d.journee.numero, d.epreuve.id);
    // The final takes only the entries at its level. The semi-final takes any level, finalists
    // included, since they passed through it.
    return nTour == 2 ? niveau == tm_finale : niveau != tm_None;
}

// Builds the text that orders an entry within its group: an optional speciality, then the value of
// the sort mode, then an identity that tells equal entries apart. The smallest text comes first,
// so numbers are brought to a fixed width; as plain text 1000 would come before 999.
QString TRgAthletismePleinAirAffectations::getIdentifiant(const TInscription &iInscription, int nTour,
                                                          int nModeAffectation, int nPerfRelais, int nPrioriteRelais)
{
    const rInscription &d = iInscription.data;
    const bool relais = d.competition.is_relais;
    const QString nomRelais = d.relais.nom + QLatin1Char(' ') + QString::number(d.relais.id);
    QString key;
    switch (nModeAffectation) {
    case EPREUVE_PARAM_AFFECTATION_MODE_ALEATOIRE:
        // One draw per team, remembered under its name and id: the first member met draws and the
        // others reuse the value, which keeps the team together in the order.
        if (relais) {
            auto it = std::find_if(lRelaisAleatoire.begin(), lRelaisAleatoire.end(),
                                   [&](const auto &r) { return r->id == nomRelais; });
            if (it == lRelaisAleatoire.end()) {
                lRelaisAleatoire.push_back(std::make_unique<TRelaisAleatoire>());
                lRelaisAleatoire.back()->id = nomRelais;
                lRelaisAleatoire.back()->value = leadPrefixeIntChar(nextRandom(9999), 4);
                it = std::prev(lRelaisAleatoire.end());
            }
            key = (*it)->value;
        } else {
            // Two pupils may draw the same number; the pupil's number at the end of the key then
            // decides.
            key = leadPrefixeIntChar(nextRandom(9999), 4);
        }
        break;
    case EPREUVE_PARAM_AFFECTATION_MODE_ALPHABETIQUE:
        key = relais ? nomRelais : nomsOf(iInscription);
        break;
    case EPREUVE_PARAM_AFFECTATION_MODE_PERFORMANCE: {
        int valeur = nPerfRelais;
        int priorite = nPrioriteRelais;
        const enumTypePerformance type = getTypePerformance(d.groupes);
        // An individual's value depends on the round: the reference in the series, the series mark
        // for the semi-final, the semi-final mark for the final. A final with no semi-final mark
        // falls back on the series.
        if (!relais) {
            priorite = 0;
            if (nTour == 1) {
                valeur = getIdentifiantSerieValeurReference(iInscription);
                // A reference that is not a performance ranks the highest first, even in a timed
                // event. 120 becomes 99999879 and comes ahead of 80, which becomes 99999919; 0
                // becomes 99999999 and goes last.
                if (!valeurs_references_is_performances && type == tp_Chrono)
                    valeur = SANS_PERFORMANCE - valeur;
            } else if (nTour == 3 || d.tours.demi.performance <= 0) {
                valeur = d.tours.serie.performance;
                priorite = d.tours.serie.exaequo_priorite;
            } else {
                valeur = d.tours.demi.performance;
                priorite = d.tours.demi.exaequo_priorite;
            }
        }
        // The clamp keeps the value within eight digits and the subtraction from going negative.
        // For a distance or a height the order is reversed: 1250 becomes 99998749, ahead of 1100
        // at 99998899, and 0 goes last. A time stays as it is, except that a missing one is moved
        // to the end.
        valeur = std::clamp(valeur, 0, SANS_PERFORMANCE);
        if (type != tp_Chrono)
            valeur = SANS_PERFORMANCE - valeur;
        else if (valeur <= 0)
            valeur = SANS_PERFORMANCE;
        // Eight characters for the value, two for the tie priority, then the name: the priority
        // separates equal values and the name comes into play only after it.
        key = leadPrefixeIntChar(valeur, 8) + leadPrefixeIntChar(std::clamp(priorite, 0, 99), 2) +
              (relais ? nomRelais : nomsOf(iInscription));
        break;
    }
    default:
        break;
    }
    // Placed in front of everything else, so entries of one speciality stand together whatever
    // their value.
    if (getIdentifiant_Specialite(iInscription))
        key = leadPrefixeIntChar(d.competition.specialite, 2) + key;
    // Ends with the team and not the pupil, so that members whose value and priority agree get one
    // and the same key.
    if (relais)
        return key + QStringLiteral("R:") + leadPrefixeIntChar(d.relais.id, 5) + QLatin1Char('-') + d.relais.nom;
    // Tells apart two pupils with the same name and the same mark.
    return key + d.eleve.numec_eleve;
}

// ---------------------------------------------------------------- one competition

void TRgAthletismePleinAirAffectations::traiterCompetition(TRgAthletismePleinAirAffectationsCompetition &iCompet,
                                                           int nTour)
{
    // Puts the entries of one group in their final order, describes them in the feedback, then
    // hands them to the placement its event group calls for. The order built here is the input of
    // both placements.
    const auto &r = iCompet.request;
    const auto &a = r.configuration.affectations;
    addFeedback(QStringLiteral(" "));
    addFeedback(QStringLiteral(" "));
    addFeedback(QStringLiteral("Traitement de la compétition : %1/%2 - ").arg(r.competition_id).arg(r.epreuve.id) +
                r.epreuve.libelle);
    addFeedback(QStringLiteral("  Affectations : "));
    addFeedback(QStringLiteral("   Tri         : ") + getAffectationModeToStr(a.mode));
    addFeedback(QStringLiteral("   Sens        : ") + getAffectationSensToStr(a.decroissant));
    addFeedback(QStringLiteral("   Répartition : ") + getAffectationRepartitionToStr(a.repartition));
    addFeedback(QStringLiteral("   Serpentin   : ") +
                (isEpreuveSerpentin(iCompet, nTour) ? QStringLiteral("OUI") : QStringLiteral("non")));
    if (a.mode != a.mode_original)
        addFeedback(QStringLiteral("       ** RG ** : Mode de tri d'origine : ") +
                    getAffectationModeToStr(a.mode_original));

    iCompet.inscriptions_ordered.clear();
    const int n = iCompet._inscriptions_sorted.count();
    for (int i = 0; i < n; ++i) {
        // A descending order reads the sorted list from its end: with three entries the positions
        // are 2, 1, 0.
        const int k = a.decroissant ? n - 1 - i : i;
        iCompet.inscriptions_ordered.emplace_back(iCompet._inscriptions_sorted.at(k),
                                                  iCompet._inscriptions_sorted.object(k));
    }
    addFeedback(QStringLiteral("   Listing des %1 participants concernés et ordonnés :").arg(n));
    for (size_t i = 0; i < iCompet.inscriptions_ordered.size(); ++i) {
        const auto &[key, inscription] = iCompet.inscriptions_ordered[i];
        addFeedback(QStringLiteral("         ") + leadPrefixeIntChar(int(i) + 1, 2) + QStringLiteral(" : ") +
                    leadSuffixeSpaceChar(key, 40) + leadSuffixeSpaceChar(competitionEpreuveOf(*inscription), 30) +
                    QStringLiteral(", participant : ") + nomsOf(*inscription));
    }
    // Any other placement mode queues nothing, so the entries of the group keep the values they
    // have.
    switch (getModePlacement(iCompet)) {
    case mp_SerieEtPassage:
        seriesEtPassages(iCompet, nTour);
        break;
    case mp_SerieEtCouloir:
        initialise_series_et_couloirs(iCompet, nTour);
        break;
    default:
        break;
    }
}

// For events without lanes: each heat is given its entries by level, and the rank within the heat
// becomes the passage order. The distribution setting is not read here.
void TRgAthletismePleinAirAffectations::seriesEtPassages(TRgAthletismePleinAirAffectationsCompetition &iCompet,
                                                         int nTour)
{
    addFeedback(QStringLiteral("      Type : Séries et Passages"));
    const int parSerie = iCompet.request.configuration.par_serie;
    // Checked before the division below. Nothing has been queued for the group yet, so there is
    // nothing to take back.
    if (parSerie <= 0) {
        addFeedback(QStringLiteral("      Erreur : impossible car le nombre par série n'est pas correct !"));
        return;
    }
    const int n = int(iCompet.inscriptions_ordered.size());
    if (n == 0)
        return;
    // Rounded up: 25 entries at 12 per heat need 3 heats, which taillesSeries fills with 8, 8 and
    // 9 rather than 12, 12 and 1.
    const int nbSeries = (n + parSerie - 1) / parSerie;
    const QVector<int> tailles = taillesSeries(n, nbSeries);
    addFeedback(QString());
    // the counts are dealt from the last heat: the last entry went to this one
    addFeedback(QStringLiteral("nombre de participant par serie : %1").arg(tailles[nbSeries - 1 - (n - 1) % nbSeries]));
    const std::vector<TAffectationsOrdered> series = parNiveau(iCompet.inscriptions_ordered, tailles);
    for (size_t s = 0; s < series.size(); ++s)
        for (size_t k = 0; k < series[s].size(); ++k) {
            // Each entry is written on its own, heats and passages counted from 1.
            TInscription &inscription = *series[s][k].second;
            setSerie(inscription, nTour, int(s) + 1);
            setOrdrePassage(inscription, nTour, int(k) + 1);
            addFeedback(leadSuffixeSpaceChar(nomsOf(inscription), 30) +
                        QStringLiteral(" : serie / couloir : %1/%2").arg(s + 1).arg(k + 1));
        }
}

// Places one ordered list in heats with lanes and returns the number of heats used. A caller that
// places several lists one after the other can add up these numbers and pass the sum as
// nOffsetSerie, so the heat numbers follow on.
int TRgAthletismePleinAirAffectations::initialise_series_et_couloirs_Ex(
    TRgAthletismePleinAirAffectationsCompetition &iCompet, int nTour, const TAffectationsOrdered &iInscriptionsOrdered,
    int nOffsetSerie)
{
    addFeedback(QStringLiteral("   Type : Séries et Couloirs"));
    const auto &cfg = iCompet.request.configuration;
    const int n = int(iInscriptionsOrdered.size());
    // The number of heats depends on the usable lanes, so it is not known yet and EMPTY_INT_ID
    // stands in its place. The lanes are asked for again once it is known.
    const recCouloirs compte = initialise_series_et_couloirs_nb_couloirs(
        iCompet, nTour, EMPTY_INT_ID, cfg.nb_couloirs, cfg.premier_couloir, cfg.nb_couloirs_utilisables, n);
    if (compte.nb_couloirs_utilisables <= 0) {
        addFeedback(
            QStringLiteral("      Erreur : impossible car le nombre de couloirs utilisables n'est pas correct !"));
        // Makes initialiseWithAction drop all the writes of the group, those of lists placed
        // before this one included.
        iCompet.bErreur = true;
        return 0;
    }
    // Rounded up: 20 entries on 8 usable lanes give (20 + 7) / 8 = 3 heats. The minimum of 1 only
    // shows in the feedback of an empty list.
    const int nbSeries = std::max(1, (n + compte.nb_couloirs_utilisables - 1) / compte.nb_couloirs_utilisables);
    addFeedback(QStringLiteral("       Nb Participants : %1").arg(n));
    addFeedback(QStringLiteral("       Nb Series       : %1").arg(nbSeries));
    // An empty list is no error: it uses no heat, and the next list keeps the same offset.
    if (n == 0)
        return 0;
    if (!isEpreuveSerpentin(iCompet, nTour)) {
        lineaire(iCompet, nTour, iInscriptionsOrdered, nbSeries, nOffsetSerie);
        return nbSeries;
    }

    addFeedback(QStringLiteral("       Méthode : Serpentin"));
    // Second question, now with the number of heats, for a derived calculator whose lanes depend
    // on it.
    const recCouloirs c = initialise_series_et_couloirs_nb_couloirs(
        iCompet, nTour, nbSeries, cfg.nb_couloirs, cfg.premier_couloir, cfg.nb_couloirs_utilisables, n);
    addFeedback(QStringLiteral("       Nb couloirs : %1, premier : %2").arg(c.nb_couloirs).arg(c.premier_couloir));
    addFeedback(QStringLiteral("       Nb couloirs utilisables : %1").arg(c.nb_couloirs_utilisables));
    std::vector<TAffectationsOrdered> series;
    if (cfg.affectations.repartition == EPREUVE_PARAM_AFFECTATION_REPARTITION_NIVEAU) {
        series = parNiveau(iInscriptionsOrdered, taillesSeries(n, nbSeries));
    } else {
        // 1, 2, ..., h, then h, ..., 1: each end heat takes two in a row
        series.resize(size_t(nbSeries));
        for (int i = 0; i < n; ++i) {
            // With 3 heats, p runs from 0 to 5 and the entries go to heats 1, 2, 3, 3, 2, 1, then
            // over again. The best entries are thus spread while the heats stay balanced to within
            // one or two entries.
            const int p = i % (2 * nbSeries);
            series[size_t(p < nbSeries ? p : 2 * nbSeries - 1 - p)].push_back(iInscriptionsOrdered[size_t(i)]);
        }
    }
    addFeedback(QStringLiteral("       Dispatche par série :"));
    // The largest heat sets how many lanes the order has to provide.
    int plusGrande = 0;
    for (size_t s = 0; s < series.size(); ++s) {
        addFeedback(QStringLiteral("         Série %1 : %2").arg(s + 1).arg(series[s].size()));
        plusGrande = std::max(plusGrande, int(series[s].size()));
    }
    QVector<int> couloirs;
    initialise_series_et_couloirs_serpentin_fill_couloirs(iCompet.request.epreuve.libelle, iCompet, nTour,
                                                          c.nb_couloirs, c.premier_couloir, c.nb_couloirs_utilisables,
                                                          couloirs);
    // The linear method deals the full list again from the start. Nothing has been queued for this
    // list yet, so no entry is written twice.
    if (couloirs.isEmpty()) {
        addFeedback(QStringLiteral("       !! Erreur !! : Aucune configuration de couloirs pour ce nombre on bascule "
                                   "en mode lineaire"));
        lineaire(iCompet, nTour, iInscriptionsOrdered, nbSeries, nOffsetSerie);
        return nbSeries;
    }
    // With 10 lanes, 10 usable and the first numbered 1, the order loses its lane 0 and keeps
    // nine. A heat of ten then goes to the linear method, which offers lanes 1 to 10.
    if (couloirs.size() < plusGrande) {
        addFeedback(QStringLiteral("       !! Erreur !! : Pas assez de couloirs configurés (%1) par rapport aux "
                                   "particpants dans les séries (%2), on bascule en mode lineaire")
                        .arg(couloirs.size())
                        .arg(plusGrande));
        lineaire(iCompet, nTour, iInscriptionsOrdered, nbSeries, nOffsetSerie);
        return nbSeries;
    }
    placerCouloirs(iCompet, nTour, series, couloirs, nOffsetSerie,
                   QStringLiteral("       Classement dans la série : "));
    return nbSeries;
}

// The plain method: lanes in rising order, and heats made by level or dealt in turn. Used for
// events that do not take the serpentine, and as a fallback when its lanes do not suffice.
bool TRgAthletismePleinAirAffectations::lineaire(TRgAthletismePleinAirAffectationsCompetition &iCompet, int nTour,
                                                 const TAffectationsOrdered &ordered, int nbSeries, int nOffsetSerie)
{
    const auto &cfg = iCompet.request.configuration;
    const int n = int(ordered.size());
    addFeedback(QStringLiteral("       Méthode : Linéaire"));
    const recCouloirs c = initialise_series_et_couloirs_nb_couloirs(
        iCompet, nTour, nbSeries, cfg.nb_couloirs, cfg.premier_couloir, cfg.nb_couloirs_utilisables, n);
    addFeedback(QStringLiteral("       Nb couloirs : %1, premier : %2").arg(c.nb_couloirs).arg(c.premier_couloir));
    addFeedback(QStringLiteral("       Nb couloirs utiles : %1").arg(c.nb_couloirs));
    QVector<int> couloirs;
    initialise_series_et_couloirs_lineaire_fill_couloirs(iCompet.request.epreuve.libelle, iCompet, nTour, c.nb_couloirs,
                                                         c.premier_couloir, c.nb_couloirs_utilisables, couloirs);
    addFeedback(QStringLiteral("         Couloirs : ") + couloirsText(couloirs, QLatin1Char(' ')));

    const QVector<int> tailles = taillesSeries(n, nbSeries);
    addFeedback(QStringLiteral("       Séries homogènes :"));
    for (int s = 0; s < nbSeries; ++s)
        addFeedback(QStringLiteral("         Séries %1 : %2 participants").arg(s + 1).arg(tailles[s]));
    std::vector<TAffectationsOrdered> series;
    if (cfg.affectations.repartition == EPREUVE_PARAM_AFFECTATION_REPARTITION_NIVEAU) {
        series = parNiveau(ordered, tailles);
    } else {
        series.resize(size_t(nbSeries));
        // Deals one entry to each heat in turn: with 7 entries and 3 heats, heat 1 gets the 1st,
        // 4th and 7th, heat 2 the 2nd and 5th, heat 3 the 3rd and 6th.
        for (int i = 0; i < n; ++i)
            series[size_t(i % nbSeries)].push_back(ordered[size_t(i)]);
    }
    for (size_t s = 0; s < series.size(); ++s)
        for (size_t k = 0; k < series[s].size(); ++k)
            addFeedback(QStringLiteral("       + Ajout dans la série %1, le participant %2 : ").arg(s + 1).arg(k + 1) +
                        nomsOf(*series[s][k].second));
    return placerCouloirs(iCompet, nTour, series, couloirs, nOffsetSerie, QStringLiteral("       Série : "));
}

// Gives each heat its lanes and queues the writes. The order of couloirs matters: its first lane
// goes to the smallest key of the heat, the second lane to the next, and so on.
bool TRgAthletismePleinAirAffectations::placerCouloirs(TRgAthletismePleinAirAffectationsCompetition &iCompet, int nTour,
                                                       const std::vector<TAffectationsOrdered> &series,
                                                       const QVector<int> &couloirs, int nOffsetSerie,
                                                       const QString &sTraceIndividuel)
{
    for (size_t s = 0; s < series.size(); ++s) {
        // Heats before this one may already be queued; bErreur is what gets them removed, so it
        // has to be set along with the false result.
        if (qsizetype(series[s].size()) > couloirs.size()) {
            addFeedback(QStringLiteral("       !! Erreur !! : Pas assez de couloirs pour la série %1")
                            .arg(nOffsetSerie + int(s) + 1));
            iCompet.bErreur = true;
            return false;
        }
        // Sorted again on a copy, because a descending order fills the heats from the largest key:
        // within the heat the smallest key still gets the first lane.
        TAffectationsOrdered serie = series[s];
        sortBySortedText(serie.begin(), serie.end(), [](const auto &e) -> const QString & { return e.first; });
        const int numero = nOffsetSerie + int(s) + 1;
        for (size_t k = 0; k < serie.size(); ++k) {
            TInscription &inscription = *serie[k].second;
            const int couloir = couloirs[qsizetype(k)];
            // An entry of a relay stands for its team here: all the kept members receive the same
            // heat and lane, whichever of them carries the key.
            if (inscription.data.competition.is_relais) {
                addFeedback(QStringLiteral("       Relais : ") + inscription.data.relais.nom +
                            QStringLiteral(", position : %1").arg(couloir));
                for (TInscription *membre : FRelaisMembres.value(relaisKey(inscription))) {
                    addFeedback(QStringLiteral("           membre : ") + nomsOf(*membre));
                    setSerie(*membre, nTour, numero);
                    setCouloir(*membre, nTour, couloir);
                }
            } else {
                setSerie(inscription, nTour, numero);
                setCouloir(inscription, nTour, couloir);
                addFeedback(sTraceIndividuel + QStringLiteral("%1 - Couloir : %2 : ").arg(k + 1).arg(couloir) +
                            nomsOf(inscription) + QStringLiteral(" (%1)").arg(inscription.data.competition.specialite));
            }
        }
    }
    return true;
}

// ---------------------------------------------------------------- lanes

bool TRgAthletismePleinAirAffectations::isEpreuveSerpentinEx(const QString &sCompetition, const QString &sEpreuve,
                                                             int /*nTour*/, int nAffectationMode)
{
    // An alphabetical order is dealt linearly, whatever the event.
    if (nAffectationMode == EPREUVE_PARAM_AFFECTATION_MODE_ALPHABETIQUE)
        return false;
    // The 1000, 2000 and 3000 m are the events that stay linear; the other events use the
    // serpentine.
    const enumAthlePleinAirEpreuve epreuve = TRgAthlePleinAir::getEpreuve(sCompetition, sEpreuve);
    return epreuve != apae_1000m && epreuve != apae_2000m && epreuve != apae_3000m;
}

bool TRgAthletismePleinAirAffectations::initialise_series_et_couloirs_Ex_Serpentin(int nTour, int nAffectationMode,
                                                                                   const QString &sCompetition,
                                                                                   const QString &sEpreuve)
{
    return isEpreuveSerpentinEx(sCompetition, sEpreuve, nTour, nAffectationMode);
}

// Keeps from a written order the lanes between the first and the last usable one, without changing
// their order. With first lane 1 and 6 usable, "4;5;3;6;7;8;2;1" leaves 4, 5, 3, 6, 2, 1. The
// returned text is for the feedback.
QString TRgAthletismePleinAirAffectations::fillCouloirs(QVector<int> &sl, const QString &s, int premier_couloir,
                                                        int nb_couloirs_utilisables)
{
    sl.clear();
    for (const QString &item : s.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Text that is not a number reads as 0, which the range test drops unless the first lane
        // is 0.
        const int couloir = item.trimmed().toInt();
        if (couloir >= premier_couloir && couloir < premier_couloir + nb_couloirs_utilisables)
            sl.append(couloir);
    }
    return couloirsText(sl, QLatin1Char(';'));
}

// ---------------------------------------------------------------- the virtual operations

void TRgAthletismePleinAirAffectations::createTourManager()
{
    iTourManager = std::make_unique<TTourManager_AthlePleinAir>();
}

// What the performance sort of the series starts from: the reference, as the marks of the round
// are still to come.
int TRgAthletismePleinAirAffectations::getIdentifiantSerieValeurReference(const TInscription &iInscription)
{
    return iInscription.data.tours.serie.reference;
}

enumTypePerformance TRgAthletismePleinAirAffectations::getTypePerformance(const QString &sGroupe)
{
    return TRgAthlePleinAir::getTypePerformance(sGroupe);
}

// Queues a value without touching the entry. The address of the field is kept, so the entries have
// to stay in place until enregistrer has run.
void TRgAthletismePleinAirAffectations::ecrire(TInscription &iInscription, int &champ, int nCode, int nValue)
{
    FEcritures.append({&iInscription, &champ, nCode, nValue});
}

// Picks the round's values, then one of two fields given as member pointers: champ_2 for the
// second attempt of the series, champ for everything else.
void TRgAthletismePleinAirAffectations::ecrireTour(TInscription &iInscription, int nTour, int nValue,
                                                   int recInscriptionTourValues::*champ,
                                                   int recInscriptionTourValues::*champ_2, int nCode)
{
    auto &t = iInscription.data.tours;
    recInscriptionTourValues &v = nTour == 1 ? t.serie : nTour == 3 ? t.demi : t.finale;
    ecrire(iInscription, v.*(nTour == 1 && second_essai ? champ_2 : champ), nCode, nValue);
}

void TRgAthletismePleinAirAffectations::setSerie(TInscription &iInscription, int nTour, int nValue)
{
    ecrireTour(iInscription, nTour, nValue, &recInscriptionTourValues::serie, &recInscriptionTourValues::serie_2,
               athlePleinAirAffectationsCodeSerie(nTour, second_essai));
}

void TRgAthletismePleinAirAffectations::setCouloir(TInscription &iInscription, int nTour, int nValue)
{
    ecrireTour(iInscription, nTour, nValue, &recInscriptionTourValues::couloir, &recInscriptionTourValues::couloir_2,
               athlePleinAirAffectationsCodeCouloir(nTour, second_essai));
}

void TRgAthletismePleinAirAffectations::setOrdrePassage(TInscription &iInscription, int nTour, int nValue)
{
    // one order for both attempts
    ecrireTour(iInscription, nTour, nValue, &recInscriptionTourValues::ordre_de_passage,
               &recInscriptionTourValues::ordre_de_passage, athlePleinAirAffectationsCodePassage(nTour));
}

// Reads the mode in use, which may differ from the one configured for the event.
bool TRgAthletismePleinAirAffectations::isEpreuveSerpentin(TRgAthletismePleinAirAffectationsCompetition &iCompet,
                                                           int nTour)
{
    return isEpreuveSerpentinEx(iCompet.request.competition_libelle, iCompet.request.epreuve.libelle, nTour,
                                iCompet.request.configuration.affectations.mode);
}

// One list for the whole group, with heats numbered from 1.
void TRgAthletismePleinAirAffectations::initialise_series_et_couloirs(
    TRgAthletismePleinAirAffectationsCompetition &iCompet, int nTour)
{
    initialise_series_et_couloirs_Ex(iCompet, nTour, iCompet.inscriptions_ordered, 0);
}

// The round, the number of heats and the number of entries are ignored here; they are passed for
// derived calculators. The special lane count stands for as many lanes as are usable: with 6
// usable it gives 6.
recCouloirs TRgAthletismePleinAirAffectations::initialise_series_et_couloirs_nb_couloirs(
    TRgAthletismePleinAirAffectationsCompetition &, int, int, int nb_couloirs, int premier_couloir,
    int nb_couloirs_utilisables, int)
{
    return {nb_couloirs == NOMBRE_COULOIRS_EGALE_NOMBRE_UTILISES ? nb_couloirs_utilisables : nb_couloirs,
            premier_couloir, nb_couloirs_utilisables};
}

// Gives the lanes in the order they are handed out, from the smallest key on. Only 4, 6, 8 and 10
// lanes have an order; for another count the list comes back empty, which the caller takes as the
// signal to go linear.
void TRgAthletismePleinAirAffectations::initialise_series_et_couloirs_serpentin_fill_couloirs(
    const QString &, TRgAthletismePleinAirAffectationsCompetition &, int, int nb_couloirs, int premier_couloir,
    int nb_couloirs_utilisables, QVector<int> &slCouloirs)
{
    QString ordre;
    switch (nb_couloirs) {
    case 8:
        ordre = QStringLiteral("4;5;3;6;7;8;2;1");
        break;
    case 10:
        // The only order with a lane 0; fillCouloirs keeps it only when the first lane is 0.
        ordre = QStringLiteral("4;5;3;6;2;7;1;8;0;9");
        break;
    case 6:
        ordre = QStringLiteral("3;4;2;5;6;1");
        break;
    case 4:
        ordre = QStringLiteral("3;2;4;1");
        break;
    default:
        addFeedback(QStringLiteral("Aucune configuration serpentin, bascule en mode linéaire"));
        slCouloirs.clear();
        return;
    }
    const QString gardes = fillCouloirs(slCouloirs, ordre, premier_couloir, nb_couloirs_utilisables);
    addFeedback(QStringLiteral("Configuration de couloirs pour %1 : ").arg(nb_couloirs) + ordre +
                QStringLiteral(", après traitement couloirs : ") + gardes);
}

// Two limits apply, the lane numbered nb_couloirs and the number of usable lanes. First lane 1, 8
// lanes and 6 usable give lanes 1 to 6.
void TRgAthletismePleinAirAffectations::initialise_series_et_couloirs_lineaire_fill_couloirs(
    const QString &, TRgAthletismePleinAirAffectationsCompetition &, int, int nb_couloirs, int premier_couloir,
    int nb_couloirs_utilisables, QVector<int> &slCouloirs)
{
    slCouloirs.clear();
    for (int c = premier_couloir; c <= nb_couloirs; ++c)
        if (c < premier_couloir + nb_couloirs_utilisables)
            slCouloirs.append(c);
}

enumModePlacement
TRgAthletismePleinAirAffectations::getModePlacement(TRgAthletismePleinAirAffectationsCompetition &iCompet)
{
    return TRgAthlePleinAir::getModePlacement(iCompet.request.groupe);
}

// Keeps the configured mode. A derived calculator can return another one for the round, which
// ajouter then stores in the group.
int TRgAthletismePleinAirAffectations::initialiseWithAction_Mode(TRgAthletismePleinAirAffectationsCompetition &, int,
                                                                 int nMode)
{
    return nMode;
}

// ---------------------------------------------------------------- the write

bool TRgAthletismePleinAirAffectations::enregistrer()
{
    // the championship's kind is read from its texts: once per run
    const bool parEpreuve = isCurrentChampionnatResultatWithEpreuve();
    // The rows for the store are built apart from the queue, which keeps its own order for the
    // update in memory further down.
    QVector<recResultatValeur> lignes;
    lignes.reserve(FEcritures.size());
    for (const TEcriture &e : std::as_const(FEcritures)) {
        const rInscription &d = e.inscription->data;
        // A result is stored under a pupil's number, so an entry without one gets no row; its
        // values in memory are still set below.
        if (isEmptyValue(d.eleve.numec_eleve))
            continue;
        // The event id enters the row only when the championship keeps its results by event;
        // otherwise the empty id takes its place.
        lignes.append({d.eleve.numec_eleve, d.structure.numec, d.competition.id,
                       parEpreuve ? d.epreuve.id : EMPTY_INT_ID, e.code, QString::number(e.value)});
    }
    // in the order of the table's key, the values of one key in their own order: the heats' order is the
    // students' at random, and the store's index pages are then read once rather than again and again
    std::stable_sort(lignes.begin(), lignes.end(), [](const recResultatValeur &a, const recResultatValeur &b) {
        return std::tie(a.eleve_numec, a.structure_numec, a.competition_id, a.epreuve_id, a.type_resultat) <
               std::tie(b.eleve_numec, b.structure_numec, b.competition_id, b.epreuve_id, b.type_resultat);
    });
    // On failure the entries keep their former values, so the screen does not show a draw that was
    // not stored. The queue is emptied at the start of the next run.
    if (!insertOrUpdateResultats(lignes))
        return false;
    // Applied in the order queued, so if a field was queued twice the last value stays.
    for (const TEcriture &e : std::as_const(FEcritures))
        *e.champ = e.value;
    FEcritures.clear();
    return true;
}
