#pragma once
// A swimming entry window on a real database, its rows as the user sees
// them: a row by the student's NUMEC, a cell's text, a value typed in the
// cell's editor.

#include "support/GridTyping.h"
#include "support/InscriptionsFixture.h"
#include "ui/cEditors.h"

#include <gtest/gtest.h>

#include <memory>

template <class TForm> class TNatationFormTest : public TInscriptionsTest {
protected:
    std::unique_ptr<TForm> form;

    void TearDown() override
    {
        form.reset();
        TInscriptionsTest::TearDown();
    }
    PVirtualNode node(const char *numec)
    {
        for (PVirtualNode n = form->vstListe->GetFirst(); n; n = form->vstListe->GetNext(n))
            if (form->row(n)->eleve.numec == QLatin1String(numec))
                return n;
        return nullptr;
    }
    QString text(const char *numec, int column)
    {
        return form->vstListe->OnGetText(form->vstListe, node(numec), column);
    }
    // `lu`: the text is read; else refused, the edit left open on it, then cancelled
    void type(const char *numec, int column, const QString &value, bool lu = true)
    {
        type(node(numec), column, value, lu);
    }
    void type(PVirtualNode n, int column, const QString &value, bool lu = true)
    {
        ASSERT_TRUE(n);
        EXPECT_EQ(typeInCell(form->vstListe, n, column, value), lu) << value.toStdString();
    }
};
