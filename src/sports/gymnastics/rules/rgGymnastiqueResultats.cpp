/*
 * Holds the shared gymnastics calculator and the elite programmes. Entries are first turned into
 * participants, one per gymnast and category, with their scores filed by apparatus; all-around
 * totals and places follow, then teams are formed, totalled and ranked. Each stage reads what the
 * one before wrote, so the order cannot change. Participants and teams belong to the calculator,
 * while the category and ranking lists only point to them. Subclasses choose the apparatus that
 * count and the make-up of the team total.
 */
#include "sports/gymnastics/rules/rgGymnastiqueResultats.h"

#include "core/aChampionnatsParametres.h"
#include "core/uSortedStringList.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "model/uEleves.h"
#include "model/uInscriptions.h"

#include <algorithm>

namespace {

// A score read from the results store: a negative one is no score, and an
// absurd one is held where the sums and the 8-digit keys stay sound.
constexpr int kNoteMax = 10000000;

// A stored -1 becomes 0. With the upper limit, seven apparatus add up to 70000000 at most, which
// still fits in eight digits and below the 99999999 used by getIdentifiantSortEquipe.
int noteLue(int nNote)
{
    return std::clamp(nNote, 0, kNoteMax);
}

TRgGymnastiqueEliteFemmeResultatParticipantAgresTour tourOf(const recInscriptionTourValues &v)
{
    // Only the score is bounded; place, state and qualification mark are kept as read.
    return {noteLue(v.performance), v.place, v.etat, v.qualifie};
}

int parametreEquipe(const QString &sKey, int nDefault)
{
    // Blank or non-numeric text falls back to the default, while " 5 " is trimmed and read as 5. A
    // readable but useless number, such as 0, is returned as it is and is refused later by
    // equipesPossibles.
    bool ok = false;
    const int n = getChampionnatParametre(igCurrentChampionnat.data.structure.numec,
                                          igCurrentChampionnat.data.identifiant, sKey, QString::number(nDefault))
                      .trimmed()
                      .toInt(&ok);
    return ok ? n : nDefault;
}

// The category codes of a competition's category text, in the order they are tried.
struct recCode {
    const char *code;
    eGymnastiqueCategorie categorie;
};
// Table order, not the order in the text, decides which code comes first: "MG BF" gives
// benjamines, then minimes boys.
constexpr recCode kCodes[] = {{"BF", gc_Benjamines},    {"MF", gc_MinimesFilles}, {"CF", gc_Cadettes},
                              {"JF", gc_JuniorsFilles}, {"BG", gc_Benjamins},     {"MG", gc_MinimesGarcons},
                              {"CG", gc_Cadets},        {"JG", gc_JuniorsGarcons}};

bool isGarcon(const rInscription &d)
{
    // Anything other than exactly "G", an empty value included, is treated as a girl.
    return d.eleve.genre.libelle_court == QLatin1String("G");
}

eGymnastiqueCategorie grouped(eGymnastiqueCategorie c, bool bGrouped)
{
    // Grouping folds juniors into the cadets of the same sex; the other categories are unchanged.
    if (!bGrouped)
        return c;
    if (c == gc_JuniorsFilles)
        return gc_Cadettes;
    if (c == gc_JuniorsGarcons)
        return gc_Cadets;
    return c;
}

} // namespace

// ---- Apparatus and scores

enumGymnastiqueAgres gymnastiqueEpreuveStrToAgresEnum(const QString &sEpreuve)
{
    // Accents and case are removed before comparing, so "Barres asymétriques" matches the
    // unaccented name in the table.
    const QString s = SupprimeAccents(sEpreuve).toUpper();
    static const std::pair<const char *, enumGymnastiqueAgres> kNoms[] = {
        {"SOL", ga_Sol},
        {"SAUT", ga_Saut},
        {"POUTRE", ga_Poutre},
        {"BARRES ASYMETRIQUES", ga_BarresAsymetriques},
        {"BARRES PARALLELES", ga_BarresParraleles},
        {"BARRE FIXE", ga_BarresFixes}};
    for (const auto &[nom, agre] : kNoms)
        if (s == QLatin1String(nom))
            return agre;
    // The other names must match in full, but any name containing TRAMPO is accepted, which allows
    // for various spellings of the mini-trampoline.
    if (s.contains(QLatin1String("TRAMPO")))
        return ga_MinTrampoline;
    // The dispatch does not catch this, so a single unknown event name stops the whole
    // calculation.
    throw EGymnastique(QStringLiteral("Message d'erreur : gymnastiqueEpreuveStrToEnum -> épreuve inconnue \"") + s +
                       QLatin1Char('"'));
}

int gymnastiqueNoteWithState(const TRgGymnastiqueEliteFemmeResultatParticipantAgresTour &tour)
{
    return TRgGymnastiqueBaseResultats::getNote(tour.etat, tour.note);
}

QString gymnastiqueScoreTexte(int nNote, int nAgre, const QString &sNumec)
{
    // This text is both stored by calculateTotalGroupes and searched for by isPerformanceTotal.
    // Both must build it here, or a counted score would no longer be found.
    return leadPrefixeIntChar(nNote, 8) + QLatin1Char(';') + QString::number(nAgre) + QLatin1Char(';') + sNumec;
}

