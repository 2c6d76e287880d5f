// The composition of one automatic team from a medley and a freestyle relay:
// the relay members, one best swim per stroke, up to three swims per stroke
// within eight members, an individual swim for each relay member lacking one,
// then the team check, with outside swimmers while strokes are missing.

#include "core/uConstantes.h"
#include "model/uEleves.h"
#include "model/uInscriptions.h"
#include "rules/rgBaseCheckEquipe.h"
#include "sports/swimming/rules/rgNatationEquipeAuto.h"
#include "sports/swimming/rules/rgNatationPoints.h"
#include "sports/swimming/rules/uNatationInscription.h"

namespace {

// Cap on the team's size while strokes are being filled. Once it is reached, a swimmer from
// outside the relays who is not yet in the team is passed over.
constexpr int MAX_MEMBRES = 8;
// Cap on the swims kept per stroke by completerNages; the steps before it stop at one per stroke.
constexpr int MAX_COTATIONS_NAGE = 3;

// The list is optional: with a null pointer the line is dropped, so callers log without testing
// first.
void appendFeedback(QStringList *feedbacks, const QString &line)
{
    if (feedbacks)
        feedbacks->append(line);
}

QString description(const TInscription &inscription)
{
    const rInscription &d = inscription.data;
    return d.eleve.numec_eleve + QStringLiteral(" : ") + inscription.getEleveDescription() + QStringLiteral(" : ") +
           d.competition.libelle + QLatin1Char('/') + d.epreuve.libelle + QStringLiteral(", pts : ") +
           QString::number(natationOf(d).serie.cotation.points);
}

// Gives a reference into the entry itself, valid only as long as that entry lives.
const QString &numecOf(const TInscription &inscription)
{
    return inscription.data.eleve.numec_eleve;
}

// Folds everything that is not an individual stroke into nn_Aucune: relay entries first, then any
// result at or beyond NB_NATATION_NAGES_INDIVIDUELLES. Callers can then index the team's stroke
// lists after testing for nn_Aucune and their own upper bound.
eNatationNage nageOf(bool bElite, const TInscription &inscription)
{
    if (inscription.data.competition.is_relais)
        return nn_Aucune;
    const eNatationNage n =
        natationNageOf(bElite, inscription.data.competition.libelle, inscription.data.epreuve.libelle);
    return n < NB_NATATION_NAGES_INDIVIDUELLES ? n : nn_Aucune;
}

const char *libelleNage(eNatationNage n)
{
    // Indexed by the enum's value, so the labels must keep the enum's order and grow with it.
    static const char *const libelles[] = {"papillon", "dos", "brasse", "nage libre", "4 x nages", "open"};
    return n < NB_NATATION_NAGES_INDIVIDUELLES ? libelles[n] : "";
}

// Holds one team while it is being built. The public steps are run in the order createEquipe calls
// them, because each one reads what the earlier ones put into the shared team: the relay members
// first, then the strokes they cover, then the gaps. Nothing here removes an entry from the pool,
// so an attempt that fails leaves it with the same entries.
class TComposition {
public:
    TComposition(TNatationEquipeAutoPool &pool, const rNatationEquipeRegles &regles, QStringList *feedbacks)
        : equipe(std::make_unique<TNatationCheckEquipe>(regles)), FPool(pool), FFeedbacks(feedbacks),
          FElite(regles.elite)
    {
        // Outside Elite the scan stops before nn_Open, so that stroke is neither looked for nor
        // filled by the steps bounded by FNbNages.
        FNbNages = FElite ? NB_NATATION_NAGES_INDIVIDUELLES : int(nn_Open);
    }

    std::unique_ptr<TNatationCheckEquipe> equipe;

