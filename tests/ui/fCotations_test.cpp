// The points-table editor: the access code, a table shown as points and
// performances, what an edit writes (a performance that is none refused on its
// line), and sending every table.

#include "support/GridTyping.h"
#include "support/ModalScript.h"
#include "support/TestDatabase.h"

#include "core/DataModSGBD.h"
#include "core/aParametres.h"
#include "ui/fCotations.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Stands in for the web service, so that a click in the editor sends nothing: a send is counted
// and answered as accepted, a read is answered as failed with its output text left as it was.
class FakeService : public ICotationsWebService {
public:
    int posts = 0;
    bool sw_Set_Cotations(const QString &) override
    {
        ++posts;
        return true;
    }
    bool sw_Get_Cotations(const QString &, QString &, bool) override { return false; }
};

// Puts a table straight into the manager's memory, with no database write. The sport is created on
// the first call and shared by the later ones, while each call adds a new category holding one
// event, so the order of the calls gives the order of the combo's lines.
void addTable(TCotationsManager &m, const QString &categorie, const QString &epreuve, const QString &valeurs,
              enumCotationFormatage formatage)
{
    if (m.sports.empty()) {
        m.sports.push_back(std::make_unique<TCotationsSport>());
        m.sports.back()->sport = {QStringLiteral("ATHLE_PLEIN_AIR"), QStringLiteral("Athlétisme")};
    }
    auto c = std::make_unique<TCotationsCategory>();
    c->sport = m.sports.back()->sport;
    c->categorie = {categorie, categorie};
    auto e = std::make_unique<TCotationsEpreuve>();
    e->sport = c->sport;
    e->categorie = c->categorie;
    e->epreuve = {epreuve, epreuve};
    e->valeurs = valeurs;
    e->formatage = formatage;
    c->epreuves.push_back(std::move(e));
    m.sports.back()->categories.push_back(std::move(c));
}

class CotationsEditorTest : public TDialogDatabaseTest {
protected:
    FakeService service;
    void SetUp() override
    {
        TDialogDatabaseTest::SetUp();
        setCotationsWebService(&service);
    }
    void TearDown() override
    {
        // The service is a member of the fixture and goes away with it, so the global pointer must
        // be cleared before then.
        setCotationsWebService(nullptr);
        TDialogDatabaseTest::TearDown();
    }
    // Reads back what was stored, one "identifiant=valeurs" text per record. The query sets no
    // order, so an exact comparison is meant for a table of at most one record.
    static QStringList rows()
    {
        QStringList out;
        auto ds = iAccessDB->getQueryDataset(QStringLiteral("SELECT IDENTIFIANT, VALEURS FROM COTATIONS"));
        for (const QVariantList r : ds->rows())
            out << r.at(0).toString() + QLatin1Char('=') + r.at(1).toString();
        return out;
    }
    // Types into the performance cell of a line and validates with Enter.
    static void edit(TFormCotations &f, PVirtualNode node, const QString &text)
    {
        f.vstListe->OnNodeDblClick(f.vstListe, node, 1);
        // An ASSERT in a helper leaves the helper alone, not the test that called it: the caller
        // goes on with its next line after a failure here.
        ASSERT_TRUE(f.vstListe->IsEditing());
        QLineEdit *box = nullptr;
        // The editor is found as a direct child of the viewport, and hidden boxes are passed over
        // so that one left from an earlier edit is not typed into.
        for (QLineEdit *e : f.vstListe->viewport()->findChildren<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly))
            if (!e->isHidden())
                box = e;
        ASSERT_TRUE(box);
        box->setText(text);
        QTest::keyClick(box, Qt::Key_Return);
    }
};