// ---- Participant

TRgGymnastiqueEliteFemmeResultatParticipantAgres &TRgGymnastiqueResultatParticipant::agre(enumGymnastiqueAgres a)
{
    // Goes through the const overload so that the switch exists only once. Removing const is legal
    // because this overload is called on a non-const object.
    return const_cast<TRgGymnastiqueEliteFemmeResultatParticipantAgres &>(
        static_cast<const TRgGymnastiqueResultatParticipant &>(*this).agre(a));
}

const TRgGymnastiqueEliteFemmeResultatParticipantAgres &
TRgGymnastiqueResultatParticipant::agre(enumGymnastiqueAgres a) const
{
    switch (a) {
    case ga_Saut:
        return agres.saut;
    case ga_Poutre:
        return agres.poutre;
    case ga_Sol:
        return agres.sol;
    case ga_BarresAsymetriques:
        return agres.barres_asymetriques;
    case ga_BarresFixes:
        return agres.barres_fixes;
    case ga_BarresParraleles:
        return agres.barres_paralleles;
    case ga_MinTrampoline:
        break;
    }
    // Reached by the mini-trampoline and by any value without a case, so a reference is returned
    // whatever the argument.
    return agres.mini_trampoline;
}

const TRgGymnastiqueEliteFemmeResultatParticipantAgres &TRgGymnastiqueResultatParticipant::agreEquipe(int nAgre) const
{
    // Takes the gae_ numbers used by the team totals, not the ga_ values of agre(); the two must
    // not be mixed. A number without a case gives the mini-trampoline.
    switch (nAgre) {
    case gae_Sol:
        return agres.sol;
    case gae_Saut:
        return agres.saut;
    case gae_BarresAsymetriques:
        return agres.barres_asymetriques;
    case gae_BarresParalleles:
        return agres.barres_paralleles;
    case gae_BarreFixe:
        return agres.barres_fixes;
    case gae_Poutre:
        return agres.poutre;
    default:
        break;
    }
    return agres.mini_trampoline;
}

int TRgGymnastiqueResultatParticipant::getTotalQualificationAgres() const
{
    // Adds the qualification only, over all apparatus and not just those of the all-around. A
    // result of 0 serves elsewhere as the sign that the gymnast has nothing to rank.
    int total = 0;
    for (enumGymnastiqueAgres a : kAgresOrdre)
        total += gymnastiqueNoteWithState(agre(a).serie);
    return total;
}

QString TRgGymnastiqueResultatParticipant::getIdentifiantSortEquipe() const
{
    // Subtracting makes ascending text order put the highest total first: 5600 gives 99994399,
    // which sorts before the 99994599 of 5400.
    return leadPrefixeIntChar(99999999 - calculated_data.concour_general.total, 8);
}

namespace {
const TRgGymnastiqueEliteFemmeResultatParticipantAgres *premierAgreValide(const TRgGymnastiqueResultatParticipant &p)
{
    // A competition id above 0 is the sign that the gymnast is entered on the apparatus. The first
    // one in this fixed order wins, and null is returned if none of the four is entered.
    for (const auto *a : {&p.agres.saut, &p.agres.sol, &p.agres.poutre, &p.agres.barres_asymetriques})
        if (a->competition.id > 0)
            return a;
    return nullptr;
}
} // namespace

int TRgGymnastiqueResultatParticipant::getCompetitionId() const
{
    const auto *a = premierAgreValide(*this);
    // Without an entry on those apparatus the answer is EMPTY_INT_ID, which callers must be ready
    // for.
    return a ? a->competition.id : EMPTY_INT_ID;
}

int TRgGymnastiqueResultatParticipant::getJourneeNumero() const
{
    const auto *a = premierAgreValide(*this);
    return a ? a->competition.journee_numero : EMPTY_INT_ID;
}

int gymnastiqueMinimumAgrees(const TRgGymnastiqueResultatParticipant &p)
{
    // an apparatus the gymnast is not entered on is no score of his: it would make the minimum 0
    int minimum = 0;
    // A separate flag is needed because 0 can be a real score and so cannot mean "nothing seen
    // yet".
    bool found = false;
    for (const auto *a : {&p.agres.saut, &p.agres.sol, &p.agres.barres_asymetriques, &p.agres.poutre})
        if (a->competition.id > 0) {
            // Scores of 1100, 900 and 1000 give 900. The first entered apparatus sets the minimum
            // without comparison, as the initial 0 would otherwise always win. With no entry the
            // result stays 0.
            minimum = found ? std::min(minimum, a->serie.note) : a->serie.note;
            found = true;
        }
    return minimum;
}

bool TRgGymnastiqueEliteFemmeResultatEquipe::isPerformanceTotal(int nNote, int nAgre, const QString &sNumec) const
{
    // True only when score, apparatus number and numec all match a score that counted, and only
    // after calculateTotalGroupes has filled the list.
    return total_performances.contains(gymnastiqueScoreTexte(nNote, nAgre, sNumec));
}