    // Must run first: the later steps ask the team who is a relay member, and
    // membresRelaisSansNage walks the keys collected here.
    void membresRelais(const TNatationEquipeAuto_Association &association,
                       const TNatationEquipeAuto_Association_Relais &r4N,
                       const TNatationEquipeAuto_Association_Relais &rNL)
    {
        // Pairs each relay with the team list it fills, so one loop body serves both.
        for (const auto &[r, list] :
             {std::pair{&r4N, &equipe->relais.r4Nages}, std::pair{&rNL, &equipe->relais.rNageLibre}})
            for (const auto &m : r->membres) {
                TInscription *e = m.second;
                equipe->addMembreRelais(*e);
                // A member absent from the association's table gets no key, and
                // membresRelaisSansNage will therefore not look at him. A swimmer in both relays
                // yields the same key twice, and the list keeps one.
                const auto found = association.individuel_par_numecs.constFind(numecOf(*e));
                if (found != association.individuel_par_numecs.constEnd())
                    FMembresRelais.add(QString::number(*found) + QLatin1Char('_') + numecOf(*e));
                list->append(e);
            }
        appendFeedback(FFeedbacks, QStringLiteral("Les relais apportent ") + QString::number(equipe->countMembres()) +
                                       QStringLiteral(" membres dans l'équipe"));
    }

    // Goes through the pool once and gives each empty stroke the first entry the team accepts, so
    // "best" rests on the pool's order. Only swimmers already in the team are considered, which at
    // this stage means the relay members.
    void meilleuresCotationsRelais()
    {
        appendFeedback(FFeedbacks, QStringLiteral("Recherche de la meilleure cotation dans chaque nage ") +
                                       QStringLiteral("(UNIQUEMENT pour le membres des relais)"));
        for (int i = 0; i < FPool.count(); ++i) {
            TInscription &e = *FPool.object(i);
            if (e.data.competition.is_relais || !equipe->isMembre(numecOf(e)))
                continue;
            const eNatationNage n = nageOf(FElite, e);
            // A stroke that already holds a swim is left alone; completerNages adds the second and
            // third ones.
            if (n == nn_Aucune || n >= FNbNages || !equipe->nage(n).isEmpty())
                continue;
            // When the team refuses the entry the stroke stays empty, and a later entry of the
            // same stroke gets its chance.
            if (equipe->dispatchFirstInscription(e, FFeedbacks))
                individuel(e);
        }
    }

    // Lists the strokes still empty, then searches the whole pool again for each one, this time
    // open to swimmers outside the relays.
    void nagesManquantes()
    {
        QList<eNatationNage> manquantes;
        for (int n = 0; n < FNbNages; ++n)
            if (equipe->nage(eNatationNage(n)).isEmpty())
                manquantes << eNatationNage(n);
        if (manquantes.isEmpty())
            return;
        appendFeedback(FFeedbacks, QStringLiteral("    Compléter chaque nage avec des membres hors relais"));
        for (eNatationNage n : manquantes) {
            appendFeedback(FFeedbacks, QStringLiteral("    Récupération de la meilleure cotation en ") +
                                           QLatin1String(libelleNage(n)) +
                                           QStringLiteral(" dans les participants hors-relais"));
            for (int i = 0; i < FPool.count(); ++i) {
                TInscription &e = *FPool.object(i);
                if (nageOf(FElite, e) != n)
                    continue;
                // At eight members only a relay member can still fill the stroke, since he adds
                // nobody to the team. With seven, an outside swimmer may come in as the eighth.
                if (!equipe->isMembreRelais(numecOf(e)) && equipe->countMembres() >= MAX_MEMBRES)
                    continue;
                if (equipe->dispatchFirstInscription(e, FFeedbacks)) {
                    individuel(e);
                    // One swim is enough here; without this stop the step would go on adding swims
                    // to the same stroke.
                    break;
                }
            }
        }
    }

