#pragma once
// A jury window's rows reached by index and edited as the user would: the
// value typed into the row's editor, then the edit ended.

#include "platform/widgets/VirtualTrees.h"
#include "ui/fJuryBase.h"

#include <gtest/gtest.h>

inline PVirtualNode juryRow(const TFormJuryBase &form, int index)
{
    PVirtualNode n = form.vstListe->GetFirst();
    for (int i = 0; i < index; ++i)
        n = form.vstListe->GetNext(n);
    return n;
}

inline void saisirJury(TFormJuryBase &form, int index, const QString &valeur)
{
    TJuryEditLink link;
    ASSERT_TRUE(link.PrepareEdit(form.vstListe, juryRow(form, index), 1));
    link.setValue(valeur);
    form.vstListeEdited(juryRow(form, index), 1);
}
