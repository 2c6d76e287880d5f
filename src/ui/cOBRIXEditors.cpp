/*
 * Reads and writes the cells of the entry lists, each link working directly on the
 * rInscriptionInput record of its node. Single marks only supply a field to the shared mark
 * editor. Cells with two values split the text with partiesSaisies, then lireParties checks each
 * part against its range and builds one message for the first refusal. The text is read twice:
 * isValidValue shows a refusal through accepterParties, then setValue reads again silently and
 * stores the parts.
 */
#include "ui/cOBRIXEditors.h"

#include "core/uDialogService.h"
#include "core/uTools.h"

#include <QRegularExpression>

namespace {

// A group's letter read as its rank ("B" 2); any other text as typed.
QString groupeEnRang(const QString &s)
{
    const int n = groupeStrToInt(s);
    // Only a lone letter is converted. "2" stays "2", and "BC" is passed on as typed, to be
    // refused later as not a number.
    return s.size() == 1 && s.at(0).isLetter() && n > 0 ? QString::number(n) : s;
}

// How a part's form is told: its own words, else its range.
QString formePartie(const TPartieSaisie &p)
{
    return p.forme.isEmpty() ? QStringLiteral("de %1 à %2").arg(p.saisie.minimum).arg(p.saisie.maximum) : p.forme;
}

} // namespace

// ---------------------------------------------------------------- parts of a cell

TSaisieMarque saisieSerie()
{
    return saisieNombre(0, 100);
}

TSaisieMarque saisieCouloir()
{
    return saisieNombre(0, 20);
}

TSaisieMarque saisieOrdreDePassage()
{
    return saisieNombre(0, 999, QStringLiteral("l'ordre de passage"));
}

// Trimming first keeps a leading blank from producing an empty first part. Empty text returns
// early, since split would give one empty string instead of an empty list.
QStringList partiesSaisies(const QString &sTexte)
{
    const QString texte = sTexte.trimmed();
    if (texte.isEmpty())
        return {};
    // The alternative with a sign comes first and takes the blanks around it, so "3 / 5" gives two
    // parts; with the blanks first it would give three. "3//5" does give three, the middle one
    // empty. As "-" separates, "-3" reads as an empty part and 3, not as a negative number.
    static const QRegularExpression separateur(QStringLiteral("\\s*[/;,.:\\-]\\s*|\\s+"));
    return texte.split(separateur);
}

TPartieSaisie partieSerie()
{
    return {QStringLiteral("la série"), saisieSerie()};
}

TPartieSaisie partieCouloir(const QString &sNom)
{
    return {sNom, saisieCouloir()};
}

TPartieSaisie partieOrdreDePassage()
{
    TSaisieMarque s = saisieOrdreDePassage();
    s.epreuve.clear(); // the part is named before its value in the message
    return {QStringLiteral("l'ordre de passage"), s};
}

// textes holds the parts already split and possibly converted, while sTexte is what the message
// quotes. On success the result has exactly one entry per expected part, so valeur(i) is in range
// for each; after a refusal the list is empty and valeur must not be called.
TPartiesLues lireParties(const QString &sTexte, const QStringList &textes, const std::vector<TPartieSaisie> &parties,
                         const QString &sExemple)
{
    TPartiesLues r;
    const QString texte = sTexte.trimmed();
    const auto refuse = [&](const QString &pourquoi) {
        QStringList noms, formes;
        for (const TPartieSaisie &p : parties) {
            noms << p.nom;
            formes << p.nom + QLatin1Char(' ') + formePartie(p);
        }
        // Joins the names as a French list: two give "la série et le couloir", and with three a
        // comma separates the first two.
        const QString et = noms.size() > 1 ? noms.mid(0, noms.size() - 1).join(QStringLiteral(", ")) +
                                                 QStringLiteral(" et ") + noms.last()
                                           : noms.value(0);
        r.refusee = true;
        r.parties.clear();
        // All the texts go into a single arg call, which substitutes them in one pass; with
        // chained calls, a "%2" typed by the user would be taken for a placeholder.
        r.message = QStringLiteral("Valeur refusée : « %1 » %2. Tapez %3, par exemple %4 (%5), ou rien pour effacer.")
                        .arg(texte, pourquoi, et, sExemple, formes.join(QStringLiteral(", ")));
        return r;
    };
    // Too many parts are refused, too few are not: "1 2 3" in a heat and lane cell gives "a 3
    // parties, 2 attendues", while "1" goes on with an empty lane.
    if (textes.size() > qsizetype(parties.size()))
        return refuse(QStringLiteral("a %1 parties, %2 attendues").arg(textes.size()).arg(parties.size()));
    for (size_t i = 0; i < parties.size(); ++i) {
        const TPartieSaisie &p = parties[i];
        // value() returns an empty string past the end of the list, so a missing part is read like
        // an empty one.
        const QString t = textes.value(qsizetype(i)).trimmed();
        TMarqueLue lu = lireSaisieMarque(p.saisie, t);
        if (lu.refusee) {
            // The special wording applies only to text that is not a whole number. For a group,
            // "?" is told it is not a letter, while 30 gets the reason given by the range check.
            const QString pourquoi =
                !p.pasUnNombre.isEmpty() && !TCommonEditIntLink::isIntText(t) ? p.pasUnNombre : lu.pourquoi;
            return refuse(QStringLiteral(": %1 « %2 » %3").arg(p.nom, t, pourquoi));
        }
        r.parties.push_back(lu);
    }
    return r;
}

