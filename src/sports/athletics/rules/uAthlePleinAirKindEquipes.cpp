/*
 * Tells the shared team and relay code how outdoor athletics behaves, for both of its
 * championships, BM and CJ. The single entry point fills one set of team rules and one set of
 * relay rules with flags, messages and callbacks, then registers them by kind. Copying and
 * clearing a relay's results each come as a pair of callbacks, one for the results store and one
 * for an entry in memory, and both halves of a pair have to change together. The callbacks capture
 * nothing, so they stay valid after registration returns.
 */
#include "sports/athletics/rules/uAthlePleinAirKindEquipes.h"

#include "core/aResultats.h"
#include "model/uInscriptions.h"
#include "model/uKindEquipes.h"
#include "model/uResultats.h"
#include "sports/athletics/rules/rgAthlePleinAir.h"
#include "sports/athletics/rules/rgAthlePleinAirLecture.h"
#include "sports/athletics/rules/uAthlePleinAirKinds.h"
#include "sports/athletics/rules/uAthlePleinAirResultatCodes.h"

namespace {

// The rounds of the relay's referent as the member's, under their result codes.
bool ecrireResultatsRelaisAthlePleinAir(const QString &sEleveNumec, const QString &sStructureNumec, int nCompetitionId,
                                        int nEpreuveField, const rInscription &source)
{
    const auto &se = source.tours.serie;
    const auto &de = source.tours.demi;
    const auto &fi = source.tours.finale;
    // Pairs each stored code with the value it receives: the first round between 100 and 108 plus
    // 128 and 129, the final between 110 and 116, the semi-final between 120 and 126, tie priority
    // and qualification from 9993 to 9998. A field added to a round reaches the members' stored
    // results only if it gets a row here.
    const struct {
        int type;
        int valeur;
    } copies[] = {{9998, se.exaequo_priorite},
                  {9995, se.qualifie},
                  {100, se.performance},
                  {107, se.performance_2},
                  {102, se.place},
                  {103, se.etat},
                  {108, se.etat_2},
                  {104, se.serie},
                  {105, se.couloir},
                  {128, se.serie_2},
                  {129, se.couloir_2},
                  {106, se.ordre_de_passage},
                  {9997, de.exaequo_priorite},
                  {9994, de.qualifie},
                  {120, de.performance},
                  {122, de.place},
                  {123, de.etat},
                  {124, de.serie},
                  {125, de.couloir},
                  {126, de.ordre_de_passage},
                  {9996, fi.exaequo_priorite},
                  {9993, fi.qualifie},
                  {110, fi.performance},
                  {112, fi.place},
                  {113, fi.etat},
                  {114, fi.serie},
                  {115, fi.couloir},
                  {116, fi.ordre_de_passage},
                  // the heat's reference goes under the final's reference code
                  {111, se.reference}};
    // Zeros are passed on as "0" rather than skipped. The first failed write ends the loop with
    // false, and nothing here undoes the rows already written.
    for (const auto &c : copies)
        if (!TResultats::setStringResultat(sEleveNumec, sStructureNumec, nCompetitionId, nEpreuveField, c.type,
                                           QString::number(c.valeur)))
            return false;
    return true;
}

TKindRelais relaisAthlePleinAir()
{
    TKindRelais r;
    r.controle = rc_Configure;
    r.mixteMin = 2;
    r.mixteMax = 3;
    r.garconRequis = QStringLiteral("CJG");
    r.garconRequisRelais = QStringLiteral("Relais CJG en Athle Plein Air");
    r.copie.ligne = QStringLiteral("Copie des performances de l'athlétisme plein air depuis le référent ");
    r.copie.suitEquipe = true;
    r.copie.ecrire = ecrireResultatsRelaisAthlePleinAir;
    // The in-memory half of the copy takes the three rounds whole, while the store half above
    // writes only the fields in its table.
    r.copie.copier = [](rInscription &destination, const rInscription &source) { destination.tours = source.tours; };
    // Only a performance above zero counts as a later round: a semi-final or final holding just a
    // state, a heat or a lane does not.
    r.toursSuivants.performances = [](const rInscription &i) {
        return i.tours.demi.performance > 0 || i.tours.finale.performance > 0;
    };
    r.toursSuivants.suppression =
        QStringLiteral("Attention : si la composition du relais devient incorrecte et si une performance en ½ finale "
                       "et/ou en finale a été saisie, il faut la ressaisir !");
    r.toursSuivants.fermeture =
        QStringLiteral("Attention: la composition du relais est incorrecte, si une performance en ½ ou en finale a "
                       "été saisie, il faut la ressaisir !");
    r.toursSuivants.retirer = removeResultatsAthlePleinAirDemiEtFinale;
    // The store is cleared round by round, each under the same student, structure, event and
    // competition.
    r.effacerResultats = [](const rInscription &i) {
        const QString &numec = i.eleve.numec_eleve;
        TRgAthlePleinAir::clearFullResultats_Qualification(numec, i.structure.numec, i.epreuve.id, i.competition.id);
        TRgAthlePleinAir::clearFullResultats_Demi(numec, i.structure.numec, i.epreuve.id, i.competition.id);
        TRgAthlePleinAir::clearFullResultats_Finale(numec, i.structure.numec, i.epreuve.id, i.competition.id);
    };
    r.effacerResultatsMemoire = [](rInscription &i) {
        // the second attempt's state, heat and lane stay, as in the store
        const recInscriptionTourValues serie = i.tours.serie;
        // The heat was copied just above because this call overwrites it. Only three fields are
        // put back, so the second attempt's performance goes with the rest.
        TInscription::setDefault(i.tours.serie);
        i.tours.serie.etat_2 = serie.etat_2;
        i.tours.serie.serie_2 = serie.serie_2;
        i.tours.serie.couloir_2 = serie.couloir_2;
        TInscription::setDefault(i.tours.demi);
        TInscription::setDefault(i.tours.finale);
    };
    r.referenceCode = TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERF_REF;
    return r;
}

} // namespace