    // A single pass over the pool in its order, so earlier entries take the free places first.
    // Both limits are tested again for every entry because each accepted swim can change them.
    void completerNages()
    {
        appendFeedback(FFeedbacks, QStringLiteral("Compléter chaque nage pour avoir 3 cotations et maximum 8 membres"));
        for (int i = 0; i < FPool.count(); ++i) {
            TInscription &e = *FPool.object(i);
            const eNatationNage n = nageOf(FElite, e);
            if (n == nn_Aucune || n >= FNbNages)
                continue;
            // With eight members a ninth swimmer is skipped, while a further swim by one of the
            // eight can still be taken.
            if (!equipe->isMembre(numecOf(e)) && equipe->countMembres() >= MAX_MEMBRES)
                continue;
            if (equipe->nage(n).size() >= MAX_COTATIONS_NAGE)
                continue;
            if (equipe->dispatchInscription(e, FFeedbacks)) {
                equipe->addMembreIndividuel(e);
                appendFeedback(FFeedbacks,
                               QStringLiteral("            complète nage avec l'élève : ") + description(e));
            }
        }
    }

    // Gives each relay member without an individual swim one of his own entries: directly if the
    // team accepts it, otherwise in exchange for a swim already held. The cap of three is not
    // tested here, so acceptance is left to the team's own dispatch.
    void membresRelaisSansNage()
    {
        appendFeedback(FFeedbacks, QStringLiteral("Vérification membres relais ont bien une cotations individuelle"));
        for (int m = 0; m < FMembresRelais.count(); ++m) {
            const QString key = FMembresRelais.at(m);
            // Cuts at the first underscore, the one placed after the count: "2_123" gives "123",
            // and an underscore inside the identifier itself would survive.
            const QString numec = key.mid(key.indexOf(QLatin1Char('_')) + 1);
            if (equipe->isMembreIndividuel(numec))
                continue;
            QVector<TInscription *> candidats;
            for (int i = 0; i < FPool.count(); ++i)
                if (numecOf(*FPool.object(i)) == numec && !FPool.object(i)->data.competition.is_relais)
                    candidats << FPool.object(i);
            // Without an individual entry in the pool there is nothing to dispatch or exchange;
            // the member is left as he is and the final check decides.
            if (candidats.isEmpty())
                continue;
            appendFeedback(FFeedbacks, QStringLiteral("    - Pas de nage individuelle pour le membre du relais : ") +
                                           numec + QStringLiteral(" : ") + candidats.front()->getEleveDescription());
            appendFeedback(FFeedbacks, QStringLiteral("    - Nage individuelle du membre à dispatcher : "));
            for (const TInscription *c : candidats)
                appendFeedback(FFeedbacks, QStringLiteral("         * ") + description(*c));
            if (!dispatcherCandidats(candidats))
                remplacer(candidats);
        }
    }

    // The lines of the team's last check, when it failed.
    QStringList refus;

    // True once the team passes its check (it is then retained by the caller).
    bool verifier()
    {
        TCheckEquipeFeedback feedback;
        // Checks, adds outside swimmers for the missing strokes, then checks again. Another pass
        // needs a stroke list that has really grown, which keeps the loop from turning on an
        // unchanged team.
        for (;;) {
            equipe->check(feedback);
            feedback.toFeedbacks(FFeedbacks);
            // Overwritten at each pass, so after a failure it holds the errors of the last check,
            // from which createEquipe words its refusal.
            refus = feedback.error;
            if (feedback.isSucces())
                return true;
            const auto &erreurs = equipe->erreurs;
            // Errors about the number of members or the relays end the attempt at once, even if
            // strokes are missing too.
            if (erreurs.contains(nce_MembresPeu) || erreurs.contains(nce_MembresTrop) ||
                erreurs.contains(nce_MembresRelais))
                return false;
            bool manquante = false;
            bool trouve = false;
            for (int n = 0; n < NB_NATATION_NAGES_INDIVIDUELLES; ++n) {
                if (!erreurs.contains(natationCheckEquipeErrorOf(eNatationNage(n))))
                    continue;
                manquante = true;
                trouve = ajouterExterne(eNatationNage(n));
            }
            // the loop goes on only when the last missing stroke found its swimmer
            if (!manquante || !trouve)
                return false;
        }
    }

private:
    // Borrowed, as is the feedback list: both must outlive the composition.
    TNatationEquipeAutoPool &FPool;
    QStringList *FFeedbacks;
    bool FElite = false;
    // Exclusive upper bound of the strokes to fill, set by the constructor from FElite.
    int FNbNages = 0;
    // The count comes first in the key so that it leads the ordering; the identifier is cut back
    // out in membresRelaisSansNage.
    TSortedStringList<> FMembresRelais{TDuplicates::Ignore}; // individual entries + "_" + numec

