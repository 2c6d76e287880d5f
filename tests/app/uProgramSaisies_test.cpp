// The entry grids of every sport but the racket sports, on the demonstration database, typed in as a user
// does: every form a cell writes its mark in is read as that mark, in the row and in the store (the entry
// loaded again from the database); any other text, and a value outside the event's range, is refused with a
// message that names it, the row and every stored result left as they were. Each window says under its grid
// how its marks are typed, and its editor opens on the mark as the cell writes it. After a refusal the editor
// is still on the refused cell, the text selected: the correction typed over it is that row's, no other's. The
// finish line's duration dialog reads a time as the grids do.

#include "app/ProgramDemoTest.h"
#include "app/ProgramGrids.h"

#include "core/uTools.h"
#include "model/uSaisieMarque.h"
#include "sports/athletics/fAthlePleinAirInput.h"
#include "sports/athletics_indoor/fAthleIndoorInput.h"
#include "sports/athletics_indoor/fAthleIndoorTriathlonInput.h"
#include "sports/athletics_indoor/rules/uAthleIndoorDemo.h"
#include "sports/climbing/fEscaladeInput.h"
#include "sports/climbing/frEscaladePerformances.h"
#include "sports/climbing/rules/uEscaladeDemo.h"
#include "sports/climbing/rules/uEscaladeInscription.h"
#include "sports/cross/fCross.h"
#include "sports/cross/fDuree.h"
#include "sports/cross/frCross.h"
#include "sports/cross/rules/uCrossDemo.h"
#include "sports/cross/rules/uCrossResultatCodes.h"
#include "sports/gymnastics/fGymnastiqueInput.h"
#include "sports/gymnastics/rules/rgGymnastique.h"
#include "sports/gymnastics/rules/uGymnastiqueDemo.h"
#include "sports/mountainbike/fVttEquipeInput.h"
#include "sports/mountainbike/fVttIndividuelInput.h"
#include "sports/mountainbike/rules/uVttDemo.h"
#include "sports/mountainbike/rules/uVttInscription.h"
#include "sports/mountainbike/rules/uVttSaisie.h"
#include "sports/swimming/fNatationCriteriumInput.h"
#include "sports/swimming/fNatationPromotionnelInput.h"
#include "sports/swimming/fNatationResultats.h"
#include "sports/swimming/rules/uNatationDemo.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "support/ModalScript.h"
#include "ui/cEditors.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <limits>
#include <map>
#include <vector>