QString TRgGymnastiqueEliteFemmeResultatEquipe::libelleCourt() const
{
    // An automatic team shows its number within its association; an entry team shows its own name.
    return automatique ? QStringLiteral("Équipe ") + QString::number(numero_association) : equipe.nom;
}

QString TRgGymnastiqueEliteFemmeResultatEquipe::libelle() const
{
    if (!automatique)
        return equipe.nom;
    // The association's full name replaces a missing sigle, so an automatic team reads like "ABC -
    // Équipe 2".
    return (association.sigle.isEmpty() ? association.nom : association.sigle) + QStringLiteral(" - ") + libelleCourt();
}

// ---- Base calculator

TRgGymnastiqueBaseResultats::TRgGymnastiqueBaseResultats()
{
    // The settings are read once, from the current championship, so it must be selected before the
    // calculator is created; a later change has no effect on this object.
    nNbParticipantsMinParEquipe = parametreEquipe(CHP_PARAM_NOMBRE_MIN_EQUIPE, 3);
    nNbParticipantsMaxParEquipe = parametreEquipe(CHP_PARAM_NOMBRE_MAX_EQUIPE, 4);
    sTypeEquipe = igCurrentChampionnat.getParamTypeEquipe();
}

// Participants and teams are destroyed with the calculator, so pointers taken from its lists must
// not outlive it.
TRgGymnastiqueBaseResultats::~TRgGymnastiqueBaseResultats() = default;

eGymnastiqueCategorie TRgGymnastiqueBaseResultats::categorieOf(const rInscription &d,
                                                               const QString &sCategorieCompetition,
                                                               bool *pCadetParCG) const
{
    const bool bGrouped = CadetAndJuniorAreGrouped();
    // Two ways to place a gymnast: by the codes in the competition's category text, or by the
    // pupil's own category. Only the first sets the cadet flag.
    if (gymnastiqueDispatchByCompetitionCategories()) {
        std::vector<eGymnastiqueCategorie> codes;
        // Every code found anywhere in the text is collected, in table order.
        for (const recCode &c : kCodes)
            if (sCategorieCompetition.contains(QLatin1String(c.code)))
                codes.push_back(c.categorie);
        // No known code means no category: the pupil's own one is not tried instead.
        if (codes.empty())
            return gc_Aucune;
        eGymnastiqueCategorie c = codes.front();
        // A single code is final, whatever the gymnast's sex or age category. With several, the
        // gymnast's own category is preferred, then the first of the same sex, then the first
        // code. In an "MF MG" competition, a benjamine finds no BF and goes to the minimes girls.
        if (codes.size() > 1) {
            // a competition of several categories ranks each gymnast in his own, at least among his sex
            const eGymnastiqueCategorie propre = categorieEleve(d);
            const bool garcon = isGarcon(d);
            // Relies on the order of the enum: the boys' categories start at gc_Benjamins and the
            // girls' all come before it.
            const auto sexe = std::find_if(codes.begin(), codes.end(),
                                           [garcon](eGymnastiqueCategorie x) { return (x >= gc_Benjamins) == garcon; });
            if (std::find(codes.begin(), codes.end(), propre) != codes.end())
                c = propre;
            else if (sexe != codes.end())
                c = *sexe;
        }
        // Set before grouping, so that a junior moved to the cadets is not reported as entered
        // through the cadet code.
        if (pCadetParCG)
            *pCadetParCG = c == gc_Cadets;
        return grouped(c, bGrouped);
    }
    const eGymnastiqueCategorie c = categorieEleve(d);
    return c == gc_Aucune ? c : grouped(c, bGrouped);
}

eGymnastiqueCategorie TRgGymnastiqueBaseResultats::categorieEleve(const rInscription &d)
{
    // Works on a copy, as d is read-only and the call below is handed the categories.
    rEleveCategories categories = d.eleve.categories;
    const QString lettre = getEleveTypeCategoriePrincipale(d.eleve.numec_eleve, categories).toUpper();
    const bool garcon = isGarcon(d);
    eGymnastiqueCategorie c = gc_Aucune;
    // The letters B and P both lead to the benjamins. A letter not tested here leaves gc_Aucune,
    // and the dispatch then skips the entry unless the competition's codes decide.
    if (lettre == QLatin1String("B") || lettre == QLatin1String("P"))
        c = garcon ? gc_Benjamins : gc_Benjamines;
    else if (lettre == QLatin1String("M"))
        c = garcon ? gc_MinimesGarcons : gc_MinimesFilles;
    else if (lettre == QLatin1String("C"))
        c = garcon ? gc_Cadets : gc_Cadettes;
    else if (lettre == QLatin1String("J"))
        c = garcon ? gc_JuniorsGarcons : gc_JuniorsFilles;
    return c;
}

