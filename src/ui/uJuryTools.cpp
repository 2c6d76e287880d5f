/*
 * Reads and writes the value directly in the edited node's rJury record; without a record, reading
 * gives an empty text and writing does nothing.
 */
#include "ui/uJuryTools.h"

#include "core/aChampionnatsJury.h"

QString TInputJuryValueEditLink::getValue()
{
    const auto *r = TVirtualStringTree::GetNodeData<rJury>(FNode);
    return r ? r->value : QString();
}

void TInputJuryValueEditLink::setValue(const QString &s)
{
    if (auto *r = TVirtualStringTree::GetNodeData<rJury>(FNode))
        r->value = s.left(JURY_VALEUR_MAX);
}
