// The team challenges of one family: formed teams, then automatic teams per
// association, each built from the best available entries under the limits
// of the family, kept when valid, keyed and placed.

#include "sports/athletics_indoor/rules/rgAthleIndoorResultat.h"

#include "core/uConstantes.h"
#include "core/uDebugLog.h"
#include "core/uSession.h"
#include "core/uSortKey.h"
#include "model/uChampionnats.h"
#include "rules/rgAthlePleinAir.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QTextStream>

#include <algorithm>
#include <array>

namespace {

using TParticipant = TRgAthleIndoorResultatParticipant;
using TChallenge = TRgAthleIndoorResultatChallenge;

constexpr int NB_CANDIDATS_PAR_GROUPE_COURSE = 8;
constexpr int NB_MAX_PAR_GROUPE = 4; // per run group, per jump event

// The family's trace file, written only in debug mode; a failed write leaves one log line.
class TTrace {
public:
    TTrace(bool bLogs, eAthleIndoorChallenge famille)
    {
        if (!bLogs)
            return;
        FFile.setFileName(QDir(GetCommonAppDataDirectoryLogs()).filePath(athleIndoorChallengesTraceFileName(famille)));
        if (FFile.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            FStream.setDevice(&FFile);
        else
            logIgnoredError(QStringLiteral("Challenges athlétisme en salle"),
                            QStringLiteral("calcul sans le fichier de trace ") + FFile.fileName() +
                                QStringLiteral(" : ") + FFile.errorString());
    }
    bool enabled() const { return FStream.device() != nullptr; }
    void operator()(const QString &line)
    {
        if (enabled())
            FStream << line << '\n';
    }
    // An entry's line, made only when it is written.
    void operator()(const QString &prefixe, const TRgAthleIndoorResultatParticipant &p)
    {
        if (enabled())
            FStream << prefixe << p.getText() << '\n';
    }

private:
    QFile FFile;
    QTextStream FStream;
};

bool &flag(TParticipant &p, eAthleIndoorChallenge famille)
{
    return famille == aic_Sauts ? p.challenge.saut : famille == aic_Lancers ? p.challenge.lancer : p.challenge.course;
}

// What one family's computation shares: its entries by student, the counts and the trace.
struct TContexte {
    eAthleIndoorChallenge famille;
    bool bFormee; // a registered team's branch, not an association's
    int nMax, nPourCalcul;
    QHash<QString, std::vector<TParticipant *>> parEleve;
    TTrace &trace;

    bool disponible(TParticipant &p) const { return flag(p, famille); }
    // Taking a student takes every entry of it in the family.
    void prendre(const TParticipant &p)
    {
        const auto it = parEleve.constFind(p.participant.numec);
        if (it != parEleve.cend())
            for (TParticipant *e : *it)
                flag(*e, famille) = false;
    }
};

struct TBranche {
    std::vector<TParticipant *> membres_equipe, membres_calculs;
};

// The candidates of one association or registered team, by group, in challenge-key order.
struct TGroupes {
    std::array<std::vector<TParticipant *>, 5> groupe; // I to V