    void individuel(TInscription &e)
    {
        // Registered before the line is built, so the number in brackets already counts this
        // swimmer.
        equipe->addMembreIndividuel(e);
        QString line =
            QStringLiteral("    + [") + QString::number(equipe->countMembres()) + QStringLiteral("] ") + description(e);
        if (!equipe->isMembreRelais(numecOf(e)))
            line += QStringLiteral(" (Hors-relais)");
        appendFeedback(FFeedbacks, line);
    }

    // Tries the candidates in pool order and stops at the first one accepted. A false result sends
    // membresRelaisSansNage on to remplacer.
    bool dispatcherCandidats(const QVector<TInscription *> &candidats)
    {
        for (TInscription *c : candidats) {
            appendFeedback(FFeedbacks,
                           QStringLiteral("             ? nage individuelle de l'élève : ") + description(*c));
            if (equipe->dispatchInscription(*c, FFeedbacks)) {
                equipe->addMembreIndividuel(*c);
                appendFeedback(FFeedbacks, QStringLiteral("                 + dispatche réussi : ") + description(*c));
                return true;
            }
            appendFeedback(FFeedbacks, QStringLiteral("                 ! dispatche non réalisable directement : ") +
                                           description(*c));
        }
        return false;
    }

    // A candidate takes the place of the team's weakest swim of its event.
    void remplacer(const QVector<TInscription *> &candidats)
    {
        // Duplicates are accepted so that two swims with the same key both stay available for the
        // exchange.
        TSortedStringList<TInscription *> nages(TDuplicates::Accept);
        equipe->fillAllIndividuel(nages);
        bool remplace = false;
        for (int i = 0; i < nages.count() && !remplace; ++i) {
            TInscription &nage = *nages.object(i);
            if (nage.data.competition.is_relais)
                continue;
            const QString d = description(nage);
            for (TInscription *c : candidats) {
                // The exchange is confined to one event, compared by id: the swim that leaves and
                // the one that enters must belong to the same one.
                if (c->data.epreuve.id != nage.data.epreuve.id) {
                    appendFeedback(
                        FFeedbacks,
                        QStringLiteral("               ! remplacement impossible (inscription différente) : ") + d);
                    continue;
                }
                appendFeedback(FFeedbacks, QStringLiteral("             ? remplacement potentiel : ") + d);
                bool possible = true;
                // An outside swimmer may give up his swim freely. A relay member must keep at
                // least one: with two individual swims he can lose one, with a single swim he is
                // refused, or the exchange would only move the gap to him.
                if (!equipe->isMembreRelais(numecOf(nage)))
                    appendFeedback(FFeedbacks,
                                   QStringLiteral("               + remplacement réussi (hors-relais) : ") + d);
                else if (equipe->countIndividuel(numecOf(nage)) >= 2)
                    appendFeedback(FFeedbacks,
                                   QStringLiteral("               + remplacement réussi (dans relais) : ") + d);
                else {
                    possible = false;
                    appendFeedback(
                        FFeedbacks,
                        QStringLiteral(
                            "               ! remplacement impossible (dans relais, 1 seule nage individuelle) : ") +
                            d);
                }
                if (!possible || remplace)
                    continue;
                // Ends the outer loop and turns the remaining candidates into log lines, so one
                // call attempts at most one exchange.
                remplace = true;
                if (equipe->removeIndividuel(nage, FFeedbacks) && equipe->dispatchInscription(*c, FFeedbacks))
                    equipe->addMembreIndividuel(*c);
            }
        }
    }

