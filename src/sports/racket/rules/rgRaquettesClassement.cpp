// The pool ranking: wins, set difference, point difference, then the
// priority set by hand; computed in memory, only the priorities are stored.
#include "core/uTools.h"
#include "sports/racket/rules/rgRaquettesPoules.h"
#include "sports/racket/rules/uInscriptionsExpertRaquettes.h"

#include <QHash>

namespace {

// Left-filled to the width; a negative number is written whole.
QString nombre(int n, int width)
{
    return n < 0 ? QString::number(n) : leadPrefixeIntChar(n, width);
}

} // namespace

QString TRaquettesManagerPouleMatchClassement::getClassementDifferenceIdentifiant(int nGagnes, int nPerdus)
{
    const int d = nGagnes - nPerdus;
    return d >= 0 ? QStringLiteral("0P") + nombre(9999 - d, 4) : QStringLiteral("1N") + nombre(-d, 4);
}

QString TRaquettesManagerPouleMatchClassement::getClassementIdentifiant() const
{
    const auto &p = data.points;
    const auto &s = data.sets;
    return QStringLiteral("SORT{VICTOIRES:") + nombre(9999 - victoires, 4) + QStringLiteral(";DIFF_SETS:") +
           getClassementDifferenceIdentifiant(s.gagnes, s.perdus) + QStringLiteral("DIFF_PTS:") +
           getClassementDifferenceIdentifiant(p.gagnes, p.perdus) + QStringLiteral("PRIORITE:") +
           nombre(data.priorite, 4) + QStringLiteral("|ID:") + identifiant + QStringLiteral("}, VALEURS{VICTOIRES:") +
           nombre(victoires, 2) + QStringLiteral(";POINTS:") + nombre(p.gagnes, 4) + QLatin1Char('/') +
           nombre(p.perdus, 4) + QLatin1Char('/') + nombre(p.gagnes - p.perdus, 4) + QStringLiteral(";SETS:") +
           nombre(s.gagnes, 4) + QLatin1Char('/') + nombre(s.perdus, 4) + QLatin1Char('/') +
           nombre(s.gagnes - s.perdus, 4) + QStringLiteral(";}");
}

bool TRaquettesManagerPouleMatchClassement::isSamePrefixeIdentifiant(const QString &sKey1, const QString &sKey2)
{
    return QStringView(sKey1).left(sKey1.indexOf(QLatin1Char('|'))) ==
           QStringView(sKey2).left(sKey2.indexOf(QLatin1Char('|')));
}

void TRaquettesJourneeManager::calculatePoulesMatchsClassement(TInscriptionsExpertRaquettes &tree,
                                                               TInscriptionsExpertJournee &journee)
{
    if (!tree.isJourneeWithPoules(journee))
        return;
    QStringList &feedbacks = tree.feedbacks;
    // rebuilt from the entries, so that matches generated since do not linger
    poules.clear();
    fillRepartitionPoules(journee, feedbacks);
    fillPoulesMatchs(journee, feedbacks);
    feedbacks.clear();
    feedbacks << QStringLiteral("Compétition/Epreuve/Journée : %1/%2/%3")
                     .arg(journee.data.competition)
                     .arg(journee.data.epreuve)
                     .arg(journee.data.numero);
    QHash<QString, int> priorites;
    for (const TInscription *i : std::as_const(journee.inscriptions))
        if (!priorites.contains(i->data.eleve.numec_eleve))
            priorites.insert(i->data.eleve.numec_eleve, i->data.raquettes.poule.classement.priorite);
    const auto n = [](int v) { return QString::number(v); };
    const auto paire = [&](const QString &label, int a, int b) {
        feedbacks << label + n(a) + QStringLiteral(" / ") + n(b);
    };
    for (const auto &p : poules) {
        feedbacks << QStringLiteral("Poule ") + n(p->numero);
        std::map<QString, std::unique_ptr<TRaquettesManagerPouleMatchClassement>, TRaquettesKeyLess> travail;
        for (const auto &m : p->matchs) {
            feedbacks << QStringLiteral("   Match ") + n(m->numero) + QStringLiteral(" : ") + m->p1.description +
                             QStringLiteral(" (") + m->p1.identifiant + QStringLiteral(") / ") + m->p2.description +
                             QStringLiteral(" (") + m->p2.identifiant + QLatin1Char(')');
            const recGetPouleMatchPoints r = getPouleMatchPoints(m->p1.sets, m->p2.sets);
            feedbacks << QStringLiteral("   Points");
            paire(QStringLiteral("     Gagnes     "), r.p1.points.gagnes, r.p2.points.gagnes);
            paire(QStringLiteral("     Perdus     "), r.p1.points.perdus, r.p2.points.perdus);
            paire(QStringLiteral("     Différence "), r.p1.points.gagnes - r.p1.points.perdus,
                  r.p2.points.gagnes - r.p2.points.perdus);
            feedbacks << QStringLiteral("   Sets");
            paire(QStringLiteral("     Gagnes     "), r.p1.sets.gagnes, r.p2.sets.gagnes);
            paire(QStringLiteral("     Perdus     "), r.p1.sets.perdus, r.p2.sets.perdus);
            paire(QStringLiteral("     Différence "), r.p1.sets.gagnes - r.p1.sets.perdus,
                  r.p2.sets.gagnes - r.p2.sets.perdus);
            const int v1 = recPouleMatchClassement_isVictoire(r.p1);
            const int v2 = recPouleMatchClassement_isVictoire(r.p2);
            paire(QStringLiteral("   Victoire     "), v1, v2);
            for (const auto &[cote, compte, victoire] :
                 {std::tuple{&m->p1, &r.p1, v1}, std::tuple{&m->p2, &r.p2, v2}}) {
                auto &record = travail[cote->identifiant];
                if (!record) {
                    record = std::make_unique<TRaquettesManagerPouleMatchClassement>();
                    record->identifiant = cote->identifiant;
                    record->data.priorite = priorites.value(cote->identifiant, 0);
                }
                record->data.points.gagnes += compte->points.gagnes;
                record->data.points.perdus += compte->points.perdus;
                record->data.sets.gagnes += compte->sets.gagnes;
                record->data.sets.perdus += compte->sets.perdus;
                record->victoires += victoire;
            }
        }
        p->classement.clear();
        for (auto &[id, record] : travail) {
            const QString key = record->getClassementIdentifiant();
            p->classement.emplace(key, std::move(record));
        }
        feedbacks << QStringLiteral("   Classement :");
        int position = 0;
        for (const auto &[key, record] : p->classement)
            feedbacks << QStringLiteral("   ") + key + QStringLiteral(" : C") + n(++position);
    }
}

TRaquettesManagerPouleMatchClassement *TRaquettesJourneeManager::getPouleClassementData(const rInscription &inscription)
{
    const TRaquettesManagerPoule *poule = findPoule(inscription.raquettes.poule.numero);
    if (!poule)
        return nullptr;
    int rang = 0;
    const QString *precedente = nullptr;
    for (const auto &[key, record] : poule->classement) {
        if (!precedente || !TRaquettesManagerPouleMatchClassement::isSamePrefixeIdentifiant(*precedente, key))
            ++rang;
        precedente = &key;
        if (record->identifiant == inscription.eleve.numec_eleve) {
            record->data.classement = rang;
            return record.get();
        }
    }
    return nullptr;
}

int TRaquettesJourneeManager::getPouleClassement(const rInscription &inscription)
{
    const TRaquettesManagerPouleMatchClassement *r = getPouleClassementData(inscription);
    return r ? r->data.classement : 0;
}