void registerAthlePleinAirKindEquipes()
{
    TKindEquipes equipes;
    equipes.composition.multiGenre = equipes.composition.multiCategorie = true;
    equipes.taille = tec_Calcul;
    equipes.hub = eh_SelonParametre;
    // The copy is taken before the medley refusal is set below, so BM teams never get that
    // refusal. A rule meant for both championships must be set above this line.
    TKindEquipes bm = equipes;
    // a BM sub-championship's name says which genres its teams hold
    bm.genresSousChampionnat = [](const QString &sSousChampionnat, bool bFilles, bool bGarcons) {
        return TRgAthlePleinAir::isGenreCorrectSousChampionnat(sSousChampionnat, bFilles ? 1 : 0, bGarcons ? 1 : 0);
    };
    registerKindEquipes(cs_AthlePleinAir_BM, bm);
    // a CJ team of the challenge holds no medley relay
    equipes.inscriptionRefusee = [](const rInscription &r) {
        // Both conditions must hold: the sub-championship is a team challenge and the
        // competition's label is that of a medley relay. A medley relay outside a challenge is
        // accepted.
        return TRgAthlePleinAir::isChallengePourEquipe(cs_AthlePleinAir_CJ, r.sous_championnat.id,
                                                       r.sous_championnat.nom) &&
               TRgAthlePleinAir::isRelaisMedley(r.competition.libelle);
    };
    equipes.inscriptionRefuseeProbleme = QStringLiteral("L'équipe contient un relais Medley !");
    registerKindEquipes(cs_AthlePleinAir_CJ, equipes);

    // One value serves both kinds, so a change to the relay rules affects CJ and BM alike.
    const TKindRelais relais = relaisAthlePleinAir();
    for (const eChampionnatSports kind : {cs_AthlePleinAir_CJ, cs_AthlePleinAir_BM})
        registerKindRelais(kind, relais);
}