TEST_F(CotationsEditorTest, AccessCode)
{
    EXPECT_EQ(getCotationsCodeAutorisation(), QStringLiteral("7QWTKe"));
    // a wrong code keeps the dialog open with its message; "Annuler" then refuses
    ModalScript wrong({[this](QWidget *w) {
        auto *f = modalWindow<TFormAutorisation>(w);
        EXPECT_EQ(f->focusWidget(), f->edtPassword);
        EXPECT_EQ(f->edtPassword->echoMode(), QLineEdit::Password);
        f->chbxDisplay->click();
        EXPECT_EQ(f->edtPassword->echoMode(), QLineEdit::Normal);
        // The comparison is exact: another case, a trailing space and an empty text are refused
        // alike, each with its own message, hence the three messages below.
        for (const char *typed : {"7qwtke", "7QWTKe ", ""}) {
            f->edtPassword->setText(QString::fromLatin1(typed));
            f->btnValider->click();
            EXPECT_TRUE(f->isVisible()) << typed;
        }
        EXPECT_EQ(dialogs.messages, QStringList(3, QStringLiteral("Le code d'autorisation n'est pas correct !")));
        f->btnCancel->click();
    }});
    EXPECT_FALSE(TFormAutorisation::Autorized(getCotationsCodeAutorisation()));

    // the workstation may set its own code; Enter in the field validates
    setParametre(PARAM_COTATIONS_CODE_AUTORISATION, QStringLiteral("Piste-2026"));
    ModalScript right({[](QWidget *w) {
        auto *f = modalWindow<TFormAutorisation>(w);
        f->edtPassword->setText(QStringLiteral("Piste-2026"));
        QTest::keyClick(f->edtPassword, Qt::Key_Return);
    }});
    EXPECT_TRUE(TFormAutorisation::Autorized(getCotationsCodeAutorisation()));
}

TEST_F(CotationsEditorTest, EmptyStoreShowsNothing)
{
    auto f = TFormBase::createForm<TFormCotations>();
    EXPECT_EQ(f->cbxCotations->count(), 0);
    EXPECT_EQ(f->vstListe->TotalCount(), 0);
    // The form is not shown in this test, so isVisible would be false whatever the button's state;
    // isVisibleTo tells whether it would appear along with its form.
    EXPECT_FALSE(f->btnImporter->isVisibleTo(f.get()));
    EXPECT_FALSE(f->btnServeur->isVisibleTo(f.get()));
}

