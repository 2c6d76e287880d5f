// The team challenges of one family: formed teams, then automatic teams per
// association, each built from the best available entries under the limits
// of the family, kept when valid, keyed and placed.

#include "sports/athletics_indoor/rules/rgAthleIndoorResultat.h"

#include "core/uConstantes.h"
#include "core/uDebugLog.h"
#include "core/uSession.h"
#include "core/uSortKey.h"
#include "model/uChampionnats.h"
#include "sports/athletics/rules/rgAthlePleinAir.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTextStream>
#include <QVarLengthArray>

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

bool flagOf(const TParticipant &p, eAthleIndoorChallenge famille)
{
    return famille == aic_Sauts ? p.challenge.saut : famille == aic_Lancers ? p.challenge.lancer : p.challenge.course;
}

// Where a number is given to each text met, in the order met.
int numeroTexte(QHash<QString, int> &numeros, const QString &texte)
{
    auto it = numeros.constFind(texte);
    if (it == numeros.cend())
        it = numeros.insert(texte, int(numeros.size()));
    return *it;
}

int sautOf(const QString &sEpreuve)
{
    return TRgAthleIndoor::is_TripleSaut(sEpreuve) ? 1
           : TRgAthleIndoor::is_Longueur(sEpreuve) ? 2
           : TRgAthleIndoor::is_Hauteur(sEpreuve)  ? 3
           : TRgAthleIndoor::is_Perche(sEpreuve)   ? 4
                                                   : 0;
}

// One entry of the family and what the teams read of it, found once: the
// branches are built again and again on the same entries.
struct TEntree {
    TParticipant *p;
    int rang; // in challenge-key order
    TRgAthleIndoorEntreeLue lue;
};
using TEntrees = std::vector<const TEntree *>;

// What one family's computation shares: its entries, each student's entries, the counts and the trace.
struct TContexte {
    TContexte(const TRgAthleIndoorFamilleLue &l, eAthleIndoorChallenge f, int max, int pourCalcul, TTrace &t)
        : lues(l), famille(f), nMax(max), nPourCalcul(pourCalcul), trace(t)
    {
    }

    const TRgAthleIndoorFamilleLue &lues;
    eAthleIndoorChallenge famille;
    bool bFormee = false; // a registered team's branch, not an association's
    int nMax, nPourCalcul;
    TTrace &trace;
    std::vector<TEntree> entrees;  // by rank
    std::vector<char> disponibles; // by rank, the family's flag of each entry
    std::vector<int> premiere;     // by student, its first entry
    std::vector<int> suivante;     // by rank, the student's next entry, or -1
    std::vector<unsigned> vus;     // by student, the mark of the last set that held it
    unsigned marque = 0;

    // Puts the entries in challenge-key order, equal keys in list order, from
    // what was read of them: the large records are not read again.
    void ordonner(TRgAthleIndoorParticipantsList &participants)
    {
        const size_t n = participants.size();
        TRgAthleIndoorParticipantsList tries;
        tries.reserve(n);
        entrees.reserve(n);
        disponibles.reserve(n);
        suivante.assign(n, -1);
        premiere.assign(size_t(lues.nbEleves()), -1);
        std::vector<int> derniere(size_t(lues.nbEleves()), -1);
        for (const size_t i : lues.cles().stableOrder()) {
            const int rang = int(entrees.size());
            const TEntree e{participants[i].get(), rang, lues.entree(i)};
            const size_t eleve = size_t(e.lue.eleve);
            (derniere[eleve] < 0 ? premiere[eleve] : suivante[size_t(derniere[eleve])]) = rang;
            derniere[eleve] = rang;
            disponibles.push_back(e.lue.disponible ? 1 : 0);
            entrees.push_back(e);
            tries.push_back(std::move(participants[i]));
        }
        participants = std::move(tries);
        vus.assign(premiere.size(), 0);
    }