namespace {

// The lowest int stands for a refusal because a real result of a cell is zero or more, and 0
// already means a cleared cell. The saisir method below tests `valeur` against it to choose
// between the two sets of checks.
constexpr int SAISIE_REFUSEE = std::numeric_limits<int>::min();

// A text typed in a cell and what it gives: the mark read (0: the cell cleared), or a refusal and
// what its message says of it, after the text typed.
struct TSaisieCas {
    // UTF-8 bytes, turned into a QString only when typed. Spaces around the text are allowed: the
    // refusal message is expected to quote it trimmed.
    const char *tape;
    // The mark in the cell's own coding, not a plain count of hundredths: 1'05"30 is 10530 here,
    // although it lasts 6530 hundredths.
    int valeur;
    // Looked at only for a refusal, and searched inside the message, so the start of a reason is
    // enough. Left empty it would match any message. The default lets accepted cases be written
    // with two members.
    QString pourquoi = {};
};

// What a refusal leaves as it was: the stored results' count and the newest transaction that wrote one of them
// (any insertion or update makes a newer record version, a deletion lowers the count).
QStringList resultatsStockes()
{
    // Both facts are joined into one string so that one comparison covers them. MAX gives NULL on
    // an empty table, and NULL joined to a text makes the whole text NULL, hence the COALESCE to
    // 0.
    return iAccessDB->getQueryList(QStringLiteral(
        "SELECT COUNT(*) || ' résultats, le dernier écrit par la transaction ' || COALESCE(MAX(RDB$RECORD_VERSION), 0)"
        " FROM RESULTATS"));
}

// The entry as the store holds it now: loaded again, alone, through its kind's reading.
rInscription relue(const rInscription &d)
{
    // The entry's identifier comes on top of its competition, event and day, so that one entry is
    // expected back. The result comes from the store and not from the list the window holds, which
    // could show a new value that was not saved.
    const auto l = TInscriptions::createWithParams(demoDatabase().structureNumec, igCurrentChampionnat.data.identifiant,
                                                   d.competition.id, d.epreuve.id, d.journee.numero,
                                                   INSCRIPTION_ETAT_ACTIVE, d.identifiant);
    // An EXPECT and not an ASSERT, since the function returns a value. The test goes on with a
    // default entry when none is found, so item(0) is not read on an empty list.
    EXPECT_EQ(l->count(), 1) << "entry " << d.identifiant;
    return l->count() > 0 ? l->item(0)->data : rInscription();
}

// A grid's cell as the test types in it: the value its row holds, the value the store holds for its entry.
struct TGrille {
    // The grid belongs to the form. A TGrille has to be used while that form is still alive, as
    // its functions read the form's rows too.
    TVirtualStringTree *tree = nullptr;
    // Looks for the row again at each call instead of keeping a node pointer, so it still gives
    // the right row if the grid has been refilled after an entry. It gives null when the row is
    // not listed.
    std::function<PVirtualNode()> noeud;
    int colonne = 0;
    // The number held by the row's data, in the same coding as TSaisieCas::valeur, and not the
    // formatted text of the cell.
    std::function<int()> ligne;
    // The same value read back from the database. A test that compares both `ligne` and `stocke`
    // catches a mark shown but not saved, and one saved but not shown.
    std::function<int()> stocke;
    // Who a row of the grid is, and whether an entry is one of the rows' (the typed row's: the entries it writes).
    std::function<QString(PVirtualNode)> qui;
    // Widens the check for side effects to cells beside the typed one, as on a climbing line where
    // two climbers stand next to each other. Left empty, cellulesDe takes `colonne` alone.
    std::vector<int> colonnes; // the columns typed in, when more than `colonne`
    // Limits stockesDe to the entries whose event has the typed value, so that `valeur` is not
    // applied to entries of the championship's other events.
    std::function<bool(const rInscription &)> dansLaGrille;
    // True for each entry the typed row writes, which can be several: the members of a relay or of
    // a team change together and must not be counted as others.
    std::function<bool(const rInscription &)> estLaLigne;
    // The typed value as an entry holds it.
    std::function<int(const rInscription &)> valeur;
};

// The grid's typed values, by who each row is: the cell's text, and each entry's stored value.
std::map<QString, QString> cellulesDe(const TGrille &g)
{
    // Keys are the row's `qui`, a bar and the column, such as "1234|5". Two rows with the same
    // `qui` would overwrite each other here, so `qui` has to tell the rows of the grid apart.
    std::map<QString, QString> cellules;
    const std::vector<int> colonnes = g.colonnes.empty() ? std::vector<int>{g.colonne} : g.colonnes;
    for (PVirtualNode n = g.tree->GetFirst(); n; n = g.tree->GetNext(n))
        for (int c : colonnes)
            cellules[g.qui(n) + QStringLiteral("|%1").arg(c)] = g.tree->OnGetText(g.tree, n, c);
    return cellules;
}

// With bSaufLaLigne the entries written by the typed row are left out, so the maps taken before
// and after a correction must be equal. Without it, the typed row's entries are included.
std::map<QString, int> stockesDe(const TGrille &g, bool bSaufLaLigne)
{
    std::map<QString, int> stockes;
    // A list created for this call, not the one the window works on, so a change made only in the
    // window's memory does not pass for a stored one.
    const auto l = TInscriptions::createForCurrentChampionnat();
    for (int i = 0; i < l->count(); ++i)
        if (const rInscription &d = l->item(i)->data; g.dansLaGrille(d) && !(bSaufLaLigne && g.estLaLigne(d)))
            stockes[QStringLiteral("%1/%2/%3").arg(d.identifiant).arg(d.epreuve.id).arg(d.journee.numero)] =
                g.valeur(d);
    return stockes;
}

// The grid of the entry `cle`: its rows are of its competition and event, the typed row writes the entry alone
// (a relay's row writes its members, a team's row, `bEquipe`, its team's).
void grilleDe(TGrille &g, const rInscription &cle, std::function<int(const rInscription &)> valeur,
              bool bEquipe = false)
{
    // The parameter is moved from here, so the next line must copy from g.valeur: the moved-from
    // function can no longer be relied on.
    g.valeur = std::move(valeur);
    // The entry and the reader are captured by value. The function therefore stays valid when the
    // TGrille is copied or returned, and when the list the entry came from is loaded again.
    g.stocke = [cle, valeur = g.valeur] { return valeur(relue(cle)); };
    // The day is not compared: the entries of the same competition and event on another day belong
    // to the set too, and stockesDe keeps them apart by the day in its key.
    g.dansLaGrille = [cle](const rInscription &d) {
        return d.competition.id == cle.competition.id && d.epreuve.id == cle.epreuve.id;
    };
    // The relay is tested first, then the team, then the single entry. For a relay member every
    // entry with the same relay id is the row's, whatever bEquipe says; for a team every entry
    // with the same team id is.
    g.estLaLigne = [cle, bEquipe](const rInscription &d) {
        if (cle.relais.id > 0)
            return d.relais.id == cle.relais.id;
        if (bEquipe)
            return d.equipe.id == cle.equipe.id;
        return d.identifiant == cle.identifiant && d.epreuve.id == cle.epreuve.id;
    };
}

// The first entry of the current championship that `garder` keeps.
const rInscription *premiereEntree(const TInscriptions &l, const std::function<bool(const rInscription &)> &garder)
{
    // The pointer leads into the list's own item: it holds as long as the list keeps that item,
    // and callers that need the entry longer copy it. Null means that no active entry passed
    // `garder`, which the tests turn into a fatal failure.
    for (int i = 0; i < l.count(); ++i)
        if (const rInscription &d = l.item(i)->data; d.flag_actif == INSCRIPTION_ETAT_ACTIVE && garder(d))
            return &d;
    return nullptr;
}

// Times as people write them, in a time cell of the mark `s` types in: what each text means, read in
// the cell's coding when the event's range holds it, refused as too long otherwise; digits whose
// seconds (or minutes under the hours) pass 59, and 60 seconds after the minutes, are refused with
// what they would read as.
std::vector<TSaisieCas> casTemps(const TSaisieMarque &s)
{
    // Durations in hundredths of a second, the same for every coding: "1:05" is 65 s, so 6500;
    // "1:05:30" is one hour, 5 minutes and 30 seconds, 3930 s, so 393000.
    const struct {
        const char *tape;
        qint64 centiemes;
    } ecrits[] = {{"1:05", 6500},    {"2:00", 12000},     {"10:05", 60500},
                  {"1:05.30", 6530}, {"1:05:30", 393000}, {"59:59.99", 359999}};
    std::vector<TSaisieCas> cas;
    // The event's maximum is kept in the cell's coding, so it is converted before it is compared
    // with durations. With the special stage's 30'00"00 it becomes 180000: "10:05" (60500) is
    // accepted, while "1:05:30" (393000) and "59:59.99" (359999) are refused as too long.
    const qint64 maximum = tempsCentiemes(s.maximum, s.codage);
    for (const auto &e : ecrits) {
        // The range is tested before the hundredths, so a time that is both too long and too
        // precise is expected to be refused as too long. On the cross, limited to 180'00,
        // "59:59.99" is within range and is refused for its hundredths instead, as is "1:05.30".
        if (e.centiemes > maximum)
            cas.push_back({e.tape, SAISIE_REFUSEE, QStringLiteral("dépasse ")});
        else if (s.codage == ct_MinutesSecondes && e.centiemes % 100 != 0)
            cas.push_back(
                {e.tape, SAISIE_REFUSEE, QStringLiteral("a des centièmes : ce temps se saisit à la seconde")});
        else
            cas.push_back({e.tape, tempsCode(e.centiemes, s.codage)});
    }
    // digits alone are the store's coding: minutes and seconds to the second, else with hundredths
    const bool aLaSeconde = s.codage == ct_MinutesSecondes;
    // The digits are cut in pairs from the right. To the second, 37599 is 375 minutes and 99
    // seconds; with hundredths it is 3 minutes, 75 seconds and 99 hundredths. Both have impossible
    // seconds, but the message must quote a different reading, hence the two texts.
    cas.push_back({"37599", SAISIE_REFUSEE,
                   aLaSeconde ? QStringLiteral("se lirait 375'99 : 99 secondes, les secondes vont de 00 à 59")
                              : QStringLiteral("se lirait 3'75\"99 : 75 secondes, les secondes vont de 00 à 59")});
    // The impossible seconds must be reported even where the time would also be too long: an
    // indoor run already refuses 8'05 as over its maximum, and 9'99"99 must still be refused for
    // its 99 seconds. The reading therefore has to be checked before the range.
    cas.push_back({"99999", SAISIE_REFUSEE,
                   aLaSeconde ? QStringLiteral("se lirait 999'99 : 99 secondes, les secondes vont de 00 à 59")
                              : QStringLiteral("se lirait 9'99\"99 : 99 secondes, les secondes vont de 00 à 59")});
    // With a separator typed the minutes are explicit, so 60 seconds are not carried over into
    // 2:00. The climbing speed cells read "1:60" in another way and do not use this list.
    cas.push_back(
        {"1:60", SAISIE_REFUSEE, QStringLiteral("n'est pas un temps : 60 secondes, les secondes vont de 00 à 59")});
    return cas;
}

// Common steps of the tests below, which build a TGrille for a cell and then usually call saisir,
// ouvertSur and refuseePuisCorrigee in that order. The order matters: each step starts from the
// value the one before left in the row and in the store.
class ProgramSaisiesTest : public TProgramDemoTest {
protected:
    // Types the cases one after another in the same cell, without resetting it between them. A
    // refusal is therefore compared with what the last accepted case left, and the last accepted
    // case of the list sets the value the following steps find.
    void saisir(const TGrille &g, const std::vector<TSaisieCas> &cas)
    {
        for (const TSaisieCas &c : cas) {
            const QString tape = QString::fromUtf8(c.tape);
            SCOPED_TRACE("typed « " + tape.toStdString() + " »");
            const QStringList avant = resultatsStockes();
            // Read before the typing, since the row and the store are the only record of the value
            // a refusal must keep.
            const int ligneAvant = g.ligne(), stockeAvant = g.stocke();
            dialogs.messages.clear();
            dialogs.answers = {mrYes, mrYes, mrYes}; // the later rounds a new mark upsets are dropped
            // The row is looked up afresh for each case, as the previous one may have changed the
            // grid.
            g.tree->SetFocusedNode(g.noeud());
            EXPECT_EQ(typeInCell(g.tree, g.noeud(), g.colonne, tape), c.valeur != SAISIE_REFUSEE);
            // A refused text leaves the editor open on the cell. Closing it here makes the next
            // case start from a closed cell, whichever way this one ended.
            g.tree->CancelEditNode();
            if (c.valeur == SAISIE_REFUSEE) {
                // Fatal, because last() must not be called on an empty list. It leaves saisir at
                // once, so the remaining cases of this list are not typed.
                ASSERT_FALSE(dialogs.messages.isEmpty());
                const QString message = dialogs.messages.last();
                // The message has three parts to check: the start quoting the typed text, the
                // reason somewhere after it, and the advice opened by ". Tapez ". The advice
                // itself is not compared, as it depends on the cell.
                EXPECT_TRUE(message.startsWith(QStringLiteral("Valeur refusée : « %1 » ").arg(tape.trimmed())) &&
                            message.contains(c.pourquoi) && message.contains(QStringLiteral(". Tapez ")))
                    << message.toStdString() << "\n"
                    << c.pourquoi.toStdString();
                EXPECT_EQ(dialogs.types.last(), mtError) << "one kind of box for a refused value, whatever the sport";
                EXPECT_EQ(g.ligne(), ligneAvant);
                EXPECT_EQ(g.stocke(), stockeAvant);
                EXPECT_EQ(resultatsStockes(), avant);
            } else {
                // On a mismatch the messages are printed, which shows whether the mark was read
                // wrongly or refused. An empty text is an accepted case with the value 0: it
                // clears the cell and must not be reported as an error.
                EXPECT_EQ(g.ligne(), c.valeur) << dialogs.messages.join(u'|').toStdString();
                EXPECT_EQ(g.stocke(), c.valeur);
            }
        }
    }
    // The user types a refused text in the row's cell and presses Enter: the box says why, and the editor is open
    // again on that cell, the text selected, the row focused; Escape leaves everything as it was. Typed again and
    // refused, the text is replaced by the correction and Enter: the correction is the row's, in the grid and in
    // the store, and no other row's cell nor any other entry's stored value changed.
    void refuseePuisCorrigee(const TGrille &g, const QString &refusee, const QString &correction, int valeur)
    {
        SCOPED_TRACE("refused « " + refusee.toStdString() + " », corrected « " + correction.toStdString() + " »");
        // Here the node itself is kept, unlike in saisir: after the refusal the editor and the
        // focus must be on this very node, so the comparison needs the pointer taken before
        // typing.
        PVirtualNode n = g.noeud();
        ASSERT_TRUE(n);
        ASSERT_TRUE(g.tree->GetNextVisible(n)) << "a row after it, where a correction must not go";
        // If the correction equalled the present value, a correction that was lost would go
        // unnoticed. On the long jump, for instance, the cell holds 378 and the correction gives
        // 412.
        ASSERT_NE(g.stocke(), valeur) << "a correction that changes the value";
        const std::map<QString, QString> cellules = cellulesDe(g);
        // The typed row's own entries are left out, because the correction is meant to change
        // them; all the others must come out equal at the end.
        const std::map<QString, int> autres = stockesDe(g, true);
        const QStringList resultats = resultatsStockes();
        const int avant = g.ligne();
        const QString moi = g.qui(n) + QStringLiteral("|%1").arg(g.colonne);
        // Types the refused text and checks the state it leaves, with the editor still open for
        // the caller. The ASSERTs inside a lambda leave only the lambda, so each call has to be
        // followed by a test of HasFatalFailure.
        const auto taperRefusee = [&] {
            g.tree->SetFocusedNode(n);
            g.tree->SetSelected(n, true);
            dialogs.messages.clear();
            dialogs.answers = {mrYes, mrYes, mrYes};
            ASSERT_TRUE(g.tree->EditNode(n, g.colonne));
            // The shared pointer keeps this editor link alive until the comparison after the
            // refusal. A new link could therefore not have the same address and pass for the first
            // one.
            auto link = std::dynamic_pointer_cast<TPropertyEditLink>(g.tree->EditLink());
            ASSERT_TRUE(link && link->edit());
            // The editor opens on the cell's present mark. Without the selection the keys would be
            // added to that mark instead of replacing it.
            link->edit()->selectAll();
            QTest::keyClicks(link->edit(), refusee);
            QTest::keyClick(link->edit(), Qt::Key_Return);
            // Exactly one box: a second one would mean that the same text was judged twice, for
            // example once on Enter and again when the editor loses the focus.
            ASSERT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join(u'|').toStdString();
            EXPECT_TRUE(dialogs.messages[0].startsWith(QStringLiteral("Valeur refusée")))
                << dialogs.messages[0].toStdString();
            EXPECT_EQ(dialogs.types.last(), mtError);
            ASSERT_TRUE(g.tree->IsEditing());
            EXPECT_EQ(g.tree->EditingNode(), n) << "the editor is on the refused row";
            EXPECT_EQ(g.tree->EditingColumn(), g.colonne);
            EXPECT_EQ(g.tree->FocusedNode(), n);
            EXPECT_EQ(g.tree->EditLink(), link) << "the same editor, never one opened on another cell";
            EXPECT_FALSE(link->edit()->isHidden());
            EXPECT_EQ(link->edit()->text(), refusee);
            EXPECT_EQ(link->edit()->selectedText(), refusee);
            EXPECT_EQ(g.ligne(), avant);
            EXPECT_EQ(resultatsStockes(), resultats);
        };
        taperRefusee();
        // HasFatalFailure looks at the whole test, so a fatal failure in an earlier step, such as
        // saisir, stops the method here as well. Going on without an open editor would use a null
        // link.
        if (HasFatalFailure())
            return;
        auto link = std::dynamic_pointer_cast<TPropertyEditLink>(g.tree->EditLink());
        QTest::keyClick(link->edit(), Qt::Key_Escape);
        EXPECT_FALSE(g.tree->IsEditing());
        EXPECT_EQ(g.ligne(), avant);
        // Compares the whole grid and not just the cell, as Escape could close the editor properly
        // and still leave a changed text in another row.
        EXPECT_EQ(cellulesDe(g), cellules);
        EXPECT_EQ(resultatsStockes(), resultats) << "Escape stores nothing";

        // The same refusal again, from the state Escape left. This time the editor is kept open to
        // receive the correction.
        taperRefusee();
        if (HasFatalFailure())
            return;
        // Fetched again, since Escape ended the first editing and the cell was opened a second
        // time; the earlier link may no longer be the grid's.
        link = std::dynamic_pointer_cast<TPropertyEditLink>(g.tree->EditLink());
        // No selectAll before this: the keys rely on the selection the refusal left. If it were
        // lost, "4,12" typed after "4,265" would give "4,2654,12" and be refused again.
        QTest::keyClicks(link->edit(), correction); // over the selected text
        QTest::keyClick(link->edit(), Qt::Key_Return);
        // The list was cleared before the refused text was typed, so the one refusal found is that
        // text's. Only refusals are counted, since an accepted mark may bring up questions of its
        // own.
        EXPECT_EQ(dialogs.messages.filter(QStringLiteral("Valeur refusée")).size(), 1)
            << "the correction is read: " << dialogs.messages.join(u'|').toStdString();
        // the window goes on to the next row's cell, to type it: it stays as it was
        g.tree->CancelEditNode();
        EXPECT_EQ(g.ligne(), valeur);
        EXPECT_EQ(g.stocke(), valeur);
        // The typed cell must have changed. Its old text is then put back in this copy, so that
        // comparing the two whole maps checks the other cells and also that no row appeared or
        // went missing.
        std::map<QString, QString> apres = cellulesDe(g);
        EXPECT_NE(apres[moi], cellules.at(moi));
        apres[moi] = cellules.at(moi);
        EXPECT_EQ(apres, cellules) << "no other cell of the grid changed";
        EXPECT_EQ(stockesDe(g, true), autres) << "no other entry's value changed";
    }
    // The editor opens on the mark as the cell writes it.
    static void ouvertSur(const TGrille &g, const QString &texte)
    {
        // Expects the value left by the last accepted case of saisir: after "378" the jump cell
        // opens on "3,78". Whoever changes the end of a list of cases has to change this text with
        // it. The editor is closed again without storing anything.
        ASSERT_TRUE(g.tree->EditNode(g.noeud(), g.colonne));
        auto link = std::dynamic_pointer_cast<TPropertyEditLink>(g.tree->EditLink());
        ASSERT_TRUE(link && link->edit());
        EXPECT_EQ(link->edit()->text(), texte);
        g.tree->CancelEditNode();
    }
};

// A row of a common grid (rInscriptionInput rows) of an entry, and its round-1 performance.
template <class TForm> TGrille grilleCommune(TForm &form, int colonne, const rInscription &entree)
{
    // Identifier and entry are copied, because `entree` usually refers to an item of the form's
    // own list. The form is captured by reference, so the returned grid must not outlive it.
    const int id = entree.identifiant;
    const rInscription cle = entree;
    TGrille g;
    g.tree = form.vstListe;
    g.colonne = colonne;
    g.noeud = [&form, id] {
        for (PVirtualNode n = form.vstListe->GetFirst(); n; n = form.vstListe->GetNext(n))
            if (TForm::row(n)->inscription.identifiant == id)
                return n;
        // `ligne` uses the node without a test for null, so the entry's competition and event must
        // be on show before the grid is typed in.
        return PVirtualNode(nullptr);
    };
    g.ligne = [noeud = g.noeud] { return TForm::row(noeud())->tour.performance; };
    g.qui = [](PVirtualNode n) { return QString::number(TForm::row(n)->inscription.identifiant); };
    // The store's counterpart of the row's tour.performance: the round-1 value of the entry. The
    // window therefore has to be on round 1, or the two would not describe the same mark.
    grilleDe(g, cle, [](const rInscription &d) { return d.tours.serie.performance; });
    return g;
}

// Stops just before the longest time allowed, which changes with the event. The tests check the
// label's start against it, so the same text serves every cell that takes hundredths.
const QString TEMPS = QStringLiteral("Temps : 38\"52, 38.52 ou 3852, 1'05\"30 ou 1:05.30 — de 0\"01 à ");

// The jump and the sprint use one window one after the other, so this also covers the change from
// distances to times: the hint, the accepted forms and the limits must follow the event chosen.
TEST_F(ProgramSaisiesTest, OutdoorAthleticsJumpAndSprint)
{
    selectChampionnat(demoDatabase().championnatCourant);
    auto form = TFormBase::createForm<TFormAthlePleinAirInput>();
    TRgAthlePleinAirListHeaderInput &s = form->saisie();
    s.initInscriptions();
    const rInscription *saut = premiereEntree(*s.iInscriptions, [](const rInscription &d) {
        return cleanStringToToken(d.epreuve.libelle) == QLatin1String("LONGUEUR") && d.tours.serie.etat == 0;
    });
    ASSERT_TRUE(saut) << "a long jump in the demo";
    // The entry's competition and event are selected first and the window told afterwards. The
    // hint and the rows are read after that, since the grid helper needs the entry's row to be
    // listed.
    s.selectInscription(*saut, TOUR_SERIE);
    form->onChangeCompetition();
    EXPECT_EQ(form->lblIndication->text(), QStringLiteral("Distance : 4,26, 4.26, 4m26 ou 426 — de 0,01 m à 10,00 m"));
    const QString longueur = saut->epreuve.libelle;
    const TGrille g = grilleCommune(*form, apc_Performance, *saut);
    // Distances are coded in centimetres: "4,5" is 4,50 m, so 450 and not 45, and "99999" is read
    // as 999,99 m before it is found too long. A third decimal is refused, not rounded. The empty
    // text gives 0, then "378" puts back a mark for the editor check.
    saisir(g, {
                  {"4,26", 426},
                  {"4.50", 450},
                  {"4,5", 450},
                  {"3,52", 352},
                  {"4m26", 426},
                  {"99999", SAISIE_REFUSEE, "(soit 999,99 m) dépasse 10,00 m, le maximum pour " + longueur},
                  {"-5", SAISIE_REFUSEE, QStringLiteral("est négatif")},
                  {"abc", SAISIE_REFUSEE, QStringLiteral("n'est pas une distance")},
                  {"4,265", SAISIE_REFUSEE, QStringLiteral("n'est pas une distance")},
                  {"", 0},
                  {"378", 378},
              });
    ouvertSur(g, QStringLiteral("3,78"));
    refuseePuisCorrigee(g, QStringLiteral("4,265"), QStringLiteral("4,12"), 412);

    // Relays are passed over so that the typed row stands for one runner. The pointer comes from
    // the same list as the jump, which the choice of another event must leave in place.
    const rInscription *course = premiereEntree(*s.iInscriptions, [](const rInscription &d) {
        return d.groupes == QLatin1String("VITESSE") && !d.competition.is_relais && d.tours.serie.etat == 0;
    });
    ASSERT_TRUE(course) << "a sprint in the demo";
    s.selectInscription(*course, TOUR_SERIE);
    form->onChangeCompetition();
    EXPECT_TRUE(form->lblIndication->text().startsWith(TEMPS)) << form->lblIndication->text().toStdString();
    const TGrille c = grilleCommune(*form, apc_Performance, *course);
    saisir(c, casTemps(saisieMarque(igCurrentChampionnat.getChampionnatSport(), *course)));
    // "999999" and "105959" are refused for different reasons: the first reads as 99 minutes and
    // 99 seconds, which is no time, the second as a correct 10'59"59 beyond the sprint's maximum.
    // The last accepted text is "752", so the editor then opens on 7"52.
    saisir(c, {
                  {"7\"52", 752},
                  {"7.5", 750},
                  {"7,52", 752},
                  {"38.52", 3852},
                  {"752", 752},
                  {"999999", SAISIE_REFUSEE, QStringLiteral("se lirait 99'99\"99 : 99 minutes et 99 secondes")},
                  {"105959", SAISIE_REFUSEE, QStringLiteral("(soit 10'59\"59) dépasse ")},
                  {"7''52x", SAISIE_REFUSEE, QStringLiteral("n'est pas un temps")},
              });
    ouvertSur(c, QStringLiteral("7\"52"));
    refuseePuisCorrigee(c, QStringLiteral("1:60"), QStringLiteral("12.34"), 1234);
}

TEST_F(ProgramSaisiesTest, IndoorAthleticsRunAndJump)
{
    selectChampionnat(DEMO_ATHLE_INDOOR_CHAMPIONNAT);
    auto form = TFormBase::createForm<TFormAthleIndoorInput>();
    TRgListHeaderInput &s = form->saisie();
    s.initInscriptions();
    // Puts the window on an entry's event. The round is set before CompetitionHaveChanged is
    // called, so that it is in place when the change is handled; captions and rows come last. The
    // group is copied from the entry, as choixDe alone is not relied on for it.
    const auto choisir = [&](const rInscription &d) {
        rInscriptionIdentifiants choix = choixDe(d);
        choix.competition.groupes = d.groupes;
        ASSERT_TRUE(s.applyCompetitionChoice(choix));
        s.selectHeaderIdentifiants.tour.current = TOUR_SERIE;
        s.CompetitionHaveChanged();
        form->adaptButtonCaption();
        form->fillData(true);
    };
    // The prefix "GROUPE I" also fits "GROUPE II", "GROUPE III" and "GROUPE IV". The last one
    // holds the jumps tested further down, so it has to be excluded by name.
    const rInscription *course = premiereEntree(*s.iInscriptions, [](const rInscription &d) {
        return d.groupes.startsWith(QLatin1String("GROUPE I")) && d.groupes != QLatin1String("GROUPE IV") &&
               d.tours.serie.etat == 0;
    });
    ASSERT_TRUE(course) << "a run in the demo";
    choisir(*course);
    EXPECT_TRUE(form->lblIndication->text().startsWith(TEMPS)) << form->lblIndication->text().toStdString();
    const TGrille c = grilleCommune(*form, lhc_Performance, *course);
    saisir(c, casTemps(saisieMarque(igCurrentChampionnat.getChampionnatSport(), *course)));
    // The quote marks decide the unit: 8"05 is 8 seconds and 5 hundredths, 805, while 8'05 is 8
    // minutes and 5 seconds and goes over the run's maximum. "8.1" means 8 seconds and 10
    // hundredths, 810, not 801.
    saisir(c, {
                  {"8\"05", 805},
                  {"8.1", 810},
                  {"8,05", 805},
                  {"805", 805},
                  {"-805", SAISIE_REFUSEE, QStringLiteral("est négatif")},
                  {"8'05", SAISIE_REFUSEE, QStringLiteral("dépasse ")},
              });
    ouvertSur(c, QStringLiteral("8\"05"));
    refuseePuisCorrigee(c, QStringLiteral("abc"), QStringLiteral("8.15"), 815);

    const rInscription *saut = premiereEntree(*s.iInscriptions, [](const rInscription &d) {
        return d.groupes == QLatin1String("GROUPE IV") && d.tours.serie.etat == 0;
    });
    ASSERT_TRUE(saut) << "a jump in the demo";
    choisir(*saut);
    // Only the lower limit is compared: the maximum depends on which jump the demonstration
    // database gives first.
    EXPECT_TRUE(form->lblIndication->text().contains(QStringLiteral(" — de 0,01 m à ")))
        << form->lblIndication->text().toStdString();
    const TGrille g = grilleCommune(*form, lhc_Performance, *saut);
    // A unit is accepted in the middle ("1m52") or at the end after a space ("1,52 m"), both
    // giving 152. That last value is what the editor must open on.
    saisir(g, {
                  {"1,5", 150},
                  {"1m52", 152},
                  {"30,01", SAISIE_REFUSEE, QStringLiteral("dépasse ")},
                  {"1,52 m", 152},
              });
    ouvertSur(g, QStringLiteral("1,52"));
    // This refusal is for a well-formed distance past the maximum, where the other grids mostly
    // correct a text that cannot be read. The editor must stay open in both cases.
    refuseePuisCorrigee(g, QStringLiteral("30,01"), QStringLiteral("1,61"), 161);
}

TEST_F(ProgramSaisiesTest, IndoorTriathlonRun)
{
    selectChampionnat(DEMO_ATHLE_INDOOR_CHAMPIONNAT_TRIATHLON);
    auto form = TFormBase::createForm<TFormAthleIndoorTriathlonInput>();
    TRgListHeaderInput &s = form->saisie();
    s.initInscriptions();
    const rInscription *course = premiereEntree(*s.iInscriptions, [](const rInscription &d) {
        return d.groupes == QLatin1String("COURSES") && d.tours.serie.etat == 0;
    });
    ASSERT_TRUE(course) << "a run in the demo";
    choisirEntree(s, *course);
    form->fillData();
    EXPECT_TRUE(form->lblIndication->text().startsWith(TEMPS)) << form->lblIndication->text().toStdString();
    const TGrille c = grilleCommune(*form, lhc_Performance, *course);
    saisir(c, casTemps(saisieMarque(igCurrentChampionnat.getChampionnatSport(), *course)));
    // Long runs of digits reach the hours: "99999999" is cut into 99h99'99"99 and refused for its
    // minutes and seconds. "1595999" is a correct 1 h 59 min 59 s 99, quoted in minutes as
    // 119'59"99 because 60 + 59 makes 119, and is refused only for its length.
    saisir(c, {
                  {"9\"40", 940},
                  {"9.4", 940},
                  {"abc", SAISIE_REFUSEE, QStringLiteral("n'est pas un temps")},
                  {"99999999", SAISIE_REFUSEE, QStringLiteral("se lirait 99h99'99\"99 : 99 minutes et 99 secondes")},
                  {"1595999", SAISIE_REFUSEE, QStringLiteral("(soit 119'59\"99) dépasse ")},
                  {"940", 940},
              });
    ouvertSur(c, QStringLiteral("9\"40"));
    refuseePuisCorrigee(c, QStringLiteral("abc"), QStringLiteral("9.55"), 955);
}

// The times of a swimming kind's first swim (individual or relay): the forms the cell writes, and what the
// store held as 0 or as an impossible time before.
template <class TForm>
void nageSaisie(int championnat, bool bRelais,
                const std::function<void(const TGrille &, const QString &sNage, const TSaisieMarque &)> &saisir)
{
    const rDemoDatabase &d = demoDatabase();
    // Selected before the form is created, so that the window opens on this championship. The
    // check is fatal because the rest would otherwise run on the one selected before.
    ASSERT_TRUE(igCurrentChampionnat.setSelectedChampionnat(championnat, d.structureNumec));
    auto form = TFormBase::createForm<TForm>();
    choisirNage(*form, bRelais);
    const int nage = form->selectIdentifiants().epreuve.id;
    // The grid may list other events than the chosen swim, so the row must match the event as well
    // as have a round state of 0.
    PVirtualNode premier = nullptr;
    for (PVirtualNode n = form->vstListe->GetFirst(); n && !premier; n = form->vstListe->GetNext(n))
        if (TForm::row(n)->inscription.epreuve.id == nage && TForm::row(n)->tour.etat == 0)
            premier = n;
    ASSERT_TRUE(premier) << "a swimmer of the swim";
    const int id = TForm::row(premier)->inscription.identifiant;
    // Finds the entry behind the row. The identifier alone is not enough, as one swimmer can have
    // an entry in several events; the wrong one would make the stored value come from another
    // swim.
    const TInscription *entree = nullptr;
    for (int i = 0; i < form->inscriptions()->count() && !entree; ++i)
        if (const TInscription *e = form->inscriptions()->item(i);
            e->data.identifiant == id && e->data.epreuve.id == nage)
            entree = e;
    ASSERT_TRUE(entree);
    const rInscription cle = entree->data;
    TGrille g;
    g.tree = form->vstListe;
    g.colonne = nc_Performance;
    // The form pointer is captured by reference, so this grid is good only until nageSaisie
    // returns. That suffices, as the callback runs before then.
    g.noeud = [&form, id, nage] {
        for (PVirtualNode n = form->vstListe->GetFirst(); n; n = form->vstListe->GetNext(n))
            if (TForm::row(n)->inscription.identifiant == id && TForm::row(n)->inscription.epreuve.id == nage)
                return n;
        return PVirtualNode(nullptr);
    };
    g.ligne = [noeud = g.noeud] { return TForm::row(noeud())->tour.performance; };
    // Identifier and event together, since the same swimmer can have a row for each swim. With the
    // identifier alone these rows would share one key in cellulesDe, and a change in one of them
    // could be missed.
    g.qui = [](PVirtualNode n) {
        return QStringLiteral("%1/%2")
            .arg(TForm::row(n)->inscription.identifiant)
            .arg(TForm::row(n)->inscription.epreuve.id);
    };
    // The stored time is read from the swimming part of the entry, not from its common rounds as
    // in grilleCommune. For a relay, grilleDe counts all the entries with the same relay id as the
    // typed row's.
    grilleDe(g, cle, [](const rInscription &d) { return natationOf(d).serie.perf; });
    EXPECT_TRUE(form->lblIndication->text().startsWith(TEMPS)) << form->lblIndication->text().toStdString();
    // The swim's name is handed over because the message for a time that is too long must name it,
    // and the mark's description because the limits differ from one swim to another.
    saisir(g, form->selectIdentifiants().epreuve.nom, saisieMarque(igCurrentChampionnat.getChampionnatSport(), cle));
}

TEST_F(ProgramSaisiesTest, SwimmingPlainCriteriumEliteAndRelays)
{
    // One list of cases for the four swimming windows, so a form accepted in one of them must be
    // accepted in all. It runs while the form made by nageSaisie is still open.
    const auto cas = [this](const TGrille &g, const QString &nage, const TSaisieMarque &marque) {
        saisir(g, casTemps(marque));
        // Comma, point and quote marks must all lead to the same coded value: "1:05,30" and
        // "1'05\"30" both give 10530. Nine digits have three left for the hours, 999h99'99"99. The
        // last case stores 38"52, which the editor must then show.
        saisir(g,
               {
                   {"abc", SAISIE_REFUSEE, QStringLiteral("n'est pas un temps")},
                   {"12,5", 1250},
                   {"1:05.30", 10530},
                   {"1:05,30", 10530},
                   {"1'05\"30", 10530},
                   {"-5", SAISIE_REFUSEE, QStringLiteral("est négatif")},
                   {"-500", SAISIE_REFUSEE, QStringLiteral("est négatif")},
                   {"999999999", SAISIE_REFUSEE, QStringLiteral("se lirait 999h99'99\"99 : 99 minutes et 99 secondes")},
                   {"1000'00\"00", SAISIE_REFUSEE, QStringLiteral(", le maximum pour ") + nage},
                   {"38.52", 3852},
                   {"0'38\"52", 3852},
                   {"38,52", 3852},
                   {"3852", 3852},
                   {"", 0},
                   {"38\"52", 3852},
               });
        ouvertSur(g, QStringLiteral("38\"52"));
        refuseePuisCorrigee(g, QStringLiteral("abc"), QStringLiteral("1:06.16"), 10616);
    };
    {
        SCOPED_TRACE("plain swimming");
        nageSaisie<TFormNatationResultats>(DEMO_NATATION_CHAMPIONNAT_SIMPLE, false, cas);
    }
    {
        SCOPED_TRACE("Critérium");
        nageSaisie<TFormNatationCriteriumInput>(DEMO_NATATION_CHAMPIONNAT, false, cas);
    }
    {
        SCOPED_TRACE("Elite");
        nageSaisie<TFormNatationEliteInput>(DEMO_NATATION_CHAMPIONNAT_ELITE, false, cas);
    }
    {
        SCOPED_TRACE("Promotionnel relays");
        // Here `true` asks for a relay swim: the row typed in then stands for several entries,
        // which must not be taken for others that changed.
        nageSaisie<TFormNatationPromotionnelInput>(DEMO_NATATION_CHAMPIONNAT_PROMOTIONNEL, true, cas);
    }
}

TEST_F(ProgramSaisiesTest, GymnasticsScores)
{
    selectChampionnat(DEMO_GYMNASTIQUE_CHAMPIONNAT_ELITE_FEMME);
    auto form = TFormBase::createForm<TFormGymnastiqueInput>();
    TRgListHeaderInput &s = form->saisie();
    s.initInscriptions();
    // an apparatus without a final: the final's results lock its qualification scores
    const rInscription *entree = premiereEntree(*s.iInscriptions, [](const rInscription &r) {
        return r.tours.serie.etat == 0 &&
               !TRgGymnastique::existResultatsForFinale(demoDatabase().structureNumec, r.competition.id, r.epreuve.id);
    });
    ASSERT_TRUE(entree);
    ASSERT_TRUE(s.applyCompetitionChoice(choixDe(*entree)));
    form->adaptButtonCaption();
    form->fillData(true);
    EXPECT_EQ(form->lblIndication->text(), QStringLiteral("Note : 15.50, 15,5 ou 1550 — de 0.01 à 20.00"));
    const TGrille g = grilleCommune(*form, lhc_Performance, *entree);
    // Scores are coded in hundredths of a point: "15,5" gives 1550. "20.01" is the first value
    // over the limit of 20.00, so it checks the limit itself. The list ends on 14.05 for the
    // editor check that follows.
    saisir(g, {
                  {"15.50", 1550},
                  {"15,5", 1550},
                  {"1405", 1405},
                  {"20.01", SAISIE_REFUSEE, "dépasse 20.00, le maximum pour " + entree->epreuve.libelle},
                  {"-5", SAISIE_REFUSEE, QStringLiteral("est négatif")},
                  {"abc", SAISIE_REFUSEE, QStringLiteral("n'est pas une note")},
                  {"14.05", 1405},
              });
    ouvertSur(g, QStringLiteral("14.05"));
    refuseePuisCorrigee(g, QStringLiteral("25,5"), QStringLiteral("14.94"), 1494);
}

TEST_F(ProgramSaisiesTest, ClimbingRouteAndSpeed)
{
    selectChampionnat(DEMO_ESCALADE_CHAMPIONNAT);
    auto form = TFormBase::createForm<TFormEscaladeInput>();
    choisirEscalade(*form);
    PVirtualNode cordee = nullptr;
    for (PVirtualNode n = form->vstListe->GetFirst(); n && !cordee; n = form->vstListe->GetNext(n)) {
        // The first climber must be a real entry, as his column is the one typed in and his
        // identifier is used to read the store.
        const auto *r = TVirtualStringTree::GetNodeData<recCordeeInput>(n);
        if (r->etat == 0 && r->grimpeurs.g1.inscription.identifiant > 0)
            cordee = n;
    }
    ASSERT_TRUE(cordee) << "a rope team in the demo";
    // The performances frame shows the lines of the focused rope team, so the focus has to be set
    // before any of its lines is looked up.
    form->vstListe->SetFocusedNode(cordee);
    const TInscription *grimpeur =
        form->inscriptionOf(TVirtualStringTree::GetNodeData<recCordeeInput>(cordee)->grimpeurs.g1);
    ASSERT_TRUE(grimpeur);
    const rInscription cle = grimpeur->data;
    TFrameEscaladePerformances *grille = form->framePerformances;
    // Finds the first attempt of a kind of climbing. Null means that the event has no such line,
    // which is checked before a cell is built on it.
    const auto ligneDe = [grille](enumModeCordee mode) {
        for (PVirtualNode n = grille->vstListe->GetFirst(); n; n = grille->vstListe->GetNext(n))
            if (const auto *r = TVirtualStringTree::GetNodeData<recCordeePerformance>(n);
                r->ligne.mode == mode && r->ligne.index == 1)
                return n;
        return PVirtualNode(nullptr);
    };
    // Builds the grid for one kind of line. The caller gives the stored field that matches the
    // line's first attempt, and the two must agree, or `ligne` and `stocke` would compare
    // different results.
    const auto cellule = [&](enumModeCordee mode, std::function<int(recEscaladePerformances &)> stocke) {
        TGrille g;
        g.tree = grille->vstListe;
        g.colonne = COL_G1;
        g.noeud = [ligneDe, mode] { return ligneDe(mode); };
        g.ligne = [noeud = g.noeud] {
            return TVirtualStringTree::GetNodeData<recCordeePerformance>(noeud())->ligne.g1[0];
        };
        // The rows here are lines of one rope team and not entries, so a row is known by its mode
        // and its number instead of by a climber's identifier.
        g.qui = [](PVirtualNode n) {
            const recEscaladeSaisieLigne &l = TVirtualStringTree::GetNodeData<recCordeePerformance>(n)->ligne;
            return QStringLiteral("%1/%2").arg(int(l.mode)).arg(l.index);
        };
        // Both climbers' columns are watched, so a correction that lands in the partner's cell on
        // the same line is noticed.
        g.colonnes = {COL_G1, COL_G2};
        // escaladeOf needs an entry it may modify, while `d` is constant: a local copy is read
        // instead, and the reader returns an int, so nothing refers to the copy afterwards.
        grilleDe(g, cle, [stocke](const rInscription &d) {
            rInscription r = d;
            return stocke(escaladeOf(r));
        });
        return g;
    };
    ASSERT_TRUE(ligneDe(mcp_Voie)) << "a lead route in the demo's climbing event";
    EXPECT_TRUE(grille->lblIndication->text().contains(QStringLiteral("Voie — Points : un nombre entier de 0 à 99999")))
        << grille->lblIndication->text().toStdString();
    const TGrille voie = cellule(mcp_Voie, [](recEscaladePerformances &p) { return p.voie_1.valeur; });
    // Points are whole numbers, so here 27 is stored as 27 with no scaling. "100000" is one more
    // than the limit of 99999.
    saisir(voie, {
                     {"27", 27},
                     {"2x", SAISIE_REFUSEE, QStringLiteral("n'est pas un nombre entier de points")},
                     {"100000", SAISIE_REFUSEE, QStringLiteral("dépasse 99999, le maximum pour le score d'une voie")},
                     {"-5", SAISIE_REFUSEE, QStringLiteral("est négatif")},
                     {"31", 31},
                 });
    ouvertSur(voie, QStringLiteral("31"));
    refuseePuisCorrigee(voie, QStringLiteral("2x"), QStringLiteral("33"), 33);
    // speed times are written with the hundredths after a colon, seconds being all a run lasts
    ASSERT_TRUE(ligneDe(mcp_Vitesse)) << "a speed run in the demo's climbing event";
    EXPECT_TRUE(grille->lblIndication->text().contains(
        QStringLiteral("Vitesse — Temps : 9\"13, 9.13, 9:13 ou 913, 1'05\"30 — de 0\"00 à 16'39\"98")))
        << grille->lblIndication->text().toStdString();
    const TGrille vitesse = cellule(mcp_Vitesse, [](recEscaladePerformances &p) { return p.vitesse_1.performance; });
    // casTemps does not fit this cell, because a single colon comes before the hundredths: "1:05"
    // is 1"05, so 105, and "1:60" is a correct 1"60, 160. With two separators the first part is
    // minutes again, so "1:05:30" gives 10530 and "1:60:00" is refused for its 60 seconds.
    saisir(vitesse, {
                        {"9:13", 913},
                        {"12:34", 1234},
                        {"1:05", 105},
                        {"2:00", 200},
                        {"10:05", 1005},
                        {"1:05.30", 10530},
                        {"1:05:30", 10530},
                        {"37599", SAISIE_REFUSEE, QStringLiteral("se lirait 3'75\"99 : 75 secondes")},
                        {"99999", SAISIE_REFUSEE, QStringLiteral("se lirait 9'99\"99 : 99 secondes")},
                        {"59:59.99", SAISIE_REFUSEE, QStringLiteral("dépasse 16'39\"98")},
                        {"1:60", 160},
                        {"1:60:00", SAISIE_REFUSEE, QStringLiteral("n'est pas un temps : 60 secondes")},
                        {"9\"13", 913},
                        {"9.5", 950},
                        {"abc", SAISIE_REFUSEE, QStringLiteral("n'est pas un temps")},
                        {"16'40", SAISIE_REFUSEE, QStringLiteral("dépasse 16'39\"98")},
                        {"913", 913},
                    });
    ouvertSur(vitesse, QStringLiteral("9\"13"));
    refuseePuisCorrigee(vitesse, QStringLiteral("abc"), QStringLiteral("9:50"), 950);
}

// A row of a mountain-bike grid and the value its entry stores.
template <class TRow> TGrille grilleVtt(TFormVttInputBase &form, int colonne, std::function<int(const TRow &)> ligne,
                                        std::function<int(const rInscription &)> stocke, bool bEquipe = false)
{
    // The checks are not fatal, as the function must return a grid. Without a row or an entry a
    // default one is used, so the key below can still be built and the test fails on its checks.
    PVirtualNode premier = form.vstListe->GetFirst();
    EXPECT_TRUE(premier) << "a mountain-bike row in the demo";
    const TInscription *e = premier ? TVirtualStringTree::GetNodeData<TRow>(premier)->inscription : nullptr;
    const rInscription cle = e ? e->data : rInscription();
    TGrille g;
    g.tree = form.vstListe;
    g.colonne = colonne;
    // A row may have no entry, so that is tested before the identifiers are compared.
    g.noeud = [&form, id = cle.identifiant] {
        for (PVirtualNode n = form.vstListe->GetFirst(); n; n = form.vstListe->GetNext(n))
            if (const TRow *r = TVirtualStringTree::GetNodeData<TRow>(n);
                r->inscription && r->inscription->data.identifiant == id)
                return n;
        return PVirtualNode(nullptr);
    };
    g.ligne = [noeud = g.noeud, ligne] { return ligne(*TVirtualStringTree::GetNodeData<TRow>(noeud())); };
    g.qui = [](PVirtualNode n) {
        const TRow *r = TVirtualStringTree::GetNodeData<TRow>(n);
        // Rows without an entry all get the key "0" and count as one in cellulesDe; rows with an
        // entry are told apart by its identifier.
        return QString::number(r->inscription ? r->inscription->data.identifiant : 0);
    };
    grilleDe(g, cle, stocke, bEquipe);
    return g;
}

TEST_F(ProgramSaisiesTest, IndividualMountainBikeCrossAndSpecialStage)
{
    selectChampionnat(DEMO_VTT_CHAMPIONNAT_INDIVIDUEL);
    auto form = TFormBase::createForm<TFormVttIndividuelInput>();
    choisirCompetitionVtt(*form);
    // The type of event decides which column is typed in and how its times are coded, so it is set
    // before the hint is read and the grid built. The messages are printed if the window does not
    // accept the change.
    ASSERT_TRUE(form->setTypeEpreuve(te_cross)) << dialogs.messages.join(u'|').toStdString();
    EXPECT_EQ(form->lblIndication->text(),
              QStringLiteral("Temps : 12'30, 12:30 ou 1230 (minutes et secondes) — de 0'01 à 180'00"));
    const TGrille cross = grilleVtt<rNodeVttIndividuel>(
        *form, COL_PERF_CROSS, [](const rNodeVttIndividuel &r) { return r.vtt.cross.performance; },
        [](const rInscription &r) { return vttIndividuelOf(r).cross.performance; });
    saisir(cross, casTemps(vttSaisieCross()));
    // This cell counts whole seconds, so "1230" is 12'30 and not 12"30. "75" is refused instead of
    // being turned into 1'15, which has to be typed as "1:15", coded 115. That is also the value
    // left for the editor.
    saisir(cross,
           {
               {"12'30", 1230},
               {"1230", 1230},
               {"12'30\"45", SAISIE_REFUSEE, QStringLiteral("a des centièmes : ce temps se saisit à la seconde")},
               {"abc", SAISIE_REFUSEE, QStringLiteral("n'est pas un temps")},
               {"181'00", SAISIE_REFUSEE, QStringLiteral("dépasse 180'00, le maximum pour le cross")},
               {"-5", SAISIE_REFUSEE, QStringLiteral("est négatif")},
               {"75", SAISIE_REFUSEE, QStringLiteral("se lirait 0'75 : 75 secondes")},
               {"1:15", 115},
           });
    ouvertSur(cross, QStringLiteral("1'15"));
    refuseePuisCorrigee(cross, QStringLiteral("75"), QStringLiteral("12:34"), 1234);

    // The same window changes from whole seconds to hundredths. A new TGrille is made after the
    // change, as the first one reads the cross column and the cross result.
    ASSERT_TRUE(form->setTypeEpreuve(te_speciale)) << dialogs.messages.join(u'|').toStdString();
    EXPECT_TRUE(form->lblIndication->text().startsWith(TEMPS)) << form->lblIndication->text().toStdString();
    const TGrille speciale = grilleVtt<rNodeVttIndividuel>(
        *form, COL_PERF_SPECIALE, [](const rNodeVttIndividuel &r) { return r.vtt.speciale.performance_en_ct; },
        [](const rInscription &r) { return vttIndividuelOf(r).speciale.performance_en_ct; });
    saisir(speciale, casTemps(vttSaisieSpeciale()));
    // Now that there are hundredths, the same kind of digits reads differently: "21523" is
    // 2'15"23, and "17523" is 1'75"23, refused for its 75 seconds. The last accepted value, 21523,
    // is the one the editor opens on.
    saisir(speciale,
           {
               {"2'15\"23", 21523},
               {"2:15.23", 21523},
               {"31'00\"00", SAISIE_REFUSEE, QStringLiteral("dépasse 30'00\"00, le maximum pour la spéciale")},
               {"17523", SAISIE_REFUSEE, QStringLiteral("se lirait 1'75\"23 : 75 secondes")},
               {"21523", 21523},
           });
    ouvertSur(speciale, QStringLiteral("2'15\"23"));
    refuseePuisCorrigee(speciale, QStringLiteral("17523"), QStringLiteral("2:16.40"), 21640);
}

TEST_F(ProgramSaisiesTest, TeamMountainBike)
{
    selectChampionnat(DEMO_VTT_CHAMPIONNAT_EQUIPE);
    auto form = TFormBase::createForm<TFormVttEquipeInput>();
    choisirCompetitionVtt(*form);
    EXPECT_TRUE(form->lblIndication->text().startsWith(TEMPS)) << form->lblIndication->text().toStdString();
    // `true` tells grilleDe that the row writes the whole team, so a correction may change the
    // entries with the same team id but no others.
    const TGrille equipe = grilleVtt<recNodeVttEquipe>(
        *form, TFormVttEquipeInput::COL_VTT_PERFORMANCE, [](const recNodeVttEquipe &r) { return r.saisie; },
        [](const rInscription &r) { return vttEquipeOf(r).performance; }, true);
    saisir(equipe, casTemps(vttSaisieEquipe()));
    // A single decimal counts as tenths: "11:09.1" is 11'09"10, coded 110910 like the full form,
    // and not 11'09"01.
    saisir(equipe, {
                       {"11'09\"10", 110910},
                       {"x", SAISIE_REFUSEE, QStringLiteral("n'est pas un temps")},
                       {"301'00\"00", SAISIE_REFUSEE,
                        QStringLiteral("dépasse 300'00\"00, le maximum pour le temps d'une équipe")},
                       {"11:09.1", 110910},
                   });
    ouvertSur(equipe, QStringLiteral("11'09\"10"));
    refuseePuisCorrigee(equipe, QStringLiteral("x"), QStringLiteral("11:10.20"), 111020);
}

// The finish line: a text that starts as a number is a bib, refused with what to type when it is none,
// nothing stored; a bib is the runner's arrival.
TEST_F(ProgramSaisiesTest, CrossFinishLineBibs)
{
    selectChampionnat(DEMO_CROSS_CHAMPIONNAT);
    auto form = TFormBase::createForm<TFormCross>();
    form->cbPrevenir->setChecked(false);
    const rInscription *coureur = nullptr;
    // The tab is made current before its frame is asked for, since activeFrame follows the page
    // control. The loop stops with the runner's race still on show, which is needed afterwards: a
    // bib typed in the window goes to the active race.
    for (int t = 0; t < form->PageControl->count() && !coureur; ++t) {
        form->PageControl->setCurrentIndex(t);
        TFrameCross *f = form->activeFrame();
        if (!f || f->arrivees.isRelais())
            continue;
        // Having a bib is not enough: canAddFinisher must say that the runner can be added now, so
        // that the arrival typed at the end is accepted and adds exactly one result.
        coureur = premiereEntree(*form->inscriptions(), [f](const rInscription &e) {
            return e.competition.id == f->arrivees.competitionId() && e.common.dossard > 0 &&
                   f->canAddFinisher(e) == afs_Added;
        });
    }
    ASSERT_TRUE(coureur) << "a runner of the demo not arrived yet";
    EXPECT_EQ(form->EditDossard->toolTip(),
              QStringLiteral("Numéro de dossard (1 à 999999) ou début du nom de l'élève"));
    // Types as at the finish line and gives back the window's message label: refusals are reported
    // there and not in a dialog box, so they are compared as a whole.
    const auto taper = [&](const QString &texte) {
        form->EditDossard->setText(texte);
        QTest::keyClick(form->EditDossard, Qt::Key_Return);
        return form->lblMessage->text();
    };
    const QString tapez = QStringLiteral(". Tapez un nombre entier de 1 à 999999, ou le début du nom d'un élève.");
    // "0" and "-3" are both under 1 but get different reasons, the minus sign being reported as
    // such. "12,5" must be treated as a wrong bib, not as the start of a name. "1000000" is one
    // over the limit.
    const struct {
        const char *tape;
        const char *pourquoi;
    } refus[] = {{"0", "est en dessous de 1, le minimum pour un dossard"},
                 {"1000000", "dépasse 999999, le maximum pour un dossard"},
                 {"12,5", "n'est pas un nombre entier"},
                 {"-3", "est négatif"}};
    for (const auto &r : refus) {
        SCOPED_TRACE(r.tape);
        const QStringList avant = resultatsStockes();
        EXPECT_EQ(
            taper(QLatin1String(r.tape)),
            QStringLiteral("Valeur refusée : « %1 » %2").arg(QLatin1String(r.tape), QString::fromUtf8(r.pourquoi)) +
                tapez);
        EXPECT_EQ(resultatsStockes(), avant);
        EXPECT_EQ(form->EditDossard->text(), QLatin1String(r.tape)) << "the text stays to be mended";
        EXPECT_EQ(form->EditDossard->selectedText(), QLatin1String(r.tape)) << "selected: the correction replaces it";
    }
    // Lists the rank results of every race, not just this one, so an arrival added to the wrong
    // competition shows up too.
    const auto arrivees = [] {
        return iAccessDB->getQueryList(QStringLiteral("SELECT NUMEC_ELEVE || ' ' || COMPETITION_ID FROM RESULTATS "
                                                      "WHERE TYPE_RESULTAT = ? ORDER BY 1"),
                                       {SqlInt(TYPE_RESULTAT_CROSS_INT_RANG)});
    };
    QStringList attendues = arrivees();
    const int dossard = coureur->common.dossard;
    // The spaces around the number must be ignored, and the message must quote the bib without
    // them.
    EXPECT_EQ(taper(QStringLiteral(" %1 ").arg(dossard)),
              QStringLiteral("Ajout du dossard %1 correctement éffectué").arg(dossard));
    EXPECT_EQ(iAccessDB->getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM RESULTATS WHERE NUMEC_ELEVE = ? AND "
                                                         "COMPETITION_ID = ? AND TYPE_RESULTAT = ?"),
                                          0,
                                          {SqlStr(coureur->eleve.numec_eleve), SqlInt(coureur->competition.id),
                                           SqlInt(TYPE_RESULTAT_CROSS_INT_RANG)}),
              1)
        << "the arrival is stored";
    // The expected line is built in the form the query gives, runner then competition, and the
    // list is sorted again because the query orders its rows by that text.
    attendues << coureur->eleve.numec_eleve + QLatin1Char(' ') + QString::number(coureur->competition.id);
    attendues.sort();
    EXPECT_EQ(arrivees(), attendues) << "his arrival alone";
}