TRgGymnastiqueResultatParticipant &
TRgGymnastiqueBaseResultats::createParticipant(const rInscription &d, rgGymnastiqueResultatParticipantMode eMode)
{
    // Copies the identity from the entry; the scores are filled in by the dispatch. As this runs
    // only for a gymnast's first entry in a category, the competition category kept is that of
    // this first entry.
    auto p = std::make_unique<TRgGymnastiqueResultatParticipant>(eMode);
    recCommonResultatParticipant &r = p->participant;
    r.inscription.tessor_identifiant = d.tessor_identifiant;
    r.inscription.flag_local = d.flag_local;
    r.tessor_eleve_numec = d.eleve.tessor_eleve_numec;
    r.numec = d.eleve.numec_eleve;
    r.nom = d.eleve.nom;
    r.prenom = d.eleve.prenom;
    r.date_naissance = d.eleve.date_naissance;
    r.genre_libelle_court = d.eleve.genre.libelle_court;
    // the prints name the gymnast by the licence number as the performance list does
    r.licence_numero = d.eleve.licence.numero;
    r.etablissement.numec2 = d.eleve.etablissement.numec;
    r.etablissement.ville = d.eleve.etablissement.ville;
    r.association = {d.eleve.association.numec, d.eleve.association.sigle, d.eleve.association.ville,
                     d.eleve.association.nom};
    r.equipe.id = d.equipe.id;
    r.equipe.nom = d.equipe.nom;
    r.equipe.tessor_id = d.equipe.tessor_id;
    p->categorie_competition = d.competition.categorie;
    // Ownership goes to FParticipants. Each object is allocated separately, so the returned
    // reference and the pointers in the lists remain valid while the vector grows.
    FParticipants.push_back(std::move(p));
    return *FParticipants.back();
}

void TRgGymnastiqueBaseResultats::gymnastiqueDispatchInscriptionInCategories(const TInscriptions &iInscriptions,
                                                                             rgGymnastiqueResultatParticipantMode eMode)
{
    for (int i = 0; i < iInscriptions.count(); ++i) {
        const rInscription &d = iInscriptions.item(i)->data;
        bool bCadetParCG = false;
        const eGymnastiqueCategorie c = categorieOf(d, d.competition.categorie, &bCadetParCG);
        // The index is kept per category, so a gymnast entered in competitions of two categories
        // becomes two participants, each with its own scores. An unknown numec gives null.
        TRgGymnastiqueResultatParticipant *p = c == gc_Aucune ? nullptr : FIndex[size_t(c)].value(d.eleve.numec_eleve);
        if (!p) {
            feedbacks << QStringLiteral("Création du participant : ") + d.eleve.tessor_eleve_numec +
                             QStringLiteral(" - ") + d.eleve.nom;
            // an entry no list takes makes nobody: its scores would land on a stranger
            if (c == gc_Aucune)
                continue;
            p = &createParticipant(d, eMode);
            // The list and the index must be filled together: the list is what gets ranked, and
            // the index lets the next entry find the same participant.
            participants_par_categorie.liste(c).push_back(p);
            FIndex[size_t(c)].insert(d.eleve.numec_eleve, p);
            if (bCadetParCG)
                feedbacks << QStringLiteral("       dans les cadets pour la compétition ") + d.competition.libelle;
        }
        TRgGymnastiqueEliteFemmeResultatParticipantAgres a;
        a.competition.id = d.competition.id;
        a.competition.libelle = d.competition.libelle;
        a.competition.epreuve.id = d.epreuve.id;
        a.competition.epreuve.libelle = d.epreuve.libelle;
        a.competition.journee_numero = d.journee.numero;
        a.competition.categories = d.competition.categorie;
        a.competition.groupes = d.groupes;
        // Both rounds of the entry are filed together under its apparatus.
        a.serie = tourOf(d.tours.serie);
        a.finale = tourOf(d.tours.finale);
        // a second entry on the same apparatus replaces the first
        p->agre(gymnastiqueEpreuveStrToAgresEnum(d.epreuve.libelle)) = a;
    }
}

int TRgGymnastiqueBaseResultats::totalConcoursGeneral(const TRgGymnastiqueResultatParticipant &p) const
{
    int total = 0;
    // agresConcoursGeneral is virtual, so each programme decides which apparatus count while the
    // sum stays the same. Only qualification scores are added, never those of the final.
    for (enumGymnastiqueAgres a : agresConcoursGeneral(p))
        total += gymnastiqueNoteWithState(p.agre(a).serie);
    return total;
}

TRgGymnastiqueBaseResultats::TAgres
TRgGymnastiqueBaseResultats::meilleursAgres(const TRgGymnastiqueResultatParticipant &p, const TAgres &parmi, size_t n)
{
    TAgres tries = parmi;
    // With bars 1100, beam 1300 and mini-trampoline 1200, the two best are beam then
    // mini-trampoline. Between equal scores the order of parmi decides.
    std::stable_sort(tries.begin(), tries.end(), [&p](enumGymnastiqueAgres a, enumGymnastiqueAgres b) {
        return gymnastiqueNoteWithState(p.agre(a).serie) > gymnastiqueNoteWithState(p.agre(b).serie);
    });
    // The min matters because resize would otherwise add made-up apparatus values when fewer than
    // n are offered.
    tries.resize(std::min(n, tries.size()));
    return tries;
}

