// Every question whose "Oui" deletes, empties, cancels or overwrites data
// defaults to "Non": two presses of Enter must never delete anything. The
// questions are read from the sources, so that a new one is held to the rule
// too; a question that marks no default gets the dialog service's, the safe one.
#include "core/uDialogService.h"
#include "core/uTools.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

QString source(const QString &path)
{
    QFile f(GetSourceTreeDirectory() + path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(f.readAll());
}

// The MessageDlg call that follows `from` in the text, up to its ";".
QString callAfter(const QString &text, qsizetype from)
{
    const qsizetype call = text.indexOf(QStringLiteral("MessageDlg("), from);
    if (call < 0)
        return {};
    return text.mid(call, text.indexOf(QLatin1Char(';'), call) - call);
}

// The button Enter presses in the call, as the dialog service chooses it.
TMsgDlgBtn enterOf(const QString &call)
{
    static const QRegularExpression buttons(
        QStringLiteral("\\{(mb\\w+(?:\\s*,\\s*mb\\w+)*)\\}\\s*(?:,\\s*(mb\\w+))?\\s*\\)"));
    static const QList<QPair<QString, TMsgDlgBtn>> kinds{{QStringLiteral("mbYes"), mbYes},
                                                         {QStringLiteral("mbNo"), mbNo},
                                                         {QStringLiteral("mbOK"), mbOK},
                                                         {QStringLiteral("mbCancel"), mbCancel}};
    const auto kindOf = [](const QString &name) {
        for (const auto &[n, k] : kinds)
            if (n == name)
                return k;
        return mbHelp;
    };
    const QRegularExpressionMatch m = buttons.match(call.simplified());
    if (!m.hasMatch())
        return mbHelp;
    QList<TButtonInfo> infos;
    for (const QString &name : m.captured(1).split(QLatin1Char(','))) {
        TButtonInfo b = ButtonInfo(kindOf(name.trimmed()), QString());
        b.isDefault = b.MsgDlgBtn == kindOf(m.captured(2));
        infos << b;
    }
    return defaultButtonOf(infos);
}

bool defaultsToNo(const QString &call)
{
    const TMsgDlgBtn enter = enterOf(call);
    return enter == mbNo || enter == mbCancel;
}

TEST(DestructiveQuestions, DefaultToNo)
{
    // each question by the words that open it (or its text, when it is built before the call)
    const struct {
        const char *file;
        const char *words;
    } questions[] = {
        {"src/setup/fChampionnats.cpp", "Confirmez-vous la suppression des données locales du championnat"},
        {"src/setup/fCompetitions.cpp", "Confirmez-vous la suppression des résultats "},
        {"src/setup/fRelaisMembres.cpp", "Souhaitez-vous supprimer maintenant ces performances"},
        {"src/setup/uRelais.cpp", "Etes-vous sur de vouloir supprimer le membre du relais ?"},
        {"src/setup/uParticipantsEquipes.cpp", "Souhaitez-vous retirer l'élève "},
        {"src/setup/uParticipants.cpp", "Confirmez-vous la suppression de l'inscription de "},
        {"src/setup/uParticipants.cpp", "ATTENTION, la suppression de plusieurs inscriptions"},
        {"src/setup/fProgrammePrevisionnel.cpp", "Confirmez vous la suppression du moment ?"},
        {"src/rules/rgAffectationDossards.cpp", "Confirmez-vous la suppression du numéro de dossard ?"},
        {"src/rules/rgAffectationDossards.cpp", "les numéros de dossards déjà affectés seront supprimer"},
        {"src/ui/fDatabase.cpp", "Cette action VIDE la base de TOUTES les données !"},
        {"src/ui/fImport.cpp", "L'import remplacera toutes les données en local."},
        {"src/ui/fMain.cpp", "Cette action supprimera toutes les données de la base de données"},
        {"src/core/aPurgeDatabase.cpp", "Confirmez-vous la sauvegarde puis la suppression des données ?"},
        {"src/sports/swimming/fNatationPromotionnelInput.cpp", "Vider les séries/lignes du tour affiché ?"},
        {"src/sports/mountainbike/fVttEquipeInput.cpp", "Souhaitez-vous annuler TOUS les ordres de passage ?"},
        {"src/sports/mountainbike/fVttIndividuelInput.cpp", "Souhaitez-vous annuler TOUS les ordres de passage ?"},
    };
    for (const auto &q : questions) {
        SCOPED_TRACE(q.words);
        const QString text = source(QString::fromLatin1(q.file));
        const qsizetype at = text.indexOf(QString::fromUtf8(q.words));
        ASSERT_GE(at, 0) << q.file;
        // the call holding the words, or the first after them
        const qsizetype callStart = text.lastIndexOf(QStringLiteral("MessageDlg("), at);
        const bool inside = callStart >= 0 && text.indexOf(QLatin1Char(';'), callStart) > at;
        const QString call = callAfter(text, inside ? callStart : at);
        EXPECT_TRUE(defaultsToNo(call)) << q.file << ": " << call.toStdString();
    }

    // and any other yes/no question that speaks of deleting, emptying or replacing
    static const QRegularExpression destructive(
        QStringLiteral("suppr|VIDE|[Vv]ider|remplacer|écraser|effacer|annuler"));
    QDirIterator files(GetSourceTreeDirectory() + QStringLiteral("src"), {QStringLiteral("*.cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile f(files.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        for (qsizetype at = text.indexOf(QStringLiteral("MessageDlg(")); at >= 0;
             at = text.indexOf(QStringLiteral("MessageDlg("), at + 1)) {
            const QString call = callAfter(text, at);
            if (call.contains(QStringLiteral("mbYes")) && call.contains(destructive)) {
                EXPECT_TRUE(defaultsToNo(call)) << f.fileName().toStdString() << ": " << call.toStdString();
            }
        }
    }
}

} // namespace
