/*
 * Reads teams and relays from the database, and regroups entries already in memory by competition
 * and team, by team alone, or by student. A database list is driven by its request, which must be
 * filled before the load because the SQL text and its parameters are both built from it; rows then
 * become items, or for teams go straight to a sink. The in-memory groupings work by
 * find-or-create: the first entry of a group supplies its descriptive fields, and later ones only
 * add to it. Result values come from the function registered for the current championship's sport,
 * so that championship must be set beforehand.
 */
#include "model/uEquipes.h"

#include "core/aCommon.h"
#include "core/aEquipes.h"
#include "core/aRelais.h"
#include "core/uConstantes.h"
#include "core/uSortedStringList.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "model/uKindEquipes.h"

#include <stdexcept>

namespace {

// The sorted list does both jobs, ordering the texts and dropping repeats: "Lyon", "Albi", "Lyon"
// gives "Albi, Lyon". The result can therefore hold fewer texts than there are members.
QString joinSorted(const QStringList &texts)
{
    TSortedStringList<> sorted(TDuplicates::Ignore);
    for (const QString &t : texts)
        sorted.add(t);
    QStringList out;
    for (int i = 0; i < sorted.count(); ++i)
        out << sorted.at(i);
    return getText(out, QStringLiteral(", "), EMPTY_INT_ID);
}

} // namespace

// ---------------------------------------------------------------- teams

void TEquipe::copyRecord(const rEquipe &source, rEquipe &destination)
{
    // Copied field by field: a field added to the record must be added here too, or the
    // destination keeps its former value.
    destination.identifiant = source.identifiant;
    destination.nom = source.nom;
    destination.competition = source.competition;
    destination.membres = source.membres;
    destination.flag_bonus = source.flag_bonus;
    destination.valeur_bonus = source.valeur_bonus;
    destination.sous_championnat = source.sous_championnat;
}

std::unique_ptr<TEquipes> TEquipes::createWithParams(const QString &sStructureNumec, int nChampionnatId)
{
    return TBusinessClass::create<TEquipes>([&](TEquipes &l) {
        l.request.sStructureNumec = sStructureNumec;
        l.request.nChampionnatId = nChampionnatId;
    });
}

void TEquipes::readInto(TBusinessNodeSink *sink, const QString &sStructureNumec, int nChampionnatId)
{
    TBusinessClass::createInto<TEquipes>(sink, [&](TEquipes &l) {
        l.request.sStructureNumec = sStructureNumec;
        l.request.nChampionnatId = nChampionnatId;
        // Set explicitly for the sink path, whereas createWithParams leaves the request's default.
        l.request.bCompetition = false;
    });
}

QString TEquipes::loadSql()
{
    return equipesListSelect(request.sStructureNumec, request.nChampionnatId, request.bCompetition).sql;
}

SqlParams TEquipes::loadSqlParams()
{
    // Must receive the same arguments as loadSql, since the parameters have to match the
    // placeholders of that text.
    return equipesListSelect(request.sStructureNumec, request.nChampionnatId, request.bCompetition).params;
}