void TRgGymnastiqueBaseResultats::setPlaces(TRgGymnastiqueParticipants &liste)
{
    // The totals are sorted apart, so the list itself keeps its order.
    std::vector<int> totals;
    totals.reserve(liste.size());
    for (const auto *p : liste)
        totals.push_back(p->calculated_data.concour_general.total);
    std::sort(totals.begin(), totals.end(), std::greater<>());
    for (auto *p : liste) {
        // Finds the first position holding this total, which is the number of strictly better
        // gymnasts. Totals 5400, 5200, 5200 and 5000 give places 1, 2, 2 and 4. The same
        // descending comparison must be used as in the sort.
        const auto first =
            std::lower_bound(totals.begin(), totals.end(), p->calculated_data.concour_general.total, std::greater<>());
        p->calculated_data.concour_general.place = 1 + int(first - totals.begin());
    }
}

void TRgGymnastiqueBaseResultats::calculateConcoursGeneralListes(const std::vector<eGymnastiqueCategorie> &categories,
                                                                 const TValeur &total, const TValeur &minimum)
{
    for (eGymnastiqueCategorie c : categories) {
        TRgGymnastiqueParticipants &liste = participants_par_categorie.liste(c);
        for (auto *p : liste) {
            auto &cg = p->calculated_data.concour_general;
            // A gymnast without any qualification score is out of competition with a total of 0,
            // yet still receives a place from setPlaces. Readers that want only real results must
            // check the total or the state.
            const bool classe = p->getTotalQualificationAgres() > 0;
            cg.total = classe ? total(*p) : 0;
            cg.etat = classe ? PARTICIPANT_ETAT_NONE : PARTICIPANT_ETAT_HORS_CONCOURS;
            // The figure that separates equal teams is the all-around without the lowest score: a
            // total of 4700 with a minimum of 1100 gives 3600.
            p->calculated_data.equipe.total = cg.total - minimum(*p);
            p->calculated_data.equipe.etat = cg.etat;
        }
        // Needs the totals of the whole list, so it cannot move into the loop above.
        setPlaces(liste);
    }
}

bool TRgGymnastiqueBaseResultats::isTypeEquipe(const char *sMode) const
{
    // The comparison is exact, case included.
    return sTypeEquipe == QLatin1String(sMode);
}

bool TRgGymnastiqueBaseResultats::equipesPossibles()
{
    // A mode other than these three means no teams are wanted, so it returns without a message.
    if (!isTypeEquipe("AUTO") && !isTypeEquipe("FORMEE") && !isTypeEquipe("FORMEE_ET_AUTO"))
        return false;
    // A minimum of at least 1 also protects the team building, where an empty remainder would
    // otherwise equal a minimum of 0. A minimum of 5 with a maximum of 4 ends in the message
    // below.
    if (nNbParticipantsMinParEquipe >= 1 && nNbParticipantsMaxParEquipe >= 1 &&
        nNbParticipantsMinParEquipe <= nNbParticipantsMaxParEquipe)
        return true;
    feedbacks << QStringLiteral("Aucune équipe : le nombre minimum (%1) et le nombre maximum (%2) de gymnastes par "
                                "équipe ne permettent pas d'en former.")
                     .arg(nNbParticipantsMinParEquipe)
                     .arg(nNbParticipantsMaxParEquipe);
    return false;
}

TRgGymnastiqueParticipants TRgGymnastiqueBaseResultats::sortParticipants(const TRgGymnastiqueParticipants &liste,
                                                                         TRgCommonResultatAssociations &associations,
                                                                         TRgCommonResultatEquipes &equipesMet)
{
    TRgGymnastiqueParticipants candidats;
    for (auto *p : liste) {
        // Gymnasts without a score cannot join a team, and their association and entry team are
        // not recorded on their account.
        if (p->getTotalQualificationAgres() <= 0)
            continue;
        associations.addAssociation(p->participant.association);
        equipesMet.addEquipe(p->participant.equipe);
        candidats.push_back(p);
    }
    // The all-around total must already be set. Gymnasts with equal totals keep their order in the
    // list.
    std::stable_sort(candidats.begin(), candidats.end(), [](const auto *a, const auto *b) {
        return a->calculated_data.concour_general.total > b->calculated_data.concour_general.total;
    });
    return candidats;
}

TRgGymnastiqueEliteFemmeResultatEquipe &TRgGymnastiqueBaseResultats::createEquipe(
    const TRgGymnastiqueParticipants &collection, const recCommonResultatParticipantAssociation &association,
    const TRgCommonResultatEquipe *source, int &nCompteur, TRgGymnastiqueEquipes &equipes_faites)
{
    auto e = std::make_unique<TRgGymnastiqueEliteFemmeResultatEquipe>();
    // This default name, such as "ABC_A1", and the counter as id are used unless a real entry team
    // takes over below.
    e->equipe.nom = association.sigle + QStringLiteral("_A") + QString::number(nCompteur);
    e->equipe.id = nCompteur;
    e->equipe.tessor_identifiant = EMPTY_INT_ID;
    bool bAuto = true;
    // A source is honoured only if the mode allows entry teams and its id is positive; otherwise
    // the team is automatic.
    if ((isTypeEquipe("FORMEE") || isTypeEquipe("FORMEE_ET_AUTO")) && source && source->id > 0) {
        e->equipe.nom = source->nom;
        e->equipe.id = source->id;
        e->equipe.tessor_identifiant = source->TessorId;
        bAuto = false;
    }
    e->equipe.nom.truncate(255);
    e->association = association;
    e->automatique = bAuto;
    // Counts the automatic teams this association already has in the list, so its third one gets 2
    // + 1 = 3. It must run before the new team is added, or it would count itself.
    if (bAuto)
        e->numero_association = 1 + int(std::count_if(equipes_faites.begin(), equipes_faites.end(), [&](const auto *f) {
                                    return f->automatique && f->association.numec == association.numec;
                                }));
    ++nCompteur;
    for (auto *p : collection) {
        // This mark is what keeps a gymnast out of any later team.
        p->type_resultat = etr_Equipe;
        p->participant.equipe.automatique = bAuto;
        e->membres.push_back(p);
    }
    // FEquipes owns the team, while the working list and the rankings only point to it.
    FEquipes.push_back(std::move(e));
    equipes_faites.push_back(FEquipes.back().get());
    return *FEquipes.back();
}

