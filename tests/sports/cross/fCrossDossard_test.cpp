// The bib of one participant, from the participants list's command, once
// cross-country's registration has installed its dialog.

#include "model/uResultats.h"
#include "rules/rgAffectationDossards.h"
#include "sports/cross/fCrossDossard.h"
#include "sports/cross/uSportCross.h"
#include "support/InscriptionsFixture.h"
#include "support/ModalScript.h"
#include "support/SportKinds.h"
#include "ui/uSportRegistration.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

// Drives the participants list's bib command through its real dialog. Rows go in with entrant and
// resultat, load reads them into list, affecter plays the dialog from a scripted step, and stocke
// reads back what was written. load has to come after the entries and before affecter, which looks
// its student up in list.
class CrossDossardTest : public TInscriptionsTest {
protected:
    static constexpr int C1 = 1, E1 = 11;
    std::unique_ptr<TInscriptions> list;

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        // Registration fills local tables; the hook copied below is the one thing that outlives
        // this method.
        TSportDispatch dispatch;
        TShellWindows shell;
        TSportHooks hooks;
        TExportResultatsBuilders builders;
        TSportRegistration r{dispatch, shell, hooks, builders};
        registerSportCross(r);
        // the participants list reads the program's hooks
        sportHooks().dossardDialog = hooks.dossardDialog;
    }
    void TearDown() override
    {
        // The hook is shared by the whole program, so a later test would inherit this dialog if it
        // stayed.
        sportHooks().dossardDialog = nullptr;
        list.reset();
        TInscriptionsTest::TearDown();
    }
    void entrant(const QString &numec)
    {
        // The surname is built from the number: "A" becomes "NOMA Prénom", the text affecter
        // checks in the dialog.
        eleve(numec, QStringLiteral("NOM") + numec, QStringLiteral("Prénom"), GENRE_G);
        inscrire(numec, C1, E1);
    }
    void load()
    {
        list = TInscriptions::createWithParams(S, CHAMPIONNAT, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID,
                                               INSCRIPTION_ETAT_ACTIVE, EMPTY_INT_ID);
    }
    // Gives a reference into list, so a team id set on it is seen by the command. The student must
    // be entered in C1 and loaded, as the lookup is dereferenced at once.
    rInscription &entree(const QString &numec) { return *list->getInscriptionDataByNumec(numec, C1); }
    // The hub's command on that entry, the dialog given that bib and saved.
    bool affecter(const QString &numec, int dossard, bool *resteOuvert = nullptr)
    {
        // Queued before the command, because the dialog opens and closes inside that one call.
        ModalScript script({[&](QWidget *w) {
            auto *f = modalWindow<TFormCrossDossard>(w);
            // A failed ASSERT leaves only this step; the checks after the command still run.
            ASSERT_TRUE(f);
            EXPECT_EQ(f->EditNumec->text(), numec);
            EXPECT_EQ(f->lblNom->text(), QStringLiteral("NOM") + numec + QStringLiteral(" Prénom"));
            f->EditDossard->setValue(dossard);
            f->btnEnregistrer->click();
            if (resteOuvert)
                *resteOuvert = f->isVisible();
            // A refused save leaves the modal dialog up, and the command would not return until it
            // is closed.
            if (f->isVisible())
                f->btnFermer->click();
        }});
        TRgAffectationDossards a(*list);
        const bool confirmed = a.affectationDossard(&entree(numec));
        // Without this, a dialog that never opened would skip the step's checks silently.
        EXPECT_EQ(script.remaining(), 0);
        return confirmed;
    }
    QString stocke(const QString &numec, const QString &structure, int competition) const
    {
        // Results are loaded anew for each reading, so the comparison does not rest on what list
        // holds.
        auto r = TResultats::createWithParams(S, CHAMPIONNAT);
        return TResultats::getResultatWith(r->list, numec, structure, competition, EMPTY_INT_ID,
                                           TYPE_RESULTAT_CROSS_STR_DOSSARD);
    }
};