TPartiesLues lireSerieEt(const QString &sTexte, const TPartieSaisie &seconde)
{
    return lireParties(sTexte, partiesSaisies(sTexte), {partieSerie(), seconde}, QStringLiteral("3/5"));
}

bool accepterParties(const TPartiesLues &lu)
{
    if (lu.refusee)
        ShowSaisieRefusee(lu.message);
    return !lu.refusee;
}

// ---------------------------------------------------------------- common

rInscriptionInput *TInscriptionInputEditLink::record() const
{
    // The node data is cast without a check, so these links belong only on trees whose nodes carry
    // rInscriptionInput. Callers test for null before using the result.
    return TVirtualStringTree::GetNodeData<rInscriptionInput>(FNode);
}

// ---------------------------------------------------------------- single values

rInscriptionInput *TInscriptionInputMarqueEditLink::record() const
{
    return TVirtualStringTree::GetNodeData<rInscriptionInput>(FNode);
}

int TInputPerformanceEditLink::marque()
{
    const rInscriptionInput *r = record();
    return r ? r->tour.performance : 0;
}

void TInputPerformanceEditLink::setMarque(int nValeur)
{
    if (rInscriptionInput *r = record())
        r->tour.performance = nValeur;
}

int TInputPerformance2EditLink::marque()
{
    const rInscriptionInput *r = record();
    return r ? r->tour.performance_2 : 0;
}

void TInputPerformance2EditLink::setMarque(int nValeur)
{
    if (rInscriptionInput *r = record())
        r->tour.performance_2 = nValeur;
}

int TInputPerfReferenceEditLink::marque()
{
    const rInscriptionInput *r = record();
    return r ? r->tour.reference : 0;
}

void TInputPerfReferenceEditLink::setMarque(int nValeur)
{
    if (rInscriptionInput *r = record())
        r->tour.reference = nValeur;
}

int TInputOrdreDePassageEditLink::marque()
{
    const rInscriptionInput *r = record();
    return r ? r->tour.ordre_de_passage : 0;
}

void TInputOrdreDePassageEditLink::setMarque(int nValeur)
{
    if (rInscriptionInput *r = record())
        r->tour.ordre_de_passage = nValeur;
}

QString TInputAnemomentrieEditLink::getValue()
{
    const rInscriptionInput *r = record();
    return r ? r->tour.anemometrie : QString();
}

// isValidValue is not overridden for this cell, so no text is refused and clearing it stores an
// empty string.
void TInputAnemomentrieEditLink::setValue(const QString &value)
{
    if (rInscriptionInput *r = record())
        r->tour.anemometrie = value;
}

// ---------------------------------------------------------------- two parts

QString TInputSerieEtValeurEditLink::getValue()
{
    rInscriptionInput *r = record();
    // serie() and valeur() return references to fields of the record, so the subclass's choice of
    // fields serves both this reading and setValue. A zero is written out: heat 3 without a lane
    // opens as "3/0".
    return r ? convertIntToStr(serie(*r)) + QLatin1Char('/') + convertIntToStr(valeur(*r)) : QString();
}

void TInputSerieEtValeurEditLink::setValue(const QString &value)
{
    rInscriptionInput *r = record();
    const TPartiesLues lu = lireSerieEt(value, partieValeur());
    if (!r || lu.refusee)
        return;
    serie(*r) = lu.valeur(0);
    // The heat is overwritten in all cases, so "/6" sets it to 0. For "3" alone, the second value
    // becomes 0 unless the subclass keeps it.
    if (!lu.parties[1].vide || !gardeValeurSansSecondePartie())
        valeur(*r) = lu.valeur(1);
}

// Opens on the heat alone, so the lane is not visible while editing. With lane 5 stored, typing
// "3" leaves it at 5 and "3/6" changes it to 6.
QString TInputSerieEditLink::getValue()
{
    const rInscriptionInput *r = record();
    return r ? convertIntToStr(r->tour.serie) : QString();
}

// ---------------------------------------------------------------- group and order

TPartiesLues TInputGroupeEtOrdreEditLink::lire(const QString &value)
{
    QStringList textes = partiesSaisies(value);
    // "B12": the group letter then the order
    if (textes.size() == 1 && textes[0].size() > 1)
        textes = {textes[0].left(1), textes[0].mid(1)};
    // Done after the split, because groupeEnRang converts only a lone letter: "B12" becomes "B"
    // and "12", then "2" and "12".
    if (!textes.isEmpty())
        textes[0] = groupeEnRang(textes[0]);
    // The range applies to the rank, since the letter is already converted, while the two texts
    // describe the part to the user as a letter.
    const TPartieSaisie groupe{QStringLiteral("le groupe"), saisieNombre(0, 26), QStringLiteral("de A à Z"),
                               QStringLiteral("n'est pas une lettre de A à Z")};
    return lireParties(value, textes, {groupe, partieOrdreDePassage()}, QStringLiteral("B/12 ou B12"));
}

QString TInputGroupeEtOrdreEditLink::getValue()
{
    const rInscriptionInput *r = record();
    return r ? groupeIntToStr(r->tour.serie, QString()) + QLatin1Char('/') + convertIntToStr(r->tour.ordre_de_passage)
             : QString();
}

void TInputGroupeEtOrdreEditLink::setValue(const QString &value)
{
    rInscriptionInput *r = record();
    const TPartiesLues lu = lire(value);
    if (!r || lu.refusee)
        return;
    // In this cell the serie field holds the group's rank. "B" alone stores 2 and sets the order
    // to 0.
    r->tour.serie = lu.valeur(0);
    r->tour.ordre_de_passage = lu.valeur(1);
}
