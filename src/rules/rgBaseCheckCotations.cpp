/*
 * Sorts entries into teams and, inside each team, into students, leaving the counting of points to
 * derived classes. dispatch walks the entries once: it finds or makes the team and the member,
 * fills in who they are on first sight, and hands the entry to setPerformance. Totals wait for a
 * second pass, so setTotaux sees a team with its members complete. The two free functions at the
 * end turn the results into display text.
 */
#include "rules/rgBaseCheckCotations.h"

#include "core/uConstantes.h"
#include "model/uCurrentChampionnatTools.h"
#include "model/uInscriptions.h"

void TRgBaseCheckCotationsMembre::setPerformance(TRgBaseCheckCotationsEquipe &, const TInscription &) {}

void TRgBaseCheckCotationsEquipe::setTotaux() {}

TRgBaseCheckCotationsMembre *TRgBaseCheckCotationsEquipe::getMembre(const QString &sEleveNumec)
{
    // A linear search by numec. A new member carries EMPTY_VALUE rather than sEleveNumec, which is
    // how dispatch recognises one it still has to fill. The pointer returned stays good when
    // membres grows, because the vector holds unique_ptr.
    for (const auto &m : membres)
        if (m->eleve.numec == sEleveNumec)
            return m.get();
    membres.push_back(createNewMembre());
    membres.back()->eleve.numec = EMPTY_VALUE;
    return membres.back().get();
}

bool TRgBaseCheckCotationsEquipe::isMembreRelais(const QString &sEleveNumec, const recCheckCotationsRelais &relais)
{
    // Null places in the relay are skipped.
    for (const TInscription *membre : relais.membres)
        if (membre && membre->data.eleve.numec_eleve == sEleveNumec)
            return true;
    return false;
}

std::unique_ptr<TRgBaseCheckCotationsMembre> TRgBaseCheckCotationsEquipe::createNewMembre()
{
    return std::make_unique<TRgBaseCheckCotationsMembre>();
}

void TRgBaseCheckCotations::dispatch(const TInscriptions &inscriptions, int nEquipeId)
{
    // Numbering resumes after the highest index held, so a further dispatch on the same object
    // continues the sequence: with teams 1 to 3 present, the next new team gets 4.
    int nIndex = 0;
    for (const auto &e : equipes)
        nIndex = std::max(nIndex, e->equipe.index);
    for (int i = 0; i < inscriptions.count(); ++i) {
        const TInscription &inscription = *inscriptions.item(i);
        const rInscription &r = inscription.data;
        // isCorrect comes last, so an override sees just active entries that have a team and
        // belong to the requested one.
        if (r.flag_actif != INSCRIPTION_ETAT_ACTIVE || r.equipe.id <= 0 ||
            (nEquipeId != EMPTY_INT_ID && r.equipe.id != nEquipeId) || !isCorrect(inscription))
            continue;
        TRgBaseCheckCotationsEquipe *equipe = getEquipe(r.equipe.id);
        // Identifiers of 0 or less were filtered out above, so the marker cannot be confused with
        // a real team.
        if (equipe->equipe.id == EMPTY_INT_ID) {
            equipe->equipe.id = r.equipe.id;
            equipe->equipe.nom = r.equipe.nom;
            equipe->equipe.index = ++nIndex;
        }
        equipe->associations_sportives.add(r.eleve.association.nom);
        equipe->associations_sportives_ville.add(r.eleve.association.ville);
        // Overwritten by each entry: the last one decides.
        equipe->sous_championnat = r.sous_championnat.nom;
        // the bonus is a flag: one is enough
        equipe->bonus += r.equipe.bonus;
        if (equipe->bonus >= 2)
            equipe->bonus = 1;
        TRgBaseCheckCotationsMembre *membre = equipe->getMembre(r.eleve.numec_eleve);
        // Identity comes from the student's first entry in the team; later entries add
        // performances without changing it.
        if (membre->eleve.numec == EMPTY_VALUE) {
            rEleveCategories categories = r.eleve.categories;
            membre->eleve.numec = r.eleve.numec_eleve;
            membre->eleve.nom = r.eleve.nom;
            membre->eleve.prenom = r.eleve.prenom;
            membre->eleve.categorie = getEleveTypeCategoriePrincipale(r.eleve.numec_eleve, categories);
            membre->eleve.sexe = r.eleve.genre.libelle_court;
            membre->eleve.etablissement = r.eleve.etablissement.nom;
        }
        membre->setPerformance(*equipe, inscription);
    }
    // This covers every team held, including those of an earlier dispatch, so an override of
    // setTotaux must bear being run again on the same team.
    for (const auto &e : equipes)
        e->setTotaux();
}

TRgBaseCheckCotationsEquipe *TRgBaseCheckCotations::getEquipe(int nEquipeId)
{
    for (const auto &e : equipes)
        if (e->equipe.id == nEquipeId)
            return e.get();
    equipes.push_back(createNewEquipe());
    equipes.back()->equipe.id = EMPTY_INT_ID;
    return equipes.back().get();
}

bool TRgBaseCheckCotations::isCorrect(const TInscription &)
{
    return true;
}

std::unique_ptr<TRgBaseCheckCotationsEquipe> TRgBaseCheckCotations::createNewEquipe()
{
    return std::make_unique<TRgBaseCheckCotationsEquipe>();
}

QString checkCotationsPremierEtAutres(const QStringList &list, const QString &sAutres)
{
    if (list.isEmpty())
        return {};
    if (list.size() == 1)
        return list.first();
    // With A, B, C and " autres" this gives "A, 2 autres".
    return list.first() + QStringLiteral(", ") + QString::number(list.size() - 1) + sAutres;
}

QString checkCotationsResultat(const recCheckCotationsPerformance &p)
{
    // A state takes precedence over points. Only -9999 counts as no performance: a default-built
    // record has value 0 and prints "0 pts".
    if (p.etat != 0)
        return getParticipantEtat(p.etat, true);
    if (p.value == -9999)
        return {};
    return QString::number(p.points) + QStringLiteral(" pts");
}
