/*
 * Feeds each accepted entry to its team, then lets every team add its findings to one shared
 * feedback. For each entry the order is fixed: the relay or individual hook, then the student
 * joins the member list, then the team's dispatchInscription. A sport plugs in by overriding these
 * hooks, check and createNewEquipe.
 */
#include "rules/rgBaseCheckEquipe.h"

#include "core/uConstantes.h"
#include "core/uTools.h"
#include "model/uInscriptions.h"

void TCheckEquipeFeedback::clear()
{
    succes.clear();
    error.clear();
}

void TCheckEquipeFeedback::toFeedbacks(QStringList *list) const
{
    const QString s10(10, QLatin1Char(' '));
    const QString s12(12, QLatin1Char(' '));
    // Both sections can appear together, since one feedback gathers the lines of several teams.
    if (!succes.isEmpty()) {
        addFeedback(list, s10 + QStringLiteral("Vérification de l'équipe : CORRECTE"));
        for (const QString &line : succes)
            addFeedback(list, s12 + line);
    }
    if (!error.isEmpty()) {
        addFeedback(list, s10 + QStringLiteral(" Vérification de l'équipe : INCORRECTE"));
        for (const QString &line : error)
            addFeedback(list, s12 + line);
    }
}

void TBaseCheckEquipe::check(TCheckEquipeFeedback &feedback)
{
    // The base check cannot fail: it only adds a success line naming the team.
    feedback.succes << QStringLiteral("check equipe : ") + nom;
}

bool TBaseCheckEquipe::dispatchInscription(const TInscription &, QStringList *)
{
    return false;
}

void TBaseCheckEquipe::addMembre(const TInscription &inscription)
{
    slMembres.add(inscription.data.eleve.numec_eleve);
}

void TBaseCheckEquipes::checkWith(const TInscriptions &inscriptions, TCheckEquipeFeedback &feedback)
{
    for (int i = 0; i < inscriptions.count(); ++i) {
        const TInscription &inscription = *inscriptions.item(i);
        const rInscription &r = inscription.data;
        if (r.flag_actif != INSCRIPTION_ETAT_ACTIVE || r.equipe.id <= 0 || !isEquipeToCheck(inscription))
            continue;
        TBaseCheckEquipe *equipe = getEquipe(r.equipe.id, r.equipe.nom);
        equipe->nom = r.equipe.nom;
        equipe->sous_championnat = r.sous_championnat.nom;
        // The hooks run before addMembre, so inside them isMembre still tells whether an earlier
        // entry already brought this student.
        if (r.competition.is_relais)
            checkWithInscriptionRelais(*equipe, inscription);
        else
            checkWithInscriptionIndividuel(*equipe, inscription);
        equipe->addMembre(inscription);
        // The result is ignored and the list is null, so an override must accept a null feedback.
        equipe->dispatchInscription(inscription, nullptr);
    }
    for (int i = 0; i < FEquipes.count(); ++i)
        FEquipes.object(i)->check(feedback);
}

TBaseCheckEquipe *TBaseCheckEquipes::getEquipe(int nEquipeId, const QString &sEquipeNom)
{
    // Team 42 named Lions gets "Lions", the character 1, then "0000000042"; the padding keeps
    // identifiers of one name in numeric order. The name is part of the key, so one identifier met
    // under two names gives two teams.
    const QString sKey = sEquipeNom + QChar(0x01) + QStringLiteral("%1").arg(nEquipeId, 10, 10, QLatin1Char('0'));
    const int index = FEquipes.indexOf(sKey);
    if (index >= 0)
        return FEquipes.object(index).get();
    std::shared_ptr<TBaseCheckEquipe> equipe = createNewEquipe();
    equipe->id = nEquipeId;
    equipe->nom = sEquipeNom;
    return FEquipes.object(FEquipes.add(sKey, equipe)).get();
}

bool TBaseCheckEquipes::isEquipeToCheck(const TInscription &)
{
    return true;
}

void TBaseCheckEquipes::checkWithInscriptionRelais(TBaseCheckEquipe &, const TInscription &) {}
void TBaseCheckEquipes::checkWithInscriptionIndividuel(TBaseCheckEquipe &, const TInscription &) {}

std::unique_ptr<TBaseCheckEquipe> TBaseCheckEquipes::createNewEquipe()
{
    return std::make_unique<TBaseCheckEquipe>();
}