// Shared by both ways of loading. False means that the row holds no team, and the record is then
// left untouched.
bool TEquipes::readRecord(const TBusinessDataset &row, rEquipe &d)
{
    // The order must be that of the names below, as each constant is the index of its column's
    // position in FColumns: FColumns[NOM] is where "NOM" stands in the row.
    enum { ID, NOM, COMPETITION_NOM, COMPETITION_ID, FLAG_BONUS, VALEUR_BONUS };
    // Positions are looked up by name on the first row and reused for the following ones. They
    // hold for one result set, which is why load empties them before reading.
    if (FColumns.isEmpty())
        for (const char *name : {"ID", "NOM", "COMPETITION_NOM", "COMPETITION_ID", "FLAG_BONUS", "VALEUR_BONUS"})
            FColumns << row.columnIndex(QLatin1String(name));
    // NULL reads as 0 or as empty
    const auto integer = [&](int c) { return FColumns[c] < 0 ? 0 : row.value(FColumns[c]).toInt(); };
    // An absent column reads as an empty text, and a longer text is cut to 250 characters.
    const auto text = [&](int c) { return FColumns[c] < 0 ? QString() : row.value(FColumns[c]).toString().left(250); };
    if (FColumns[ID] < 0 || row.value(FColumns[ID]).isNull())
        return false;
    d.identifiant = integer(ID);
    d.nom = text(NOM);
    d.competition.nom = text(COMPETITION_NOM);
    d.competition.id = integer(COMPETITION_ID);
    d.flag_bonus = integer(FLAG_BONUS);
    d.valeur_bonus = integer(VALEUR_BONUS);
    // The row carries no sub-championship, so these two are reset rather than left with what a
    // reused record held.
    d.sous_championnat.id = EMPTY_INT_ID;
    d.sous_championnat.nom = EMPTY_VALUE;
    return true;
}

void TEquipes::loading(const TBusinessDataset &row)
{
    auto e = std::make_unique<TEquipe>();
    if (readRecord(row, e->data))
        list.add(std::move(e));
}

// Sends the teams to the sink without keeping them: the list is emptied and stays empty after this
// call.
void TEquipes::load(TBusinessNodeSink *tree)
{
    // Checked before anything changes, so a null sink or one for another record type throws with
    // the list intact.
    auto *sink = dynamic_cast<TBusinessRecordSink<rEquipe> *>(tree);
    if (!sink)
        throw std::invalid_argument("TEquipes : la liste attend des noeuds d'équipes");
    // A refusal here leaves the former list in place and opens no update on the sink.
    if (!canLoad())
        return;
    list.clear();
    FColumns.clear();
    // Opened before the guard exists, so that each endUpdate answers a beginUpdate. The guard is a
    // unique_ptr whose deleter calls endUpdate; it does not free the sink.
    sink->beginUpdate();
    // the block ends also when the read fails
    const std::unique_ptr<TBusinessNodeSink, void (*)(TBusinessNodeSink *)> block(
        tree, [](TBusinessNodeSink *t) { t->endUpdate(); });
    TStreamPass pass;
    pass.protocolHooks = false;
    // A new record for each row, so nothing carries over from the previous one. The lambda holds
    // references to locals and must not be kept beyond this call.
    pass.row = [&](const TBusinessDataset &row) {
        rEquipe e;
        if (readRecord(row, e))
            sink->addNode(e);
    };
    streamRows(pass);
}

// ---------------------------------------------------------------- relays

std::unique_ptr<TRelais> TRelais::createWithParams(const QString &sStructureNumec, int nChampionnatId,
                                                   int nCompetitionId, int nEpreuveId)
{
    return TBusinessClass::create<TRelais>([&](TRelais &l) {
        l.request.sStructureNumec = sStructureNumec;
        l.request.nChampionnatId = nChampionnatId;
        l.request.nCompetitionId = nCompetitionId;
        l.request.nEpreuveId = nEpreuveId;
    });
}

QString TRelais::loadSql()
{
    return relaisListSelect(request.sStructureNumec, request.nChampionnatId, request.nCompetitionId, request.nEpreuveId)
        .sql;
}

SqlParams TRelais::loadSqlParams()
{
    return relaisListSelect(request.sStructureNumec, request.nChampionnatId, request.nCompetitionId, request.nEpreuveId)
        .params;
}