TEST_F(CotationsEditorTest, TablesShownAndEdited)
{
    auto f = TFormBase::createForm<TFormCotations>();
    QStringList valeurs;
    // Gives 45 times in hundredths, from 1200 to 1640 in steps of 10. The points come from the
    // position: with 45 values the first line is worth 45 points and the last 1.
    for (int i = 0; i < 45; ++i)
        valeurs << QString::number(1200 + 10 * i);
    addTable(*f->manager, "BF", "100M_H", valeurs.join(';'), ecf_chrono);
    addTable(*f->manager, "MF", "POIDS", "", ecf_distance);
    addTable(*f->manager, "MG", "LONGUEUR", "450;430", ecf_distance);
    f->fillCombo();
    EXPECT_EQ(f->cbxCotations->itemText(0), QStringLiteral("Athlétisme - BF - 100M_H"));
    EXPECT_EQ(f->cbxCotations->itemText(1), QStringLiteral("****Athlétisme - MF - POIDS****"));

    f->cbxCotations->setCurrentIndex(1);
    EXPECT_EQ(f->vstListe->TotalCount(), 0);
    f->cbxCotations->setCurrentIndex(2);
    EXPECT_EQ(f->vstListe->OnGetText(f->vstListe, f->vstListe->GetFirst(), 1), QStringLiteral("4,50 m"));
    f->cbxCotations->setCurrentIndex(0);
    ASSERT_EQ(f->vstListe->TotalCount(), 45);
    PVirtualNode first = f->vstListe->GetFirst();
    EXPECT_EQ(f->vstListe->OnGetText(f->vstListe, first, 0), QStringLiteral("45 pts"));
    EXPECT_EQ(f->vstListe->OnGetText(f->vstListe, first, 1), QStringLiteral("12\" 00"));
    EXPECT_EQ(f->vstListe->OnGetText(f->vstListe, f->vstListe->GetLast(), 0), QStringLiteral("1 pts"));

    // no edit before the code is given
    f->vstListe->OnNodeDblClick(f->vstListe, first, 1);
    EXPECT_FALSE(f->vstListe->IsEditing());
    ModalScript code({[](QWidget *w) {
        auto *a = modalWindow<TFormAutorisation>(w);
        a->edtPassword->setText(QStringLiteral("7QWTKe"));
        a->btnValider->click();
    }});
    f->btnEdition->click();
    EXPECT_TRUE(f->mode_edition_enabled);
    EXPECT_FALSE(f->btnEdition->isEnabled());

    // unchanged: nothing written, the next line is edited
    edit(*f, first, QStringLiteral("1200"));
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(f->vstListe->EditingNode(), f->vstListe->GetNext(first));
    // Enter has moved the editor to the next line; it is closed so that the refusals below start
    // with no line being edited.
    f->vstListe->CancelEditNode();

    // a text that is no time is refused on its line, nothing written; the correction is read as the grids read a
    // time, and written for that line alone
    const QString id = QStringLiteral("ATHLE_PLEIN_AIR_BF_100M_H");
    // Pictures the whole table, keyed by line from 0, as the text shown and the raw value side by
    // side, so a change on another line or in one of the two alone can be seen. table.value(i)
    // gives an empty text if the lines outnumber the values.
    const auto etat = [&f, &id] {
        TEtatLignes l;
        const QStringList table = f->manager->getItem(id)->valeurs.split(u';');
        int i = 0;
        for (PVirtualNode n = f->vstListe->GetFirst(); n; n = f->vstListe->GetNext(n), ++i)
            l[QString::number(i)] = f->vstListe->OnGetText(f->vstListe, n, 1) + u'|' + table.value(i);
        return l;
    };
    PVirtualNode second = f->vstListe->GetNext(first);
    // 17500 is digits only, yet is refused because its middle digits would read as 75 seconds;
    // 12.5 is accepted and kept as 1250, shown 12" 50.
    refuseesPuisCorrigee(dialogs, f->vstListe, second, 1,
                         {{QStringLiteral("abc"), QStringLiteral("n'est pas un temps")},
                          {QStringLiteral("12\"5O"), QStringLiteral("n'est pas un temps")},
                          {QStringLiteral("-1210"), QStringLiteral("est négatif")},
                          {QStringLiteral("17500"), QStringLiteral("se lirait 1'75\"00 : 75 secondes")}},
                         QStringLiteral("12.5"), etat, QStringLiteral("1"), QStringLiteral("12\" 50|1250"));
    // A table is stored whole in one text, so the expected record is too: 1200 as before, 1250 in
    // place of 1210, then the 43 values from index 2 on.
    const QString expected = QStringList{"1200", "1250"}.join(';') + ';' + valeurs.mid(2).join(';');
    EXPECT_EQ(rows(), QStringList{id + QLatin1Char('=') + expected});
    // a distance table reads its lines as the grids read a distance
    f->cbxCotations->setCurrentIndex(2);
    ASSERT_TRUE(typeInCell(f->vstListe, f->vstListe->GetFirst(), 1, QStringLiteral("4m62")));
    EXPECT_EQ(f->vstListe->OnGetText(f->vstListe, f->vstListe->GetFirst(), 1), QStringLiteral("4,62 m"));
    EXPECT_FALSE(typeInCell(f->vstListe, f->vstListe->GetFirst(), 1, QStringLiteral("4m6x")));

    // sending every table asks for no code once given
    f->Button1->click();
    EXPECT_EQ(service.posts, 1);
}

TEST_F(CotationsEditorTest, SendingAsksTheCodeFirst)
{
    auto f = TFormBase::createForm<TFormCotations>();
    ModalScript refuse({[](QWidget *w) { modalWindow<TFormAutorisation>(w)->btnCancel->click(); }});
    // Cancelling the code stops the sending before the service is reached and leaves the edit mode
    // off.
    f->Button1->click();
    EXPECT_EQ(service.posts, 0);
    EXPECT_FALSE(f->mode_edition_enabled);
}

} // namespace