// B holds 12 and A holds 5. Giving 12 to A is refused and leaves 5 stored; 5 again, then 7, are
// accepted.
TEST_F(CrossDossardTest, ABibHeldByAnotherStudentIsRefused)
{
    championnat(cs_Cross);
    epreuve(C1, QStringLiteral("Benjamins"), E1, QStringLiteral("Cross"));
    entrant(QStringLiteral("A"));
    entrant(QStringLiteral("B"));
    resultat(QStringLiteral("B"), C1, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_STR_DOSSARD, 12);
    resultat(QStringLiteral("A"), C1, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_STR_DOSSARD, 5);
    load();
    bool resteOuvert = false;
    EXPECT_FALSE(affecter(QStringLiteral("A"), 12, &resteOuvert));
    EXPECT_TRUE(resteOuvert);
    EXPECT_EQ(dialogs.messages, (QStringList{QStringLiteral("Le numéro de dossard \"12\" n'est pas disponible !\r\n"
                                                            "Il est déjà affecté à NOMB Prénom")}));
    EXPECT_EQ(stocke(QStringLiteral("A"), S, C1), QStringLiteral("5"));
    // his own bib again, or a free one: stored for the competition
    EXPECT_TRUE(affecter(QStringLiteral("A"), 5));
    EXPECT_TRUE(affecter(QStringLiteral("A"), 7));
    EXPECT_EQ(stocke(QStringLiteral("A"), S, C1), QStringLiteral("7"));
}

TEST_F(CrossDossardTest, ChampionshipAndTeamBibsAreStoredAtTheirLevel)
{
    // A bib for the whole championship is looked up under this key in place of the structure, with
    // an empty competition id.
    const QString parChampionnat = resultatStructureChampionnat(S, CHAMPIONNAT);
    const struct {
        eChampionnatSports kind;
        QStringList numecs; // who receives the bib of A
    } cases[] = {
        {cs_AthlePleinAir_CJ, {QStringLiteral("A")}},
        {cs_Vtt_Equipe, {QStringLiteral("A"), QStringLiteral("B")}},
    };
    for (const auto &c : cases) {
        championnat(c.kind);
        epreuve(C1, QStringLiteral("Minimes"), E1, QStringLiteral("Course"));
        // The second kind reuses the students entered on the first pass.
        if (licences.isEmpty())
            for (const char *numec : {"A", "B", "C"})
                entrant(QLatin1String(numec));
        // A new list on each pass, so the team ids, set in memory only, have to be given again
        // after it.
        load();
        // A and B in one team, C in another
        entree(QStringLiteral("A")).equipe.id = 3;
        entree(QStringLiteral("B")).equipe.id = 3;
        entree(QStringLiteral("C")).equipe.id = 4;
        // The bib includes the kind's number, so the two passes cannot be mistaken for each other.
        EXPECT_TRUE(affecter(QStringLiteral("A"), 40 + int(c.kind))) << int(c.kind);
        for (const char *numec : {"A", "B", "C"}) {
            const bool recoit = c.numecs.contains(QLatin1String(numec));
            // Those who must receive nothing are checked too: B in the individual kind, and C,
            // whose team is 4, in both.
            EXPECT_EQ(stocke(QLatin1String(numec), parChampionnat, EMPTY_INT_ID),
                      recoit ? QString::number(40 + int(c.kind)) : QString())
                << int(c.kind) << numec;
        }
        // The first pass's bib would otherwise still be stored when the next kind is checked.
        iAccessDB->execSQL(QStringLiteral("DELETE FROM RESULTATS"));
    }
}

TEST_F(CrossDossardTest, AFailedWriteKeepsTheDialogOpen)
{
    championnat(cs_Cross);
    epreuve(C1, QStringLiteral("Benjamins"), E1, QStringLiteral("Cross"));
    entrant(QStringLiteral("A"));
    load();
    iAccessDB->execSQL(QStringLiteral("CREATE EXCEPTION E_REFUS 'refus'"));
    // The database itself raises on the write. Bib 9 is held by nobody, so the refusal cannot come
    // from the check on taken bibs.
    iAccessDB->execSQL(QStringLiteral("CREATE TRIGGER T_REFUS FOR RESULTATS BEFORE INSERT OR UPDATE AS BEGIN "
                                      "EXCEPTION E_REFUS; END"));
    bool resteOuvert = false;
    EXPECT_FALSE(affecter(QStringLiteral("A"), 9, &resteOuvert));
    EXPECT_TRUE(resteOuvert);
    EXPECT_EQ(dialogs.messages.last(), QStringLiteral("Erreur lors de la mémorisation du dossard !"));
}

} // namespace