void TRelais::loading(const TBusinessDataset &row)
{
    // A row without an identifier adds no item, so the list can be shorter than the result set.
    if (row.value(QStringLiteral("ID")).isNull())
        return;
    auto r = std::make_unique<TRelai>();
    rRelai &d = r->data;
    d.identifiant = fieldInt(row, QStringLiteral("ID"));
    d.nom = fieldStr(row, QStringLiteral("NOM"), 250);
    d.tessor_identifiant = fieldInt(row, QStringLiteral("TESSOR_RELAIS_ID"));
    d.inscription.structure_numec = fieldStr(row, QStringLiteral("STRUCTURE_NUMEC"), 30);
    d.inscription.championnat_id = fieldInt(row, QStringLiteral("CHAMPIONNAT_ID"));
    d.inscription.competition.id = fieldInt(row, QStringLiteral("COMPETITION_ID"));
    d.inscription.competition.lib = fieldStr(row, QStringLiteral("COMPETITION_NOM"), 250);
    d.inscription.epreuve.id = fieldInt(row, QStringLiteral("EPREUVE_ID"));
    d.inscription.epreuve.lib = fieldStr(row, QStringLiteral("EPREUVE_NOM"), 250);
    d.nb_membres = fieldInt(row, QStringLiteral("NB_MEMBRES"));
    list.add(std::move(r));
}

// ---------------------------------------------------------------- teams of each competition, event and day

bool TCompetitionEquipeFromInscriptions::isSame(const TInscription &inscription) const
{
    // The team alone is compared because the search runs inside one competition, event and day.
    return data.equipe.id == inscription.data.equipe.id;
}

bool TCompetitionEquipesFromInscriptions::isSame(const TInscription &inscription) const
{
    const rInscription &d = inscription.data;
    // The structure is not part of the key: entries of two structures in the same competition,
    // event and day share one group, which shows the numec of the first.
    return data.competition.id == d.competition.id && data.epreuve.id == d.epreuve.id &&
           data.journee.numero == d.journee.numero;
}

// Creates the team when it is missing, so a call is not a mere lookup. The pointer stays valid as
// more teams are added, since the container holds owning pointers and the team itself does not
// move.
TCompetitionEquipeFromInscriptions *TCompetitionEquipesFromInscriptions::getEquipe(const TInscription &inscription)
{
    for (const auto &e : equipes)
        if (e->isSame(inscription))
            return e.get();
    const rInscription &d = inscription.data;
    auto e = std::make_unique<TCompetitionEquipeFromInscriptions>();
    e->data.equipe.id = d.equipe.id;
    e->data.equipe.nom = d.equipe.nom;
    e->data.equipe.tessor_id = d.equipe.tessor_id;
    e->data.etablissement.numec = d.eleve.etablissement.numec;
    // A sport may have no such function; the place and performances then keep their defaults.
    // Otherwise they are read from the entry that creates the team, and those of its other members
    // are not consulted.
    if (const auto &valeurs = kindEquipes(igCurrentChampionnat.getChampionnatSport()).valeurs) {
        const recEquipeValeurs v = valeurs(d);
        e->data.place = v.place;
        e->data.performance = v.performance;
        e->data.performance_2 = v.performance_2;
    }
    equipes.push_back(std::move(e));
    return equipes.back().get();
}

// Nothing is cleared first: a second call adds to the groups already built.
void TCompetitionsEquipesFromInscriptions::initWith(const TInscriptions &inscriptions)
{
    for (int i = 0; i < inscriptions.count(); ++i) {
        TInscription *inscription = inscriptions.item(i);
        // An identifier of 0 or less means no team, and the test comes first because both lookups
        // create what they do not find. Team 12 with two entries on day 1 and one on day 2 of the
        // same event yields two groups, each with its own team 12, given two members and one.
        if (inscription->data.equipe.id > 0)
            getCompetition(*inscription)->getEquipe(*inscription)->addMembres(inscription);
    }
}

TCompetitionEquipesFromInscriptions *
TCompetitionsEquipesFromInscriptions::getCompetition(const TInscription &inscription)
{
    for (const auto &c : competitions)
        if (c->isSame(inscription))
            return c.get();
    const rInscription &d = inscription.data;
    auto c = std::make_unique<TCompetitionEquipesFromInscriptions>();
    c->data.structure.numec = d.structure.numec;
    c->data.competition.id = d.competition.id;
    c->data.competition.nom = d.competition.libelle;
    c->data.epreuve.id = d.epreuve.id;
    c->data.epreuve.nom = d.epreuve.libelle;
    c->data.journee.numero = d.journee.numero;
    competitions.push_back(std::move(c));
    return competitions.back().get();
}

