/*
 * Moves data between a central computer and its satellites: the whole database goes from central
 * to satellite, while results alone go to a central or another satellite. Each handler asks for
 * what it needs, calls the exchange code, then reports. The whole-database import is the heavy
 * one: it replaces the local data and ends the application with the restart flag set. Apart from
 * the window, registerExchangeWindows fills the shared shellWindows and fileChoice objects, and
 * must run before anything opens this window or a file chooser through them.
 */
#include "ui/fImport.h"

#include "core/uDialogService.h"
#include "core/uSession.h"
#include "core/uWaitBox.h"
#include "exchange/cCompetitionImport.h"
#include "exchange/cSatelliteExport.h"
#include "exchange/cSatelliteImport.h"
#include "exchange/uEchangePostes.h"
#include "exchange/uFileChoice.h"
#include "model/uChampionnats.h"
#include "model/uResultats.h"
#include "ui/uShellWindows.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QString selectFolder()
{
    // An empty path means that no folder was chosen; both callers then stop without a message.
    return chooseFolder(QStringLiteral("Choisir un répertoire"));
}

TFormImport::TFormImport(QWidget *parent) : TFormBaseNoResize(parent)
{
    setWindowTitle(
        QStringLiteral("<APP_NAME> - Imports / Exports / Consolidations entre les PC Central et Satellites"));
    auto *layout = new QVBoxLayout(this);
    const auto label = [this, layout](const QString &text) {
        auto *l = new QLabel(text, this);
        // Plain text keeps a championship title holding < or & from being read as markup when
        // LblChampionnat receives it.
        l->setTextFormat(Qt::PlainText);
        layout->addWidget(l);
        return l;
    };
    const auto button = [this, layout](const QString &text, const char *name) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        layout->addWidget(b);
        return b;
    };
    Label1 = label(QStringLiteral("Je suis un poste CENTRAL :"));
    Button2 = button(QStringLiteral("Exporter TOUTES les données pour un poste Satellite..."), "Button2");
    Button4 = button(QStringLiteral("Importer les Résultats depuis un poste Satellite..."), "Button4");
    Label2 = label(QStringLiteral("Je suis un poste SATELLITE :"));
    Button3 = button(QStringLiteral("Importer des données depuis un poste Central..."), "Button3");
    Button6 = button(QStringLiteral("Importer les Résultats depuis un poste Satellite..."), "Button6");
    Label3 = label(QStringLiteral("Pour le championnat courant : "));
    LblChampionnat = label(QStringLiteral("UNIQUEMENT pour le championnat courant"));
    LblChampionnat->setObjectName(QStringLiteral("LblChampionnat"));
    LblChampionnat->setAlignment(Qt::AlignCenter);
    Button5 = button(QStringLiteral("Exporter les Résultats pour un poste Central ou Satellite..."), "Button5");
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    Button1 = new QPushButton(QStringLiteral("Fermer"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    bottom->addWidget(Button1);
    layout->addLayout(bottom);
    setFixedWidth(520);

    // The title replaces the label's first text and is read once, here; a window already open does
    // not follow a later change of championship.
    LblChampionnat->setText(igCurrentChampionnat.data.titre);

    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    // Button6 shares Button4Click, so results are imported the same way on a central and on a
    // satellite computer.
    connect(Button6, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
}

void TFormImport::display()
{
    auto form = createForm<TFormImport>();
    form->ShowModal();
}

void TFormImport::Button2Click()
{
    // A satellite computer is turned away before a folder is asked for or anything is written.
    if (igSession.poste_satellite) {
        ShowMessage(
            QStringLiteral("Votre poste est configuré en tant que poste SATELLITE, cette action n'est pas active !"));
        return;
    }
    // the folder is chosen before the wait box opens: a chooser under it could not be seen
    const QString folder = selectFolder();
    if (folder.isEmpty())
        return;
    QString error;
    {
        // The braces end the box's life right after the export, so it is gone before the error or
        // success message appears.
        TWaitBoxOpen box(QStringLiteral("Export pour poste satellite"), QStringLiteral("Export des données"));
        error = exporterBasePourSatellite(folder);
    }
    if (!error.isEmpty()) {
        MessageDlg(QStringLiteral("Une erreur est survenue pendant la copie : ") + error, mtError, {mbOK});
        return;
    }
    ShowMessage(QStringLiteral("Export terminé : le fichier à emporter sur le poste satellite est\r\n%1\r\n\r\n"
                               "Sur le poste satellite, choisissez son dossier dans « Importer des données depuis "
                               "un poste Central... ».")
                    .arg(QDir::toNativeSeparators(QDir(folder).filePath(SATELLITE_BASE_FICHIER))));
}

void TFormImport::Button3Click()
{
    if (MessageDlg(QStringLiteral("L'import remplacera toutes les données en local. Souhaitez-vous poursuivre ?"),
                   mtWarning, {mbYes, mbNo}, mbNo) != mrYes)
        return;
    // This second question is put only when results have been entered, since && skips MessageDlg
    // otherwise. Refusing either question leaves the data as it was, because nothing has been
    // changed yet.
    if (existResultatsSaisis() &&
        MessageDlg(
            QStringLiteral(
                "Même les résultats qui sont sur cet ordinateur ? Confirmez la suppression de TOUTES les données ?"),
            mtConfirmation, {mbYes, mbNo}, mbNo) != mrYes)
        return;
    // the folder is chosen before the wait box opens: a chooser under it could not be seen
    const QString folder = selectFolder();
    if (folder.isEmpty())
        return;
    QString error;
    eImportBaseCentrale result;
    {
        TWaitBoxOpen box(QStringLiteral("Import depuis poste central"), QStringLiteral("Import des données"));
        result = importerBaseCentrale(folder, &error);
    }
    // The three failures report and return with this window still open; only ibc_Ok breaks out to
    // the restart below. The error text is shown for a failed copy and for a refused file, not for
    // a missing one.
    switch (result) {
    case ibc_FichierInexistant:
        ShowMessage(QStringLiteral("Fichier inexistant dans le répertoire source !"));
        return;
    case ibc_ErreurCopie:
        MessageDlg(QStringLiteral("Erreur durant la récupération des données : \r\n") + error, mtError, {mbOK});
        return;
    case ibc_BaseRefusee:
        MessageDlg(QStringLiteral("Le fichier choisi ne peut pas remplacer la base de données : ") + error, mtError,
                   {mbOK});
        return;
    case ibc_Ok:
        break;
    }
    MessageDlg(QStringLiteral("Import des données avec succès.\r\nL'application doit redémarrer..."), mtInformation,
               {mbOK});
    // The restart flag is raised first, then the window is closed and shellTerminate called, so
    // the flag is already set when the program starts to end.
    igSession.rebootApplication = true;
    setModalResult(mrOk);
    shellTerminate();
}

void TFormImport::Button4Click()
{
    TSatelliteImportBilan bilan;
    // The import fills bilan, which bilanMessage turns into the text shown; when import returns
    // false, this handler says nothing.
    if (TSatelliteResultatsImportXML::import(&bilan))
        ShowMessage(TSatelliteResultatsImportXML::bilanMessage(bilan));
}

void TFormImport::Button5Click()
{
    QString file;
    // generate hands back the path through file; it is shown with the system's own separators, so
    // C:/out/r.xml reads C:\out\r.xml on Windows.
    if (TSatelliteResultatsExportXML::generate(&file))
        ShowMessage(QStringLiteral("Export des résultats pour le PC Central est terminé : le fichier à emporter sur le "
                                   "poste central est\r\n%1\r\n\r\nSur le poste central, choisissez-le dans « Importer "
                                   "les Résultats depuis un poste Satellite... ».")
                        .arg(QDir::toNativeSeparators(file)));
}

void registerExchangeWindows()
{
    shellWindows().importExportConsolidation = &TFormImport::display;
    shellWindows().importMinimasRecords = [] { TCompetitionImport::loadAndImport(); };
    // A reference is taken so that the assignments reach the shared object; a copy would be filled
    // and then lost.
    TFileChoice &choice = fileChoice();
    choice.open = [](const QString &caption, const QString &filter) {
        return shellGetOpenFileName(nullptr, caption, QDir::homePath(), filter);
    };
    choice.openIn = [](const QString &caption, const QString &sDir, const QString &filter) {
        return shellGetOpenFileName(nullptr, caption, sDir, filter);
    };
    // The suggested name is joined to the home folder, so resultats.xml is proposed there;
    // QDir::filePath would keep an absolute sFileName as given.
    choice.save = [](const QString &caption, const QString &sFileName, const QString &filter) {
        return shellGetSaveFileName(nullptr, caption, QDir::home().filePath(sFileName), filter);
    };
    choice.folder = [](const QString &caption) {
        return QFileDialog::getExistingDirectory(nullptr, caption, QDir::homePath());
    };
}