    // Adds one swim of the stroke by a swimmer outside the relays, who may already be in the team
    // through another swim. The limit of eight is not tested here; a team grown too large is
    // stopped by the next check in verifier.
    bool ajouterExterne(eNatationNage n)
    {
        // A reference to the team's own list, so its size can be compared before and after the
        // dispatch.
        QVector<TInscription *> &liste = equipe->nage(n);
        for (int i = 0; i < FPool.count(); ++i) {
            TInscription &e = *FPool.object(i);
            if (nageOf(FElite, e) != n || equipe->isMembreRelais(numecOf(e)))
                continue;
            const int avant = int(liste.size());
            // an entry already in the list is not a new swimmer
            if (equipe->dispatchInscription(e, FFeedbacks) && liste.size() > avant) {
                equipe->addMembreIndividuel(e);
                appendFeedback(FFeedbacks, QStringLiteral("+++ Ajout dans l'équipe, un membre externe : ") +
                                               e.getEleveDescription() + QStringLiteral(" : ") +
                                               e.data.epreuve.libelle);
                return true;
            }
        }
        return false;
    }
};

} // namespace

// Builds one team for the sub-championship from the two relays. On success the association owns
// the team and its members' entries leave the pool; on failure the pool keeps its entries, the
// unfinished team is dropped and refusEquipe says why.
bool TNatationEquipeAuto_Association::createEquipe(TNatationEquipeAutoPool &pool, int nSousChampionnat,
                                                   TNatationEquipeAuto_Association_Relais &r4N,
                                                   TNatationEquipeAuto_Association_Relais &rNL,
                                                   const rNatationEquipeRegles &regles, QStringList *feedbacks)
{
    TComposition composition(pool, regles, feedbacks);
    composition.membresRelais(*this, r4N, rNL);
    composition.meilleuresCotationsRelais();
    composition.nagesManquantes();
    composition.completerNages();
    composition.membresRelaisSansNage();
    if (!composition.verifier()) {
        // what the check found, without its own words around them
        static const QString marque = QStringLiteral("-> Configuration de l'équipe : ");
        QStringList manques;
        // Keeps what follows the marker: "... -> Configuration de l'équipe : X" gives "X". Lines
        // without the marker are left out.
        for (const QString &line : std::as_const(composition.refus))
            if (const qsizetype at = line.indexOf(marque); at >= 0)
                manques << line.mid(at + marque.size()).trimmed();
        manques.removeDuplicates();
        // The three texts go in through one arg call, so a percent sign followed by a digit in a
        // relay's name is not taken for a placeholder.
        refusEquipe = QStringLiteral("les relais « %1 » et « %2 » ne complètent pas une équipe (%3)")
                          .arg(r4N.nom, rNL.nom, manques.join(QStringLiteral(" ; ")));
        return false;
    }

    TNatationCheckEquipe &equipe = *composition.equipe;
    equipe.sous_championnat = nSousChampionnat;
    appendFeedback(feedbacks, QStringLiteral("Ajout d'une équipe à l'association : ss championat : ") +
                                  QString::number(nSousChampionnat));
    // the members leave the pool with all their entries, used or not
    for (int i = pool.count() - 1; i >= 0; --i) {
        // Still read after removeAt below, as is the identifier that refers into it: removal from
        // the pool must not destroy the entry.
        TInscription &e = *pool.object(i);
        const QString &numec = numecOf(e);
        if (!equipe.isMembreRelais(numec) && !equipe.isMembreIndividuel(numec))
            continue;
        pool.removeAt(i);
        rEleve &eleve = e.data.eleve;
        // A swimmer usually has several entries in the pool; the first test keeps him from being
        // listed again for each of them.
        if (!eleves_m2_dans_equipes.contains(numec) &&
            haveEleveSpecificCategorie(numec, eleve.categories, QStringLiteral("M2"))) {
            eleves_m2_dans_equipes << numec;
            appendFeedback(feedbacks, QStringLiteral("M2 : ajout eleve dans liste ") + e.getEleveDescription());
        }
    }
    // Ownership passes to the association here, once nothing more can refuse the team.
    equipes.push_back(std::move(composition.equipe));
    return true;
}
