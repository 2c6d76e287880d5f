#pragma once
// A swimming entry window on a real database, its rows as the user sees
// them: a row by the student's NUMEC, a cell's text, a value typed in the
// cell's editor.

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
    void type(const char *numec, int column, const QString &value) { type(node(numec), column, value); }
    void type(PVirtualNode n, int column, const QString &value)
    {
        ASSERT_TRUE(n);
        ASSERT_TRUE(form->vstListe->EditNode(n, column));
        auto link = std::dynamic_pointer_cast<TPropertyEditLink>(form->vstListe->EditLink());
        ASSERT_TRUE(link && link->edit());
        link->edit()->setText(value);
        ASSERT_TRUE(form->vstListe->EndEditNode());
    }
};