// ---------------------------------------------------------------- teams of one competition and event

QString getText(const QStringList &list, const QString &sSeparator, int nMaximum)
{
    // This value stands for no limit, so it is tested before being used as a length.
    if (nMaximum == EMPTY_INT_ID)
        return list.join(sSeparator);
    // A negative maximum is raised to 0 and gives an empty text, where mid would take a length of
    // -1 as the whole list. With a, b, c, a maximum of 2 keeps a and b, and 5 keeps all three.
    return list.mid(0, qMax(0, nMaximum)).join(sSeparator);
}

QString TInscriptionsEquipe::getVille() const
{
    QStringList texts;
    for (const auto &m : membres)
        texts << m->etablissement.ville;
    return joinSorted(texts);
}

QString TInscriptionsEquipe::getEtablissement() const
{
    QStringList texts;
    for (const auto &m : membres)
        texts << m->etablissement.nom;
    return joinSorted(texts);
}

// Two members with the same surname and first name show as one, so the names cannot serve to count
// the team.
QString TInscriptionsEquipe::getMembres() const
{
    QStringList texts;
    for (const auto &m : membres)
        texts << m->nom + QStringLiteral(" ") + m->prenom;
    return joinSorted(texts);
}

// Repeats are dropped after the chosen parts are joined, so the flags decide what counts as the
// same: with the town alone, two associations of one town become a single text.
QString TInscriptionsEquipe::getAssociations(bool bSigle, bool bNom, bool bVille) const
{
    QStringList texts;
    for (const auto &m : membres) {
        QStringList parts;
        if (bSigle)
            parts << m->association.sigle;
        if (bNom)
            parts << m->association.nom;
        if (bVille)
            parts << m->association.ville;
        // An empty part keeps its separator: no acronym and the town "Lyon" give " - Lyon".
        texts << parts.join(QStringLiteral(" - "));
    }
    return joinSorted(texts);
}

std::unique_ptr<TInscriptionsEquipes> TInscriptionsEquipes::createWith(const TInscriptions &inscriptions,
                                                                       int nCompetitionId, int nEpreuveId)
{
    auto equipes = std::make_unique<TInscriptionsEquipes>();
    for (int i = 0; i < inscriptions.count(); ++i) {
        const rInscription &d = inscriptions.item(i)->data;
        if (d.equipe.id <= 0)
            continue;
        // Without a competition, the event asked for is ignored and every entry with a team is
        // taken. A team entered in two events is then one item, described by its first entry and
        // holding the members of both.
        if (nCompetitionId == EMPTY_INT_ID || (d.competition.id == nCompetitionId && d.epreuve.id == nEpreuveId))
            equipes->addEquipe(*inscriptions.item(i));
    }
    return equipes;
}

TInscriptionsEquipe *TInscriptionsEquipes::getEquipe(int nEquipeId) const
{
    // Identifiers are looked up as text padded to 8 digits, 42 as "00000042". The position in keys
    // is also the position in list, so the two must grow together and neither may be reordered
    // alone.
    const int i = keys.indexOf(QStringLiteral("%1").arg(nEquipeId, 8, 10, QLatin1Char('0')));
    return i < 0 ? nullptr : list.at(size_t(i)).get();
}