    std::vector<TParticipant *> disponibles(const TContexte &c, int g) const
    {
        std::vector<TParticipant *> l;
        for (TParticipant *p : groupe[size_t(g)])
            if (c.disponible(*p))
                l.push_back(p);
        return l;
    }
};

int groupeOf(const TParticipant &p)
{
    return int(athleIndoorGroupeStrToEnum(p.competition.groupes));
}

// Merges lists already in key order into one in key order.
std::vector<TParticipant *> ordreCle(std::vector<TParticipant *> l, const QHash<const TParticipant *, int> &rang)
{
    // each rank read once, not at every comparison
    std::vector<std::pair<int, TParticipant *>> rangs;
    rangs.reserve(l.size());
    for (TParticipant *p : l)
        rangs.emplace_back(rang.value(p), p);
    std::stable_sort(rangs.begin(), rangs.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (size_t i = 0; i < l.size(); ++i)
        l[i] = rangs[i].second;
    return l;
}

// The candidates of a branch and, for a formed team, the whole team list.
void candidats(TContexte &c, const TGroupes &g, const QHash<const TParticipant *, int> &rang,
               std::vector<TParticipant *> &liste, std::vector<TParticipant *> &equipe)
{
    switch (c.famille) {
    case aic_Courses: {
        static const char *const titres[] = {"GROUPE I", "GROUPE II", "GROUPE III"};
        for (int n = 0; n < 3; ++n) {
            c.trace(QLatin1String(titres[n]));
            const std::vector<TParticipant *> l = g.disponibles(c, n);
            for (TParticipant *p : l)
                c.trace(QStringLiteral("       + "), *p);
            for (size_t i = 0; i < l.size() && i < NB_CANDIDATS_PAR_GROUPE_COURSE; ++i) {
                c.trace(QString(), *l[i]);
                liste.push_back(l[i]);
            }
            if (c.bFormee)
                equipe.insert(equipe.end(), l.begin(), l.end());
        }
        liste = ordreCle(std::move(liste), rang);
        equipe = ordreCle(std::move(equipe), rang);
        break;
    }
    case aic_Sauts: {
        c.trace(QStringLiteral("GROUPE IV - Saut"));
        QHash<QString, int> parEpreuve;
        for (TParticipant *p : g.disponibles(c, aig_Groupe_4)) {
            int &n = parEpreuve[p->competition.epreuve.libelle];
            if (n < NB_MAX_PAR_GROUPE) {
                ++n;
                c.trace(QString(), *p);
                liste.push_back(p);
            }
            if (c.bFormee)
                equipe.push_back(p);
        }
        break;
    }
    case aic_Lancers:
        liste = g.disponibles(c, aig_Groupe_5);
        if (c.bFormee)
            equipe = liste;
        break;
    }
}

// Automatic teams: the best candidates within the limits, each student once.
TBranche brancheAuto(TContexte &c, const std::vector<TParticipant *> &liste)
{
    TBranche b;
    const size_t nb = std::min(liste.size(), size_t(std::max(c.nMax, 0)));
    QSet<QString> eleves;
    std::array<int, 3> parGroupe{};
    for (size_t i = 0; i < liste.size() && b.membres_equipe.size() < nb; ++i) {
        TParticipant *p = liste[i];
        if (eleves.contains(p->participant.numec)) {
            if (c.famille == aic_Courses)
                c.trace(QStringLiteral("NON retenu car meilleure performance dans une autre compet/epreuve : "), *p);
            continue;
        }
        if (c.famille == aic_Courses) {
            const int g = groupeOf(*p);
            if (g >= 0 && g < 3 && ++parGroupe[size_t(g)] > NB_MAX_PAR_GROUPE) {
                c.trace(QStringLiteral("NON retenu car trop de monde dans ce groupe : "), *p);
                continue;
            }
            c.trace(QStringLiteral("canAddParticipant : "), *p);
        }
        eleves.insert(p->participant.numec);
        c.prendre(*p);
        if (int(b.membres_calculs.size()) < c.nPourCalcul)
            b.membres_calculs.push_back(p);
        b.membres_equipe.push_back(p);
    }
    return b;
}

// A registered team: its best entries count, all of them are members.
TBranche brancheFormee(TContexte &c, const std::vector<TParticipant *> &liste,
                       const std::vector<TParticipant *> &equipe)
{
    TBranche b;
    const size_t nb = std::min(liste.size(), size_t(std::max(c.nPourCalcul, 0)));
    QSet<QString> eleves;
    for (size_t i = 0; i < nb; ++i) {
        TParticipant *p = liste[i];
        if (eleves.contains(p->participant.numec))
            continue;
        eleves.insert(p->participant.numec);
        c.prendre(*p);
        b.membres_calculs.push_back(p);
    }
    for (TParticipant *p : equipe) {
        b.membres_equipe.push_back(p);
        c.prendre(*p);
    }
    return b;
}

bool isValide(const TContexte &c, const TBranche &b)
{
    if (int(b.membres_equipe.size()) > c.nMax || int(b.membres_calculs.size()) < c.nPourCalcul)
        return false;
    QSet<QString> eleves;
    std::array<int, 3> parGroupe{};
    QHash<int, int> parSaut;
    for (const TParticipant *m : b.membres_equipe) {
        if (eleves.contains(m->participant.numec))
            return false;
        eleves.insert(m->participant.numec);
        if (c.famille == aic_Courses) {
            const int g = groupeOf(*m);
            if (g >= 0 && g < 3 && ++parGroupe[size_t(g)] > NB_MAX_PAR_GROUPE)
                return false;
        } else if (c.famille == aic_Sauts) {
            const QString &e = m->competition.epreuve.libelle;
            const int saut = TRgAthleIndoor::is_TripleSaut(e) ? 1
                             : TRgAthleIndoor::is_Longueur(e) ? 2
                             : TRgAthleIndoor::is_Hauteur(e)  ? 3
                             : TRgAthleIndoor::is_Perche(e)   ? 4
                                                              : 0;
            if (saut > 0 && ++parSaut[saut] > NB_MAX_PAR_GROUPE)
                return false;
        }
    }
    return true;
}

struct TEquipeSource {
    const TRgCommonResultatEquipe *equipe = nullptr; // a registered team, else an association's
    TRgCommonResultatAssociation association;
};

// Adds the team made of the branch to `construites` when valid, or formed.
void creerEquipe(TContexte &c, const TBranche &b, const TEquipeSource &source, const QString &sTypeEquipe,
                 int &numero_equipe_auto, std::vector<std::unique_ptr<TChallenge>> &construites)
{
    auto t = std::make_unique<TChallenge>();
    const bool bFormee =
        source.equipe && source.equipe->id > 0 &&
        (sTypeEquipe == ATHLE_INDOOR_EQUIPE_FORMEE || sTypeEquipe == ATHLE_INDOOR_EQUIPE_FORMEE_ET_AUTO);
    if (bFormee) {
        t->equipe.id = source.equipe->id;
        t->equipe.nom = source.equipe->nom;
        t->equipe.tessor_identifiant = source.equipe->TessorId;
        t->equipe.bonus = source.equipe->bonus;
    } else {
        t->equipe.id = numero_equipe_auto;
        t->equipe.nom = source.association.sigle + QStringLiteral("_A") + QString::number(numero_equipe_auto);
        t->equipe.tessor_identifiant = -9999;
        t->equipe.automatique = true;
    }
    t->equipe.classee = true;
    t->association = {source.association.numec, source.association.nom, source.association.sigle,
                      source.association.ville};
    t->challenge = c.famille;
    for (TParticipant *m : b.membres_equipe) {
        m->type_resultat = etr_Equipe;
        t->membres_equipe.push_back(m);
    }
    for (TParticipant *m : b.membres_calculs) {
        m->type_resultat = etr_Equipe;
        t->membres_calcul.push_back(m);
        t->points_2 += m->tours.challenge.points;
    }
    t->points_2 += athleChallengeBonus(t->equipe.id, t->equipe.bonus, t->equipe.automatique);
    if (isValide(c, b)) {
        if (t->equipe.automatique)
            ++numero_equipe_auto;
        construites.push_back(std::move(t));
    } else if (t->equipe.automatique) {
        // nobody of a dropped team counts as a team member
        for (TParticipant *m : b.membres_equipe)
            m->type_resultat = etr_Individuel;
    } else {
        t->points_2 = TChallenge::POINTS_NON_VALIDE;
        construites.push_back(std::move(t));
    }
}

TRgCommonResultatAssociation associationOf(const TParticipant &p)
{
    const auto &a = p.participant.association;
    return {a.sigle, a.nom, a.numec, a.ville};
}

void trierEtPlacer(const TContexte &c, std::vector<std::unique_ptr<TChallenge>> &construites,
                   TRgAthleIndoorChallengesList &resultats)
{
    std::vector<std::unique_ptr<TChallenge>> classees;
    TSortKeys cles(Qt::CaseInsensitive);
    for (auto &t : construites)
        if (t->points_2 == TChallenge::POINTS_NON_VALIDE || int(t->membres_calcul.size()) >= c.nPourCalcul) {
            cles.add(t->getIdentifiantSort());
            classees.push_back(std::move(t));
        }
    // equal keys keep their building order: both are ranked
    for (const size_t i : cles.stableOrder()) {
        auto &t = classees[i];
        t->identifiant = cles.text(i);
        t->place = int(resultats.size()) + 1;
        resultats.push_back(std::move(t));
    }
}

} // namespace

QString athleIndoorChallengesTraceFileName(eAthleIndoorChallenge eTypeChallenge)
{
    const char *nom = eTypeChallenge == aic_Sauts ? "saut" : eTypeChallenge == aic_Lancers ? "lancer" : "course";
    return QStringLiteral("challenges_") + QLatin1String(nom) + QStringLiteral(".txt");
}

QString TRgAthleIndoorResultatChallenge::getIdentifiantSort() const
{
    QStringList parts;
    parts << (points_2 <= 0 ? QStringLiteral("99999") : athleSortInt(99999 - points_2, 5));
    std::vector<int> points;
    for (const TRgAthleIndoorResultatParticipant *m : membres_calcul)
        points.push_back(m->tours.challenge.points);
    std::stable_sort(points.begin(), points.end(), std::greater<>());
    for (size_t n = 5; n >= 1; --n)
        parts << (n <= points.size() ? athleSortInt(99 - points[n - 1], 2) : QStringLiteral("99"));
    parts << equipe.nom;
    return parts.join(QLatin1Char(';'));
}

bool TRgAthleIndoorResultatChallenge::isMembreCalculs(const TRgAthleIndoorResultatParticipant &p) const
{
    if (points_2 == POINTS_NON_VALIDE)
        return false;
    return std::any_of(membres_calcul.begin(), membres_calcul.end(), [&](const TRgAthleIndoorResultatParticipant *m) {
        return m->participant.numec == p.participant.numec && m->competition.id == p.competition.id &&
               m->competition.epreuve.id == p.competition.epreuve.id;
    });
}

void calculateAthleIndoorResultatsChallenge(TRgAthleIndoorParticipantsList &participants,
                                            TRgAthleIndoorChallengesList &resultats,
                                            const TRgCommonResultatAssociations &associations,
                                            const TRgCommonResultatEquipes &equipes,
                                            eAthleIndoorChallenge eTypeChallenge, const QString &sTypeEquipe,
                                            int nNbParticipantsMaxParEquipe, int nNbParticipantsParEquipePourCalcul,
                                            bool bLogs, int &numero_equipe_auto)
{
    // the candidates' order: the challenge key, equal keys in list order
    {
        TSortKeys cles(Qt::CaseSensitive);
        cles.reserve(participants.size());
        for (const auto &p : participants)
            cles.add(p->getIdentifiantChallenge());
        TRgAthleIndoorParticipantsList tries;
        tries.reserve(participants.size());
        for (const size_t i : cles.stableOrder())
            tries.push_back(std::move(participants[i]));
        participants = std::move(tries);
    }
    TTrace trace(bLogs, eTypeChallenge);
    TContexte c{eTypeChallenge, false, nNbParticipantsMaxParEquipe, nNbParticipantsParEquipePourCalcul, {}, trace};
    QHash<const TParticipant *, int> rang;
    QHash<QString, std::vector<TParticipant *>> parAssociation;
    QHash<int, std::vector<TParticipant *>> parEquipe;
    // sized once: growing them rehashes every entry again
    rang.reserve(qsizetype(participants.size()));
    c.parEleve.reserve(qsizetype(participants.size()));
    parAssociation.reserve(qsizetype(associations.list.size()));
    for (size_t i = 0; i < participants.size(); ++i) {
        TParticipant *p = participants[i].get();
        rang.insert(p, int(i));
        c.parEleve[p->participant.numec].push_back(p);
        parAssociation[p->participant.association.numec].push_back(p);
        if (p->participant.equipe.id > 0)
            parEquipe[p->participant.equipe.id].push_back(p);
    }
    const auto groupes = [&](const std::vector<TParticipant *> &l) {
        TGroupes g;
        for (TParticipant *p : l)
            if (c.disponible(*p))
                g.groupe[size_t(groupeOf(*p))].push_back(p);
        return g;
    };

    std::vector<std::unique_ptr<TChallenge>> construites;
    const bool bFormees =
        sTypeEquipe == ATHLE_INDOOR_EQUIPE_FORMEE || sTypeEquipe == ATHLE_INDOOR_EQUIPE_FORMEE_ET_AUTO;
    const bool bAuto = sTypeEquipe == ATHLE_INDOOR_EQUIPE_AUTO || sTypeEquipe == ATHLE_INDOOR_EQUIPE_FORMEE_ET_AUTO;
    if (bFormees) {
        c.bFormee = true;
        for (const auto &e : equipes.list) {
            trace(QStringLiteral("EQUIPE : ") + e->nom + QLatin1Char('(') + QString::number(e->TessorId) +
                  QStringLiteral(") ***************************************************"));
            const auto it = parEquipe.constFind(e->id);
            if (it == parEquipe.cend())
                continue;
            const TGroupes g = groupes(*it);
            // the team's association is its last available entry's
            const TParticipant *dernier = nullptr;
            for (TParticipant *p : *it)
                if (c.disponible(*p))
                    dernier = p;
            std::vector<TParticipant *> liste, equipe;
            candidats(c, g, rang, liste, equipe);
            if (liste.empty())
                continue;
            if (eTypeChallenge == aic_Courses)
                trace(QStringLiteral("BRANCHE"));
            const TBranche b = brancheFormee(c, liste, equipe);
            creerEquipe(c, b, {e.get(), associationOf(*dernier)}, sTypeEquipe, numero_equipe_auto, construites);
        }
    }
    if (bAuto) {
        c.bFormee = false;
        for (const auto &a : associations.list) {
            trace(QStringLiteral("ASSOCIATIONS : ") + a->nom + QLatin1Char('(') + a->sigle +
                  QStringLiteral(") ***************************************************"));
            // an entry without association makes no automatic team
            if (a->numec.isEmpty())
                continue;
            const auto it = parAssociation.constFind(a->numec);
            if (it == parAssociation.cend())
                continue;
            for (;;) {
                const TGroupes g = groupes(*it);
                std::vector<TParticipant *> liste, equipe;
                candidats(c, g, rang, liste, equipe);
                if (liste.empty())
                    break;
                if (eTypeChallenge == aic_Courses)
                    trace(QStringLiteral("BRANCHE"));
                const TBranche b = brancheAuto(c, liste);
                // a team size of 0 takes nobody: the next branch would be the same
                if (b.membres_equipe.empty())
                    break;
                creerEquipe(c, b, {nullptr, *a}, sTypeEquipe, numero_equipe_auto, construites);
            }
        }
    }
    trierEtPlacer(c, construites, resultats);
}
