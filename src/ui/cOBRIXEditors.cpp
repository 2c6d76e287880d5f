#include "ui/cOBRIXEditors.h"

#include "core/uTools.h"

namespace {

int toInt(const QString &s)
{
    return TCommonEditIntLink::convertStrToInt(s);
}

bool isGroupeText(const QString &s)
{
    if (s.isEmpty() || TCommonEditIntLink::isIntText(s))
        return true;
    return s.size() == 1 && ((s[0] >= QLatin1Char('A') && s[0] <= QLatin1Char('Z')) ||
                             (s[0] >= QLatin1Char('a') && s[0] <= QLatin1Char('z')));
}

} // namespace

// ---------------------------------------------------------------- common

rInscriptionInput *TInscriptionInputEditLink::record() const
{
    return TVirtualStringTree::GetNodeData<rInscriptionInput>(FNode);
}

QString TInscriptionInputEditLink::normaliseSeparators(const QString &s)
{
    QString r = s;
    for (QChar c :
         {QLatin1Char(' '), QLatin1Char(';'), QLatin1Char(','), QLatin1Char('.'), QLatin1Char(':'), QLatin1Char('-')})
        r.replace(c, QLatin1Char('/'));
    return r;
}

QString TInscriptionInputEditLink::part(const QString &s, int n)
{
    return SplitX(QLatin1Char('/'), normaliseSeparators(s), n);
}

bool TInscriptionInputEditLink::isIntOrEmpty(const QString &s)
{
    return s.trimmed().isEmpty() || isIntText(s);
}

bool TInscriptionInputEditLink::isTwoIntParts(const QString &s)
{
    return isIntOrEmpty(part(s, 1)) && isIntOrEmpty(part(s, 2));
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

QString TInputOrdreDePassageEditLink::getValue()
{
    const rInscriptionInput *r = record();
    return r ? convertIntToStr(r->tour.ordre_de_passage) : QString();
}

void TInputOrdreDePassageEditLink::setValue(const QString &value)
{
    if (rInscriptionInput *r = record())
        r->tour.ordre_de_passage = toInt(value);
}

QString TInputAnemomentrieEditLink::getValue()
{
    const rInscriptionInput *r = record();
    return r ? r->tour.anemometrie : QString();
}

void TInputAnemomentrieEditLink::setValue(const QString &value)
{
    if (rInscriptionInput *r = record())
        r->tour.anemometrie = value;
}

// ---------------------------------------------------------------- two parts

QString TInputSerieEditLink::getValue()
{
    const rInscriptionInput *r = record();
    return r ? convertIntToStr(r->tour.serie) : QString();
}

bool TInputSerieEditLink::isValidValue(const QString &value)
{
    return isIntOrEmpty(part(value, 1));
}

void TInputSerieEditLink::setValue(const QString &value)
{
    rInscriptionInput *r = record();
    if (!r)
        return;
    r->tour.serie = toInt(part(value, 1));
    const QString lane = part(value, 2);
    if (isIntText(lane))
        r->tour.couloir = toInt(lane);
}

QString TInputSerieCouloirEditLink::getValue()
{
    const rInscriptionInput *r = record();
    return r ? convertIntToStr(r->tour.serie) + QLatin1Char('/') + convertIntToStr(r->tour.couloir) : QString();
}

void TInputSerieCouloirEditLink::setValue(const QString &value)
{
    if (rInscriptionInput *r = record()) {
        r->tour.serie = toInt(part(value, 1));
        r->tour.couloir = toInt(part(value, 2));
    }
}

QString TInputSerieCouloir2EditLink::getValue()
{
    const rInscriptionInput *r = record();
    return r ? convertIntToStr(r->tour.serie_2) + QLatin1Char('/') + convertIntToStr(r->tour.couloir_2) : QString();
}

void TInputSerieCouloir2EditLink::setValue(const QString &value)
{
    if (rInscriptionInput *r = record()) {
        r->tour.serie_2 = toInt(part(value, 1));
        r->tour.couloir_2 = toInt(part(value, 2));
    }
}

QString TInputSeriePassageEditLink::getValue()
{
    const rInscriptionInput *r = record();
    return r ? convertIntToStr(r->tour.serie) + QLatin1Char('/') + convertIntToStr(r->tour.ordre_de_passage)
             : QString();
}

void TInputSeriePassageEditLink::setValue(const QString &value)
{
    if (rInscriptionInput *r = record()) {
        r->tour.serie = toInt(part(value, 1));
        r->tour.ordre_de_passage = toInt(part(value, 2));
    }
}

// ---------------------------------------------------------------- group and order

void TInputGroupeEtOrdreEditLink::splitGroupeOrdre(const QString &value, QString &groupe, QString &ordre)
{
    const QString text = normaliseSeparators(value);
    groupe = SplitX(QLatin1Char('/'), text, 1);
    ordre = SplitX(QLatin1Char('/'), text, 2);
    // "B12": the group letter then the order
    if (!text.contains(QLatin1Char('/')) && groupe.size() > 1) {
        ordre = groupe.mid(1, 10);
        groupe = groupe.left(1);
    }
}

QString TInputGroupeEtOrdreEditLink::getValue()
{
    const rInscriptionInput *r = record();
    return r ? groupeIntToStr(r->tour.serie, QString()) + QLatin1Char('/') + convertIntToStr(r->tour.ordre_de_passage)
             : QString();
}

bool TInputGroupeEtOrdreEditLink::isValidValue(const QString &value)
{
    QString groupe, ordre;
    splitGroupeOrdre(value, groupe, ordre);
    return isGroupeText(groupe) && isIntOrEmpty(ordre);
}

void TInputGroupeEtOrdreEditLink::setValue(const QString &value)
{
    rInscriptionInput *r = record();
    if (!r)
        return;
    QString groupe, ordre;
    splitGroupeOrdre(value, groupe, ordre);
    r->tour.serie = groupeStrToInt(groupe);
    r->tour.ordre_de_passage = toInt(ordre);
}