    bool disponible(const TEntree &e) const { return disponibles[size_t(e.rang)] != 0; }
    // Taking a student takes every entry of it in the family.
    void prendre(const TEntree &e)
    {
        for (int i = premiere[size_t(e.lue.eleve)]; i >= 0; i = suivante[size_t(i)]) {
            disponibles[size_t(i)] = 0;
            flag(*entrees[size_t(i)].p, famille) = false;
        }
    }
    // A new set of students, empty, without clearing the marks of the last.
    void nouveauxEleves() { ++marque; }
    // False when the student is already in the set.
    bool voir(const TEntree &e)
    {
        unsigned &m = vus[size_t(e.lue.eleve)];
        if (m == marque)
            return false;
        m = marque;
        return true;
    }
    bool vu(const TEntree &e) const { return vus[size_t(e.lue.eleve)] == marque; }
};

struct TBranche {
    TEntrees membres_equipe, membres_calculs;
};

// The candidates of one association or registered team, by group, in challenge-key order.
struct TGroupes {
    std::array<TEntrees, 5> groupe; // I to V

    TEntrees disponibles(const TContexte &c, int g) const
    {
        TEntrees l;
        for (const TEntree *e : groupe[size_t(g)])
            if (c.disponible(*e))
                l.push_back(e);
        return l;
    }
};

// Merges lists already in key order into one in key order.
TEntrees ordreCle(TEntrees l)
{
    std::stable_sort(l.begin(), l.end(), [](const TEntree *a, const TEntree *b) { return a->rang < b->rang; });
    return l;
}

