/*
 * Cuts a scanned sheet code into fixed-width numbers, each read on its own, so that one bad field
 * leaves the others usable.
 */
#include "sports/mountainbike/rules/uScanette.h"

#include "core/uConstantes.h"

namespace {

int field(const QString &sScan, int nStart, int nLength)
{
    // A field cut short by the end of the text is still read: "00120" gives competition 12 and
    // event 0.
    const QString s = sScan.mid(nStart, nLength);
    bool ok = false;
    const int n = s.toInt(&ok);
    // only plain digits: no sign, no blank
    for (QChar c : s)
        if (!c.isDigit() || c.unicode() > 127)
            ok = false;
    return ok ? n : EMPTY_INT_ID;
}

} // namespace

recScanetteData decodeScannette(const QString &sScan)
{
    // "0012005613" gives competition 12, event 56, day 1 and event kind 3.
    recScanetteData d;
    d.competition = field(sScan, 0, COMPETITION_LENGTH);
    d.epreuve = field(sScan, COMPETITION_LENGTH, EPREUVE_LENGTH);
    d.journee = field(sScan, COMPETITION_LENGTH + EPREUVE_LENGTH, JOURNEE_LENGTH);
    d.tour = field(sScan, COMPETITION_LENGTH + EPREUVE_LENGTH + JOURNEE_LENGTH, TOUR_LENGTH);
    return d;
}
