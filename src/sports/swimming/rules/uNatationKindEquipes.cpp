/*
 * Describes how swimming's teams and relays behave and registers that description for the plain,
 * Critérium, Promotionnel and Elite kinds. relaisNatation builds the common relay description,
 * mostly callbacks that reach the swimming record through natationOf. The registration function
 * takes a fresh copy for a kind, sets what differs and hands it over. No entry is touched while
 * registering: the callbacks do their work when they are called with one. Writing and deleting
 * stored results go through TResultats, while the in-memory callbacks change the entry alone.
 */
#include "sports/swimming/rules/uNatationKindEquipes.h"

#include "core/aResultats.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "model/uKindEquipes.h"
#include "model/uResultats.h"
#include "sports/swimming/rules/rgNatationLecture.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "sports/swimming/rules/uNatationKinds.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"

namespace {

// The swims of the relay's referent as the member's, under their result codes.
bool ecrireResultatsRelaisNatation(const QString &sEleveNumec, const QString &sStructureNumec, int nCompetitionId,
                                   int nEpreuveField, const rInscription &source)
{
    // Codes 10 to 15 are the heats, 20 to 25 final A, 30 to 34 final B. Final B's reason sits
    // apart at 37, because 35 and 36 belong to the reference. The codes must agree with those
    // named in registerNatationKinds. The second attempt is not among the values written.
    const auto &n = natationOf(source);
    const struct {
        int type;
        int valeur;
    } copies[] = {{10, n.serie.ligne},    {11, n.serie.serie},    {12, n.serie.perf},     {13, n.serie.place},
                  {14, n.serie.etat},     {15, n.serie.motif},    {35, n.reference.perf}, {36, n.reference.place},
                  {20, n.finale_A.ligne}, {21, n.finale_A.serie}, {22, n.finale_A.perf},  {23, n.finale_A.place},
                  {24, n.finale_A.etat},  {25, n.finale_A.motif}, {30, n.finale_B.ligne}, {31, n.finale_B.serie},
                  {32, n.finale_B.perf},  {33, n.finale_B.place}, {34, n.finale_B.etat},  {37, n.finale_B.motif}};
    // Zeros are written as well, so a round the referent has not swum is sent as "0" for the
    // member. The first write that returns false ends the copy, and the codes after it are not
    // attempted.
    for (const auto &c : copies)
        if (!TResultats::setStringResultat(sEleveNumec, sStructureNumec, nCompetitionId, nEpreuveField, c.type,
                                           QString::number(c.valeur)))
            return false;
    return true;
}

// At most one member of the younger category's second year, by the relay's label.
QStringList categoriesEnTropNatation(const recRelaisInfos &infos, const QString &sToken)
{
    const auto &c = infos.categories;
    // The mixed rows add girls and boys before comparing: one BF2 and one BG2 make 2, so a label
    // with "M MIXTE" reports "B2" although neither count exceeds one alone.
    const struct {
        const char *token;
        int nb;
        const char *categorie;
    } limites[] = {{"MF", c.bf2, "BF2"},
                   {"MG", c.bg2, "BG2"},
                   {"CJF", c.mf2, "MF2"},
                   {"CJG", c.mg2, "MG2"},
                   {"M MIXTE", c.bf2 + c.bg2, "B2"},
                   {"CJ MIXTE", c.mf2 + c.mg2, "M2"}};
    // A token may stand anywhere in the label, with its case respected. With bf2 = 2 a label
    // containing "MF" gives "BF2"; with bf2 = 1 it gives nothing. An empty list means no category
    // is exceeded.
    QStringList enTrop;
    for (const auto &limite : limites)
        if (sToken.contains(QLatin1String(limite.token)) && limite.nb > 1)
            enTrop << QLatin1String(limite.categorie);
    return enTrop;
}

// Returned by value, so a caller can change its own description without affecting that of another
// kind.
TKindRelais relaisNatation()
{
    TKindRelais r;
    r.categoriesLignes = true;
    r.copie.ecrire = ecrireResultatsRelaisNatation;
    // Assigns the whole swimming record, second attempt, cotations and labels included, which is
    // more than ecrire sends to the stored results.
    r.copie.copier = [](rInscription &destination, const rInscription &source) {
        natationOf(destination) = natationOf(source);
    };
    r.copie.suitEquipe = true;
    // A final counts once its time is above 0; the heats are not looked at, nor is a state without
    // a time.
    r.toursSuivants.performances = [](const rInscription &i) {
        return natationOf(i).finale_A.perf > 0 || natationOf(i).finale_B.perf > 0;
    };
    r.toursSuivants.suppression =
        QStringLiteral("Attention : si la composition du relais devient incorrecte et si une performance en finale A "
                       "ou en finale B a été saisie, il faut la ressaisir !");
    r.toursSuivants.fermeture =
        QStringLiteral("Attention: la composition du relais est incorrecte, si une performance en finale A ou en "
                       "finale B a été saisie, il faut la ressaisir !");
    // Sport, type and mode come from the current championship, not from the entry, so the deletion
    // applies to whichever championship is current when this is called.
    r.effacerResultats = [](const rInscription &i) {
        const TChampionnat &c = igCurrentChampionnat;
        TResultats::removeResultats(i.eleve.numec_eleve, i.structure.numec, i.competition.id, i.epreuve.id,
                                    c.data.sport.identifiant, c.data.type_sport.value, c.data.mode_sport.value);
    };
    // Puts the three rounds back to their defaults, their labels included, and leaves the
    // reference time and place as they were.
    r.effacerResultatsMemoire = [](rInscription &i) {
        natationOf(i).serie = rInscriptionSerie();
        natationOf(i).finale_A = rInscriptionSerie();
        natationOf(i).finale_B = rInscriptionSerie();
    };
    r.referenceCode = TYPE_RESULTAT_NATATION_INT_REFERENCE_PERFS;
    // The explicit int & matters: without it the lambda would return a copy, and the caller could
    // not write the reference time through it.
    r.reference = [](rInscription &i) -> int & { return natationOf(i).reference.perf; };
    return r;
}

} // namespace

