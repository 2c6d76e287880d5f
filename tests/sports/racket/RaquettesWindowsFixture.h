#pragma once
// The racket windows on the real store: the set-up choosers answered from a
// script, a pool of players or teams with its round robin, the prints kept
// and read back through pdftotext.

#include "core/uSession.h"
#include "printing/engine/ReportPrepared.h"
#include "sports/racket/dmPrintRaquettes.h"
#include "sports/racket/fRaquetteConfigurationCompetition.h"
#include "sports/racket/rules/RaquettesFixture.h"
#include "sports/racket/rules/uRaquettesResultatCodes.h"
#include "ui/fBoxCurrentOrAll.h"
#include "ui/uSetupServices.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QRadioButton>
#include <QTest>

class TScriptedSetupServices : public ISetupServices {
public:
    QList<rInscriptionIdentifiants> competitions; // answers in order; when empty, as cancelled
    QList<recJourneeData> journees;               // answers in order; when empty, as cancelled
    int nbCompetitions = 0;
    int nbJournees = 0;
    int nbParticipants = 0;
    rInscriptionIdentifiants selectCompetition(const QString &, int, bool, bool,
                                               const rInscriptionIdentifiants &originalIdentifiants,
                                               TInscriptions *) override
    {
        ++nbCompetitions;
        return competitions.isEmpty() ? originalIdentifiants : competitions.takeFirst();
    }
    recJourneeData selectJournee(const QString &, int, int) override
    {
        ++nbJournees;
        return journees.isEmpty() ? recJourneeData{} : journees.takeFirst();
    }
    void openParticipants(const rInscriptionIdentifiants &, bool, QString &) override { ++nbParticipants; }
};

// ---- What the window tests do on a list, a chooser or a print.

inline void fermerApercus()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QPrintPreviewDialog *>(w))
            w->close();
}

// The scope chooser answered: the current competition, or all.
inline std::function<void(QWidget *)> perimetre(bool bCourante)
{
    return [bCourante](QWidget *w) {
        auto *f = qobject_cast<TFormCurrentOrAll *>(w);
        ASSERT_TRUE(f);
        (bCourante ? f->rbtnCurrent : f->rBtnAll)->setChecked(true);
        f->setModalResult(mrOk);
    };
}
inline std::function<void(QWidget *)> annuler()
{
    return [](QWidget *w) { static_cast<TFormBase *>(w)->setModalResult(mrCancel); };
}
inline PVirtualNode ligne(TVirtualStringTree *tree, int row)
{
    PVirtualNode n = tree->GetFirst();
    for (int i = 0; i < row && n; ++i)
        n = tree->GetNext(n);
    return n;
}
inline QString cell(TVirtualStringTree *tree, int row, int column)
{
    return tree->OnGetText(tree, ligne(tree, row), column);
}
// Clicks the cell, types the text and presses Enter; false when no editor opened.
inline bool taper(TVirtualStringTree *tree, int row, int column, const QString &text)
{
    tree->OnNodeClick(tree, ligne(tree, row), column);
    if (!tree->IsEditing())
        return false;
    QLineEdit *box = nullptr;
    for (QLineEdit *e : tree->viewport()->findChildren<QLineEdit *>())
        if (!e->isHidden())
            box = e;
    if (!box)
        return false;
    box->setText(text);
    QTest::keyClick(box, Qt::Key_Return);
    tree->CancelEditNode();
    return true;
}
// The text of the prepared pages of a print.
inline QString pdfText(TDataModulePrintRaquettes &dm, const QString &name)
{
    const QString pdf = QDir(testDataFolder()).filePath(name + QStringLiteral(".pdf"));
    if (!exportPreparedReportToPdf(dm.report.preparedPages(), pdf))
        return {};
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    text.waitForFinished(30000);
    return QString::fromUtf8(text.readAllStandardOutput());
}

// A refusal as the racket windows word it: what is refused, why, and the window whose "Effacer les
// données..." clears the way.
inline QString refusRaquettes(const QString &refus, const QString &pourquoi, const QString &fenetre)
{
    return refus + QStringLiteral(" : ") + pourquoi +
           QStringLiteral(".\r\nEffacez d'abord ces saisies avec « Effacer les données... » dans la fenêtre « ") +
           fenetre + QStringLiteral(" » ; cela efface aussi tout ce qui suit, pour cette journée seulement.");
}

// A competition and event as the competition chooser answers them.
inline rInscriptionIdentifiants paireRaquettes(int competition, int epreuve)
{
    rInscriptionIdentifiants r;
    r.competition.id = competition;
    r.competition.nom = QStringLiteral("Simple BG");
    r.epreuve.id = epreuve;
    r.epreuve.nom = QStringLiteral("Simple");
    return r;
}

// The configuration window of an event, shown as the championship window opens it on its parameters.
inline std::unique_ptr<TFormRaquetteConfigurationCompetition> fenetreConfiguration(TEpreuvesParametres &parametres,
                                                                                   int competition, int epreuve)
{
    parametres.initialiseCurrentChampionnat();
    auto f = TFormBase::createForm<TFormRaquetteConfigurationCompetition>();
    f->request.competition.id = competition;
    f->request.epreuve.id = epreuve;
    f->request.parametres = &parametres;
    f->FormShow();
    return f;
}

class TRaquettesWindowsTest : public TRaquettesTest {
protected:
    TScriptedSetupServices services;

    void SetUp() override
    {
        TRaquettesTest::SetUp();
        setSetupServices(&services);
    }
    void TearDown() override
    {
        fermerApercus();
        igSession.mode_debug = false;
        setSetupServices(nullptr);
        TRaquettesTest::TearDown();
    }
    static rInscriptionIdentifiants paire(int competition = COMPETITION, int epreuve = EPREUVE)
    {
        return paireRaquettes(competition, epreuve);
    }
    // Players P1..Pn in one pool, their round robin generated (n = pool size).
    void pouleDeJoueurs(eChampionnatSports kind, int n = 4)
    {
        raquette(kind, n);
        for (int i = 1; i <= n; ++i)
            joueur(QStringLiteral("P%1").arg(i), QString(), 10 - i);
        repartir();
    }
    // Teams T1..Tn of two members each in one pool, their round robin generated.
    void pouleDEquipes(eChampionnatSports kind, int n = 3)
    {
        raquette(kind, n);
        for (int e = 1; e <= n; ++e) {
            const int id = equipe(QStringLiteral("T%1").arg(e));
            for (int m = 1; m <= 2; ++m)
                joueur(QStringLiteral("T%1M%2").arg(e).arg(m), QString(), 10 - e, id);
        }
        repartir();
    }
    void repartir()
    {
        ASSERT_TRUE(arbre()->calculatePoulesRepartition(COMPETITION, EPREUVE, false, 1));
        ASSERT_TRUE(arbre()->calculatePoulesRencontres(COMPETITION, EPREUVE, 1));
    }
    // Every stored value of the pool match codes.
    QStringList matchsStockes() const
    {
        return iAccessDB->getQueryList(
            QStringLiteral("SELECT NUMEC_ELEVE || '=' || VALEUR_RESULTAT FROM RESULTATS WHERE TYPE_RESULTAT BETWEEN ? "
                           "AND ? ORDER BY 1"),
            {SqlInt(TYPE_RESULTAT_RAQUETTES_POULES_MATCH_1), SqlInt(TYPE_RESULTAT_RAQUETTES_POULES_MATCH_6)});
    }
};