void TRgGymnastiqueBaseResultats::calculateEquipesAssociations(const TRgGymnastiqueParticipants &candidats,
                                                               const TRgCommonResultatAssociations &associations,
                                                               eResteAssociation reste, int &nCompteur,
                                                               TRgGymnastiqueEquipes &faites)
{
    const int nMax = nNbParticipantsMaxParEquipe;
    const int nMin = nNbParticipantsMinParEquipe;
    for (const auto &a : associations.list) {
        const recCommonResultatParticipantAssociation association{a->numec, a->sigle, a->ville, a->nom};
        TRgGymnastiqueParticipants collection;
        for (auto *p : candidats) {
            // Skips gymnasts already placed in an entry team as well as those of other
            // associations.
            if (p->type_resultat == etr_Equipe || p->participant.association.numec != a->numec)
                continue;
            collection.push_back(p);
            // Candidates come best first, so an association's strongest gymnasts end up together.
            // With 9 gymnasts and a maximum of 4, the first four form one team, the next four
            // another, and one remains.
            if (int(collection.size()) == nMax) {
                createEquipe(collection, association, nullptr, nCompteur, faites);
                collection.clear();
            }
        }
        const int n = int(collection.size());
        // Decides on the gymnasts left after the full teams. With a minimum of 3 and a maximum of
        // 5, a remainder of 4 makes a team under ra_EntreMinEtMax but not under ra_ExactementMin;
        // a remainder of 3 does so under both.
        if (reste == ra_ExactementMin ? n == nMin : (n >= nMin && n <= nMax))
            createEquipe(collection, association, nullptr, nCompteur, faites);
    }
}

void TRgGymnastiqueBaseResultats::calculateEquipesEquipes(const TRgGymnastiqueParticipants &candidats,
                                                          const TRgCommonResultatEquipes &met, int &nCompteur,
                                                          TRgGymnastiqueEquipes &faites)
{
    const int nMax = nNbParticipantsMaxParEquipe;
    const int nMin = nNbParticipantsMinParEquipe;
    for (const auto &source : met.list) {
        TRgGymnastiqueParticipants collection;
        for (auto *p : candidats) {
            // Membership rests on the entry team's id alone, so its gymnasts may come from several
            // associations.
            if (p->type_resultat == etr_Equipe || p->participant.equipe.id != source->id)
                continue;
            collection.push_back(p);
            if (int(collection.size()) == nMax) {
                // An entry team with more gymnasts than the maximum gives several teams with the
                // same name and id. The association shown is that of the last gymnast added.
                createEquipe(collection, p->participant.association, source.get(), nCompteur, faites);
                collection.clear();
            }
        }
        const int n = int(collection.size());
        // The n > 0 test protects collection.back(), which must not be called on an empty list. No
        // reste rule applies here: any remainder from minimum to maximum makes a team.
        if (n > 0 && n >= nMin && n <= nMax)
            createEquipe(collection, collection.back()->participant.association, source.get(), nCompteur, faites);
    }
}

void TRgGymnastiqueBaseResultats::calculateEquipe(const TRgGymnastiqueParticipants &liste,
                                                  TRgGymnastiqueEquipes &classees, eResteAssociation reste,
                                                  const TTotalEquipe &total)
{
    // Numbering starts again at 1 for each list, since a call handles one ranking.
    int nCompteur = 1;
    TRgCommonResultatAssociations associations;
    TRgCommonResultatEquipes met;
    const TRgGymnastiqueParticipants candidats = sortParticipants(liste, associations, met);
    TRgGymnastiqueEquipes faites;
    // Entry teams come first, so that in the combined mode automatic teams are made only from
    // gymnasts they left free.
    if (isTypeEquipe("FORMEE") || isTypeEquipe("FORMEE_ET_AUTO"))
        calculateEquipesEquipes(candidats, met, nCompteur, faites);
    if (isTypeEquipe("AUTO") || isTypeEquipe("FORMEE_ET_AUTO"))
        calculateEquipesAssociations(candidats, associations, reste, nCompteur, faites);
    // Every team needs its total before the sort compares them.
    for (auto *e : faites)
        total(*e);
    sortAndFillEquipes(faites, classees);
}

