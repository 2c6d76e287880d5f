// The bib and print items of the participants window reach their commands:
// numbering and cancelling from the "Dossards" menu change the rows and the store.

#include "core/uSession.h"
#include "setup/fParticipants.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"
#include "ui/uSetupServices.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

// Drives the participants window through its menu items, found by caption, over a small seeded
// championship. After each trigger it compares two views of the bibs: the rows held by the tree,
// and the entries loaded again from the store. The window is built in the test body, once the data
// it lists exists, and is destroyed before the base fixture is torn down.
class ParticipantsDossardsWindowTest : public TInscriptionsTest {
protected:
    std::unique_ptr<TFormParticipants> form;

    void TearDown() override
    {
        form.reset();
        TInscriptionsTest::TearDown();
    }
    // Searches depth first: an item whose own caption matches is returned before its submenu is
    // entered, and null means that no level holds the caption.
    QAction *action(QMenu *menu, const QString &caption) const
    {
        for (QAction *a : menu->actions()) {
            if (a->text() == caption)
                return a;
            if (a->menu())
                if (QAction *sub = action(a->menu(), caption))
                    return sub;
        }
        return nullptr;
    }
    // Sorted, so the expectations do not depend on row order. Duplicates are kept, so {1, 2, 3}
    // also proves that no two rows share a bib.
    QList<int> bibs() const
    {
        QList<int> out;
        for (PVirtualNode n = form->vstListe->GetFirst(); n; n = form->vstListe->GetNext(n))
            out << TVirtualStringTree::GetNodeData<rInscription>(n)->common.dossard;
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(ParticipantsDossardsWindowTest, NumberingAndCancellingFromTheBibMenu)
{
    championnat(cs_AthlePleinAir_CJ);
    epreuve(1, QStringLiteral("Benjamins"), 11, QStringLiteral("50m"));
    for (const char *n : {"A", "B", "C"}) {
        eleve(QLatin1String(n), QStringLiteral("NOM") + QLatin1String(n), QStringLiteral("P"), GENRE_G);
        inscrire(QLatin1String(n), 1, 11);
    }
    form = TFormBase::createForm<TFormParticipants>();
    form->FormShow();
    for (const char *caption :
         {"Affecter AUTOMATIQUEMENT les dossards", "Affecter AUTOMATIQUEMENT les dossards avec exceptions...",
          "Annulation des affectations...", "Affectation d'un dossard...", "Supprimer le dossard...",
          "Impression du dossard...", "Imprimer les dossards..."})
        EXPECT_NE(action(form->MenuDossards, QString::fromUtf8(caption)), nullptr) << caption;
    for (const char *caption :
         {"Par épreuves...", "Par établissements...", "Par associations sportives...", "Imprimer les équipes...",
          "Imprimer les relais...", "Imprimer les associations sportives..."})
        EXPECT_NE(action(form->MenuPrints, QString::fromUtf8(caption)), nullptr) << caption;

    action(form->MenuDossards, QStringLiteral("Affecter AUTOMATIQUEMENT les dossards"))->trigger();
    EXPECT_EQ(bibs(), (QList<int>{1, 2, 3}));
    // A new collection is loaded here, so the loop reads what was saved and not the rows the
    // window has in memory.
    auto stored = TInscriptions::createForCurrentChampionnat();
    for (int i = 0; i < stored->count(); ++i)
        EXPECT_GT(stored->item(i)->data.common.dossard, 0);

    // The reply must be in place before the trigger, because the cancel command asks for
    // confirmation while it runs.
    dialogs.answers = {mrYes};
    action(form->MenuDossards, QStringLiteral("Annulation des affectations..."))->trigger();
    // Three zeros and not an empty list: cancelling keeps the entries and only sets their bib back
    // to 0.
    EXPECT_EQ(bibs(), (QList<int>{0, 0, 0}));
    stored = TInscriptions::createForCurrentChampionnat();
    for (int i = 0; i < stored->count(); ++i)
        EXPECT_EQ(stored->item(i)->data.common.dossard, 0);
}

} // namespace