// The finish line's duration dialog on the demo, typed as a user does: "1:60" is refused with the grids' message,
// the dialog left open on it, selected, and nothing stored; "75:00" is 75 minutes, "12:40" 12 min 40 s, each the
// focused runner's arrival and no other runner's.
TEST_F(ProgramSaisiesTest, CrossDurationDialog)
{
    selectChampionnat(DEMO_CROSS_CHAMPIONNAT);
    auto form = TFormBase::createForm<TFormCross>();
    TFrameCross *course = nullptr;
    for (int t = 0; t < form->PageControl->count() && !course; ++t) {
        form->PageControl->setCurrentIndex(t);
        TFrameCross *f = form->activeFrame();
        // A relay is passed over, and a start time is required because the stored arrival is the
        // start plus the duration typed. More than two rows leave a neighbour on each side of the
        // second one, which is the row used.
        if (f && !f->arrivees.isRelais() && !f->arrivees.startDateTime().isNull() && f->vstListe->RootNodeCount() > 2)
            course = f;
    }
    ASSERT_TRUE(course) << "a started race of the demo with arrivals";
    PVirtualNode n = course->vstListe->GetNext(course->vstListe->GetFirst());
    course->vstListe->SetFocusedNode(n);
    const rFinisher *coureur = course->focusedRow();
    ASSERT_TRUE(coureur && coureur->inscription);
    // The runner's number and the race's start are copied before the dialog is used, so the
    // expected lines do not depend on row data that a new duration may change.
    const QString numec = coureur->inscription->eleve.numec_eleve;
    const QDateTime depart = course->arrivees.startDateTime().toDateTime();
    // Reads the arrival times of this race only. The start of each line is the runner's number and
    // a space, which the comparison below uses to recognise his.
    const auto arrivees = [&] {
        QStringList l = iAccessDB->getQueryList(
            QStringLiteral("SELECT NUMEC_ELEVE || ' ' || VALEUR_RESULTAT FROM RESULTATS WHERE COMPETITION_ID = ? AND "
                           "TYPE_RESULTAT = ? ORDER BY 1"),
            {SqlInt(course->arrivees.competitionId()), SqlInt(TYPE_RESULTAT_CROSS_TIM_HEURE_ARRIVEE)});
        return l;
    };
    // The two cases follow each other on the same runner, so the second replaces the arrival
    // stored by the first. "75:00" gives 4500 seconds, with more than 59 minutes allowed, and
    // "12:40" gives 760.
    for (const auto &cas : {std::pair{"75:00", 75 * 60}, std::pair{"12:40", 12 * 60 + 40}}) {
        const char *const tape = cas.first;
        const int secondes = cas.second;
        SCOPED_TRACE(tape);
        const QStringList avant = arrivees();
        // The script is set up before modifierDuree is called, because that call does not return
        // until the dialog is closed. The steps run while it is open, and the last Enter closes
        // it.
        ModalScript script({[&](QWidget *w) {
            auto *d = modalWindow<TFormDuree>(w);
            ASSERT_TRUE(d);
            dialogs.messages.clear();
            d->EditDuree->selectAll();
            QTest::keyClicks(d->EditDuree, QStringLiteral("1:60"));
            QTest::keyClick(d->EditDuree, Qt::Key_Return);
            ASSERT_EQ(dialogs.messages.size(), 1);
            EXPECT_TRUE(dialogs.messages[0].startsWith(QStringLiteral(
                "Valeur refusée : « 1:60 » n'est pas un temps : 60 secondes, les secondes vont de 00 à 59. Tapez ")))
                << dialogs.messages[0].toStdString();
            EXPECT_EQ(dialogs.types.last(), mtError);
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(d->EditDuree->selectedText(), QStringLiteral("1:60"));
            EXPECT_EQ(arrivees(), avant);
            // Typed over the refused text, which the refusal left selected; without that selection
            // the keys would be added to "1:60".
            QTest::keyClicks(d->EditDuree, QLatin1String(tape));
            QTest::keyClick(d->EditDuree, Qt::Key_Return);
        }});
        course->modifierDuree();
        EXPECT_EQ(script.remaining(), 0);
        // Takes the lines from before and changes the focused runner's alone, to the start plus
        // the duration, with 000 for the milliseconds. With a start at 10:00:00, 4500 seconds give
        // a time ending in 111500000. The space after the number keeps a longer number with the
        // same beginning from matching.
        QStringList attendues;
        for (const QString &a : avant)
            attendues << (a.startsWith(numec + QLatin1Char(' '))
                              ? numec + QLatin1Char(' ') +
                                    depart.addSecs(secondes).toString(QStringLiteral("yyyyMMddHHmmss")) +
                                    QStringLiteral("000")
                              : a);
        EXPECT_EQ(arrivees(), attendues) << "the runner's arrival, no other";
        // Reads the duration back from the row, which checks that the grid was updated along with
        // the store and that the focus is still on the same runner.
        EXPECT_EQ(course->arrivees.dureeSecondes(course->focusedRow()), secondes);
    }
}

} // namespace