void TRgGymnastiqueBaseResultats::sortAndFillEquipes(const TRgGymnastiqueEquipes &equipes_faites,
                                                     TRgGymnastiqueEquipes &classees) const
{
    const int nPositions = std::max(0, nNbParticipantsMaxParEquipe);
    // A position the team does not fill counts as 0, so teams of different sizes can be compared.
    const auto departage = [](const TRgGymnastiqueEliteFemmeResultatEquipe *e, int nPosition) {
        return nPosition < int(e->membres.size()) ? e->membres[size_t(nPosition)]->calculated_data.equipe.total : 0;
    };
    TRgGymnastiqueEquipes triees = equipes_faites;
    // equal keys keep the order of creation: every team is ranked
    std::stable_sort(triees.begin(), triees.end(), [&](const auto *a, const auto *b) {
        if (a->total != b->total)
            return a->total > b->total;
        // Starts from the last position, normally the weakest member. With equal totals and a
        // maximum of 4, a fourth member at 3800 beats one at 3700, even if the other team has the
        // better leader. A team of three has 0 there and loses to a fourth member above 0.
        for (int pos = nPositions - 1; pos >= 0; --pos) {
            const int va = departage(a, pos), vb = departage(b, pos);
            if (va != vb)
                return va > vb;
        }
        return compareSortedText(a->equipe.nom, b->equipe.nom) < 0;
    });
    int place = 0;
    for (auto *e : triees) {
        // Places simply follow the sorted order and are never shared, unlike those of setPlaces.
        e->place = ++place;
        classees.push_back(e);
    }
}

void TRgGymnastiqueBaseResultats::calculateTotalGroupes(TRgGymnastiqueEliteFemmeResultatEquipe &equipe,
                                                        const std::vector<recGymnastiqueGroupeTotal> &groupes)
{
    struct recScore {
        int note;
        int agre;
        QString numec;
    };
    // Starting from zero and an empty list lets the same team be totalled again without counting
    // anything twice.
    equipe.total = 0;
    equipe.total_performances.clear();
    for (const recGymnastiqueGroupeTotal &g : groupes) {
        std::vector<recScore> scores;
        // Each member gives one score per apparatus of the group, even where not entered; four
        // members and five apparatus make 20 scores.
        for (const auto *m : equipe.membres)
            for (int agre : g.agres)
                scores.push_back({m->agreEquipe(agre).serie.note, agre, m->participant.numec});
        // A group with a single score, as for a one-member team on one apparatus, adds nothing to
        // the total.
        if (scores.size() < 2)
            continue;
        // the highest first; among equal scores the higher apparatus number, then the higher numec
        std::stable_sort(scores.begin(), scores.end(), [](const recScore &a, const recScore &b) {
            if (a.note != b.note)
                return a.note > b.note;
            if (a.agre != b.agre)
                return a.agre > b.agre;
            return compareSortedText(a.numec, b.numec) > 0;
        });
        // Indexed directly by the gae_ number, so those numbers must stay between 0 and 7.
        std::array<int, 8> parAgre{};
        int compte = 0;
        for (const recScore &s : scores) {
            if (compte >= g.nMaxGroupe)
                break;
            // Passes over the score without ending the loop, so lower scores on other apparatus
            // can still count. With 6 for the group and 3 per apparatus, bars at 1200, 1150, 1100
            // and 1050 and beam at 1000, 950 and 900 skip the 1050 and give 3450 + 2850 = 6300.
            if (parAgre[size_t(s.agre)] >= g.nMaxAgre)
                continue;
            ++parAgre[size_t(s.agre)];
            ++compte;
            equipe.total += s.note;
            // Records which scores were counted, so that isPerformanceTotal can tell them from the
            // others.
            equipe.total_performances << gymnastiqueScoreTexte(s.note, s.agre, s.numec);
        }
    }
}

// ---- Elite

void TRgGymnastiqueEliteResultats::calculateResultats(const TInscriptions &iInscriptions)
{
    gymnastiqueDispatchInscriptionInCategories(iInscriptions, grpm_EliteFemme);
    // Must come before the teams: candidates are ordered by the all-around total, and equal teams
    // are separated by a figure computed in the same step.
    calculateConcoursGenerals();
    calculateEquipes();
}

void TRgGymnastiqueEliteResultats::calculateConcoursGenerals()
{
    std::vector<eGymnastiqueCategorie> categories;
    // Only the sexes the programme handles are ranked; lists of the other sex get neither total
    // nor place.
    if (calculateResultats_Filles())
        categories.insert(categories.end(), {gc_Benjamines, gc_MinimesFilles, gc_Cadettes, gc_JuniorsFilles});
    if (calculateResultats_Garcons())
        categories.insert(categories.end(), {gc_Benjamins, gc_MinimesGarcons, gc_Cadets, gc_JuniorsGarcons});
    // The total and the minimum come from methods the women's and men's programmes define for
    // themselves.
    calculateConcoursGeneralListes(
        categories, [this](const auto &p) { return calculateConcoursGenerals_TotalAgrees(p); },
        [this](const auto &p) { return calculateConcoursGenerals_MinimumAgrees(p); });
}