// The candidates of a branch and, for a formed team, the whole team list.
void candidats(TContexte &c, const TGroupes &g, TEntrees &liste, TEntrees &equipe)
{
    switch (c.famille) {
    case aic_Courses: {
        static const char *const titres[] = {"GROUPE I", "GROUPE II", "GROUPE III"};
        for (int n = 0; n < 3; ++n) {
            c.trace(QLatin1String(titres[n]));
            const TEntrees l = g.disponibles(c, n);
            for (const TEntree *e : l)
                c.trace(QStringLiteral("       + "), *e->p);
            for (size_t i = 0; i < l.size() && i < NB_CANDIDATS_PAR_GROUPE_COURSE; ++i) {
                c.trace(QString(), *l[i]->p);
                liste.push_back(l[i]);
            }
            if (c.bFormee)
                equipe.insert(equipe.end(), l.begin(), l.end());
        }
        liste = ordreCle(std::move(liste));
        equipe = ordreCle(std::move(equipe));
        break;
    }
    case aic_Sauts: {
        c.trace(QStringLiteral("GROUPE IV - Saut"));
        std::vector<int> parEpreuve(size_t(c.lues.nbEpreuves()), 0);
        for (const TEntree *e : g.disponibles(c, aig_Groupe_4)) {
            int &n = parEpreuve[size_t(e->lue.epreuve)];
            if (n < NB_MAX_PAR_GROUPE) {
                ++n;
                c.trace(QString(), *e->p);
                liste.push_back(e);
            }
            if (c.bFormee)
                equipe.push_back(e);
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
TBranche brancheAuto(TContexte &c, const TEntrees &liste)
{
    TBranche b;
    const size_t nb = std::min(liste.size(), size_t(std::max(c.nMax, 0)));
    c.nouveauxEleves();
    std::array<int, 3> parGroupe{};
    for (size_t i = 0; i < liste.size() && b.membres_equipe.size() < nb; ++i) {
        const TEntree *e = liste[i];
        if (c.vu(*e)) {
            if (c.famille == aic_Courses)
                c.trace(QStringLiteral("NON retenu car meilleure performance dans une autre compet/epreuve : "), *e->p);
            continue;
        }
        if (c.famille == aic_Courses) {
            const int g = e->lue.groupe;
            if (g >= 0 && g < 3 && ++parGroupe[size_t(g)] > NB_MAX_PAR_GROUPE) {
                c.trace(QStringLiteral("NON retenu car trop de monde dans ce groupe : "), *e->p);
                continue;
            }
            c.trace(QStringLiteral("canAddParticipant : "), *e->p);
        }
        c.voir(*e);
        c.prendre(*e);
        if (int(b.membres_calculs.size()) < c.nPourCalcul)
            b.membres_calculs.push_back(e);
        b.membres_equipe.push_back(e);
    }
    return b;
}

// A registered team: its best entries count, all of them are members.
TBranche brancheFormee(TContexte &c, const TEntrees &liste, const TEntrees &equipe)
{
    TBranche b;
    const size_t nb = std::min(liste.size(), size_t(std::max(c.nPourCalcul, 0)));
    c.nouveauxEleves();
    for (size_t i = 0; i < nb; ++i) {
        const TEntree *e = liste[i];
        if (!c.voir(*e))
            continue;
        c.prendre(*e);
        b.membres_calculs.push_back(e);
    }
    for (const TEntree *e : equipe) {
        b.membres_equipe.push_back(e);
        c.prendre(*e);
    }
    return b;
}

bool isValide(TContexte &c, const TBranche &b)
{
    if (int(b.membres_equipe.size()) > c.nMax || int(b.membres_calculs.size()) < c.nPourCalcul)
        return false;
    c.nouveauxEleves();
    std::array<int, 3> parGroupe{};
    std::array<int, 5> parSaut{};
    for (const TEntree *m : b.membres_equipe) {
        if (!c.voir(*m))
            return false;
        if (c.famille == aic_Courses) {
            const int g = m->lue.groupe;
            if (g >= 0 && g < 3 && ++parGroupe[size_t(g)] > NB_MAX_PAR_GROUPE)
                return false;
        } else if (c.famille == aic_Sauts) {
            const int saut = c.lues.saut(m->lue.epreuve);
            if (saut > 0 && ++parSaut[size_t(saut)] > NB_MAX_PAR_GROUPE)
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
    for (const TEntree *m : b.membres_equipe) {
        m->p->type_resultat = etr_Equipe;
        t->membres_equipe.push_back(m->p);
    }
    for (const TEntree *m : b.membres_calculs) {
        m->p->type_resultat = etr_Equipe;
        t->membres_calcul.push_back(m->p);
        t->points_2 += m->lue.points;
    }
    t->points_2 += athleChallengeBonus(t->equipe.id, t->equipe.bonus, t->equipe.automatique);
    if (isValide(c, b)) {
        if (t->equipe.automatique)
            ++numero_equipe_auto;
        construites.push_back(std::move(t));
    } else if (t->equipe.automatique) {
        // nobody of a dropped team counts as a team member
        for (const TEntree *m : b.membres_equipe)
            m->p->type_resultat = etr_Individuel;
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
            t->identifiant = t->getIdentifiantSort();
            cles.add(t->identifiant);
            classees.push_back(std::move(t));
        }
    // in name order; teams equal all through share the place (the next one skipped): a name decides nothing
    QString rangPrecedent;
    int place = 0;
    for (const size_t i : cles.stableOrder()) {
        auto &t = classees[i];
        const QString rang = t->getIdentifiantRang();
        if (resultats.empty() || rang != rangPrecedent)
            place = int(resultats.size()) + 1;
        rangPrecedent = rang;
        t->place = place;
        resultats.push_back(std::move(t));
    }
}

} // namespace

void TRgAthleIndoorFamilleLue::reserve(size_t n)
{
    FCles.reserve(n);
    FEntrees.reserve(n);
}

void TRgAthleIndoorFamilleLue::add(const TRgAthleIndoorResultatParticipant &p)
{
    TRgAthleIndoorEntreeLue e;
    e.epreuve = numeroTexte(FEpreuves, p.competition.epreuve.libelle);
    // what depends on the event alone, worked out once per event
    if (size_t(e.epreuve) == FSauts.size()) {
        FSauts.push_back(FFamille == aic_Sauts ? sautOf(p.competition.epreuve.libelle) : 0);
        FDescendantes.push_back(athleChallengeEpreuveDescendante(p.competition.epreuve.libelle));
    }
    FTexte.resize(0);
    p.appendIdentifiantChallenge(FTexte, FDescendantes[size_t(e.epreuve)], true);
    FCles.add(FTexte);
    e.eleve = numeroTexte(FEleves, p.participant.numec);
    e.groupe = int(athleIndoorGroupeStrToEnum(p.competition.groupes));
    e.association = numeroTexte(FAssociations, p.participant.association.numec);
    e.equipe = p.participant.equipe.id;
    e.points = p.tours.challenge.points;
    e.disponible = flagOf(p, FFamille);
    FEntrees.push_back(e);
}

QString athleIndoorChallengesTraceFileName(eAthleIndoorChallenge eTypeChallenge)
{
    const char *nom = eTypeChallenge == aic_Sauts ? "saut" : eTypeChallenge == aic_Lancers ? "lancer" : "course";
    return QStringLiteral("challenges_") + QLatin1String(nom) + QStringLiteral(".txt");
}

QVector<int> TRgAthleIndoorResultatChallenge::pointsDepartage() const
{
    QVector<int> points;
    points.reserve(qsizetype(membres_calcul.size()));
    for (const TRgAthleIndoorResultatParticipant *m : membres_calcul)
        points.push_back(m->tours.challenge.points);
    std::sort(points.begin(), points.end());
    return points;
}

QString TRgAthleIndoorResultatChallenge::getIdentifiantRang() const
{
    // made for every team several times (places, trophy): written into one text
    QVarLengthArray<int, 8> points;
    for (const TRgAthleIndoorResultatParticipant *m : membres_calcul)
        points.push_back(m->tours.challenge.points);
    std::sort(points.begin(), points.end(), std::greater<>());
    QString key;
    key.reserve(24 + equipe.nom.size());
    if (points_2 <= 0)
        key += QLatin1String("99999");
    else
        athleAppendSortInt(key, 99999 - points_2, 5);
    for (qsizetype n = 5; n >= 1; --n) {
        key += QLatin1Char(';');
        if (n <= points.size())
            athleAppendSortInt(key, 99 - points[n - 1], 2);
        else
            key += QLatin1String("99");
    }
    return key;
}

QString TRgAthleIndoorResultatChallenge::getIdentifiantSort() const
{
    return getIdentifiantRang() + QLatin1Char(';') + equipe.nom;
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
                                            bool bLogs, int &numero_equipe_auto, const TRgAthleIndoorFamilleLue *lues)
{
    TRgAthleIndoorFamilleLue lusIci(eTypeChallenge);
    if (!lues) {
        lusIci.reserve(participants.size());
        for (const auto &p : participants)
            lusIci.add(*p);
        lues = &lusIci;
    }
    Q_ASSERT(lues->size() == participants.size());
    TTrace trace(bLogs, eTypeChallenge);
    TContexte c(*lues, eTypeChallenge, nNbParticipantsMaxParEquipe, nNbParticipantsParEquipePourCalcul, trace);
    c.ordonner(participants);
    std::vector<TEntrees> parAssociation(size_t(lues->nbAssociations()));
    QHash<int, TEntrees> parEquipe;
    for (const TEntree &e : c.entrees) {
        parAssociation[size_t(e.lue.association)].push_back(&e);
        if (e.lue.equipe > 0)
            parEquipe[e.lue.equipe].push_back(&e);
    }
    const auto groupes = [&](const TEntrees &l) {
        TGroupes g;
        for (const TEntree *e : l)
            if (c.disponible(*e))
                g.groupe[size_t(e->lue.groupe)].push_back(e);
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
            const TEntree *dernier = nullptr;
            for (const TEntree *m : *it)
                if (c.disponible(*m))
                    dernier = m;
            TEntrees liste, equipe;
            candidats(c, g, liste, equipe);
            if (liste.empty())
                continue;
            if (eTypeChallenge == aic_Courses)
                trace(QStringLiteral("BRANCHE"));
            const TBranche b = brancheFormee(c, liste, equipe);
            creerEquipe(c, b, {e.get(), associationOf(*dernier->p)}, sTypeEquipe, numero_equipe_auto, construites);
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
            const int nAssociation = lues->association(a->numec);
            if (nAssociation < 0)
                continue;
            const TEntrees &entrees = parAssociation[size_t(nAssociation)];
            for (;;) {
                const TGroupes g = groupes(entrees);
                TEntrees liste, equipe;
                candidats(c, g, liste, equipe);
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