void registerNatationKindEquipes()
{
    // plain swimming: no team of the user's, the results of a leaving member go with the competition
    TKindEquipes equipes;
    equipes.hubCompetition = true;
    equipes.retrait = rr_ParCompetition;
    registerKindEquipes(cs_Natation, equipes);

    TKindRelais relais = relaisNatation();
    relais.copie.ligne = QStringLiteral("Copie des performances de la natation depuis le référent ");
    registerKindRelais(cs_Natation, relais);

    // Criterium: teams of one competition and event, of any genre, whatever their size
    equipes = {};
    // The reset above drops the settings of plain swimming, so none of them reaches this kind.
    equipes.composition.multiGenre = true;
    equipes.taille = tec_Aucun;
    equipes.membresParEpreuve = true;
    equipes.hub = eh_Toujours;
    registerKindEquipes(cs_NatationCriterium, equipes);
    registerKindRelais(cs_NatationCriterium, relaisNatation()); // its relays take no result from a referent

    // the teams the user forms
    equipes = {};
    equipes.composition.multiGenre = equipes.composition.multiCategorie = true;
    equipes.taille = tec_Bornes;
    equipes.hub = eh_Toujours;
    relais = relaisNatation();
    relais.controle = rc_Configure;
    relais.mixteMaxMembres = 6;
    relais.categoriesEnTrop = categoriesEnTropNatation;
    relais.copie.ligne =
        QStringLiteral("Copie des performances de la natation Promotionnel ou Elite depuis le référent ");
    relais.toursSuivants.retirer = removeResultatsNatationFinaleAetB;
    // Both kinds receive the same two descriptions; a rule meant for just one of them has to be
    // set inside this loop or registered separately.
    for (const eChampionnatSports kind : {cs_NatationPromotionnel, cs_NatationElite}) {
        registerKindEquipes(kind, equipes);
        registerKindRelais(kind, relais);
    }
}