void TRgGymnastiqueEliteResultats::calculateEquipes()
{
    if (!equipesPossibles())
        return;
    const TTotalEquipe total = [this](TRgGymnastiqueEliteFemmeResultatEquipe &e) { calculateTotalEquipe(e); };
    // Makes a new list of the same gymnasts, leaving both category lists as they were for the
    // individual rankings.
    const auto joined = [](const TRgGymnastiqueParticipants &a, const TRgGymnastiqueParticipants &b) {
        TRgGymnastiqueParticipants r = a;
        r.insert(r.end(), b.begin(), b.end());
        return r;
    };
    auto &p = participants_par_categorie;
    // Cadettes and juniors are ranked apart in the all-around but form teams together, stored
    // under the cadettes; the juniors' team list is not filled here. The boys follow the same
    // scheme.
    if (calculateResultats_Filles()) {
        calculateEquipe(p.filles.benjamines, equipes.filles.benjamines, ra_EntreMinEtMax, total);
        calculateEquipe(p.filles.minimes, equipes.filles.minimes, ra_EntreMinEtMax, total);
        calculateEquipe(joined(p.filles.cadettes, p.filles.juniors), equipes.filles.cadettes, ra_EntreMinEtMax, total);
    }
    if (calculateResultats_Garcons()) {
        calculateEquipe(p.garcons.benjamins, equipes.garcons.benjamins, ra_EntreMinEtMax, total);
        calculateEquipe(p.garcons.minimes, equipes.garcons.minimes, ra_EntreMinEtMax, total);
        calculateEquipe(joined(p.garcons.cadets, p.garcons.juniors), equipes.garcons.cadets, ra_EntreMinEtMax, total);
    }
}

namespace {
TRgGymnastiqueBaseResultats::TAgres sautSolEt(TRgGymnastiqueBaseResultats::TAgres deuxMeilleurs)
{
    // Vault and floor always count, whatever their scores, and are placed ahead of the two chosen
    // apparatus.
    deuxMeilleurs.insert(deuxMeilleurs.begin(), {ga_Saut, ga_Sol});
    return deuxMeilleurs;
}
} // namespace

TRgGymnastiqueBaseResultats::TAgres
TRgGymnastiqueEliteFemmeResultats::agresConcoursGeneral(const TRgGymnastiqueResultatParticipant &p) const
{
    // With vault 1200, floor 1250, bars 1000, beam 1150 and mini-trampoline 1100, the bars are
    // left out and the total is 4700.
    return sautSolEt(meilleursAgres(p, {ga_BarresAsymetriques, ga_Poutre, ga_MinTrampoline}, 2));
}

int TRgGymnastiqueEliteFemmeResultats::calculateConcoursGenerals_TotalAgrees(
    const TRgGymnastiqueResultatParticipant &p) const
{
    return totalConcoursGeneral(p);
}

int TRgGymnastiqueEliteFemmeResultats::calculateConcoursGenerals_MinimumAgrees(
    const TRgGymnastiqueResultatParticipant &p) const
{
    // This minimum is later taken off the total to obtain the figure that separates equal teams.
    return gymnastiqueMinimumAgrees(p);
}

void TRgGymnastiqueEliteFemmeResultats::calculateTotalEquipe(TRgGymnastiqueEliteFemmeResultatEquipe &iEquipe) const
{
    // Floor and vault each count on their own, while the other apparatus share one pool. It is the
    // only group here whose two limits differ, so that no single apparatus need fill it.
    calculateTotalGroupes(
        iEquipe,
        {{{gae_Sol}, 3, 3},
         {{gae_Saut}, 3, 3},
         {{gae_BarreFixe, gae_BarresParalleles, gae_BarresAsymetriques, gae_Poutre, gae_MiniTrampoline}, 6, 3}});
}

TRgGymnastiqueBaseResultats::TAgres
TRgGymnastiqueEliteHommeResultats::agresConcoursGeneral(const TRgGymnastiqueResultatParticipant &p) const
{
    // Same rule as for the women, but the two best are chosen among parallel bars, high bar and
    // mini-trampoline.
    return sautSolEt(meilleursAgres(p, {ga_BarresParraleles, ga_BarresFixes, ga_MinTrampoline}, 2));
}

QString gymnastiqueCategorieLibelle(eGymnastiqueCategorie c)
{
    // These headings are printed in the press blocks. gc_Aucune has no heading and gives an empty
    // string.
    switch (c) {
    case gc_Benjamines:
        return QStringLiteral("BENJAMINES");
    case gc_MinimesFilles:
        return QStringLiteral("MINIMES FILLES");
    case gc_Cadettes:
        return QStringLiteral("CADETTES");
    case gc_JuniorsFilles:
        return QStringLiteral("JUNIORES");
    case gc_Benjamins:
        return QStringLiteral("BENJAMINS");
    case gc_MinimesGarcons:
        return QStringLiteral("MINIMES");
    case gc_Cadets:
        return QStringLiteral("CADETS");
    case gc_JuniorsGarcons:
        return QStringLiteral("JUNIORS");
    case gc_Aucune:
        break;
    }
    return {};
}