void TInscriptionsEquipes::addEquipe(const TInscription &inscription)
{
    const rInscription &d = inscription.data;
    TInscriptionsEquipe *e = getEquipe(d.equipe.id);
    if (!e) {
        auto n = std::make_unique<TInscriptionsEquipe>();
        n->id = d.equipe.id;
        n->nom = d.equipe.nom;
        n->competition.id = d.competition.id;
        n->competition.nom = d.competition.libelle;
        n->epreuve.id = d.epreuve.id;
        n->epreuve.nom = d.epreuve.libelle;
        n->journee.numero = d.journee.numero;
        n->journee.date = d.journee.debut;
        // The bib number of the first entry stands for the whole team.
        n->dossard = d.common.dossard;
        if (const auto &valeurs = kindEquipes(igCurrentChampionnat.getChampionnatSport()).valeurs) {
            const recEquipeValeurs v = valeurs(d);
            n->ordre_de_passage = v.ordre_de_passage;
            n->performance_reference = v.reference;
            n->performance = v.performance;
            n->performance_2 = v.performance_2;
            n->place = v.place;
            n->etat = v.etat;
            n->exaequo = v.exaequo;
        }
        // Same format as in getEquipe; if they differed, the team would not be found again and
        // each entry would create another.
        keys << QStringLiteral("%1").arg(d.equipe.id, 8, 10, QLatin1Char('0'));
        list.push_back(std::move(n));
        // Taken from the list because the move has left n null.
        e = list.back().get();
    }
    // Added for each entry with no check for repeats: a student with two entries in the team
    // counts as two members. The fields are copied and no pointer to the entry is kept.
    auto m = std::make_unique<TInscriptionsEquipeMembre>();
    m->nom = d.eleve.nom;
    m->prenom = d.eleve.prenom;
    m->etablissement.nom = d.eleve.etablissement.nom;
    m->etablissement.ville = d.eleve.etablissement.ville;
    m->association.sigle = d.eleve.association.sigle;
    m->association.nom = d.eleve.association.nom;
    m->association.ville = d.eleve.association.ville;
    e->membres.push_back(std::move(m));
}

// ---------------------------------------------------------------- entries of each student

QString TRgEleveInscriptions::getEpreuvesText() const
{
    // Unlike the team texts, these keep the order of the entries and any repeats.
    QStringList parts;
    for (const TInscription *i : inscriptions)
        parts << i->data.competition.libelle + QStringLiteral(" - ") + i->data.epreuve.libelle;
    return parts.join(QLatin1Char(';'));
}

bool TRgEleveInscriptions::isSameEleve(const TInscription &inscription) const
{
    return numec == inscription.data.eleve.numec_eleve;
}

void TRgElevesInscriptions::dispatchInscriptions(const TInscriptions &inscriptions)
{
    // Emptied first, so the list can be dispatched again. The students then hold pointers to the
    // entries, which must outlive them or be dispatched anew.
    eleves.clear();
    for (int i = 0; i < inscriptions.count(); ++i) {
        TInscription *inscription = inscriptions.item(i);
        // Tested before getEleve, which creates the student: someone with no active entry does not
        // appear at all.
        if (inscription->data.flag_actif == INSCRIPTION_ETAT_ACTIVE)
            getEleve(*inscription)->inscriptions.append(inscription);
    }
}

TRgEleveInscriptions *TRgElevesInscriptions::getEleve(const TInscription &inscription)
{
    for (const auto &e : eleves)
        if (e->isSameEleve(inscription))
            return e.get();
    const rInscription &d = inscription.data;
    auto e = std::make_unique<TRgEleveInscriptions>();
    e->numec = d.eleve.numec_eleve;
    e->nom = d.eleve.nom;
    e->prenom = d.eleve.prenom;
    // Comes from the student's first active entry; a different number on a later one is not shown.
    e->dossard = QString::number(d.common.dossard);
    e->genre = d.eleve.genre.libelle_court;
    e->association.sigle = d.eleve.association.sigle;
    e->association.nom = d.eleve.association.nom;
    e->association.ville = d.eleve.association.ville;
    e->etablissement.numec = d.eleve.etablissement.numec;
    e->etablissement.nom = d.eleve.etablissement.nom;
    e->etablissement.ville = d.eleve.etablissement.ville;
    eleves.push_back(std::move(e));
    return eleves.back().get();
}
